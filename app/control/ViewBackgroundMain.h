// The live background of the menus.
#pragma once

#include "ViewBackground.h"

class ViewBackgroundMapScroll;

/// The background of the main menu and the screens around it: the river's water colour over the visible
/// area and, over it, the game model's background map scrolling slowly down the window without aircraft or
/// steering. Until the play world's game view takes this over, the map is a ViewBackgroundMapScroll of the
/// map's tile maps only; when the model has no background map or one of its fragments cannot be loaded,
/// the water alone stays.
class ViewBackgroundMain : public ViewBackground
{
public:
    /// Two-phase creation; autoreleased; null when init fails.
    static ViewBackgroundMain* create();
    bool init() override;
    /// Builds the backdrop and the scrolling map of the game model's background map (Game::getMapBackground,
    /// which the caller has loaded). Call once, after setup.
    void initBackground() override;
    /// Scrolls the map by dt.
    void refresh(float dt) override;
    void onTerm() override;

    /// Seconds this background has been refreshed.
    float getElapsed() const { return m_elapsed; }
    /// The scrolling map (a child), or null while only the water shows.
    ViewBackgroundMapScroll* getMapScroll() const { return m_map; }

    /// The water colour behind the demo map.
    static constexpr engine::Color4B kWater{24, 56, 88, 255};

private:
    ViewBackgroundMain() = default;

    ViewBackgroundMapScroll* m_map = nullptr; // a child, owned by the node tree
    float m_elapsed = 0.0f;
};
