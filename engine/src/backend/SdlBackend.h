// The windowed back-end on SDL2.
#pragma once

#include "backend/Backend.h"

#include <memory>

namespace engine
{

/// A resizable SDL2 window showing the renderer's frame letterboxed, with mouse, touch, keyboard, game pads
/// and the accelerometer. SDL is initialised only when init is called, never in headless runs.
std::unique_ptr<Backend> makeSdlBackend();

} // namespace engine
