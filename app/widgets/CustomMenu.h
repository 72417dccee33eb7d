// A menu that picks its items by their own shapes.
#pragma once

#include "engine/Menu.h"

class CustomMenuItemSprite;

/// A menu whose touches select the topmost visible, enabled CustomMenuItemSprite whose shape holds the touch
/// (round and irregular buttons); other children are not picked. The end of a touch activates the item
/// selected then, as in the engine's menu.
class CustomMenu : public engine::Menu
{
public:
    /// Two-phase creation; autoreleased; null when init fails.
    static CustomMenu* create();
    bool init() override;

    /// From the last added child to the first: the first visible, enabled custom item whose shape holds the
    /// touch's location in its node space; null when none does.
    CustomMenuItemSprite* getCustomShapeItemForTouch(engine::Touch* touch) const;

protected:
    /// The engine's menu tracks the touch (refusing it while the menu is hidden, disabled or clipped away);
    /// this picks the item by its shape.
    engine::MenuItem* getItemForTouch(engine::Touch* touch) override;
};
