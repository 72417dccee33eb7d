// The player's coin balance, kept in the progress store under "pWC_".
#pragma once

#include "ListenerList.h"
#include "WalletListener.h"

/// The coin balance and its listeners.
class WalletManager
{
public:
    WalletManager() = default;
    virtual ~WalletManager() = default;

    /// Adds coins, then tells every listener onCharged(amount).
    void charge(float amount);
    /// Takes coins (the balance never falls below 0), then tells onSpend with the amount asked for.
    void spend(float amount);
    /// Balance := the stored value (default 0).
    void load();
    /// Stores the balance; the file is written by the progress store's save.
    void save();

    void addListener(WalletListener* listener) { m_listeners.add(listener); }
    void removeListener(WalletListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    /// The coin balance (whole numbers in practice).
    float getCoins() const { return coins; }

    /// The balance; public because its users read it directly.
    float coins = 0.0f;

private:
    ListenerList<WalletListener> m_listeners;
};
