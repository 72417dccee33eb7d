// The back-end without a window: deterministic frames, input only from tests and scripts.
#pragma once

#include "backend/Backend.h"

namespace engine
{

/// No window, no audio device, no clock: frames run back to back. The frame is --size or 480 x 800 pixels, and
/// so is the picture drawn (at 1080 x 1920 the design's points are drawn 2.25 pixels wide).
class HeadlessBackend : public Backend
{
public:
    bool init(const ApplicationOptions& options, std::string& error) override;
    void pollEvents(Application&) override {}
    void present(const Renderer&) override {}
    void waitForNextFrame() override {}
    bool isHeadless() const override { return true; }
};

} // namespace engine
