// Receiver of the hangar's changes.
#pragma once

#include "HangarItemId.h"

/// Told when an aircraft is bought, put in or out of use, or becomes affordable or not; all empty by default.
class HangarListener
{
public:
    virtual ~HangarListener() = default;

    virtual void onItemBought(HangarItemId id) {}
    virtual void onItemUsed(HangarItemId id) {}
    virtual void onItemNotUsed(HangarItemId id) {}
    virtual void onItemAvailable(HangarItemId id) {}
    virtual void onItemNotAvailable(HangarItemId id) {}
};
