// The cockpit's number panels: their digit rows, padding, ranges and the frames they ask for.
#include "ViewsFixture.h"

#include "PanelCoins.h"
#include "PanelCounter.h"
#include "PanelLifes.h"
#include "PanelPoints.h"

#include <cmath>

using namespace engine;

namespace
{

// Creates and loads a panel in one go, and gives null if either step fails. Only the first test
// checks the result; the others use it directly and rely on the pictures being present.
template <class Panel> Panel* loaded(GameController* controller)
{
    Panel* panel = Panel::create(controller);
    if (panel && !panel->load())
    {
        return nullptr;
    }
    return panel;
}

/// The x of each digit's centre in digit widths.
std::vector<float> centresInWidths(const PanelDigits* panel)
{
    std::vector<float> centres;
    // The first digit's width is the unit for the whole row. The row must not be empty, since
    // front() on an empty vector is undefined.
    const float w = panel->getDigits().front()->getContentSize().width;
    for (const Sprite* digit : panel->getDigits())
    {
        // Rounds to two decimals so that the tests can compare floats exactly. A digit at -70 with
        // a width of 50 gives -1.4, then -140 after scaling and rounding, and finally the same
        // float as the literal -1.4f.
        centres.push_back(std::round(digit->getPositionX() / w * 100.0f) / 100.0f);
    }
    return centres;
}

} // namespace

using PanelDigitsTest = ViewsTest;

TEST_F(PanelDigitsTest, RowsStartAtZeroCentredOnTheBackground)
{
    PanelCounter* counter = loaded<PanelCounter>(m_controller.get());
    PanelLifes* lifes = loaded<PanelLifes>(m_controller.get());
    PanelPoints* points = loaded<PanelPoints>(m_controller.get());
    PanelCoins* coins = loaded<PanelCoins>(m_controller.get());
    ASSERT_TRUE(counter && lifes && points && coins);

    EXPECT_EQ(digitsOf(counter), "00");
    EXPECT_EQ(digitsOf(lifes), "00");
    EXPECT_EQ(digitsOf(points), "0000000");
    EXPECT_EQ(digitsOf(coins), "00000");
    // With n digits the first centre lies (n - 1) / 2 widths left of the middle: 0.5 for two
    // digits, 3 for seven.
    EXPECT_EQ(centresInWidths(counter), (std::vector<float>{-0.5f, 0.5f}));
    EXPECT_EQ(centresInWidths(points), (std::vector<float>{-3, -2, -1, 0, 1, 2, 3}));
    // The coins row leaves the centre to the coin on its left.
    EXPECT_EQ(centresInWidths(coins), (std::vector<float>{-1.4f, -0.4f, 0.6f, 1.6f, 2.6f}));
    const Sprite* coin = coins->getCoin();
    EXPECT_FLOAT_EQ(coin->getPositionX(),
                    coins->getDigits().front()->getPositionX() - 1.15f * coin->getContentSize().width);

    // Each panel takes its background's size; the rows sit at their heights.
    EXPECT_EQ(counter->getContentSize(), counter->getBackground()->getContentSize());
    const float h = counter->getDigits().front()->getContentSize().height;
    // Heights are in units of the digit's own height, measured from the panel's origin: the
    // counter lies below it, the lives above it and the points on it.
    EXPECT_FLOAT_EQ(counter->getDigits().front()->getPositionY(), -0.4f * h);
    EXPECT_FLOAT_EQ(lifes->getDigits().front()->getPositionY(), 0.6f * h);
    EXPECT_FLOAT_EQ(points->getDigits().front()->getPositionY(), 0.0f);
    // With cascading on, fading or tinting the lives panel also reaches its digits; the counter
    // does not pass its opacity on.
    EXPECT_TRUE(lifes->isCascadeOpacityEnabled() && lifes->isCascadeColorEnabled());
    EXPECT_FALSE(counter->isCascadeOpacityEnabled());
}

