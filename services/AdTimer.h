// A one-shot engine timer for the interstitial schedule, working without being in a scene.
#pragma once

#include "AdTimerCallback.h"

#include "engine/Node.h"

/// Fires its target's callback once, `seconds` after `start`. It enters the running state itself on
/// construction, so the engine's scheduler runs it without a scene. Owned by its creator (one reference).
class AdTimer : public engine::Node
{
public:
    /// `target` is not owned.
    AdTimer(AdTimerCallback* target, float seconds);
    ~AdTimer() override;

    /// Schedules the one-shot; nothing when already running.
    void start();
    /// Cancels it; nothing when not running.
    void stop();
    bool isTimerRunning() const { return m_timerRunning; }
    float getDelay() const { return m_delay; }

private:
    void fire(float dt);

    AdTimerCallback* m_target = nullptr;
    bool m_timerRunning = false;
    float m_delay = 0;
};
