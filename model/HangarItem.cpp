/*
 * Keeps the bought and used flags of an aircraft in the shared storage, under one key per flag and
 * aircraft.
 */
#include "HangarItem.h"

#include "Storage.h"

#include <string>

namespace
{
// The number of the id is part of the key, so Pig uses "pHIB_2". Renumbering HangarItemId would
// give stored purchases to other aircraft.
std::string boughtKey(HangarItemId id)
{
    return "pHIB_" + std::to_string(static_cast<int>(id));
}
std::string usedKey(HangarItemId id)
{
    return "pHIU_" + std::to_string(static_cast<int>(id));
}
} // namespace

HangarItem::HangarItem(HangarItemId itemId, float itemPrice, bool isBought, bool isUsed, bool isAvailable)
    : id(itemId), bought(isBought), price(itemPrice), available(isAvailable), used(isUsed), builtInBought(isBought),
      builtInUsed(isUsed)
{
}

void HangarItem::load()
{
    bought = Storage::getInstance()->getBoolForKey(boughtKey(id), builtInBought);
    used = Storage::getInstance()->getBoolForKey(usedKey(id), builtInUsed);
}

void HangarItem::save()
{
    Storage::getInstance()->setBoolForKey(boughtKey(id), bought);
    Storage::getInstance()->setBoolForKey(usedKey(id), used);
}
