// The cockpit's counter of the mission goal: two digit pictures.
#pragma once

#include "PanelDigits.h"

class GameController;

/// The counter of the mission goal, 00 to 99.
class PanelCounter : public PanelDigits
{
public:
    /// Two-phase creation; autoreleased; null when the node's init fails.
    static PanelCounter* create(GameController* controller);

    bool init() override;
    /// Builds the background and the digit row; afterwards every digit shows 0. False when a picture is missing.
    bool load();
    /// Shows a new value (nothing when it equals the one shown). Below 0 shows 0, above 99 shows 99.
    void updateCounter(int value);
    int getValue() const { return m_value; }

private:
    explicit PanelCounter(GameController* controller) : PanelDigits(controller) {}

    int m_value = 0;
};
