// The cockpit's lives: two digit pictures.
#pragma once

#include "PanelDigits.h"

class GameController;

/// The lives, 00 to 99; tinting or fading the panel tints or fades its digits.
class PanelLifes : public PanelDigits
{
public:
    /// Two-phase creation; autoreleased; null when the node's init fails.
    static PanelLifes* create(GameController* controller);

    bool init() override;
    /// Builds the background and the digit row; afterwards every digit shows 0. False when a picture is missing.
    bool load();
    /// Shows a new value (nothing when it equals the one shown). A negative value is ignored (the panel keeps what it
    /// shows); above 99 shows 99.
    void updateLifes(int value);
    int getValue() const { return m_value; }

private:
    explicit PanelLifes(GameController* controller) : PanelDigits(controller) {}

    int m_value = 0;
};
