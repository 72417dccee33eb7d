// The application class the engine calls at launch, on background and foreground, and at the end.
#pragma once

#include "engine/Application.h"
#include "engine/GLView.h"
#include "engine/Ref.h"

#include "ViewStateManager.h"

#include <memory>

class GameController;
class ViewBackgroundDirector;

/// Builds the object graph of the game at launch (the GameController, the screen state machine and the
/// background director under one main scene) and starts the first state; hands the app's trips to the
/// background and back to the controller, and shuts the controller down when the app terminates.
class GameApp : public engine::ApplicationDelegate
{
public:
    /// The design size of the game, in points.
    static constexpr float kDesignWidth = 480.0f;
    static constexpr float kDesignHeight = 800.0f;
    /// The product title.
    static constexpr const char* kTitle = "Harrowfell";

    GameApp();
    /// Releases the state manager, deletes the controller (terminating it first when the engine did not),
    /// then Misc::term.
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// The frame buffer of our renderer is fixed (8-bit red, green, blue and alpha, no depth or stencil
    /// buffer to ask for), so there is nothing to set.
    void initGLContextAttrs() override {}
    /// The launch: design resolution, random seed, screen and sensors, controller, background director,
    /// state manager and its main scene, then the first state. False when the controller's views cannot be
    /// made.
    bool applicationDidFinishLaunching() override;
    /// The controller pauses play and audio, then the engine's frame loop stops.
    void applicationDidEnterBackground() override;
    /// The frame loop restarts, then the controller resumes audio.
    void applicationWillEnterForeground() override;
    /// The controller shuts down.
    void applicationWillTerminate() override;

    /// Fixed height when the visible area is relatively at least as wide as 480 x 800, else fixed width.
    static engine::ResolutionPolicy chooseResolutionPolicy(const engine::Size& visible);

    /// The maker of the real screens and dialogs, given to the state manager at launch (before the first
    /// state); without one, placeholders stand in for every screen and dialog.
    void setViewFactory(ViewStateManager::ViewFactory factory) { m_viewFactory = std::move(factory); }

    GameController* getController() const { return m_controller.get(); }
    ViewStateManager* getViewStateManager() const { return m_viewStateManager.get(); }
    ViewBackgroundDirector* getViewBackgroundDirector() const { return m_backgroundDirector; }

private:
    engine::RefPtr<ViewStateManager> m_viewStateManager;
    ViewBackgroundDirector* m_backgroundDirector = nullptr; // a child of the main scene
    std::unique_ptr<GameController> m_controller;
    ViewStateManager::ViewFactory m_viewFactory;
};
