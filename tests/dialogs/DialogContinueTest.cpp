// The continue offers: the price ladder, the rows by the ways open, and going on with coins or a video
// through the desktop's ad stand-in.
#include "DialogsFixture.h"

#include "AdsManager.h"
#include "DialogView.h"
#include "DialogViewContinue.h"
#include "DialogViewState.h"
#include "Game.h"
#include "Player.h"
#include "WalletManager.h"

#include "engine/Label.h"

using namespace engine;
using platform::DesktopActivity;

namespace
{

// Fixture for the offers. The rows are chosen while an offer is being built, so a test settles the
// coins and the ads first, pushes the state, and then looks for the rows by name.
class ContinueTest : public DialogsTest
{
protected:
    // Makes the balance exactly `coins`: charging adds to what is there, so the old balance is
    // spent first. Call it before the push, since an offer already built keeps its rows.
    void setCoins(float coins)
    {
        WalletManager* wallet = m_controller->getGame()->getWalletManager();
        wallet->spend(wallet->getCoins());
        wallet->charge(coins);
    }
    // Needs a dialog on top. A null result is an answer here: the tests take it to mean that this
    // way was not offered.
    Node* row(const char* name) { return topDialog()->getBackground()->getChildByName(name); }
};

} // namespace

TEST_F(ContinueTest, ThePriceClimbsWithEachContinueAndIsWrittenWithoutADecimalPoint)
{
    playStage();
    Player* player = m_controller->getGame()->getPlayer();
    // Continues already used, and the price text of the next one. The price follows the player's
    // count: with 2 used the next continue costs 250, and past the fifth it reads 0.
    const std::pair<int, const char*> ladder[] = {{0, "50"}, {1, "100"}, {2, "250"}, {3, "500"}, {4, "1000"}, {5, "0"}};
    for (const auto& [used, text] : ladder)
    {
        player->continues = used;
        EXPECT_EQ(DialogViewContinue::formatPrice(m_controller->getContinueCoins()), text) << used;
    }
    player->continues = 0;
    // Either side of the first price: 49.9 does not reach 50, while exactly 50 is enough.
    setCoins(49.9f);
    EXPECT_FALSE(m_controller->isContinueCoins());
    setCoins(50.0f);
    EXPECT_TRUE(m_controller->isContinueCoins());

    // The fifth continue's offer shows its price as the digits alone.
    player->continues = 4;
    // Four continues used make the next price 1000, and a balance of just that much opens the
    // coins row.
    setCoins(1000.0f);
    push(State::MissionContinue);
    Node* coins = row(DialogViewContinue::kCoinsRow);
    ASSERT_NE(coins, nullptr);
    Label* price = nullptr;
    // Keeps the first label among the row's children: once `price` is set, the later children
    // leave it alone.
    for (Node* child : coins->getChildren())
        price = price ? price : dynamic_cast<Label*>(child);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "1000");
}

