// The input script of headless runs (--input): any text parses, every event kept is well-formed, and the
// events come out in frame order.
#include "FuzzSupport.h"

#include "engine/InputScript.h"

#include <cmath>

// Parses the bytes as a script and drains it with takeEventsUntil, checking each event as it
// comes. `last` carries over from batch to batch, so frame order is held across calls and not just
// inside one. `taken` is compared with the full event list at the end, so an event skipped or
// delivered twice shows up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using engine::InputScript;
    using engine::ScriptedInput;
    std::vector<std::string> warnings;
    InputScript script = InputScript::parse(std::string_view(reinterpret_cast<const char*>(data), size), &warnings);
    long last = -1;
    size_t taken = 0;
    // Frames step 0, 1, 3, 7, 15, so far-off frames are reached in few rounds and a batch can span
    // several frames.
    for (long frame = 0; !script.isFinished(); frame = frame * 2 + 1)
    {
        for (const ScriptedInput& e : script.takeEventsUntil(frame))
        {
            if (e.frame < last || e.frame > frame)
                fuzz::fail("events out of frame order");
            last = e.frame;
            if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.z))
                fuzz::fail("an event with a coordinate that is no number");
            if (e.touchId < 0 || e.touchId > InputScript::MAX_TOUCH_ID)
                fuzz::fail("a touch id out of range");
            ++taken;
        }
    }
    if (taken != script.getEvents().size())
        fuzz::fail("events lost between parsing and delivery");
    for (const std::string& w : warnings)
        if (w.rfind("line ", 0) != 0)
            fuzz::fail("a warning that names no line: " + w);
    return 0;
}
