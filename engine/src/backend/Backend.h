// The platform behind the application: a window (SDL2) or nothing at all (headless).
#pragma once

#include "engine/ApplicationOptions.h"

#include <string>

namespace engine
{

class Application;
class Renderer;

/// One platform back-end. The application makes it, calls init once, then once per frame pollEvents, present
/// and waitForNextFrame, in that order, and finally destroys it. Main thread only.
class Backend
{
public:
    virtual ~Backend() = default;
    /// Sets the platform up and gives the director's view its frame size. False, with `error` set, when the
    /// platform cannot be used.
    virtual bool init(const ApplicationOptions& options, std::string& error) = 0;
    /// Delivers pending platform events: input to the director's event dispatcher, window changes to `app`
    /// (background, foreground, quit).
    virtual void pollEvents(Application& app) = 0;
    /// Shows the renderer's finished frame (a blank frame when it has none yet).
    virtual void present(const Renderer& renderer) = 0;
    /// Waits until the next frame is due.
    virtual void waitForNextFrame() = 0;
    /// True when there is no window.
    virtual bool isHeadless() const = 0;
    /// Keeps the screen on or lets it blank.
    virtual void setKeepScreenOn(bool on) {}
    /// Starts or stops the device's accelerometer.
    virtual void setAccelerometerEnabled(bool enabled) {}
};

} // namespace engine
