// The statistics rows of the result dialogs and of the statistics page.
#include "ViewsFixture.h"

#include "Game.h"
#include "Player.h"
#include "StatisticGlobalItemTextView.h"
#include "StatisticItemAccuracyView.h"
#include "StatisticItemCoinsView.h"
#include "StatisticItemHitsView.h"
#include "StatisticItemOrdersView.h"
#include "StatisticItemScoresView.h"
#include "StatisticItemShotsView.h"
#include "WalletManager.h"

using namespace engine;

// Each test writes the model first, either the player's public fields or the wallet, then builds a
// row and refreshes it. The rows take their values from the controller's game and not from
// arguments, so a value set after the refresh would not show in the label.
class StatisticRowsTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        // The base set-up creates the controller that `loadGame` dereferences, and the player is
        // fetched from the loaded game, so the three steps keep this order.
        ViewsTest::SetUp();
        loadGame();
        player = m_controller->getGame()->getPlayer();
        // A fatal failure in `SetUp` makes the test framework skip the test body, which is why the
        // tests use `player` without checking it again.
        ASSERT_NE(player, nullptr);
    }

    /// The value text of a text row after its owner's refresh.
    template <class Row> std::string valueOf()
    {
        // A new row for every call, so no text can be left over from the case before it.
        Row* row = Row::create(m_controller.get(), 400.0f);
        // The fatal `ASSERT_` macros need a function returning void. This one returns a string, so
        // a null row is recorded here and then handled by the early return below.
        EXPECT_NE(row, nullptr);
        if (!row)
        {
            return "";
        }
        row->refresh();
        return row->getValueLabel()->getString();
    }

    // Leaves the wallet at exactly `coins`. The old balance is spent first because the charge
    // comes on top of what is there: without it, the 250 case of the coins test would build on the
    // balance of the case before.
    void setCoins(float coins)
    {
        WalletManager* wallet = m_controller->getGame()->getWalletManager();
        wallet->spend(wallet->getCoins());
        wallet->charge(coins);
    }

    // Not owned: the player comes from the game inside `m_controller`, so it must not be used
    // after `TearDown` resets the controller.
    Player* player = nullptr;
};

TEST_F(StatisticRowsTest, ScoresArePaddedToSevenDigits)
{
    // The fraction is cut, not rounded, so 45.9 gives 45. Seven digits are a minimum and not a
    // limit: 98765432 shows all eight. That value is a multiple of 8, the step between floats of
    // this size, so the float holds it exactly and the text can be compared digit by digit.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0000000"}, {45.0f, "0000045"}, {45.9f, "0000045"}, {1234567.0f, "1234567"}, {98765432.0f, "98765432"},
    };
    for (const auto& [points, text] : cases)
    {
        player->points = points;
        EXPECT_EQ(valueOf<StatisticItemScoresView>(), text) << points;
    }
}

TEST_F(StatisticRowsTest, CoinsShowTheWholeBalancePaddedToFiveDigits)
{
    // The same two rules with five digits: 250.75 loses its fraction and 123456 keeps its sixth
    // digit.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00000"}, {250.0f, "00250"}, {250.75f, "00250"}, {123456.0f, "123456"}};
    for (const auto& [coins, text] : cases)
    {
        // All cases run on one wallet, one after the other, so each has to replace the balance of
        // the last.
        setCoins(coins);
        EXPECT_EQ(valueOf<StatisticItemCoinsView>(), text) << coins;
    }
}

