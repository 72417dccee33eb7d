// The ad card over the main scene: it follows the desktop activity's fake ads frame by frame (in the
// activity's manual mode), covers the window and its touches while a full-window ad is up, and is in place
// from the launch on, before the game's frame loop runs.
#include "AppFixture.h"

#include "AdCardView.h"
#include "GameApp.h"

#include "platform/DesktopActivity.h"
#include "platform/JavaBridge.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"

#include <memory>

using platform::DesktopActivity;
using platform::JavaBridge;
using AdCard = DesktopActivity::AdCard;
using Look = AdCardView::Look;

namespace
{

class AdCardViewTest : public EngineTest
{
protected:
    // The bridge is a single shared instance, so it is reset before the activity is built and
    // again afterwards, to keep one test's state out of the next. In manual mode time moves only
    // through wait(): an ad takes 1 s to load and a full-window ad stays up for 2 s.
    void SetUp() override
    {
        EngineTest::SetUp();
        JavaBridge::getInstance().reset();
        DesktopActivity::Config config;
        config.ads = DesktopActivity::FakeAds::Grant;
        config.mode = platform::CallbackQueue::Mode::Manual;
        config.fillDelay = 1.0;
        config.cardSeconds = 2.0;
        config.notice = [](const std::string&) {};
        activity = std::make_unique<DesktopActivity>(config);
    }
    // The app and the activity are destroyed while the engine still stands, and the base fixture
    // goes last. In the tests that create no app the first reset does nothing.
    void TearDown() override
    {
        app.reset();
        activity.reset();
        JavaBridge::getInstance().reset();
        EngineTest::TearDown();
    }

    /// A card view in the test scene, linked to the activity.
    AdCardView* addCard()
    {
        AdCardView* card = AdCardView::create();
        scene->addChild(card, AdCardView::kZOrder, AdCardView::kName);
        card->setActivity(activity.get());
        // The view takes over the activity's state once per frame, so each change needs a frame
        // before the look can be checked. This first one settles the view after linking.
        frames(1);
        return card;
    }
    // Goes by class and method name through the bridge, as the game's own calls do. The signature
    // stands for no arguments and no result, so only such methods can be called here.
    void call(const char* name)
    {
        JavaBridge::getInstance().callStaticMethod(DesktopActivity::kClassName, name, "()V");
    }
    /// The activity's clock moves on and what is due runs on its own thread.
    void wait(double seconds)
    {
        // Two steps are needed: advancing only moves the clock, pumping runs what has become due.
        // With 0 seconds it runs what is already due and lets no time pass.
        activity->getQueue().advance(seconds);
        activity->getQueue().pumpOnThread();
    }
    // The label's parent is the panel that is switched on and off, so its visibility is asked for
    // and not the label's. Without a title label the card counts as not drawn.
    bool cardDrawn(const AdCardView& card) const
    {
        return card.getTitleLabel() && card.getTitleLabel()->getParent()->isVisible();
    }

    std::unique_ptr<DesktopActivity> activity;
    std::unique_ptr<GameApp> app;
};

// Takes every touch it is offered and counts them.
struct TouchCounter
{
    // The callback captures this object, so the counter must stay where it is for as long as
    // touches are dispatched to the node.
    explicit TouchCounter(engine::Node* node)
    {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*)
        {
            ++began;
            // Returning true claims the touch without swallowing it.
            return true;
        };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    int began = 0;
};

// Goes straight to the dispatcher, so listeners are called before this returns and no frame is
// needed after a tap.
void tap(engine::Director* director, float x, float y)
{
    director->getEventDispatcher()->dispatchTouchBegan(0, engine::Vec2(x, y));
    director->getEventDispatcher()->dispatchTouchEnded(0, engine::Vec2(x, y));
}

} // namespace

