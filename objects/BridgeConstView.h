// The constant bridge: a bridge with fixed end pieces and a linked upper row.
#pragma once

#include "BridgeBaseView.h"

class BridgeConstPartView;

/// Type 17, "bridge_const": segments of "gfx/objects/bridge_const/" between still start and end pieces, each
/// segment with its emitters (the hit segment only smokes). It crashes and restarts its part view with itself.
class BridgeConstView : public BridgeBaseView
{
public:
    static BridgeConstView* create(GameController* controller);
    explicit BridgeConstView(GameController* controller);

    void restart() override;
    void runCrashAnimation() override;

    /// Links the upper row (owned by the fragment, which adds it at z order 2).
    void setPart(BridgeConstPartView* part);
    BridgeConstPartView* getPart() const;

private:
    engine::WeakPtr<BridgeConstPartView> m_part;
};
