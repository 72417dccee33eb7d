// The jammer: a hovering device that drifts down the screen in a zig-zag and leaves by itself.
#pragma once

#include "MapObjectView.h"

class GameController;

/// Type Jammer. The map layer launches it, sets its speeds and bounds, and removes it once `gone`. It is never
/// tested for collisions. Its loop never stops: `cancelAnimation` does nothing.
class JammerView : public MapObjectView
{
public:
    static JammerView* create(GameController* controller);
    explicit JammerView(GameController* controller);

    bool init() override;
    void term() override;
    bool load() override;
    /// The zig-zag between the horizontal offsets `minX` and `maxX` while it sinks by `speedY`; `gone` once y is
    /// at or below `minY`.
    void refresh(float dt) override;
    void cancelAnimation() override;
    void runNormalAnimation() override;
    /// The base's turn, then `gone`.
    void onMinY() override;

    bool gone = false;

private:
    GameController* m_controller = nullptr;
};
