/*
 * Checks how input scripts turn text into events: each command on its own, each kind of malformed
 * line, and a whole script with its ordering. Small builders make the expected events, and parse
 * returns the events it accepted while appending one warning for each line it skipped. The later
 * tests hand events out frame by frame and load a script from disk.
 */
#include "engine/InputScript.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::InputScript;
using engine::ScriptedInput;
using Kind = engine::ScriptedInput::Kind;

namespace
{

struct GoodLine
{
    const char* text;
    ScriptedInput expected;
};

// The builders set line to 1 because each sample is parsed as a script of its own.
ScriptedInput touch(long frame, Kind kind, int id, float x, float y)
{
    ScriptedInput e;
    e.frame = frame;
    e.kind = kind;
    e.touchId = id;
    e.x = x;
    e.y = y;
    e.line = 1;
    return e;
}

ScriptedInput key(long frame, Kind kind, const char* name)
{
    ScriptedInput e;
    e.frame = frame;
    e.kind = kind;
    e.key = name;
    e.line = 1;
    return e;
}

ScriptedInput simple(long frame, Kind kind)
{
    ScriptedInput e;
    e.frame = frame;
    e.kind = kind;
    e.line = 1;
    return e;
}

// Tilt shares the x and y fields with touches and adds z; kind tells which meaning applies.
ScriptedInput tilt(long frame, float x, float y, float z)
{
    ScriptedInput e = simple(frame, Kind::TILT);
    e.x = x;
    e.y = y;
    e.z = z;
    return e;
}

} // namespace

TEST(InputScript, EachCommandParses)
{
    // Words match in any letter case and the key name is stored in lower case, so "SPACE" gives
    // "space". Repeated blanks, tabs and a trailing comment are dropped. Numbers may have a sign
    // or an exponent: "1e2 +2" is 100 and 2. Touch id 15 is accepted here, while 16 is refused
    // below.
    const GoodLine lines[] = {
        {"30 touch down 0 240 400", touch(30, Kind::TOUCH_DOWN, 0, 240, 400)},
        {"31 touch move 0 250.5 -10", touch(31, Kind::TOUCH_MOVE, 0, 250.5f, -10)},
        {"32 touch up 3 0 0", touch(32, Kind::TOUCH_UP, 3, 0, 0)},
        {"33 TOUCH CANCEL 15 1e2 +2", touch(33, Kind::TOUCH_CANCEL, 15, 100, 2)},
        {"  60\tkey   down space  ", key(60, Kind::KEY_DOWN, "space")},
        {"61 key up SPACE # released", key(61, Kind::KEY_UP, "space")},
        {"62 key down f11", key(62, Kind::KEY_DOWN, "f11")},
        {"90 back", simple(90, Kind::BACK)},
        {"0 tilt 0.1 -0.2 -1", tilt(0, 0.1f, -0.2f, -1)},
        {"100 background", simple(100, Kind::BACKGROUND)},
        {"101 foreground", simple(101, Kind::FOREGROUND)},
        {"500 quit", simple(500, Kind::QUIT)},
    };
    for (const auto& l : lines)
    {
        SCOPED_TRACE(l.text);
        std::vector<std::string> warnings;
        InputScript s = InputScript::parse(l.text, &warnings);
        // front() is evaluated only when the check fails, so it is not called on an empty vector.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        ASSERT_EQ(s.getEvents().size(), 1u);
        EXPECT_EQ(s.getEvents()[0], l.expected);
    }
}

