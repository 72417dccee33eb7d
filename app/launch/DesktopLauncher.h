// The platform around the game on the desktop: the stand-ins for the app's activity (ads, analytics, rating,
// sharing) and for the game-services plug-in, around the game itself.
#pragma once

#include "GameApp.h"

#include "platform/DesktopActivity.h"

#include "engine/Application.h"

#include <memory>

/// The stand-ins come up once the writable directory is known (the engine sets it from --data-dir before
/// launching) and go after the game has shut down. The program's entry point runs one; test programs that
/// drive the real game frame by frame run one too.
class DesktopLauncher : public engine::ApplicationDelegate
{
public:
    DesktopLauncher();
    ~DesktopLauncher() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;

    GameApp& getGame() { return m_game; }

private:
    /// The fake ads' card follows the activity that shows them; null unlinks it before the activity goes.
    static void linkAdCard(const platform::DesktopActivity* activity);
    /// The plug-in's leaderboard and achievement screens, drawn over everything in the game's scene.
    static void addGameServicesScreen();

    std::unique_ptr<platform::DesktopActivity> m_activity; // destroyed after the game below
    GameApp m_game;
};
