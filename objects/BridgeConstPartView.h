// The upper row of a constant bridge, drawn above it, with its own animated end pieces.
#pragma once

#include "BridgeBaseView.h"

/// Type 18, created with "bridge_const": segments and looping start and end pieces of
/// the constant bridge's part frames, no emitters. Not in the fragment's object list: its bridge
/// crashes (its segments hide, its pieces keep looping) and restarts it.
class BridgeConstPartView : public BridgeBaseView
{
public:
    static BridgeConstPartView* create(GameController* controller);
    explicit BridgeConstPartView(GameController* controller);
};
