// The cockpit's points: seven digit pictures.
#pragma once

#include "PanelDigits.h"

#include <cstdint>

class GameController;

/// The points, 0000000 to 9999999.
class PanelPoints : public PanelDigits
{
public:
    /// Two-phase creation; autoreleased; null when the node's init fails.
    static PanelPoints* create(GameController* controller);

    bool init() override;
    /// Builds the background and the digit row; afterwards every digit shows 0. False when a picture is missing.
    bool load();
    /// Shows a new value (nothing when it equals the one shown). Above 9999999 shows 9999999; a negative value shows 0.
    void updatePoints(int64_t value);
    int64_t getValue() const { return m_value; }

private:
    explicit PanelPoints(GameController* controller) : PanelDigits(controller) {}

    int64_t m_value = 0;
};
