// The dialog states: the overlay and the slides, the back key of every dialog, and what keeps a dialog from
// acting twice or letting a tap through to the screen beneath.
#include "DialogsFixture.h"

#include "CustomDrawNode.h"
#include "DialogView.h"
#include "DialogViewMsg.h"
#include "DialogViewState.h"
#include "Game.h"
#include "LanguageManager.h"
#include "Player.h"
#include "RatingManager.h"
#include "RewardsManager.h"
#include "ScreenFactory.h"
#include "SharingManager.h"
#include "WalletManager.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace engine;

namespace
{

/// A second reader of the settings file, beside the store the game holds in memory.
int savedInteger(const char* key)
{
    // The default of -100 stands for a key absent from the file, and differs from the -1 with
    // which a caller marks that no click came.
    return SettingsFile().getIntegerForKey(key, -100);
}

} // namespace

TEST_F(DialogsTest, PauseSlidesInUnderAFadingOverlayAndSlidesOutBeforeItGoes)
{
    playStage();
    DialogViewState* state = push(State::Pause);
    ASSERT_NE(state, nullptr);
    // Keeps the state alive after the manager has let it go, so that its parent can still be asked
    // for at the end.
    RefPtr<DialogViewState> keep(state);
    EXPECT_EQ(state->getName(), "DialogViewStatePause");
    DialogView* dialog = state->getDialogView();
    ASSERT_NE(dialog, nullptr);
    // The slides are measured in widths, not heights: a dialog 400 wide starts at 800 + 480 = 1280
    // and leaves to 800 + 400 = 1200.
    const float width = dialog->getContentSize().width;
    EXPECT_GT(width, 0.0f);
    // The dialog jumps 1.2 widths above the top edge and slides down; the overlay starts clear.
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 800.0f + 1.2f * width);
    EXPECT_EQ(state->getOverlay()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(state->getInDuration(), 0.6f);
    // Catches the overlay in the middle of its fade, which shows that it does not jump to its full
    // opacity.
    run(0.24f);
    EXPECT_GT(state->getOverlay()->getOpacity(), 60);
    EXPECT_LT(state->getOverlay()->getOpacity(), 120);
    run(0.25f); // 0.49 s: the overlay is there, the dialog not yet at rest
    EXPECT_EQ(state->getOverlay()->getOpacity(), DialogViewState::kOverlayOpacity);
    EXPECT_TRUE(state->isAnimatingIn());
    // 0.24 + 0.25 + 0.12 = 0.61 s, just past the 0.6 s of the way in.
    run(0.12f);
    EXPECT_FALSE(state->isAnimatingIn());
    EXPECT_EQ(dialog->getPosition(), Vec2(240.0f, 440.0f));

    // Closing: the overlay is gone after 0.4 s, the dialog 1.0 width above the top after 0.5 s, then the state.
    m_controller->doPauseCancel();
    // The game runs again as soon as the pause is cancelled, not when the dialog has finished
    // sliding out.
    EXPECT_FALSE(m_controller->getGame()->isPaused());
    EXPECT_FLOAT_EQ(state->getOutDuration(), 0.5f);
    run(0.41f);
    EXPECT_EQ(state->getOverlay()->getOpacity(), 0);
    // The overlay has faded, but the state stays in the scene until the longer slide of the dialog
    // is done.
    EXPECT_NE(state->getParent(), nullptr);
    run(0.1f);
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 800.0f + 1.0f * width);
    // The slide ended at 0.5 s; the state's removal is given two more frames.
    frames(2);
    EXPECT_EQ(state->getParent(), nullptr);
    // What remains is the stage's own view.
    EXPECT_EQ(m_manager->getViews().size(), 1u);
}

