// Random numbers and string splitting shared by every subsystem.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

/// Static helpers only; the constructor, destructor, `init` and `term` carry no state.
///
/// Two generators: the C library's `rand` (seeded by `init` with the time in seconds) and one shared 32-bit
/// Mersenne Twister, seeded once at program start from the system's random device. A run given a fixed seed
/// (`init(seed)`, the --seed option) starts both from it, and every other random source of the game draws its
/// own seed from the shared generator (see `isSeedFixed`), so the same seed and input repeat the same run.
class Misc
{
public:
    Misc() = default;
    ~Misc() = default;

    /// Seeds the C generator with the current time in seconds; called once at launch.
    static void init();
    /// Seeds the C generator and the shared Mersenne Twister with `seed` and marks the seed fixed; called once
    /// at launch instead of init() when the run asks for a repeatable sequence.
    static void init(uint32_t seed);
    /// True after init(seed): sources that would read the system's random device seed from the shared
    /// generator instead.
    static bool isSeedFixed();
    /// Forgets a fixed seed (the generators keep their state).
    static void term();

    /// A float in [0, 1) from the C generator, whatever the library's RAND_MAX.
    static float getNextFloat();
    /// A uniform real in [a, b) from the Mersenne Twister; `a` when b <= a.
    static float getNextFloat(float a, float b);
    /// A uniform integer in [a, b - 1] from the Mersenne Twister; `a` when b <= a.
    static int getNextInt(int a, int b);
    /// True when the integer part of getNextFloat(0, 1000) is even.
    static bool getNextBool();
    /// +1 when getNextBool() is true, else -1.
    static float getNextFloatSign();
    /// The absolute value (sign bit cleared).
    static float abs(float v);
    /// The pieces of `text` between any of the characters of `delimiters`; empty pieces are skipped.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);

    /// `value` / `range` as a float, kept below 1.0 (a quotient near 1 would otherwise round up to 1.0f);
    /// 0 when range <= 0. getNextFloat() uses it with rand() and RAND_MAX + 1.
    static float toUnitFloat(long long value, long long range);

    /// Re-seeds the shared Mersenne Twister (tests and replays use it to get a repeatable sequence).
    static void seed(uint32_t value);
    /// The shared Mersenne Twister.
    static std::mt19937& getGenerator();
};
