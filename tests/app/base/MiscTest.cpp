/*
 * Checks the helpers in Misc: splitting text, drawing random numbers in ranges, seeding, and
 * turning an integer into a float below 1. The ranges include their lower end and exclude the
 * upper one, which the tests check by many draws and by ranges too narrow to hold a second value.
 * Two generators are in play, and fixing the seed has to repeat both.
 */
#include "Misc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace
{

TEST(Misc, SplitTable)
{
    struct Case
    {
        std::string text, delimiters;
        std::vector<std::string> pieces;
    };
    // Each character of the delimiters separates by itself, so "a b;c" split at " ;" gives three
    // pieces. Leading, trailing and repeated delimiters leave no empty pieces.
    const std::vector<Case> cases = {
        {",a,,b,", ",", {"a", "b"}}, {"", ",", {}},    {"a b;c", " ;", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},       {",,,", ",", {}}, {"a  b", " ", {"a", "b"}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Misc::split(c.text, c.delimiters), c.pieces) << '"' << c.text << '"';
    }
}

TEST(Misc, IntegerRanges)
{
    Misc::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
    {
        EXPECT_EQ(Misc::getNextInt(0, 1), 0);
        seen.insert(Misc::getNextInt(0, 3));
    }
    // The set shows that 3 is excluded and also that 0, 1 and 2 all occur, which 300 draws make
    // practically certain.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty or reversed range answers its lower end.
    EXPECT_EQ(Misc::getNextInt(4, 4), 4);
    EXPECT_EQ(Misc::getNextInt(5, -3), 5);
    EXPECT_EQ(Misc::getNextInt(INT_MIN, INT_MIN), INT_MIN);
}

TEST(Misc, FloatRanges)
{
    Misc::seed(11);
    EXPECT_EQ(Misc::getNextFloat(5.0f, 5.0f), 5.0f);
    for (int i = 0; i < 1000; ++i)
    {
        const float f = Misc::getNextFloat(30.0f, 50.0f);
        EXPECT_GE(f, 30.0f);
        EXPECT_LT(f, 50.0f);
        const float c = Misc::getNextFloat();
        EXPECT_GE(c, 0.0f);
        EXPECT_LT(c, 1.0f);
        const float s = Misc::getNextFloatSign();
        EXPECT_TRUE(s == 1.0f || s == -1.0f);
    }
    // A range one float wide can only give its lower end.
    const float lo = 1.0f;
    // The next float above 1 leaves no value between the ends, so any rounding up would return the
    // excluded upper end.
    const float hi = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(Misc::getNextFloat(lo, hi), lo);
    }
}

TEST(Misc, SeedRepeatsTheSequence)
{
    Misc::seed(1234);
    const float a = Misc::getNextFloat(0.0f, 1.0f);
    const int b = Misc::getNextInt(0, 1000);
    Misc::seed(1234);
    // The draws must come in the same order as after the first seeding, the float before the
    // integer.
    EXPECT_EQ(Misc::getNextFloat(0.0f, 1.0f), a);
    EXPECT_EQ(Misc::getNextInt(0, 1000), b);
}

TEST(Misc, CGeneratorNeverReachesOne)
{
    // Seeds chosen arbitrarily; the check is that the largest values drawn stay below 1.
    float highest = 0.0f;
    for (unsigned s = 1; s < 50; ++s)
    {
        std::srand(s);
        for (int i = 0; i < 2000; ++i)
        {
            highest = std::max(highest, Misc::getNextFloat());
        }
    }
    EXPECT_LT(highest, 1.0f);
    // The largest values of a 31-bit or a 15-bit generator, and a value past the range, stay below 1.
    EXPECT_LT(Misc::toUnitFloat(2147483647LL, 2147483648LL), 1.0f);
    // 32767 / 32768 is exact in a float, whereas 2147483647 / 2147483648 rounds to 1 and has to be
    // held below it.
    EXPECT_LT(Misc::toUnitFloat(32767, 32768), 1.0f);
    EXPECT_LT(Misc::toUnitFloat(5, 4), 1.0f);
    EXPECT_EQ(Misc::toUnitFloat(1LL << 30, 1LL << 31), 0.5f);
    // A zero divisor answers 0 instead of dividing.
    EXPECT_EQ(Misc::toUnitFloat(3, 0), 0.0f);
    EXPECT_EQ(Misc::abs(-2.5f), 2.5f);
    // -0.0f compares equal to 0.0f, so only the sign bit can show that the sign was dropped.
    EXPECT_FALSE(std::signbit(Misc::abs(-0.0f)));
}

} // namespace

TEST(Misc, AFixedSeedRepeatsBothGenerators)
{
    // Both generators feed the same list, so a difference in either one breaks the comparison.
    auto draw = []
    {
        std::vector<float> values;
        for (int i = 0; i < 8; ++i)
        {
            values.push_back(Misc::getNextFloat());          // the C generator
            values.push_back(Misc::getNextFloat(0.0f, 1.0f)); // the shared Mersenne Twister
        }
        return values;
    };
    Misc::init(12345u);
    EXPECT_TRUE(Misc::isSeedFixed());
    const std::vector<float> first = draw();
    Misc::init(12345u);
    EXPECT_EQ(draw(), first);
    Misc::init(54321u);
    EXPECT_NE(draw(), first);
    Misc::term();
    EXPECT_FALSE(Misc::isSeedFixed());
}
