// The plain bridge: a row of segments that collapses from the hit segment outward.
#pragma once

#include "BridgeBaseView.h"

/// Type 16, "bridge": segments of "gfx/objects/bridge/", each with a crash and an explosion emitter.
class BridgeView : public BridgeBaseView
{
public:
    /// Two-phase creation; then `setProperties` (the size), `load`, `move`. Null on failure.
    static BridgeView* create(GameController* controller);
    explicit BridgeView(GameController* controller);
};
