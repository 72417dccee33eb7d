// A number of coins: five digit pictures on a background with a spinning coin to their left.
#pragma once

#include "PanelDigits.h"

class GameController;

/// The coins panel of the cockpit, the hangar page and the hangar cards. Its content size is its background's;
/// the digit row sits right of the centre and the coin left of it.
class PanelCoins : public PanelDigits
{
public:
    /// Two-phase creation; autoreleased; null when the node's init fails.
    static PanelCoins* create(GameController* controller);

    bool init() override;
    /// Builds the panel; afterwards the five digits show 0 and the coin spins. False when a picture is missing.
    bool load();
    /// Shows the whole number of `coins` (nothing when it equals the value shown): the fraction is cut off,
    /// never rounded up; above 99999 shows 99999, a negative amount 0.
    void updateCoins(float coins);
    float getValue() const { return m_value; }
    engine::Sprite* getCoin() const { return m_coin; }

private:
    explicit PanelCoins(GameController* controller) : PanelDigits(controller) {}

    float m_value = 0.0f;
    engine::Sprite* m_coin = nullptr; // a child
};