TEST_F(DialogsTest, AShortMessageKeepsThePanelAndALongOneGrowsItWithTheStrip)
{
    showMainMenu();
    struct Case
    {
        const char* key;
        bool grows;
    };
    const Case cases[] = {
        {"IDS_PAUSE_GAME", false},
        // A key the language files lack shows as itself: a long one wraps to many lines.
        {"a message that runs on and on over many lines, far longer than any the game shows, so that the "
         "panel has to grow to hold it all, with room to spare above and below the text",
         true},
    };
    for (const Case& c : cases)
    {
        // The dialog is made without being pushed: its panel and strip already have their final
        // layout when `create` returns.
        RefPtr<DialogViewMsg> dialog(DialogViewMsg::create(m_controller.get(), c.key));
        ASSERT_NE(dialog.get(), nullptr);
        Label* label = nullptr;
        // Takes the first label among the dialog's own children as the message; later ones do not
        // replace it.
        for (Node* child : dialog->getChildren())
            label = label ? label : dynamic_cast<Label*>(child);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), m_controller->getLanguageManager()->getString(c.key));
        const Size panel = dialog->getBackground()->getContentSize();
        EXPECT_EQ(dialog->getContentSize(), panel);
        EXPECT_FLOAT_EQ(panel.width, 400.0f) << c.key;
        // A label 120 high gives a panel of 300. The short message keeps the plain height of 200,
        // the same as an offer without rows.
        if (c.grows)
            EXPECT_FLOAT_EQ(panel.height, 2.5f * label->getContentSize().height);
        else
            EXPECT_FLOAT_EQ(panel.height, 200.0f);
        // The message's strip hangs 40 below the panel, whatever its height.
        Node* strip = dialog->getChildByName(DialogView::kBottomStrip);
        ASSERT_NE(strip, nullptr);
        // This is the strip's upper edge: -140 under a panel of 200, and -190 under one of 300.
        EXPECT_FLOAT_EQ(strip->getPositionY() + 0.5f * strip->getContentSize().height, -0.5f * panel.height - 40.0f);
    }
}

TEST_F(DialogsTest, AButtonActsOnceWhenATouchEndsOnItAndNeverForOneThatLeaves)
{
    showMainMenu();
    m_controller->doDialogMsg("IDS_PAUSE_GAME");
    run(0.7f);
    takeLog();
    Node* ok = button(DialogView::kButtonOk);
    EventDispatcher* events = m_director->getEventDispatcher();
    // The first touch starts on the button but ends away from it; the second, below, stays on the
    // button and is cancelled. Neither may act.
    events->dispatchTouchBegan(1, centreOf(ok));
    events->dispatchTouchMoved(1, Vec2(20, 20));
    events->dispatchTouchEnded(1, Vec2(20, 20));
    events->dispatchTouchBegan(2, centreOf(ok));
    events->dispatchTouchCancelled(2, centreOf(ok));
    EXPECT_EQ(flowOf(takeLog()), std::vector<std::string>{});
    // A whole tap after the two dropped touches shows that they did not leave the button stuck:
    // one click, then the pop.
    tap(ok);
    EXPECT_EQ(flowOf(takeLog()), (std::vector<std::string>{"event 4", "pop"}));
}

