/*
 * Turns custom events into text lines and writes them to standard error while tracing is on; other
 * code can send its own lines through the same check.
 */
#include "EventTrace.h"

#include "engine/Application.h"

#include <cstdio>
#include <iostream>

void EventTrace::onEvent(CustomEventType type, int value, float amount)
{
    line(formatEvent(type, value, amount));
}

bool EventTrace::isEnabled()
{
    return engine::Application::isTraceEnabled();
}

void EventTrace::line(const std::string& text)
{
    if (isEnabled())
    {
        std::cerr << text << '\n' << std::flush;
    }
}

std::string EventTrace::formatEvent(CustomEventType type, int value, float amount)
{
    char buffer[64];
    // Output beyond 63 characters is cut, which takes an enormous amount.
    std::snprintf(buffer, sizeof buffer, "event %d %d %.3f", static_cast<int>(type), value,
                  static_cast<double>(amount));
    return buffer;
}
