// One aircraft of the hangar: its price and whether it is bought, in use and affordable.
#pragma once

#include "HangarItemId.h"

/// An aircraft. The hangar page reads the public fields directly.
class HangarItem
{
public:
    /// Sets the flags and keeps bought and used as the built-in defaults for loading.
    HangarItem(HangarItemId id, float price, bool bought, bool used, bool available);
    virtual ~HangarItem() = default;

    void buy() { bought = true; }
    void sell() { bought = false; }
    void makeAvailable() { available = true; }
    void makeDisable() { available = false; }
    void use() { used = true; }
    void dontUse() { used = false; }
    /// Reads "pHIB_<id>" and "pHIU_<id>" (defaults: the built-in values).
    void load();
    /// Stores both flags; the file is written by the progress store's save.
    void save();

    HangarItemId id;
    bool bought;
    float price;
    bool available; ///< affordable with the current balance; never stored
    bool used;
    bool builtInBought;
    bool builtInUsed;
};
