// The game launched headless inside the benchmark, as the program runs it, to reach a screen worth timing.
#pragma once

#include "GameFrame.h"

#include "State.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class GameApp;
class GameController;

namespace bench
{

/// The whole game (controller, screens, the built assets) at a frame size of its own, on a fresh data
/// directory. One at a time: it owns the director while it lives.
class GameRun : public GameFrame
{
public:
    GameRun();
    ~GameRun() override;

    /// Starts the game in a `width` x `height` pixel frame drawn at those pixels, for a player who has switched
    /// the intro off, and accepts the privacy notice of the first launch. False, with `why`, when it cannot.
    bool launch(int width, int height, std::string& why);
    /// Runs frames until the main menu has been up for two seconds (through the loading screen), taking the
    /// daily reward a first launch offers over it; false when `seconds` pass first.
    bool reachMainMenu(float seconds);
    /// Runs frames without drawing them until the game is in `state`; false when `seconds` pass first.
    bool runUntil(State state, float seconds);
    /// Runs frames without drawing them.
    void runFor(float seconds);
    GameController* controller() const;

    void draw() override;
    const engine::Renderer& renderer() const override { return _renderer; }
    std::string describe() const override { return _description; }
    void setDescription(const std::string& text) { _description = text; }
    /// From now on every frame of launch, runUntil and runFor is drawn too, and its wall time added to `times`
    /// (null: frames are run without drawing, as by default).
    void timeEveryFrame(std::vector<double>* times) { _times = times; }

private:
    std::filesystem::path _root;
    std::unique_ptr<GameApp> _app;
    engine::Renderer _renderer;
    std::string _description;
    std::vector<double>* _times = nullptr;
    // One frame of 1/60 s, drawn and timed when every frame is timed.
    void step();
};

} // namespace bench