TEST_F(StatisticRowsTest, ShotsHitsAndAccuracy)
{
    struct Case
    {
        int shots, hits;
        const char* accuracy;
    };
    // No shots at all counts as full accuracy, which also keeps a division by zero out of the
    // figure. The others are cut to whole percents, as 1 of 3 gives 33. The 29 of 100 case catches
    // a cut made after inexact arithmetic: 0.29 * 100 in double precision lies just below 29 and
    // would come out as 28.
    const Case cases[] = {
        {0, 0, "100%"},
        {4, 3, "75%"},
        {3, 1, "33%"},
        {10, 7, "70%"},
        {10, 9, "90%"},
        {100, 29, "29%"},
        // A shot that brings down two targets counts two hits; the figure stops at 100.
        {4, 6, "100%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.hits) + " of " + std::to_string(c.shots));
        // Both counters are set before any of the three rows is read, since the accuracy depends
        // on the pair.
        player->shots = c.shots;
        player->hits = c.hits;
        EXPECT_EQ(valueOf<StatisticItemShotsView>(), std::to_string(c.shots));
        EXPECT_EQ(valueOf<StatisticItemHitsView>(), std::to_string(c.hits));
        EXPECT_EQ(valueOf<StatisticItemAccuracyView>(), c.accuracy);
    }
}

TEST_F(StatisticRowsTest, TitleEndsAtTheOriginAndValueStartsJustAfterIt)
{
    player->points = 1234;
    StatisticItemScoresView* row = StatisticItemScoresView::create(m_controller.get(), 400.0f);
    ASSERT_NE(row, nullptr);
    // The labels are fetched before the refresh and read after it, so the refresh has to change
    // the text of these labels in place. A row that replaced its labels would leave these pointers
    // behind.
    Label* title = row->getTitleLabel();
    Label* value = row->getValueLabel();
    EXPECT_EQ(value->getString(), "") << "empty until the owner refreshes it";
    row->refresh();
    EXPECT_EQ(title->getString().substr(title->getString().size() - 2), ": ");
    // Positions are centres here, so the centre plus half the width is the title's right edge,
    // expected at x = 0 of the row.
    EXPECT_NEAR(title->getPositionX() + 0.5f * title->getContentSize().width, 0.0f, 1e-3f);
    // The title's trailing space takes no width, so the value keeps a small gap of its own.
    const float gap = value->getPositionX() - 0.5f * value->getContentSize().width;
    // The left edge of the value is allowed a range, not one number, because it depends on how the
    // font is measured.
    EXPECT_GT(gap, 2.0f);
    EXPECT_LT(gap, 8.0f);
    EXPECT_FLOAT_EQ(row->getContentSize().width, 400.0f);
    // With cascading opacity, a fade applied to the row carries over to its labels.
    EXPECT_TRUE(row->isCascadeOpacityEnabled());
}

TEST_F(StatisticRowsTest, TheCoinFollowsTheValue)
{
    setCoins(5);
    StatisticItemCoinsView* shortRow = StatisticItemCoinsView::create(m_controller.get(), 400.0f);
    // Refreshed before the balance changes below, so this row keeps the short text while the other
    // one gets the long text.
    shortRow->refresh();
    setCoins(12345678);
    StatisticItemCoinsView* longRow = StatisticItemCoinsView::create(m_controller.get(), 400.0f);
    longRow->refresh();
    for (StatisticItemCoinsView* row : {shortRow, longRow})
    {
        const Label* value = row->getValueLabel();
        const Sprite* coin = row->getCoinSprite();
        // The coin's centre lies 0.6 of its width past the value's right edge. Half a width of
        // that is the coin itself, so the visible gap is 0.1 of its width, whatever the length of
        // the text.
        EXPECT_NEAR(coin->getPositionX(),
                    value->getPositionX() + 0.5f * value->getContentSize().width + 0.6f * coin->getContentSize().width,
                    1e-3f);
    }
    // "00005" has five digits and "12345678" has eight. The comparison makes sure that the two
    // rows really differ, which the check in the loop does not show by itself.
    EXPECT_GT(longRow->getCoinSprite()->getPositionX(), shortRow->getCoinSprite()->getPositionX());
}

TEST_F(StatisticRowsTest, OrdersFillFromTheLeft)
{
    const char* full = "gfx/dialogs/dialog_order.png";
    const char* empty = "gfx/dialogs/dialog_order_empty.png";
    struct Case
    {
        int orders;
        const char *left, *middle, *right;
    };
    // A count outside 0 to 3 is not brought to the nearest valid one: 4 shows three empty icons,
    // not three full ones, and -1 shows the same.
    const Case cases[] = {{0, empty, empty, empty}, {1, full, empty, empty},  {2, full, full, empty},
                          {3, full, full, full},    {4, empty, empty, empty}, {-1, empty, empty, empty}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.orders);
        // The order count is stored in the player's `stars` field.
        player->stars = c.orders;
        StatisticItemOrdersView* row = StatisticItemOrdersView::create(m_controller.get(), 400.0f);
        ASSERT_NE(row, nullptr);
        row->refresh();
        EXPECT_TRUE(shows(row->getOrderLeft(), c.left));
        EXPECT_TRUE(shows(row->getOrderMiddle(), c.middle));
        EXPECT_TRUE(shows(row->getOrderRight(), c.right));
        const float w = row->getOrderLeft()->getContentSize().width;
        // The outer icons mirror each other about the row's origin. At 1.3 widths, the inner edge
        // of each lies 0.8 of a width from it, which leaves 0.3 of a width beside an icon centred
        // there.
        EXPECT_FLOAT_EQ(row->getOrderLeft()->getPositionX(), -1.3f * w);
        EXPECT_FLOAT_EQ(row->getOrderRight()->getPositionX(), 1.3f * w);
        EXPECT_FLOAT_EQ(row->getContentSize().height, row->getOrderLeft()->getContentSize().height);
    }
}

TEST_F(StatisticRowsTest, GlobalRowWrapsItsTitleAndKeepsItsTexts)
{
    StatisticGlobalItemTextView* shortRow =
        StatisticGlobalItemTextView::create(m_controller.get(), 400.0f, "Shots", "120");
    StatisticGlobalItemTextView* longRow = StatisticGlobalItemTextView::create(
        m_controller.get(), 400.0f, "Enemy aircraft shot down over every river of every campaign", "7");
    ASSERT_TRUE(shortRow && longRow);
    // For a row 400 wide, the two centres are a quarter of the width to each side of the middle.
    // The title's box of 160 is two fifths of the width and reaches from -180 to -20, so a long
    // title cannot run into the value.
    EXPECT_FLOAT_EQ(shortRow->getTitleLabel()->getPositionX(), -100.0f);
    EXPECT_FLOAT_EQ(shortRow->getValueLabel()->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(shortRow->getTitleLabel()->getContentSize().width, 160.0f);
    // The box width is the same for any title, so a long one grows downwards in lines, and the row
    // takes its height from the title.
    EXPECT_GT(longRow->getTitleLabel()->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(longRow->getContentSize().height, longRow->getTitleLabel()->getContentSize().height);
    EXPECT_GT(longRow->getContentSize().height, shortRow->getContentSize().height);
    // However many lines the title has, the value stays at the row's own zero height.
    EXPECT_FLOAT_EQ(longRow->getValueLabel()->getPositionY(), 0.0f);
    // This row gets its text when it is created and not from the player, so a refresh must leave
    // the text alone.
    longRow->refresh();
    EXPECT_EQ(longRow->getValueLabel()->getString(), "7");
}