// A value beyond the row's digits stops at all nines instead of losing its leading digits: 150 on
// two digits shows 99, not 50. Negative values stop at zero.
TEST_F(PanelDigitsTest, ValuesArePaddedAndKeptInRange)
{
    struct Case
    {
        const char* panel;
        long long value;
        const char* shows;
    };
    // The values are held as long long for the points; those for the counter and the lives are
    // small enough for the casts to int below.
    const Case cases[] = {
        {"counter", 0, "00"},
        {"counter", 7, "07"},
        {"counter", 150, "99"},
        {"counter", -3, "00"},
        {"lifes", 3, "03"},
        {"lifes", 100, "99"},
        {"points", 120, "0000120"},
        {"points", 12345678, "9999999"},
        {"points", 9999999, "9999999"},
        // Never a "-" digit, which no font has.
        {"points", -40, "0000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.value));
        std::string shown;
        if (std::string(c.panel) == "counter")
        {
            // Each case gets a new panel, so no earlier value can show through.
            PanelCounter* p = loaded<PanelCounter>(m_controller.get());
            p->updateCounter(static_cast<int>(c.value));
            shown = digitsOf(p);
        }
        else if (std::string(c.panel) == "lifes")
        {
            PanelLifes* p = loaded<PanelLifes>(m_controller.get());
            p->updateLifes(static_cast<int>(c.value));
            shown = digitsOf(p);
        }
        else
        {
            PanelPoints* p = loaded<PanelPoints>(m_controller.get());
            p->updatePoints(c.value);
            shown = digitsOf(p);
        }
        EXPECT_EQ(shown, c.shows);
    }
}

// Lives differ from the counter here: a negative number is ignored, where the counter shows 00 for
// -3.
TEST_F(PanelDigitsTest, NegativeLivesKeepThePreviousValue)
{
    PanelLifes* lifes = loaded<PanelLifes>(m_controller.get());
    lifes->updateLifes(4);
    lifes->updateLifes(-1);
    EXPECT_EQ(digitsOf(lifes), "04");
    // The stored value stays as well, not just the digits.
    EXPECT_EQ(lifes->getValue(), 4);
}

TEST_F(PanelDigitsTest, CoinsShowTheWholeNumberOfCoins)
{
    // Fractions are cut, not rounded, so 12.5 shows 12 and 99999.5 still fits the five digits. The
    // limits are the same as for the other rows: 123456 shows all nines and -5 shows zeros.
    const std::pair<float, const char*> cases[] = {
        {7.0f, "00007"},
        {250.0f, "00250"},
        {123456.0f, "99999"},
        {12.5f, "00012"},
        // A stream's six significant digits would round these up a decade and pad them as the smaller number.
        {9.999999f, "00009"},
        {99.99999f, "00099"},
        {99999.5f, "99999"},
        {-5.0f, "00000"},
    };
    for (const auto& [value, text] : cases)
    {
        SCOPED_TRACE(value);
        PanelCoins* coins = loaded<PanelCoins>(m_controller.get());
        coins->updateCoins(value);
        EXPECT_EQ(digitsOf(coins), text);
    }
}

TEST_F(PanelDigitsTest, TheCoinSpins)
{
    PanelCoins* coins = loaded<PanelCoins>(m_controller.get());
    // The animation advances with the running scene, so the panel has to be shown first.
    show(coins);
    EXPECT_TRUE(shows(coins->getCoin(), "gfx/cockpit/coin/coin_0.png"));
    // At 0.25 s the third frame, number 2, is halfway through its 0.1 s. Another 0.6 s is one full
    // turn, and 0.85 s falls on the same frame again.
    run(0.25f);
    EXPECT_TRUE(shows(coins->getCoin(), "gfx/cockpit/coin/coin_2.png"));
    run(0.6f);
    EXPECT_TRUE(shows(coins->getCoin(), "gfx/cockpit/coin/coin_2.png")) << "six frames of 0.1 s, over and over";
}
