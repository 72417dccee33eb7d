/*
 * Wraps one keyed engine schedule in a start, stop and fire cycle guarded by a running flag.
 */
#include "AdTimer.h"

namespace
{
constexpr const char* kKey = "adTimer";
}

AdTimer::AdTimer(AdTimerCallback* target, float seconds) : m_target(target), m_delay(seconds)
{
    init();
    onEnter();
}

AdTimer::~AdTimer()
{
    stop();
    onExit();
}

void AdTimer::start()
{
    if (m_timerRunning)
        return;
    scheduleOnce([this](float dt) { fire(dt); }, m_delay, kKey);
    m_timerRunning = true;
}

void AdTimer::stop()
{
    if (!m_timerRunning)
        return;
    unschedule(kKey);
    m_timerRunning = false;
}

void AdTimer::fire(float dt)
{
    // Clears the running flag before the callback, so the target may call start again from inside
    // it.
    stop();
    if (m_target)
        m_target->callback(dt);
}
