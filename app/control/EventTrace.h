// The trace lines of the --trace option.
#pragma once

#include "CustomEventListener.h"

#include <string>

/// Writes one line per custom event, "event TYPE VALUE AMOUNT", on standard error; the controller registers
/// it with the game's events only when tracing is on.
class EventTrace : public CustomEventListener
{
public:
    void onEvent(CustomEventType type, int value, float amount) override;

    /// True when the program runs with --trace.
    static bool isEnabled();
    /// Writes `line` and a line break on standard error when tracing is on.
    static void line(const std::string& text);
    /// "event 4 0 0.000".
    static std::string formatEvent(CustomEventType type, int value, float amount);
};
