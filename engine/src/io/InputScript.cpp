/*
 * Reads a text script of input events, one per line with a frame number first, and hands them out
 * as frames pass. parse cuts the text into lines, drops comments and lets parseLine check each
 * one; a bad line is skipped with a warning, so it does not reject the script. The events are then
 * sorted by frame, which takeEventsUntil relies on as it moves its position forward through the
 * list.
 */
#include "engine/InputScript.h"

#include "backend/KeyNames.h"
#include "engine/Value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine
{

namespace
{

// Runs of blanks count as one separator, so no empty word is ever returned and a blank line gives
// an empty list. The casts matter because isspace is undefined for negative char values.
std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool parseCoordinate(const std::string& word, float& out)
{
    double d = 0.0;
    // Infinities and NaN are refused along with magnitudes above ten million, so the narrowing to
    // float stays in range.
    if (!parseDouble(word, d) || !std::isfinite(d) || std::fabs(d) > 1e7)
        return false;
    out = static_cast<float>(d);
    return true;
}

// Parses one non-empty, comment-free line; an empty result means the line is valid. On success `out` holds it.
std::string parseLine(const std::vector<std::string>& w, ScriptedInput& out)
{
    long long frame = 0;
    // The caller guarantees at least one word, so w[0] exists. The upper limit also keeps the
    // value within a 32-bit long.
    if (!parseInteger(w[0], frame) || frame < 0 || frame > 1000000000LL)
        return "the frame number \"" + w[0] + "\" is not a whole number from 0";
    out.frame = static_cast<long>(frame);
    if (w.size() < 2)
        return "a command must follow the frame number";
    std::string command = lower(w[1]);
    // n counts all words, including the frame number and the command, whereas the message counts
    // only the arguments. "10 key down" has 3 words where 4 are expected and reports that "key"
    // takes 2 words, not 1. This check must come before any access to w[2] and beyond.
    auto expect = [&](size_t n) -> std::string {
        if (w.size() != n)
            return "\"" + command + "\" takes " + std::to_string(n - 2) + " words after the frame number, not " +
                   std::to_string(w.size() - 2);
        return {};
    };
    if (command == "touch")
    {
        if (auto e = expect(6); !e.empty())
            return e;
        std::string phase = lower(w[2]);
        if (phase == "down")
            out.kind = ScriptedInput::Kind::TOUCH_DOWN;
        else if (phase == "move")
            out.kind = ScriptedInput::Kind::TOUCH_MOVE;
        else if (phase == "up")
            out.kind = ScriptedInput::Kind::TOUCH_UP;
        else if (phase == "cancel")
            out.kind = ScriptedInput::Kind::TOUCH_CANCEL;
        else
            return "unknown touch phase \"" + w[2] + "\" (down, move, up, cancel)";
        long long id = 0;
        if (!parseInteger(w[3], id) || id < 0 || id > InputScript::MAX_TOUCH_ID)
            return "the touch id \"" + w[3] + "\" is not from 0 to " + std::to_string(InputScript::MAX_TOUCH_ID);
        out.touchId = static_cast<int>(id);
        // A failure here may leave out partly filled; parse drops the whole event when a problem
        // is returned.
        if (!parseCoordinate(w[4], out.x) || !parseCoordinate(w[5], out.y))
            return "the touch position \"" + w[4] + " " + w[5] + "\" is not two numbers";
        return {};
    }
    if (command == "key")
    {
        if (auto e = expect(4); !e.empty())
            return e;
        std::string phase = lower(w[2]);
        if (phase == "down")
            out.kind = ScriptedInput::Kind::KEY_DOWN;
        else if (phase == "up")
            out.kind = ScriptedInput::Kind::KEY_UP;
        else
            return "unknown key phase \"" + w[2] + "\" (down, up)";
        // Stored in lower case, so scripts may write key names in any case; the message below
        // quotes the word as written.
        out.key = lower(w[3]);
        if (!isKnownKeyName(out.key))
            return "unknown key \"" + w[3] + "\"";
        return {};
    }
    if (command == "tilt")
    {
        if (auto e = expect(5); !e.empty())
            return e;
        out.kind = ScriptedInput::Kind::TILT;
        if (!parseCoordinate(w[2], out.x) || !parseCoordinate(w[3], out.y) || !parseCoordinate(w[4], out.z))
            return "the tilt \"" + w[2] + " " + w[3] + " " + w[4] + "\" is not three numbers";
        return {};
    }
    struct Simple
    {
        const char* name;
        ScriptedInput::Kind kind;
    };
    // Commands without arguments share one table; each expects exactly two words, the frame number
    // and its own name.
    static const Simple simple[] = {
        {"back", ScriptedInput::Kind::BACK},
        {"background", ScriptedInput::Kind::BACKGROUND},
        {"foreground", ScriptedInput::Kind::FOREGROUND},
        {"quit", ScriptedInput::Kind::QUIT},
    };
    for (const auto& s : simple)
    {
        if (command == s.name)
        {
            if (auto e = expect(2); !e.empty())
                return e;
            out.kind = s.kind;
            return {};
        }
    }
    return "unknown command \"" + w[1] + "\"";
}

} // namespace

InputScript InputScript::parse(std::string_view text, std::vector<std::string>* warnings)
{
    InputScript script;
    int lineNumber = 0;
    size_t pos = 0;
    // The comparison includes equality so that a last line without a newline, or one that is
    // empty, is still visited. pos then becomes size + 1, which ends the loop.
    while (pos <= text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // A '#' starts a comment anywhere in the line, even in the middle of a word.
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string> words = splitWords(line);
        if (words.empty())
            continue;
        ScriptedInput event;
        // Lines are counted from 1, with blank and comment lines included, so the number matches
        // what an editor shows.
        event.line = lineNumber;
        std::string problem = parseLine(words, event);
        if (!problem.empty())
        {
            if (warnings)
                warnings->push_back("line " + std::to_string(lineNumber) + ": " + problem + "; line skipped");
            continue;
        }
        script._events.push_back(std::move(event));
    }
    // The sort must be stable: events of the same frame keep their order in the file, so a touch
    // down written before its up is also delivered first.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return script;
}

// False means the file could not be read, and out is then unchanged. Bad lines still give true and
// show up only in warnings.
bool InputScript::loadFromFile(const std::string& path, InputScript& out, std::vector<std::string>* warnings)
{
    // A script path is the user's: relative to the working directory, not to the asset search paths.
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing. Directories are turned
    // away here because opening one as a stream can succeed on Linux.
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    out = parse(text, warnings);
    return true;
}

// Each event is handed out once. Asking for frame 5 after frame 2 also returns the events of
// frames 3 and 4, so skipped frames lose nothing; asking for an earlier frame afterwards returns
// nothing new.
std::vector<ScriptedInput> InputScript::takeEventsUntil(long frame)
{
    std::vector<ScriptedInput> due;
    while (_next < _events.size() && _events[_next].frame <= frame)
        due.push_back(_events[_next++]);
    return due;
}

} // namespace engine
