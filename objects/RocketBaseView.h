// A rocket launcher on the bank: it waits for the player, plays its launch and releases its rocket.
#pragma once

#include "VehicleView.h"

class RocketView;

/// Type RocketBase: frame 1 loaded, 1 and 2 launching (0.6 s), 3 empty. It never moves. The fragment links its
/// rocket; a restart links it again and puts it back on the launcher, so the pair restarts as a unit.
class RocketBaseView : public VehicleView
{
public:
    static RocketBaseView* create(GameController* controller);
    explicit RocketBaseView(GameController* controller);

    /// Only advances the emitters.
    void refresh(float dt) override;
    /// The base restart; the launcher holds its rocket again.
    void restart() override;
    /// The loaded frame, no loop.
    void runNormalAnimation() override;
    /// The launch: frames 1 and 2 once, then `flyCallback`.
    void runRightAnimation() override;
    /// A held rocket goes with the launcher (hidden, never flies); then the vehicle pattern's crash.
    void runCrashAnimation() override;

    /// The end of the launch: the empty frame; the held rocket is released.
    void flyCallback();
    /// The rocket this launcher fires (owned by the fragment).
    void setRocket(RocketView* rocket);
    /// The rocket still held, or null after the launch.
    RocketView* getRocket() const;

private:
    engine::WeakPtr<RocketView> m_rocket; ///< held until the launch
    engine::WeakPtr<RocketView> m_linked; ///< the launcher's rocket, kept for restarts
};