namespace
{

// One dialog and what its back key must do: `screen` brings up what lies beneath, `open` shows the
// dialog, `flow` is the log expected from the key press on, and `stack` the states left, the
// lowest first.
struct BackCase
{
    const char* name;
    void (DialogsTest::*screen)();
    // A function rather than a state, because some dialogs are reached through a call on the
    // controller that does more than push.
    std::function<void(GameController*)> open;
    std::vector<std::string> flow;
    std::vector<int> stack;
    bool pausedAfter = false;
};

// Names the case in GoogleTest's messages, where the struct's bytes would say nothing.
void PrintTo(const BackCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogsBackTest : public DialogsTest, public ::testing::WithParamInterface<BackCase>
{
};

// The click, "event 4", comes first throughout. The four results do nothing more; a declined offer
// pops, sends "event 1" and shows the failure; the tutorial's dialogs change to a loading state,
// which replaces the whole stack; the others just close.
const BackCase kBackCases[] = {
    {"MissionComplete", &DialogsTest::playStage, pushing(State::MissionComplete), {"event 4"}, {4, 20}},
    {"MissionFailed", &DialogsTest::playStage, pushing(State::MissionFailed), {"event 4"}, {4, 21}},
    {"RaidFinished", &DialogsTest::playRaid, pushing(State::RaidFinished), {"event 4"}, {5, 24}},
    {"RaidOver", &DialogsTest::playRaid, pushing(State::RaidOver), {"event 4"}, {5, 25}},
    {"MissionContinue",
     &DialogsTest::playStage,
     pushing(State::MissionContinue),
     {"event 4", "pop", "event 1", "push 21"},
     {4, 21}},
    {"RaidContinue",
     &DialogsTest::playRaid,
     pushing(State::RaidContinue),
     {"event 4", "pop", "event 1", "push 25"},
     {5, 25}},
    {"MissionInfo",
     &DialogsTest::playStage,
     [](GameController* c) { c->doDialogMissionInfo(); },
     {"event 4", "pop"},
     {4}},
    {"TutorialFinished", &DialogsTest::playTutorial, pushing(State::TutorialFinished), {"event 4", "change 15"}, {15}},
    {"TutorialQuestionFromTheRaid",
     &DialogsTest::showMainMenu,
     [](GameController* c)
     {
         // With the tutorial active, asking for the raid brings up the question instead of going
         // straight on.
         c->setTutorialActive(true);
         c->doRide();
     },
     {"event 4", "change 16"},
     {16}},
    {"TutorialQuestionFromTheCampaigns",
     &DialogsTest::showMainMenu,
     [](GameController* c)
     {
         // The same question asked on the way to the campaigns: the back key now leads to 15 and
         // not to 16, so the answer depends on where the player was heading.
         c->setTutorialActive(true);
         c->doStage();
     },
     {"event 4", "change 15"},
     {15}},
    {"ConfirmStopGame",
     &DialogsTest::playStage,
     [](GameController* c) { c->doConfirmStopGame(); },
     {"event 4", "pop"},
     {4}},
    {"Pause",
     &DialogsTest::playStage,
     [](GameController* c)
     {
         // The game is really paused before the dialog comes up; otherwise the check at the end of
         // the test, that it runs again, would prove nothing for this case.
         c->getGame()->pauseGame();
         c->pushState(State::Pause);
     },
     {"event 4", "pop"},
     {4}},
    {"ConfirmExitGame",
     &DialogsTest::showMainMenu,
     [](GameController* c) { c->doConfirmExitGame(); },
     {"event 4", "pop"},
     {3}},
    {"Rating", &DialogsTest::showMainMenu, pushing(State::Rating), {"event 4", "pop"}, {3}},
    {"Sharing", &DialogsTest::showMainMenu, pushing(State::Sharing), {"event 4", "pop"}, {3}},
    {"Menu", &DialogsTest::playStage, [](GameController* c) { c->doMenuGameplayMenu(); }, {"event 4", "pop"}, {4}},
    {"MenuTutorial",
     &DialogsTest::playTutorial,
     [](GameController* c) { c->doMenuTutorial(); },
     {"event 4", "pop"},
     {6}},
    {"Message",
     &DialogsTest::showMainMenu,
     [](GameController* c) { c->doDialogMsg("IDS_PAUSE_GAME"); },
     {"event 4", "pop"},
     {3}},
    {"Reward", &DialogsTest::showMainMenu, pushing(State::Reward), {"event 4", "pop"}, {3}},
};

} // namespace

TEST_P(DialogsBackTest, TheBackKeyDoesWhatTheDialogsCancellingWayDoes)
{
    const BackCase& c = GetParam();
    (this->*c.screen)();
    c.open(m_controller.get());
    run(0.7f);
    // Makes sure that the key press will meet a dialog and not the screen beneath it.
    ASSERT_NE(topDialogState(), nullptr);
    // Drops the lines logged while the dialog was opening, which are not part of the expected
    // flow.
    takeLog();
    pressBack();
    EXPECT_EQ(flowOf(takeLog()), c.flow);
    // Read with no frame run since the key press, so the states have to change at once and not
    // after the slide out.
    EXPECT_EQ(stack(), c.stack);
    // Every game paused under a dialog runs again once the dialog has gone back to play.
    EXPECT_FALSE(m_controller->getGame()->isPaused());
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogsBackTest, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, TheRatingAndSharingBackKeyPutsThePromptOffAndWritesItBeforeTheClick)
{
    struct Case
    {
        State state;
        const char* stepKey;
        // The base shared by both managers, through which the loop reads either one's step.
        PromptGate* manager;
    };
    const Case cases[] = {
        {State::Rating, "rCS", m_controller->getRatingManager()},
        {State::Sharing, "sCS", m_controller->getSharingManager()},
    };
    for (const Case& c : cases)
    {
        showMainMenu();
        // Read afresh for each case, so the test asks for one step more and not for a fixed
        // number.
        const int step = c.manager->getCurrentStep();
        push(c.state);
        run(0.7f);
        // Stays at -1 if the key press makes no click at all.
        int savedAtClick = -1;
        // Runs inside the click and reads the file, not the manager: it finds the new step only if
        // that was written before the click was reported.
        m_log->onClick = [&] { savedAtClick = savedInteger(c.stepKey); };
        pressBack();
        // The hook refers to variables of this turn of the loop, so it must not outlive the turn.
        m_log->onClick = nullptr;
        EXPECT_EQ(c.manager->getCurrentStep(), step + 1) << c.stepKey;
        EXPECT_EQ(savedAtClick, step + 1) << c.stepKey;
        EXPECT_EQ(stack(), std::vector<int>{3});
    }
}

TEST_F(DialogsTest, TheRewardsBackKeyCollectsTheRewardOnce)
{
    showMainMenu();
    RewardsManager* rewards = m_controller->getRewardsManager();
    ASSERT_TRUE(rewards->isRewardAvailable());
    // Both the amount and the balance are taken before the key press, because collecting changes
    // them.
    const int amount = rewards->getCurrentCoins();
    ASSERT_GT(amount, 0);
    const float before = m_controller->getCoins();
    push(State::Reward);
    run(0.7f);
    pressBack();
    pressBack(); // reaches the main menu now, which asks whether to leave
    // With 100 coins and a reward of 20 this asks for 120; a reward collected twice would give
    // 140.
    EXPECT_FLOAT_EQ(m_controller->getCoins(), before + static_cast<float>(amount));
    EXPECT_FALSE(rewards->isRewardAvailable());
}

// ---------------------------------------------------------------------------------------------------------
// One tap, one action

namespace
{

// One button whose action must not be repeated. `check` gets the log from the first tap on, for
// the cases whose repetition would show in the log and not in the game's values.
struct TwiceCase
{
    const char* name;
    void (DialogsTest::*screen)();
    std::function<void(GameController*)> open;
    const char* button;
    std::function<void(GameController*, const std::vector<std::string>&)> check;
};

// Prints the case by its name in GoogleTest's messages.
void PrintTo(const TwiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogsTwiceTest : public DialogsTest, public ::testing::WithParamInterface<TwiceCase>
{
};

// The cases are ones where a second action would leave a mark that can be counted: a mission
// skipped, another price paid, a second failure, a second postponement or a second loading.
const TwiceCase kTwiceCases[] = {
    {"MissionCompleteNextSkipsNoMission", &DialogsTest::playStage,
     [](GameController* c)
     {
         // Mission 1 is current and the next is unlocked, so a single "next" has somewhere to go
         // and ends at 2.
         c->getGame()->getPlayer()->setCurrentMissionId(1);
         c->getGame()->unlockNextMission();
         c->pushState(State::MissionComplete);
     },
     DialogView::kButtonNext,
     [](GameController* c, const std::vector<std::string>&)
     { EXPECT_EQ(c->getGame()->getPlayer()->getCurrentMissionId(), 2); }},
    {"ContinueCoinsChargesOneContinue", &DialogsTest::playStage,
     [](GameController* c)
     {
         c->getGame()->getWalletManager()->charge(500.0f);
         c->pushState(State::MissionContinue);
     },
     DialogView::kButtonCoins,
     [](GameController* c, const std::vector<std::string>&)
     {
         EXPECT_EQ(c->getGame()->getContinueCount(), 1);
         // 500 less the first price of 50. A second payment would cost 100 more and leave 350.
         EXPECT_FLOAT_EQ(c->getCoins(), 450.0f);
     }},
    {"ContinueCancelShowsOneFailure", &DialogsTest::playStage, pushing(State::MissionContinue),
     DialogView::kButtonCancel,
     [](GameController* c, const std::vector<std::string>& log)
     {
         EXPECT_EQ(std::count(log.begin(), log.end(), "push 21"), 1);
         EXPECT_EQ(std::count(log.begin(), log.end(), "event 1"), 1);
     }},
    {"RatingCancelPostponesOnce", &DialogsTest::showMainMenu, pushing(State::Rating), DialogView::kButtonCancel,
     [](GameController* c, const std::vector<std::string>&) { EXPECT_EQ(c->getRatingManager()->getCurrentStep(), 1); }},
    {"TutorialQuestionStartsOneLoading", &DialogsTest::showMainMenu,
     [](GameController* c)
     {
         // The tutorial has to be active for the question to come up; its OK button then leads to
         // state 17.
         c->setTutorialActive(true);
         c->doStage();
     },
     DialogView::kButtonOk,
     [](GameController*, const std::vector<std::string>& log)
     { EXPECT_EQ(std::count(log.begin(), log.end(), "change 17"), 1); }},
};

} // namespace

TEST_P(DialogsTwiceTest, ADoubleTapWhileTheDialogLeavesActsOnce)
{
    const TwiceCase& c = GetParam();
    (this->*c.screen)();
    c.open(m_controller.get());
    run(0.7f);
    Node* target = button(c.button);
    ASSERT_NE(target, nullptr);
    // The point is worked out once, while the dialog is at rest. The later taps hit the same place
    // on the screen, as a finger would, even though the button has moved on.
    const Vec2 at = centreOf(target);
    takeLog();
    tapAt(at);
    tapAt(at); // the same frame
    // A few frames set the dialog moving, so that the last tap comes during the way out and not
    // before it.
    frames(3);
    tapAt(at); // while it slides away
    const std::vector<std::string> log = takeLog();
    // One click for three taps: the late ones are not even heard, let alone acted on.
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 4"), 1);
    c.check(m_controller.get(), log);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogsTwiceTest, ::testing::ValuesIn(kTwiceCases),
                         [](const ::testing::TestParamInfo<TwiceCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// The dim layer and a dialog that could not be built

TEST_F(DialogsTest, TheDimLayerKeepsEveryTapFromTheScreenBeneath)
{
    showMainMenu();
    int beneath = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*)
    {
        ++beneath;
        // Claims the touch, as a button of the screen would.
        return true;
    };
    // Ties the listener to the menu's view, so its turn depends on where that view lies in the
    // scene, and what is drawn above comes first.
    m_director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_manager->getCurrentView());
    // Shows that the listener does hear taps while nothing covers the menu; without this, the
    // unchanged counts below would prove nothing.
    tapAt(Vec2(30, 30));
    EXPECT_EQ(beneath, 1);

    m_controller->doConfirmExitGame();
    run(0.7f);
    tapAt(Vec2(30, 30));                           // beside the dialog
    tapAt(centreOf(topDialog()->getBackground())); // on its panel, away from the buttons
    EXPECT_EQ(beneath, 1);
    tap(button(DialogView::kButtonCancel));
    // For the controller the dialog is already gone, yet the tap that follows must still be kept
    // from the menu.
    EXPECT_EQ(stack(), std::vector<int>{3});
    tapAt(Vec2(30, 30)); // the dimmed dialog is still sliding away
    EXPECT_EQ(beneath, 1);
    // Once the dialog has slid away its layer goes too, and the same tap gets through to the menu
    // again.
    run(0.6f);
    tapAt(Vec2(30, 30));
    EXPECT_EQ(beneath, 2);
}

namespace
{

/// A dialog state whose dialog could not be built.
class NoDialogState : public DialogViewState
{
public:
    // Hands the base a state, a name and a number, but no dialog is ever made, so the base has to
    // manage with a null one.
    NoDialogState() : DialogViewState(State::Message, "NoDialog", 0.55f) {}

protected:
    // Clicks, then closes through the controller; nothing here touches the dialog, so it works
    // without one.
    void onBackButton() override
    {
        click();
        m_controller->doDialogCancel();
    }
};

} // namespace

TEST_F(DialogsTest, AStateWhoseDialogCouldNotBeBuiltOnlyDimsAndStillClosesByTheBackKey)
{
    // Puts the dialogless state in place of the message and leaves the other states to the real
    // factory, so the main menu beneath is the usual one.
    m_manager->setViewFactory(
        [](State state, GameController* controller, ViewState* current) -> ViewState*
        {
            if (state != State::Message)
                return ScreenFactory::createView(state, controller, current);
            auto* view = new NoDialogState();
            view->init();
            // Gives the reference from `new` to the autorelease pool, so the factory's caller gets
            // a view it does not have to release.
            view->autorelease();
            view->setup(controller);
            return view;
        });
    showMainMenu();
    DialogViewState* state = push(State::Message);
    ASSERT_NE(state, nullptr);
    // The state leaves the scene at the end of the test and is still asked for its parent
    // afterwards.
    RefPtr<DialogViewState> keep(state);
    EXPECT_EQ(state->getDialogView(), nullptr);
    // With no dialog to slide there is nothing to wait for, so the way in takes no time.
    EXPECT_FLOAT_EQ(state->getInDuration(), 0.0f);
    frames(2);
    EXPECT_FALSE(state->isAnimatingIn());
    // Fully dimmed after two frames, where a state with a dialog would still be fading.
    EXPECT_EQ(state->getOverlay()->getOpacity(), DialogViewState::kOverlayOpacity);
    pressBack();
    EXPECT_EQ(stack(), std::vector<int>{3});
    frames(2);
    // The way out takes no time either: two frames after the key press the state has left the
    // scene.
    EXPECT_EQ(state->getParent(), nullptr);
}
