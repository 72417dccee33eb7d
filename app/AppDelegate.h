// The launcher's application delegate: sets up the design resolution and the first scene.
#pragma once

#include "engine/Application.h"

/// Launches the game: the 480 x 800 design resolution, the screen and sensor settings, the first scene.
class AppDelegate : public engine::ApplicationDelegate
{
public:
    /// The design size of the game, in points.
    static constexpr float DESIGN_WIDTH = 480.0f;
    static constexpr float DESIGN_HEIGHT = 800.0f;

    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop while the window is away.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop.
    void applicationWillEnterForeground() override;
};
