// A menu item sprite that decides by its own shape whether a touch hits it.
#pragma once

#include "engine/MenuItem.h"

/// The items of a CustomMenu: a menu item sprite with a normal and a selected image and its own hit shape.
class CustomMenuItemSprite : public engine::MenuItemSprite
{
public:
    /// True when `point`, in the item's node space, lies in the item's shape.
    virtual bool containsPoint(const engine::Vec2& point) const = 0;
};
