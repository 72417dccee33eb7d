// The cockpit's fuel gauge: a bar filling from the left with a pulsing indicator at its end.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

class GameController;

/// A plain node of its panel's size. The bar is its own image, anchored on its left edge and clipped to the
/// fuel; the indicator sits where the bar ends and pulses between white and green, one second a cycle.
class PanelFuel : public engine::Node
{
public:
    /// Two-phase creation; autoreleased; null when the node's init fails.
    static PanelFuel* create(GameController* controller);

    bool init() override;
    /// Builds the gauge; it shows an empty tank until the first update. False when a picture is missing.
    bool load();
    /// Shows a level from 0 (empty) to 1 (full); values outside are taken as the nearest end.
    void updateFuel(float fuel);

    engine::Sprite* getPanel() const { return m_panel; }
    engine::Sprite* getInner() const { return m_inner; }
    engine::Sprite* getIndicator() const { return m_indicator; }
    /// The whole bar image's texture rectangle.
    const engine::Rect& getInnerRect() const { return m_innerRect; }

private:
    explicit PanelFuel(GameController* controller) : m_controller(controller) {}

    GameController* m_controller = nullptr; // kept, not used
    engine::Sprite* m_panel = nullptr;      // children
    engine::Sprite* m_indicator = nullptr;
    engine::Sprite* m_inner = nullptr;
    engine::Rect m_innerRect;
};
