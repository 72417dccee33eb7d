// The live background of the menus.
#pragma once

#include "ViewBackground.h"

/// The background of the main menu and the screens around it. It covers the visible area with the river's
/// water colour; the scrolling demo map (the game model's background map shown by the play world's game
/// view, without aircraft or steering) is drawn here once that view exists.
class ViewBackgroundMain : public ViewBackground
{
public:
    /// Two-phase creation; autoreleased; null when init fails.
    static ViewBackgroundMain* create();
    bool init() override;
    /// Builds the backdrop for the game model's background map.
    void initBackground() override;
    void refresh(float dt) override;
    void onTerm() override;

    /// Seconds this background has been refreshed (what the demo map would have scrolled by).
    float getElapsed() const { return m_elapsed; }

    /// The water colour behind the demo map.
    static constexpr engine::Color4B kWater{24, 56, 88, 255};

private:
    ViewBackgroundMain() = default;

    float m_elapsed = 0.0f;
};
