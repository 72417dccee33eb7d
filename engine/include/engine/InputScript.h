// A small text script of timed input (touches, keys, the back key, tilt, background) for headless runs.
//
// One command per line; blank lines and lines starting with '#' are ignored, and so is anything after a '#'
// on a line. Words are separated by blanks. Each command starts with the frame number (a whole number, 0 or
// more) before which it is delivered; frames count from 1, and 0 also means "before the first frame".
// Commands of one frame are delivered in the order of the file; the script need not be sorted.
//
//   FRAME touch down ID X Y      a finger (ID 0 to 15) goes down at X, Y in design points (y up)
//   FRAME touch move ID X Y      the finger moves
//   FRAME touch up ID X Y        the finger is lifted
//   FRAME touch cancel ID X Y    the touch is cancelled
//   FRAME key down NAME          a key is pressed (NAME as in keyCodeFromName: space, enter, a..z, 0..9,
//   FRAME key up NAME            up, down, left, right, escape, back, f1..f12, ...; case does not matter)
//   FRAME back                   the back key is pressed and released
//   FRAME tilt X Y Z             an accelerometer reading in g (device lying flat: 0 0 -1)
//   FRAME background             the app goes to the background (as when the window is minimised)
//   FRAME foreground             the app comes back
//   FRAME quit                   the run ends before this frame
//
// A line that does not follow this grammar (unknown command, missing or extra words, a number that does not
// parse, a touch id out of range, an unknown key) is skipped with a warning naming its line; the rest of the
// script still runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// One scripted input event.
struct ScriptedInput
{
    enum class Kind
    {
        TOUCH_DOWN,
        TOUCH_MOVE,
        TOUCH_UP,
        TOUCH_CANCEL,
        KEY_DOWN,
        KEY_UP,
        BACK,
        TILT,
        BACKGROUND,
        FOREGROUND,
        QUIT,
    };

    long frame = 0;  ///< delivered before this frame (1-based; 0 counts as 1)
    Kind kind = Kind::QUIT;
    int touchId = 0; ///< touches
    float x = 0.0f;  ///< touches: design points; tilt: g
    float y = 0.0f;
    float z = 0.0f;  ///< tilt only
    std::string key; ///< keys: the lower-case key name
    int line = 0;    ///< the script line it came from (1-based)

    bool operator==(const ScriptedInput&) const = default;
};

/// A parsed input script; hands out its events frame by frame.
class InputScript
{
public:
    /// Highest touch id a script may use.
    static constexpr int MAX_TOUCH_ID = 15;

    /// Parses script text. Bad lines are skipped; a warning per skipped line ("line N: ...") goes to
    /// `warnings` when given.
    static InputScript parse(std::string_view text, std::vector<std::string>* warnings = nullptr);
    /// Reads and parses a script file; false when the file cannot be read.
    static bool loadFromFile(const std::string& path, InputScript& out, std::vector<std::string>* warnings = nullptr);

    /// Every event, ordered by frame, file order within a frame.
    const std::vector<ScriptedInput>& getEvents() const { return _events; }
    /// The events due before `frame` that were not taken yet, in order; later calls return later ones.
    std::vector<ScriptedInput> takeEventsUntil(long frame);
    /// True when every event was taken.
    bool isFinished() const { return _next >= _events.size(); }

private:
    std::vector<ScriptedInput> _events;
    size_t _next = 0;
};

} // namespace engine