TEST(InputScript, MalformedLinesAreSkippedWithAWarning)
{
    // Each entry has a single flaw, so an accepted line points straight at the rule that is
    // broken.
    const char* bad[] = {
        "touch down 0 1 2",           // no frame
        "-1 back",                    // negative frame
        "1.5 back",                   // fractional frame
        "99999999999999999999 back",  // frame out of range
        "10",                         // frame only
        "10 jump",                    // unknown command
        "10 touch down 0 1",          // missing y
        "10 touch down 0 1 2 3",      // extra word
        "10 touch press 0 1 2",       // unknown phase
        "10 touch down 16 1 2",       // id out of range
        "10 touch down -1 1 2",       // negative id
        "10 touch down x 1 2",        // id not a number
        "10 touch down 0 nan 2",      // not a finite position
        "10 touch down 0 inf 2",
        "10 touch down 0 1,5 2",      // comma decimal
        "10 key down",                // no key name
        "10 key down nosuchkey",      // unknown key
        "10 key hold space",          // unknown phase
        "10 back now",                // extra word
        "10 tilt 0 0",                // missing z
        "10 quit please",
    };
    for (const char* line : bad)
    {
        SCOPED_TRACE(line);
        std::vector<std::string> warnings;
        InputScript s = InputScript::parse(line, &warnings);
        EXPECT_TRUE(s.getEvents().empty());
        ASSERT_EQ(warnings.size(), 1u);
        // rfind from position 0 can match only at the start, which makes it a test for the prefix.
        EXPECT_EQ(warnings[0].rfind("line 1: ", 0), 0u) << warnings[0];
    }
}

TEST(InputScript, WholeScriptIsOrderedByFrameAndKeepsFileOrderWithinAFrame)
{
    // Frame 60 stands before frame 30 on purpose, one line ends in a carriage return and the last
    // has no newline.
    const char* text = "# a short session\n"
                       "\n"
                       "60 key down space\n"
                       "30 touch down 0 240 400   # press\r\n"
                       "bogus line\n"
                       "30 touch move 0 241 401\n"
                       "31 touch up 0 241 401\n"
                       "60 key up space\n"
                       "90 back";
    std::vector<std::string> warnings;
    InputScript s = InputScript::parse(text, &warnings);
    ASSERT_EQ(warnings.size(), 1u);
    // Comment and blank lines count in the numbering, so the bogus line is the fifth.
    EXPECT_EQ(warnings[0].rfind("line 5: ", 0), 0u);

    const auto& e = s.getEvents();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].kind, Kind::TOUCH_DOWN);
    EXPECT_EQ(e[0].line, 4);
    // Both events of frame 30 keep the order of the file; a sort that was not stable could put the
    // move before the press.
    EXPECT_EQ(e[1].kind, Kind::TOUCH_MOVE);
    EXPECT_EQ(e[2].kind, Kind::TOUCH_UP);
    EXPECT_EQ(e[3].kind, Kind::KEY_DOWN);
    EXPECT_EQ(e[4].kind, Kind::KEY_UP);
    EXPECT_EQ(e[5].kind, Kind::BACK);

    EXPECT_TRUE(s.takeEventsUntil(29).empty());
    // The bound is inclusive: both events of frame 30 come out, and the one of frame 31 stays.
    EXPECT_EQ(s.takeEventsUntil(30).size(), 2u);
    EXPECT_EQ(s.takeEventsUntil(30).size(), 0u); // each event is handed out once
    // The remaining four belong to frames 31, 60, 60 and 90; a call that skips ahead takes
    // everything it has passed.
    EXPECT_EQ(s.takeEventsUntil(1000).size(), 4u);
    EXPECT_TRUE(s.isFinished());
}

TEST(InputScript, LoadsFromAFile)
{
    TempDir dir;
    std::ofstream(dir / "play.txt") << "5 touch down 1 10 20\n6 touch up 1 10 20\n";
    InputScript s;
    ASSERT_TRUE(InputScript::loadFromFile(dir / "play.txt", s));
    EXPECT_EQ(s.getEvents().size(), 2u);
    EXPECT_FALSE(InputScript::loadFromFile(dir / "missing.txt", s));
    // Worth its own check, because on Linux a directory can often be opened like a file and fails
    // only when it is read.
    EXPECT_FALSE(InputScript::loadFromFile(dir.path(), s));
}