TEST_F(ContinueTest, TheOfferShowsARowForEachWayOpenWhenItIsBuilt)
{
    // The ads are made ready before the push; the assert stops the test here if no video could be
    // offered, rather than at a missing row.
    useAds(DesktopActivity::FakeAds::Grant);
    ASSERT_TRUE(m_controller->isContinueVideo());
    playStage();
    setCoins(100.0f);
    push(State::MissionContinue);
    Node* body = topDialog()->getBackground();
    Node* coins = row(DialogViewContinue::kCoinsRow);
    Node* video = row(DialogViewContinue::kVideoRow);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(video, nullptr);
    // Both: the coins row above, their origins half the rows' need apart (the need is both heights and 50).
    const float need = coins->getContentSize().height + video->getContentSize().height + 50.0f;
    // With rows of 60 and 60 the need is 170, so the origins lie 85 apart.
    EXPECT_FLOAT_EQ(coins->getPositionY() - video->getPositionY(), 0.5f * need);
    EXPECT_FLOAT_EQ(coins->getPositionX(), 0.5f * body->getContentSize().width);
    EXPECT_FLOAT_EQ(coins->getContentSize().width, 0.9f * body->getContentSize().width);
    const float bodyHeight = body->getContentSize().height;
    // A need of 170 keeps the body at 200; rows of 100 and 100 need 250 and stretch it to 350.
    EXPECT_FLOAT_EQ(bodyHeight, need > 200.0f ? 1.4f * need : 200.0f);
    // The title strip and the bottom strip follow the body's final height.
    DialogView* dialog = topDialog();
    EXPECT_EQ(dialog->getContentSize(), body->getContentSize());
    Node* strip = dialog->getChildByName(DialogView::kBottomStrip);
    // The strip's upper edge lies 40 below the body. With a body of 200 and a strip 80 high, its
    // position is -100 - 40 - 40 = -180.
    EXPECT_FLOAT_EQ(strip->getPositionY(), -0.5f * bodyHeight - 0.5f * strip->getContentSize().height - 40.0f);
    m_controller->popState(State::MissionContinue);
    // Gives the popped offer time to leave before the next one is pushed.
    run(0.6f);

    // One way: that row alone, a tenth of its height below the body's centre.
    setCoins(0.0f);
    push(State::MissionContinue);
    ASSERT_EQ(row(DialogViewContinue::kCoinsRow), nullptr);
    Node* alone = row(DialogViewContinue::kVideoRow);
    ASSERT_NE(alone, nullptr);
    // In a body of 200, a row 100 high sits at 100 - 10 = 90.
    EXPECT_FLOAT_EQ(alone->getPositionY(), 0.5f * topDialog()->getBackground()->getContentSize().height -
                                               0.1f * alone->getContentSize().height);
}

TEST_F(ContinueTest, WithNoAdReadyOnlyTheCoinsRowIsOfferedAndNeitherWithoutCoins)
{
    // The desktop's default: no ad ever fills.
    useAds(DesktopActivity::FakeAds::Off);
    EXPECT_FALSE(m_controller->isContinueVideo());
    playRaid();
    // 60 covers the first price of 50, so coins are the one way open.
    setCoins(60.0f);
    push(State::RaidContinue);
    EXPECT_NE(row(DialogViewContinue::kCoinsRow), nullptr);
    EXPECT_EQ(row(DialogViewContinue::kVideoRow), nullptr);
    m_controller->popState(State::RaidContinue);
    run(0.6f);
    // Built with neither row (the controller never offers it so): the title, the plain body and cancel.
    setCoins(0.0f);
    // Pushed straight at the controller, past the checks that decide whether an offer is made.
    push(State::RaidContinue);
    EXPECT_EQ(row(DialogViewContinue::kCoinsRow), nullptr);
    EXPECT_EQ(row(DialogViewContinue::kVideoRow), nullptr);
    EXPECT_FLOAT_EQ(topDialog()->getBackground()->getContentSize().height, 200.0f);
    EXPECT_NE(button(DialogView::kButtonCancel), nullptr);
}

TEST_F(ContinueTest, CoinsPayTheNextPriceAndTheLevelGoesOn)
{
    playStage();
    Player* player = m_controller->getGame()->getPlayer();
    // Emptied once, before the loop: the first payment has to refill both, and the later ones must
    // leave them full.
    player->lives = 0;
    player->fuel = 0.0f;
    // Exactly the first three prices together: the balance goes 400, 350, 150, 0, wait for the
    // last payment to take the last coin.
    setCoins(400.0f);
    for (float price : {50.0f, 100.0f, 250.0f})
    {
        const float before = m_controller->getCoins();
        push(State::MissionContinue);
        run(0.7f);
        tap(button(DialogView::kButtonCoins));
        EXPECT_FLOAT_EQ(m_controller->getCoins(), before - price);
        // Read straight after the tap: the controller has dropped the offer although its dialog is
        // still on the way out.
        EXPECT_EQ(stack(), std::vector<int>{4});
        EXPECT_EQ(player->lives, 3);
        EXPECT_FLOAT_EQ(player->fuel, 1.0f);
        run(0.6f);
    }
    EXPECT_EQ(m_controller->getGame()->getContinueCount(), 3);
}

