// The real game, launched on a data directory and run frame by frame in this process, as the program runs it
// headless: the same launcher, screens, dialogs and stores. Test programs drive it through the engine's own
// input entry points and read the scene and the controller's state stack.
#pragma once

#include "State.h"

#include "engine/EventKeyboard.h"
#include "engine/Types.h"

#include <memory>
#include <string>
#include <vector>

class DesktopLauncher;
class GameController;

namespace engine
{
class Application;
class Node;
class Renderer;
} // namespace engine

namespace proof
{

/// One launch of the game. Only one may exist at a time in a process (the engine's singletons), and the
/// engine's state is not made new for a second launch: run each launch in a process of its own.
class GameDriver
{
public:
    /// Something on screen that answers a touch: a menu item or a widget, visible and enabled, with the
    /// rectangle it covers in design points.
    struct Target
    {
        engine::Node* node = nullptr;
        engine::Rect rect;
        std::string name;
    };

    /// Points the game at `dataDir` (created when missing; its temporaries of killed writes removed) and at
    /// the built assets, then launches it. `ok()` says whether the launch went through.
    explicit GameDriver(const std::string& dataDir);
    /// Terminates the game when it has not ended yet, as the program does at its end (the stores are saved).
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    bool ok() const { return m_ok; }
    /// One frame of 1/60 s; nothing runs while the game is in the background. Frames counted from 1.
    void frame();
    long frames() const { return m_frames; }
    /// True once the game ended itself (the exit state); the driver has then terminated it.
    bool ended() const { return m_ended; }

    State state() const;
    const std::vector<State>& stack() const;
    GameController* controller() const;
    bool inBackground() const;

    void touchDown(int id, engine::Vec2 at);
    void touchMove(int id, engine::Vec2 at);
    void touchUp(int id, engine::Vec2 at);
    void key(engine::EventKeyboard::KeyCode code, bool down);
    /// The back key pressed and released.
    void back();
    void background();
    void foreground();

    /// What answers a touch now, front-most first as far as the scene's order tells.
    std::vector<Target> targets() const;
    /// The first visible node of that name in the running scene, or null.
    engine::Node* find(const std::string& name) const;
    /// The rectangle a node covers in design points.
    static engine::Rect worldRect(const engine::Node* node);

    /// Ends the game as the program does at its end (the stores are saved); frames do nothing afterwards.
    void terminate();

private:
    std::unique_ptr<DesktopLauncher> m_launcher;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<engine::Renderer> m_renderer;
    long m_frames = 0;
    bool m_ok = false;
    bool m_ended = false;
    bool m_terminated = false;
};

/// The built asset tree: HF_ASSETS when set, else the build tree's.
std::string assetDirectory();

} // namespace proof
