/*
 * Turns the command line into an ApplicationOptions value and supplies the help text. A value may
 * be attached, as in --name=value, or follow as the next argument. Parsing stops at the first
 * mistake with false and a message in error, and out is written only once the whole line has been
 * accepted. When an option is repeated, the last one counts.
 */
#include "engine/ApplicationOptions.h"

#include "engine/Value.h"

namespace engine
{

namespace
{

bool parseCount(const std::string& text, long& out)
{
    long long v = 0;
    // Zero is refused because a count of 0 stands for an option that was not given. The upper
    // bound also fits a 32-bit long.
    if (!parseInteger(text, v) || v < 1 || v > 1000000000LL)
        return false;
    out = static_cast<long>(v);
    return true;
}

bool parseSize(const std::string& text, int& w, int& h)
{
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    long long a = 0, b = 0;
    if (!parseInteger(text.substr(0, x), a) || !parseInteger(text.substr(x + 1), b))
        return false;
    // Both sides are checked before w and h are written, so a refused size leaves them as they
    // were.
    if (a < 16 || b < 16 || a > 16384 || b > 16384)
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

} // namespace

bool ApplicationOptions::parse(int argc, const char* const* argv, ApplicationOptions& out, std::string& error)
{
    std::vector<std::string> args;
    // Starts at 1 to skip the program name. A null argument becomes an empty string, since
    // std::string cannot be built from null.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, out, error);
}

bool ApplicationOptions::parse(const std::vector<std::string>& args, ApplicationOptions& out, std::string& error)
{
    ApplicationOptions o;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i)
    {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (name.rfind("--", 0) == 0)
        {
            // Only the first equals sign splits, so --out=a=b gives the path a=b.
            if (size_t eq = name.find('='); eq != std::string::npos)
            {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        // Used by options without a value: an attached one, as in --trace=1, is an error.
        auto flag = [&]() {
            if (inlineValue)
                error = name + " takes no value";
            return !inlineValue;
        };
        // Uses the attached value if there is one. Otherwise it takes the next argument and moves
        // i past it, so the loop does not read it as an option. That argument is taken whatever it
        // looks like: --out --trace names a directory called --trace.
        auto takeValue = [&]() {
            if (inlineValue)
                return true;
            if (i + 1 >= args.size())
            {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h")
        {
            if (!flag())
                return false;
            o.help = true;
        }
        else if (name == "--headless")
        {
            if (!flag())
                return false;
            o.headless = true;
        }
        else if (name == "--trace")
        {
            if (!flag())
                return false;
            o.trace = true;
        }
        else if (name == "--frames" || name == "--screenshot-every")
        {
            if (!takeValue())
                return false;
            // A reference into o, so one branch can parse and store either count.
            long& target = name == "--frames" ? o.frames : o.screenshotEvery;
            if (!parseCount(value, target))
            {
                error = name + " needs a whole number from 1, not \"" + value + "\"";
                return false;
            }
        }
        else if (name == "--out" || name == "--data-dir" || name == "--input")
        {
            if (!takeValue())
                return false;
            // Reached by --out= with nothing after it, or by an empty argument.
            if (value.empty())
            {
                error = name + " needs a non-empty path";
                return false;
            }
            (name == "--out" ? o.outDir : name == "--data-dir" ? o.dataDir : o.inputFile) = value;
        }
        else if (name == "--size")
        {
            if (!takeValue())
                return false;
            if (!parseSize(value, o.width, o.height))
            {
                error = "--size needs WIDTHxHEIGHT in pixels (16 to 16384 each), not \"" + value + "\"";
                return false;
            }
        }
        else if (name == "--seed")
        {
            if (!takeValue())
                return false;
            long long v = 0;
            // Parsed in 64 bits so that the whole unsigned 32-bit range can be checked before the
            // cast narrows it.
            if (!parseInteger(value, v) || v < 0 || v > 4294967295LL)
            {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
                return false;
            }
            // Seed 0 is allowed, so a separate flag has to tell it from no seed at all.
            o.hasSeed = true;
            o.seed = static_cast<uint32_t>(v);
        }
        else
        {
            // Quotes the argument as typed, including an attached value that was cut from name.
            error = "unknown option \"" + args[i] + "\"";
            return false;
        }
    }
    // Filled in after the loop, because --out may come before or after --screenshot-every.
    if (o.screenshotEvery > 0 && o.outDir.empty())
        o.outDir = ".";
    out = o;
    return true;
}

// The headless frame limit is taken from its constant, so the text follows a change there. The
// other defaults and limits, such as 480x800, are written out and have to be kept in step by hand.
std::string ApplicationOptions::usage(const std::string& programName)
{
    return "Usage: " + programName + " [options]\n"
           "Harrowfell, a river shooter. Without options it opens a window (headless when no display is found).\n"
           "\n"
           "Options:\n"
           "  --headless             no window and no audio device; frames run as fast as they can at 1/60 s\n"
           "  --frames N             stop after N frames (a headless run stops after " +
           std::to_string(DEFAULT_HEADLESS_FRAMES) +
           " frames by default)\n"
           "  --screenshot-every N   write every N-th frame as a PNG (frame_000060.png, ...)\n"
           "  --out DIR              directory for the screenshots (created; default: the current one)\n"
           "  --data-dir DIR         keep saved data in DIR instead of $XDG_DATA_HOME/harrowfell\n"
           "  --input FILE           play a script of timed touches, keys and back presses (design points)\n"
           "  --trace                print state changes and game events on standard error\n"
           "  --size WxH             window size, or frame size when headless (default 480x800)\n"
           "  --seed N               start every random source from N, so a scripted run repeats frame for frame\n"
           "  --help                 show this text\n";
}

} // namespace engine