TEST_F(ContinueTest, TheVideoGoesOnWhenTheStandInGrantsItsRewardAndNotOtherwise)
{
    struct Case
    {
        DesktopActivity::FakeAds mode;
        bool continues;
    };
    // The second case expects a count of 0 after the first reached 1, so it relies on the new raid
    // starting its count afresh.
    for (const Case& c : {Case{DesktopActivity::FakeAds::Grant, true}, Case{DesktopActivity::FakeAds::Skip, false}})
    {
        useAds(c.mode);
        playRaid();
        // Without coins the video is the way left, and a balance still at 0 afterwards shows that
        // the reward is the continue itself and not coins.
        setCoins(0.0f);
        push(State::RaidContinue);
        run(0.7f);
        Node* video = button(DialogView::kButtonVideo);
        ASSERT_NE(video, nullptr);
        // Drops what building the offer logged, so that the log read below starts with the tap.
        takeLog();
        tap(video);
        adsWait(2.5); // the video's card shows, then closes
        adsWait(0.1);
        const std::vector<std::string> log = takeLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "event 4"), 1);
        // A granted reward leaves the raid (5) alone; a skipped video leaves the offer (26) open
        // above it. The parentheses keep the macro from splitting its arguments at the comma in
        // the braces.
        EXPECT_EQ(stack(), c.continues ? std::vector<int>{5} : (std::vector<int>{5, 26})) << static_cast<int>(c.mode);
        EXPECT_EQ(m_controller->getGame()->getContinueCount(), c.continues ? 1 : 0);
        EXPECT_FLOAT_EQ(m_controller->getCoins(), 0.0f);
        // Clears away the offer that the skipped case leaves open.
        m_controller->changeState(State::MainMenu);
        run(0.6f);
    }
}

TEST_F(ContinueTest, AVideoNoLongerReadyDoesNothingButClick)
{
    // In this mode a video is ready at first, so the offer gets its row, but watching it brings no
    // reward.
    useAds(DesktopActivity::FakeAds::Skip);
    playStage();
    setCoins(0.0f);
    push(State::MissionContinue);
    run(0.7f);
    Node* video = button(DialogView::kButtonVideo);
    ASSERT_NE(video, nullptr);
    // The video was shown (and closed early) after the offer was built.
    m_controller->getAdsManager()->showRewardedVideo();
    adsWait(2.5);
    // The video has been used up, yet the button built earlier is still there to be tapped.
    ASSERT_FALSE(m_controller->isContinueVideo());
    takeLog();
    tap(video);
    adsWait(2.5);
    std::vector<std::string> log = takeLog();
    // Drops the other events and keeps "event 4", the click, with the lines that are not events. A
    // "pop" or a "push 21" would stay in the log and fail the comparison.
    log.erase(std::remove_if(log.begin(), log.end(),
                             [](const std::string& l) { return l != "event 4" && l.rfind("event", 0) == 0; }),
              log.end());
    EXPECT_EQ(log, std::vector<std::string>{"event 4"});
    EXPECT_EQ(stack(), (std::vector<int>{4, 22}));
}

TEST_F(ContinueTest, WhenAdsFailToLoadTheVideoIsNotOffered)
{
    useAds(DesktopActivity::FakeAds::Fail);
    EXPECT_FALSE(m_controller->isContinueVideo());
    playStage();
    // Exactly the first price, so the coins row has to appear while the video's is missing.
    setCoins(50.0f);
    push(State::MissionContinue);
    EXPECT_NE(row(DialogViewContinue::kCoinsRow), nullptr);
    EXPECT_EQ(row(DialogViewContinue::kVideoRow), nullptr);
}
