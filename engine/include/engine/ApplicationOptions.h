// The command-line options of the program and their parsing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// What the command line asked for. Defaults are a windowed run without limits.
struct ApplicationOptions
{
    /// Frames a headless run stops after when --frames is not given (30 s of play).
    static constexpr long DEFAULT_HEADLESS_FRAMES = 1800;

    bool headless = false;      ///< --headless: no window, no audio device, frames as fast as possible
    long frames = 0;            ///< --frames N: stop after N frames; 0 = no limit (a headless run then stops
                                ///< after DEFAULT_HEADLESS_FRAMES)
    long screenshotEvery = 0;   ///< --screenshot-every N: write every N-th frame as a PNG; 0 = none
    std::string outDir;         ///< --out DIR: where screenshots go ("." when only --screenshot-every is given)
    std::string dataDir;        ///< --data-dir DIR: the writable directory instead of the per-user one
    std::string inputFile;      ///< --input FILE: an input script (see InputScript.h)
    bool trace = false;         ///< --trace: the game prints its trace lines on standard error
    int width = 0;              ///< --size WxH: window or headless frame size in pixels; 0 = default
    int height = 0;
    bool hasSeed = false;       ///< --seed N given: every random source of the game starts from `seed`
    uint32_t seed = 0;          ///< --seed N: 0 to 4294967295
    bool help = false;          ///< --help

    /// Parses argv[1..argc-1]. Accepts "--name value" and "--name=value". False on an unknown option, a
    /// missing or malformed value; `error` then says which.
    static bool parse(int argc, const char* const* argv, ApplicationOptions& out, std::string& error);
    /// Parses a list of arguments (without the program name).
    static bool parse(const std::vector<std::string>& args, ApplicationOptions& out, std::string& error);
    /// The --help text.
    static std::string usage(const std::string& programName);
};

} // namespace engine
