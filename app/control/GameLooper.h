// The node that carries the engine's per-frame tick into the controller.
#pragma once

#include "engine/Node.h"

class GameController;

/// Scheduled every frame once started; each tick calls GameController::refresh(dt) and nothing else.
class GameLooper : public engine::Node
{
public:
    /// Two-phase creation; autoreleased; null when init fails. `controller` is not owned.
    static GameLooper* create(GameController* controller);
    /// The node's own initialisation.
    bool init() override;
    /// Asks for the per-frame callback; a second call does nothing.
    void start();
    /// Cancels the per-frame callback; nothing when not running.
    void stop();
    bool isLooping() const { return m_running; }
    /// The per-frame callback: GameController::refresh(dt).
    void update(float dt) override;

private:
    explicit GameLooper(GameController* controller) : m_controller(controller) {}

    GameController* m_controller = nullptr;
    bool m_running = false;
};
