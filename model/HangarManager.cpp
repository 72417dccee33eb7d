/*
 * Runs the hangar's purchases and the choice of aircraft. Prices are compared with the wallet's
 * balance to set what is available, a purchase charges the wallet and puts the aircraft in use,
 * and listeners hear of each change. Flags go from the items to the storage, which is then written
 * to its file.
 */
#include "HangarManager.h"

#include "Storage.h"
#include "WalletManager.h"

HangarManager::HangarManager(WalletManager* wallet) : m_wallet(wallet) {}

HangarManager::~HangarManager()
{
    removeAllListeners();
    removeAllItems();
}

void HangarManager::addItem(std::unique_ptr<HangarItem> item)
{
    if (item)
    {
        m_items.push_back(std::move(item));
    }
}

HangarItem* HangarManager::getItem(HangarItemId id) const
{
    for (const auto& item : m_items)
    {
        if (item->id == id)
        {
            return item.get();
        }
    }
    return nullptr;
}

HangarItem* HangarManager::getItemUsed() const
{
    for (const auto& item : m_items)
    {
        if (item->used)
        {
            return item.get();
        }
    }
    return nullptr;
}

void HangarManager::load()
{
    for (const auto& item : m_items)
    {
        item->load();
    }
}

void HangarManager::save()
{
    for (const auto& item : m_items)
    {
        item->save();
    }
}

// Listeners hear of a change only, so refresh can be called often without repeating notices.
void HangarManager::makeAvailable(HangarItem* item)
{
    if (!item || item->available)
    {
        return;
    }
    item->makeAvailable();
    const HangarItemId id = item->id;
    m_listeners.notify([id](HangarListener& l) { l.onItemAvailable(id); });
}

void HangarManager::makeAvailable(HangarItemId id)
{
    makeAvailable(getItem(id));
}

void HangarManager::makeDisable(HangarItem* item)
{
    if (!item || !item->available)
    {
        return;
    }
    item->makeDisable();
    const HangarItemId id = item->id;
    m_listeners.notify([id](HangarListener& l) { l.onItemNotAvailable(id); });
}

void HangarManager::makeDisable(HangarItemId id)
{
    makeDisable(getItem(id));
}

// Without a wallet the balance is 0, so refresh leaves nothing with a price above 0 available.
float HangarManager::balance() const
{
    return m_wallet ? m_wallet->coins : 0.0f;
}

void HangarManager::refresh()
{
    for (const auto& item : m_items)
    {
        if (item->price <= balance())
        {
            makeAvailable(item.get());
        }
        else
        {
            makeDisable(item.get());
        }
    }
}

void HangarManager::saveAll()
{
    save();
    Storage::getInstance()->save();
}

void HangarManager::use(HangarItemId id)
{
    HangarItem* item = getItem(id);
    if (!item || item->used)
    {
        return;
    }
    // The new aircraft is marked before the others are cleared, so there is an aircraft in use
    // whenever a listener is told onItemNotUsed.
    item->use();
    for (const auto& other : m_items)
    {
        if (other.get() != item && other->bought && other->used)
        {
            other->dontUse();
            const HangarItemId otherId = other->id;
            m_listeners.notify([otherId](HangarListener& l) { l.onItemNotUsed(otherId); });
        }
    }
    m_listeners.notify([id](HangarListener& l) { l.onItemUsed(id); });
    saveAll();
}

void HangarManager::buy(HangarItemId id)
{
    HangarItem* item = getItem(id);
    if (!item || item->bought || !item->available || !m_wallet)
    {
        return;
    }
    // The available flag is only as fresh as the last refresh, so the price is checked again
    // against the current coins.
    if (item->price > m_wallet->coins)
    {
        return;
    }
    m_wallet->spend(item->price);
    m_wallet->save();
    item->buy();
    item->makeAvailable();
    m_listeners.notify([id](HangarListener& l) { l.onItemBought(id); });
    // Runs after the payment, so aircraft that the remaining coins no longer cover become
    // unavailable, possibly including the one just bought.
    refresh();
    use(id);
    // Needed although use saves too: use returns early if the aircraft is already in use, and the
    // purchase would then stay unsaved.
    saveAll();
}
