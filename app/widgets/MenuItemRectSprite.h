// A rectangular menu item that brightens while selected.
#pragma once

#include "CustomMenuItemSprite.h"

/// Hit when the point lies in the rectangle from (0, 0) to the item's size; selected, its normal image is
/// drawn brighter (as MenuItemImageBright).
class MenuItemRectSprite : public CustomMenuItemSprite
{
public:
    /// Two-phase creation with a normal and a selected image and no disabled one; autoreleased; null when
    /// `normal` is null.
    static MenuItemRectSprite* create(engine::Node* normal, engine::Node* selected,
                                      const engine::ccMenuCallback& callback);
    bool containsPoint(const engine::Vec2& point) const override;
    void selected() override;
    void unselected() override;
};
