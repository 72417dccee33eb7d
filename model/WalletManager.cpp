#include "WalletManager.h"

#include "Storage.h"

#include <algorithm>

namespace
{
const char* const kCoinsKey = "pWC_";
}

void WalletManager::charge(float amount)
{
    coins += amount;
    m_listeners.notify([amount](WalletListener& l) { l.onCharged(amount); });
}

void WalletManager::spend(float amount)
{
    coins = std::max(0.0f, coins - amount);
    m_listeners.notify([amount](WalletListener& l) { l.onSpend(amount); });
}

void WalletManager::load()
{
    // A damaged balance (not a number, negative, or past the integer range) loads as a sound one: a NaN
    // would fail every price comparison and so make every aircraft unavailable.
    coins = Storage::getInstance()->getCountForKey(kCoinsKey, 0.0f);
}

void WalletManager::save()
{
    Storage::getInstance()->setFloatForKey(kCoinsKey, coins);
}
