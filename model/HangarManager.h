// The hangar: the aircraft in list order, what is bought and in use, and what the wallet affords.
#pragma once

#include "HangarItem.h"
#include "HangarListener.h"
#include "ListenerList.h"

#include <memory>
#include <vector>

class WalletManager;

/// Owns the aircraft items; bound to the wallet (not owned) that pays for them.
class HangarManager
{
public:
    explicit HangarManager(WalletManager* wallet);
    virtual ~HangarManager();

    /// Appends an item; the manager owns it.
    void addItem(std::unique_ptr<HangarItem> item);
    /// The first item with that id, or null.
    HangarItem* getItem(HangarItemId id) const;
    /// The first item in use, or null.
    HangarItem* getItemUsed() const;
    /// The items in list order.
    const std::vector<std::unique_ptr<HangarItem>>& getItems() const { return m_items; }
    /// load / save of every item in list order.
    void load();
    void save();

    /// Sets the item available and tells onItemAvailable, when it was not.
    void makeAvailable(HangarItem* item);
    void makeAvailable(HangarItemId id);
    /// Clears the item's available flag and tells onItemNotAvailable, when it was set.
    void makeDisable(HangarItem* item);
    void makeDisable(HangarItemId id);
    /// Every item becomes available when its price is at most the wallet's balance, else unavailable.
    void refresh();
    /// Puts the aircraft in use and every other bought one out of use; saves the items and the progress file.
    void use(HangarItemId id);
    /// Buys an available, affordable aircraft that is not bought yet, then puts it in use and saves.
    void buy(HangarItemId id);

    void addListener(HangarListener* listener) { m_listeners.add(listener); }
    void removeListener(HangarListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }
    /// Deletes every item.
    void removeAllItems() { m_items.clear(); }

private:
    void saveAll();
    float balance() const;

    std::vector<std::unique_ptr<HangarItem>> m_items;
    ListenerList<HangarListener> m_listeners;
    WalletManager* m_wallet = nullptr;
};
