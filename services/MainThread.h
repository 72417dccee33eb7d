// Hands work from any thread to the engine's main thread.
#pragma once

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <functional>

/// Queues `function` on the engine scheduler's main-thread queue; it runs at the start of the next frame.
/// Thread-safe.
inline void postToMainThread(std::function<void()> function)
{
    engine::Director::getInstance()->getScheduler()->runOnMainThread(std::move(function));
}
