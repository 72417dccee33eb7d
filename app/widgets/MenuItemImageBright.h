// A menu image item that brightens while selected.
#pragma once

#include "engine/MenuItem.h"

/// Selected, the normal image stays on show and is drawn 1.2 times as bright (no selected image is swapped
/// in); unselected, it is drawn with the standard program again.
class MenuItemImageBright : public engine::MenuItemImage
{
public:
    /// The brightness while selected.
    static constexpr float kBrightness = 1.2f;

    /// Two-phase creation without images (give the normal image afterwards); autoreleased.
    static MenuItemImageBright* create();
    void selected() override;
    void unselected() override;
};
