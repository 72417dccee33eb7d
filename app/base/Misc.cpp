/*
 * Draws random numbers from two process-wide sources and cuts strings into pieces. The plain
 * getNextFloat reads the C library's rand, while ranged floats, integers, booleans and signs draw
 * from one shared Mersenne Twister. Each such draw advances that twister, so adding or reordering
 * calls changes what later callers get in a seeded run.
 */
#include "Misc.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace
{

std::mt19937& sharedGenerator()
{
    // Built on the first call, so init(seed) first constructs it from the random device and then
    // overwrites that state.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

bool seedFixed = false;

// A 64-bit fraction in [0, 1) from two 32-bit draws, as the standard uniform real distribution makes it.
double nextFraction(std::mt19937& g)
{
    // Separate statements fix which draw is the low word; within one expression the order of the
    // two calls would be unspecified.
    const double first = static_cast<double>(g());
    const double second = static_cast<double>(g());
    const double f = (first + second * 4294967296.0) / 18446744073709551616.0;
    // The sum can round up to 2^64; the range stays half-open.
    return f < 1.0 ? f : std::nextafter(1.0, 0.0);
}

} // namespace

void Misc::init()
{
    seedFixed = false;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void Misc::init(uint32_t seed)
{
    seedFixed = true;
    std::srand(seed);
    sharedGenerator().seed(seed);
}

bool Misc::isSeedFixed()
{
    return seedFixed;
}

void Misc::term()
{
    seedFixed = false;
}

float Misc::getNextFloat()
{
    // Widened before adding 1, because RAND_MAX may equal the largest int.
    return toUnitFloat(std::rand(), static_cast<long long>(RAND_MAX) + 1);
}

float Misc::toUnitFloat(long long value, long long range)
{
    if (range <= 0 || value <= 0)
    {
        return 0.0f;
    }
    const float f = static_cast<float>(static_cast<double>(value) / static_cast<double>(range));
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

float Misc::getNextFloat(float a, float b)
{
    // Written as a negation so that a NaN bound also returns here.
    if (!(b > a))
    {
        return a;
    }
    const double f = nextFraction(sharedGenerator());
    const float r = static_cast<float>((static_cast<double>(b) - a) * f + a);
    // Rounding to float may land on b itself.
    return r < b ? r : std::nextafter(b, a);
}

int Misc::getNextInt(int a, int b)
{
    if (b <= a)
    {
        return a;
    }
    // The distribution includes both ends, so (0, 3) yields 0, 1 or 2; b > a keeps b - 1 from
    // overflowing.
    std::uniform_int_distribution<int> distribution(a, b - 1);
    return distribution(sharedGenerator());
}

bool Misc::getNextBool()
{
    // Truncation gives 0 to 999, half of them even: 7.9 becomes 7 and yields false.
    const auto whole = static_cast<long long>(getNextFloat(0.0f, 1000.0f));
    return whole % 2 == 0;
}

float Misc::getNextFloatSign()
{
    return getNextBool() ? 1.0f : -1.0f;
}

float Misc::abs(float v)
{
    return std::fabs(v);
}

std::vector<std::string> Misc::split(const std::string& text, const std::string& delimiters)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find_first_of(delimiters, start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start)
        {
            pieces.push_back(text.substr(start, stop - start));
        }
        // Steps over one delimiter: "a,,b" split at "," meets an empty piece at index 2, skips it
        // and adds "b".
        start = stop + 1;
    }
    return pieces;
}

void Misc::seed(uint32_t value)
{
    sharedGenerator().seed(value);
}

std::mt19937& Misc::getGenerator()
{
    return sharedGenerator();
}