TEST_F(AdCardViewTest, ShowsEachFullWindowAdWhileTheActivityHasItUp)
{
    AdCardView* card = addCard();
    EXPECT_EQ(card->getLook(), Look::Hidden);
    EXPECT_FALSE(cardDrawn(*card));

    struct Case
    {
        const char* load;
        const char* show;
        AdCard card;
        const char* kind;
    };
    const Case cases[] = {
        {"loadInterstitialAd", "showInterstitialAd", AdCard::Interstitial, "Interstitial"},
        {"loadInterstitialPlay", "showInterstitialPlay", AdCard::InterstitialPlay, "In-play interstitial"},
        {"loadRewardedVideo", "showRewardedVideo", AdCard::RewardedVideo, "Rewarded video"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // Each kind goes through the same course: loading takes 1 s, and a loaded ad stays out of
        // sight until it is shown.
        call(c.load);
        wait(1.0);
        frames(1);
        EXPECT_EQ(card->getLook(), Look::Hidden) << "a loaded ad is not on show yet";
        call(c.show);
        // The show is queued by the activity, so it has to be pumped, though no time needs to
        // pass.
        wait(0);
        frames(1);
        EXPECT_EQ(card->getLook(), Look::Card);
        EXPECT_EQ(card->getCard(), c.card);
        EXPECT_TRUE(cardDrawn(*card));
        ASSERT_NE(card->getKindLabel(), nullptr) << "the menu font is in the built tree";
        EXPECT_EQ(card->getKindLabel()->getString(), c.kind);
        EXPECT_EQ(card->getTitleLabel()->getString(), "Advertisement");
        // The card stays for 2 s: at 1.9 s it is still up, and the 0.1 s below completes the time.
        wait(1.9);
        frames(1);
        EXPECT_EQ(card->getLook(), Look::Card) << "still up until the activity closes it";
        wait(0.1);
        frames(1);
        EXPECT_EQ(card->getLook(), Look::Hidden);
        EXPECT_EQ(card->getCard(), AdCard::None);
        EXPECT_FALSE(cardDrawn(*card));
    }

    // The activity's banner shows as the strip once it has loaded, and goes when it is hidden.
    call("loadBannerAd");
    // The banner is asked for before it has loaded. The request is remembered, so the strip
    // appears after 1 s without a second call.
    call("showBannerAd");
    frames(1);
    EXPECT_EQ(card->getLook(), Look::Hidden) << "not loaded yet";
    wait(1.0);
    frames(1);
    EXPECT_EQ(card->getLook(), Look::Banner);
    // Hiding shows on the very next frame, with nothing pumped in between.
    call("hideBannerAd");
    frames(1);
    EXPECT_EQ(card->getLook(), Look::Hidden);

    // A show with nothing loaded brings no card; unlinked, the view shows nothing.
    call("showInterstitialAd");
    wait(0);
    frames(1);
    EXPECT_EQ(card->getLook(), Look::Hidden);
    call("loadInterstitialAd");
    wait(1.0);
    call("showInterstitialAd");
    wait(0);
    // The activity has an interstitial up at this moment, so a hidden look can only come from the
    // unlinking.
    card->setActivity(nullptr);
    frames(1);
    EXPECT_EQ(card->getLook(), Look::Hidden);
}

TEST_F(AdCardViewTest, ABannerIsAStripAlongTheBottomAndAFullWindowAdCoversIt)
{
    AdCardView* card = addCard();
    AdCardView::Showing showing;
    // The source takes the activity's place and reads the local variable anew each frame, so a
    // test can set combinations directly, without loading or timing.
    card->setSource([&] { return showing; });
    struct Step
    {
        AdCard card;
        bool banner;
        Look look;
    };
    // The steps run on one view, so each also checks the change from the one before. In the second
    // the banner is still on but the card wins, and in the third the strip returns by itself once
    // the card is gone.
    const Step steps[] = {
        {AdCard::None, true, Look::Banner},        {AdCard::RewardedVideo, true, Look::Card},
        {AdCard::None, true, Look::Banner},        {AdCard::None, false, Look::Hidden},
        {AdCard::Interstitial, false, Look::Card},
    };
    for (const Step& s : steps)
    {
        showing = {s.card, s.banner};
        frames(1);
        EXPECT_EQ(card->getLook(), s.look);
        EXPECT_EQ(cardDrawn(*card), s.look == Look::Card);
    }
    card->setSource(nullptr);
    frames(1);
    EXPECT_EQ(card->getLook(), Look::Hidden);
}

TEST_F(AdCardViewTest, AFullWindowAdTakesTheTouchesThatWouldReachTheScreensBelow)
{
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen, 0);
    TouchCounter below(screen);
    AdCardView* card = addCard();
    AdCardView::Showing showing;
    card->setSource([&] { return showing; });

    tap(director, 240, 400);
    EXPECT_EQ(below.began, 1) << "nothing on show: the touch goes through";
    showing.banner = true;
    frames(1);
    tap(director, 240, 400);
    EXPECT_EQ(below.began, 2) << "a banner leaves the screen playable";
    showing.card = AdCard::RewardedVideo;
    frames(1);
    tap(director, 240, 400);
    // This point lies at the bottom edge, where the strip would be. The banner is still on, so it
    // also checks that the card blocks touches there.
    tap(director, 240, 20);
    EXPECT_EQ(below.began, 2);
    // Clears card and banner together. The view gives touches free again only after the frame that
    // sees this.
    showing = {};
    frames(1);
    tap(director, 240, 400);
    EXPECT_EQ(below.began, 3);
}

TEST_F(AdCardViewTest, TheLaunchPutsTheCardOverEverythingBeforeTheFrameLoopRuns)
{
    app = std::make_unique<GameApp>();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine::Scene* main = app->getViewStateManager()->getMainScene();
    // The view is looked up after one frame of the scene, without any loading having been started.
    frames(1);
    AdCardView* card = AdCardView::getFrom(main);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getParent(), main);
    for (engine::Node* child : main->getChildren())
    {
        if (child != card)
        {
            // Strictly lower is asked for: with equal orders, the order in which the children were
            // added would decide what is drawn on top.
            EXPECT_LT(child->getLocalZOrder(), card->getLocalZOrder());
        }
    }
    EXPECT_EQ(AdCardView::getFrom(nullptr), nullptr);
    // A node that does not hold the card gives null, just as a null node does.
    EXPECT_EQ(AdCardView::getFrom(app->getViewBackgroundDirector()), nullptr);

    // The card that the launch created is linked to this fixture's activity, so that the manual
    // clock drives it.
    card->setActivity(activity.get());
    call("loadRewardedVideo");
    wait(1.0);
    call("showRewardedVideo");
    wait(0);
    frames(1);
    // The card is up while there is no looper at all, so its updates cannot depend on the game's
    // own loop.
    EXPECT_EQ(app->getController()->getLooper(), nullptr) << "the game's frame loop has not started";
    EXPECT_EQ(card->getLook(), Look::Card);
    EXPECT_EQ(card->getCard(), AdCard::RewardedVideo);
    card->setActivity(nullptr); // the activity goes before the game in this test
    app->applicationWillTerminate();
}
