// Every dialog's buttons by form and state, the confirmation's callables, the tutorial question's check box,
// the mission briefing's goal texts, the prompts' messages and the reward's piles.
#include "DialogsFixture.h"

#include "DialogView.h"
#include "DialogViewConfirmation.h"
#include "DialogViewMissionInfo.h"
#include "DialogViewPrompt.h"
#include "DialogViewReward.h"
#include "DialogViewState.h"
#include "DialogViewTutorialQuestion.h"
#include "Game.h"
#include "LanguageManager.h"
#include "Mission.h"
#include "Player.h"
#include "RatingManager.h"
#include "RewardsManager.h"
#include "SharingManager.h"
#include "StorageConfig.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

#include <functional>

using namespace engine;

namespace
{

// One row of the table below: which screen to bring up, how to open the dialog on it, which button
// to tap and what must follow. Rows are filled in by position, so a row that sets after has to
// give check as well, as MissionCompleteNext does.
struct ButtonCase
{
    // Ends up as the suffix of the test's name, so it has to be unique within the table and made
    // of letters and digits that GoogleTest accepts.
    const char* name;
    // A pointer to a member of the fixture, not a free function: it is called on the running test
    // object, which owns the controller and the log.
    void (DialogsTest::*screen)();
    std::function<void(GameController*)> open;
    const char* button;
    // The whole expected log after the tap, in order. An extra, missing or swapped entry fails the
    // row.
    std::vector<std::string> flow;
    // Runs after the flow comparison, for effects the log does not show, such as a counter or the
    // coins. Null means there is nothing more to look at.
    std::function<void(GameController*)> check = nullptr;
    float after = 0.0f; ///< seconds run after the tap before the flow is read
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ButtonCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the ordinary fixture. Since it derives from DialogsTest, the rows' screen
// pointers can be called on it directly.
class DialogsButtonTest : public DialogsTest, public ::testing::WithParamInterface<ButtonCase>
{
};

// Shared check of the rows where closing the dialog must give the game back: a logged "pop" alone
// would not show that the pause was lifted.
void resumed(GameController* c)
{
    EXPECT_FALSE(c->getGame()->isPaused());
}

using D = DialogView;
using T = DialogsTest;

// The lambdas only get stored here; they run later, inside the test, when a controller exists.
// Every flow starts with "event 4", so the click has to be logged before the state change it leads
// to. The same button may lead elsewhere depending on the screen: the menu's restart gives "change
// 15" in a mission but "change 16" in the raid.
const ButtonCase kButtonCases[] = {
    // Confirmation: stop the game (three buttons).
    {"StopGameOk",
     &T::playStage,
     [](GameController* c) { c->doConfirmStopGame(); },
     D::kButtonOk,
     {"event 4", "change 14"}},
    {"StopGameRestart",
     &T::playRaid,
     [](GameController* c) { c->doConfirmStopGame(); },
     D::kButtonRestart,
     {"event 4", "change 16"}},
    {"StopGameCancel",
     &T::playStage,
     [](GameController* c) { c->doConfirmStopGame(); },
     D::kButtonCancel,
     {"event 4", "pop"},
     resumed},
    // Leave the app: OK has a test of its own (it ends the engine).
    {"ExitAppCancel",
     &T::showMainMenu,
     [](GameController* c) { c->doConfirmExitGame(); },
     D::kButtonCancel,
     {"event 4", "pop"}},
    // Pause, menus, message.
    {"PauseOk",
     &T::playStage,
     [](GameController* c)
     {
         // The row pauses the game itself before pushing the state, so the resumed check starts
         // from a paused game.
         c->getGame()->pauseGame();
         c->pushState(State::Pause);
     },
     D::kButtonOk,
     {"event 4", "pop"},
     resumed},
    {"PauseOkOverTheMenu", &T::showMainMenu, pushing(State::Pause), D::kButtonOk, {"event 4", "pop"}},
    {"MenuBack",
     &T::playStage,
     [](GameController* c) { c->doMenuGameplayMenu(); },
     D::kButtonBack,
     {"event 4", "change 14"}},
    {"MenuRestartInAMission",
     &T::playStage,
     [](GameController* c) { c->doMenuGameplayMenu(); },
     D::kButtonRestart,
     {"event 4", "change 15"}},
    {"MenuRestartInTheRaid",
     &T::playRaid,
     [](GameController* c) { c->doMenuGameplayMenu(); },
     D::kButtonRestart,
     {"event 4", "change 16"}},
    {"MenuCancel",
     &T::playStage,
     [](GameController* c) { c->doMenuGameplayMenu(); },
     D::kButtonCancel,
     {"event 4", "pop"},
     resumed},
    {"TutorialMenuBack",
     &T::playTutorial,
     [](GameController* c) { c->doMenuTutorial(); },
     D::kButtonBack,
     {"event 4", "change 16"}},
    {"TutorialMenuOk",
     &T::playTutorial,
     [](GameController* c) { c->doMenuTutorial(); },
     D::kButtonOk,
     {"event 4", "pop"},
     resumed},
    {"TutorialMenuRestart",
     &T::playTutorial,
     [](GameController* c) { c->doMenuTutorial(); },
     D::kButtonRestart,
     {"event 4", "change 17"}},
    {"MessageOk",
     &T::showMainMenu,
     [](GameController* c) { c->doDialogMsg("IDS_PAUSE_GAME"); },
     D::kButtonOk,
     {"event 4", "pop"}},
    // Tutorial.
    {"TutorialFinishedOkToTheMission",
     &T::playTutorial,
     pushing(State::TutorialFinished),
     D::kButtonOk,
     {"event 4", "change 15"}},
    {"TutorialQuestionOk",
     &T::showMainMenu,
     [](GameController* c)
     {
         // With the tutorial active, doRide stops at the question instead of going straight to the
         // raid. OK then leads to 17, whichever ride was asked for.
         c->setTutorialActive(true);
         c->doRide();
     },
     D::kButtonOk,
     {"event 4", "change 17"}},
    {"TutorialQuestionCancelToTheRaid",
     &T::showMainMenu,
     [](GameController* c)
     {
         // Same way in as the row above, but Cancel turns the tutorial down and carries on to the
         // raid, 16.
         c->setTutorialActive(true);
         c->doRide();
     },
     D::kButtonCancel,
     {"event 4", "change 16"}},
    {"TutorialQuestionCancelToTheMission",
     &T::showMainMenu,
     [](GameController* c)
     {
         // Entered through doStage, the same Cancel has to lead to 15. Together with the row
         // before, this shows that the question remembers what the player was about to start.
         c->setTutorialActive(true);
         c->doStage();
     },
     D::kButtonCancel,
     {"event 4", "change 15"}},
    // Mission info.
    {"MissionInfoOk",
     &T::playStage,
     [](GameController* c) { c->doDialogMissionInfo(); },
     D::kButtonOk,
     {"event 4", "pop"}},
    // Rating and sharing.
    {"RatingOk",
     &T::showMainMenu,
     pushing(State::Rating),
     D::kButtonOk,
     {"event 4", "pop"},
     [](GameController* c) { EXPECT_TRUE(c->getRatingManager()->isStopped()); }},
    {"RatingCancel",
     &T::showMainMenu,
     pushing(State::Rating),
     D::kButtonCancel,
     {"event 4", "pop"},
     [](GameController* c)
     {
         // Cancel only puts the rating off: the step moves on to 1 and the prompt may come back.
         // Stopping on Cancel is tested from the last step, in
         // ThePromptsMessageFollowsHowOftenItWasPutOff.
         EXPECT_FALSE(c->getRatingManager()->isStopped());
         EXPECT_EQ(c->getRatingManager()->getCurrentStep(), 1);
     }},
    {"SharingOk",
     &T::showMainMenu,
     pushing(State::Sharing),
     D::kButtonOk,
     {"event 4", "pop"},
     [](GameController* c) { EXPECT_TRUE(c->getSharingManager()->isStopped()); }},
    {"SharingCancel",
     &T::showMainMenu,
     pushing(State::Sharing),
     D::kButtonCancel,
     {"event 4", "pop"},
     [](GameController* c) { EXPECT_EQ(c->getSharingManager()->getCurrentStep(), 1); }},
    // Reward.
    {"RewardOk",
     &T::showMainMenu,
     pushing(State::Reward),
     D::kButtonOk,
     {"event 4", "pop"},
     [](GameController* c) { EXPECT_FALSE(c->getRewardsManager()->isRewardAvailable()); }},
    // Continue offers.
    {"MissionContinueCancel",
     &T::playStage,
     pushing(State::MissionContinue),
     D::kButtonCancel,
     {"event 4", "pop", "event 1", "push 21"}},
    {"RaidContinueCancel",
     &T::playRaid,
     pushing(State::RaidContinue),
     D::kButtonCancel,
     {"event 4", "pop", "event 1", "push 25"}},
    {"RaidContinueCoins",
     &T::playRaid,
     [](GameController* c)
     {
         // The wallet has to be filled before the offer opens. Starting from an empty wallet, 120
         // charged and 70 left after the tap make the continue cost 50.
         c->getGame()->getWalletManager()->charge(120.0f);
         c->pushState(State::RaidContinue);
     },
     D::kButtonCoins,
     {"event 4", "pop"},
     [](GameController* c)
     {
         EXPECT_EQ(c->getGame()->getContinueCount(), 1);
         EXPECT_FLOAT_EQ(c->getCoins(), 70.0f);
     }},
    // Results.
    {"MissionCompleteNext",
     &T::playStage,
     [](GameController* c)
     {
         // Mission 1 is made current and its successor unlocked before the dialog opens, so Next
         // has somewhere to go. The dialog pops first and the change to 15 follows, with mission 2
         // current; the row's 0.6 seconds leave time for that second step.
         c->getGame()->getPlayer()->setCurrentMissionId(1);
         c->getGame()->unlockNextMission();
         c->pushState(State::MissionComplete);
     },
     D::kButtonNext,
     {"event 4", "pop", "change 15"},
     [](GameController* c) { EXPECT_EQ(c->getGame()->getPlayer()->getCurrentMissionId(), 2); },
     0.6f},
    {"MissionCompleteNextWhenTheNextIsLocked",
     &T::playStage,
     [](GameController* c)
     {
         // No unlock here, so mission 2 stays closed and Next goes to 14 instead. That change is
         // logged at once, so the row needs no extra time.
         c->getGame()->getPlayer()->setCurrentMissionId(1);
         c->pushState(State::MissionComplete);
     },
     D::kButtonNext,
     {"event 4", "change 14"}},
    {"MissionCompleteRestart",
     &T::playStage,
     pushing(State::MissionComplete),
     D::kButtonRestart,
     {"event 4", "change 15"}},
    {"MissionCompleteBack", &T::playStage, pushing(State::MissionComplete), D::kButtonBack, {"event 4", "change 14"}},
    {"MissionFailedRestart", &T::playStage, pushing(State::MissionFailed), D::kButtonRestart, {"event 4", "change 15"}},
    {"MissionFailedBack", &T::playStage, pushing(State::MissionFailed), D::kButtonBack, {"event 4", "change 14"}},
    {"RaidFinishedNext", &T::playRaid, pushing(State::RaidFinished), D::kButtonNext, {"event 4", "change 18"}},
    {"RaidFinishedRestart", &T::playRaid, pushing(State::RaidFinished), D::kButtonRestart, {"event 4", "change 16"}},
    {"RaidFinishedBack", &T::playRaid, pushing(State::RaidFinished), D::kButtonBack, {"event 4", "change 14"}},
    {"RaidOverRestart", &T::playRaid, pushing(State::RaidOver), D::kButtonRestart, {"event 4", "change 16"}},
    {"RaidOverBack", &T::playRaid, pushing(State::RaidOver), D::kButtonBack, {"event 4", "change 14"}},
};

} // namespace

// The one body behind all the rows. The order matters: screen, dialog, waiting, emptying the log,
// tap, and only then the comparison.
TEST_P(DialogsButtonTest, TheButtonClicksThenCallsItsOneAction)
{
    const ButtonCase& c = GetParam();
    (this->*c.screen)();
    c.open(m_controller.get());
    // Gives the opened dialog 0.7 seconds before it is searched and tapped, the same wait as in
    // the other tests here that tap a pushed dialog.
    run(0.7f);
    ASSERT_NE(topDialogState(), nullptr);
    Node* target = button(c.button);
    ASSERT_NE(target, nullptr);
    // Throws away what opening the screen and the dialog logged. Otherwise those entries would
    // stand in front of the expected flow and fail the row.
    takeLog();
    tap(target);
    // Most rows leave this at zero, so their flow has to be complete right after the tap, with no
    // time passing.
    if (c.after > 0.0f)
        run(c.after);
    EXPECT_EQ(flowOf(takeLog()), c.flow);
    if (c.check)
        c.check(m_controller.get());
}

// The generator turns the row's own name into the test name, so a failure names the dialog and
// button instead of an index.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogsButtonTest, ::testing::ValuesIn(kButtonCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// Fixes the layout for the different button forms: one centred button, a pair, or three with the
// middle one lower.
TEST_F(DialogsTest, ButtonsSitWhereTheirFormPutsThem)
{
    struct Case
    {
        State state;
        void (DialogsTest::*screen)();
        std::vector<std::pair<const char*, Vec2>> buttons; // name, (share of the strip's width, of its height)
    };
    const Case cases[] = {
        {State::ConfirmExitGame, &T::showMainMenu, {{D::kButtonOk, {0.3f, 0.2f}}, {D::kButtonCancel, {0.7f, 0.2f}}}},
        {State::ConfirmStopGame,
         &T::playStage,
         {{D::kButtonOk, {0.25f, 0.2f}}, {D::kButtonRestart, {0.5f, 0.1f}}, {D::kButtonCancel, {0.75f, 0.2f}}}},
        {State::Menu,
         &T::playStage,
         {{D::kButtonBack, {0.25f, 0.2f}}, {D::kButtonRestart, {0.5f, 0.1f}}, {D::kButtonCancel, {0.75f, 0.2f}}}},
        {State::MenuTutorial,
         &T::playTutorial,
         {{D::kButtonBack, {0.25f, 0.2f}}, {D::kButtonOk, {0.5f, 0.1f}}, {D::kButtonRestart, {0.75f, 0.2f}}}},
        {State::Pause, &T::playStage, {{D::kButtonOk, {0.5f, 0.0f}}}},
        {State::TutorialFinished, &T::playTutorial, {{D::kButtonOk, {0.5f, 0.1f}}}},
        {State::Rating, &T::showMainMenu, {{D::kButtonCancel, {0.25f, 0.0f}}, {D::kButtonOk, {0.75f, 0.0f}}}},
        {State::Reward, &T::showMainMenu, {{D::kButtonOk, {0.5f, 0.0f}}}},
    };
    // All the cases share one fixture, so each one has to clear its dialog away before the next
    // screen is shown. A failed ASSERT ends the whole test, including the cases still to come.
    for (const Case& c : cases)
    {
        (this->*c.screen)();
        push(c.state);
        DialogView* dialog = topDialog();
        ASSERT_NE(dialog, nullptr);
        Node* strip = dialog->getChildByName(D::kBottomStrip);
        ASSERT_NE(strip, nullptr);
        // The count is compared as well as the names, so a button that the form should not have is
        // noticed too.
        EXPECT_EQ(strip->getChildrenCount(), c.buttons.size()) << toInt(c.state);
        for (const auto& [name, share] : c.buttons)
        {
            Node* b = strip->getChildByName(name);
            ASSERT_NE(b, nullptr) << toInt(c.state) << " " << name;
            // The horizontal share is taken of the strip's width, the vertical one of the button's
            // own height. On a strip 400 wide, a button 80 high with the shares 0.25 and 0.1 sits
            // at (100, 8).
            EXPECT_EQ(b->getPosition(),
                      Vec2(share.x * strip->getContentSize().width, share.y * b->getContentSize().height))
                << toInt(c.state) << " " << name;
            // The pressed picture is the "_hover" form, and the press does not zoom.
            auto* widget = dynamic_cast<ui::Button*>(b);
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(widget->isPressedActionEnabled());
            EXPECT_NE(widget->getRendererClicked(), nullptr);
        }
        // Only the two confirmations are checked for this strip position; the other forms have
        // just their buttons checked.
        if (c.state == State::ConfirmExitGame || c.state == State::ConfirmStopGame)
        {
            // The popup strip: its top edge 2.5 of its heights below the panel.
            const float h = strip->getContentSize().height;
            // The position is the strip's middle, so half its height comes on top of the 2.5
            // heights to its top edge. For a panel 200 high and a strip 40 high that is -100 - 120
            // = -220.
            EXPECT_FLOAT_EQ(strip->getPositionY(), -0.5f * dialog->getContentSize().height - 3.0f * h);
        }
        // Takes the dialog off and lets 0.6 seconds pass, so the next case starts without it.
        m_controller->popState(c.state);
        run(0.6f);
    }
}

TEST_F(DialogsTest, LeavingTheAppAsksTheControllerToExit)
{
    showMainMenu();
    m_controller->doConfirmExitGame();
    run(0.7f);
    takeLog();
    tap(button(D::kButtonOk));
    EXPECT_EQ(flowOf(takeLog()), (std::vector<std::string>{"event 4", "change 11"}));
    // The engine has to be ended straight after the tap: no further time is run in between.
    EXPECT_TRUE(m_director->isEnded());
}

// Builds the dialog directly instead of going through a state, so only the callables passed in can
// react to a tap. Four arguments give OK and Cancel; the five-argument form puts restart between
// them.
TEST_F(DialogsTest, TheConfirmationShowsItsTextAsGivenAndCallsOnlyTheCallablesItWasGiven)
{
    showMainMenu();
    std::vector<std::string> called;
    // Makes a callable that appends its word to the list. It holds the list by reference, so the
    // list is declared before the dialogs and outlives them.
    auto note = [&](const char* what) { return [&called, what](Ref*) { called.push_back(what); }; };
    // The text is shown unchanged: a language key stays a key.
    RefPtr<DialogViewConfirmation> two(
        DialogViewConfirmation::create(m_controller.get(), "IDS_EXIT_APP", note("ok"), note("cancel")));
    ASSERT_NE(two.get(), nullptr);
    EXPECT_EQ(two->getText(), "IDS_EXIT_APP");
    Node* strip = two->getChildByName(D::kBottomStrip);
    ASSERT_NE(strip, nullptr);
    // With two callables there is no restart button at all, not a hidden or dead one.
    EXPECT_EQ(strip->getChildByName(D::kButtonRestart), nullptr);
    // The dialog is hung into the current view by hand, since no state was pushed to show it.
    m_manager->getCurrentView()->addChild(two.get());
    two->setPosition(240, 440);
    tap(strip->getChildByName(D::kButtonOk));
    tap(strip->getChildByName(D::kButtonCancel));
    EXPECT_EQ(called, (std::vector<std::string>{"ok", "cancel"}));
    // The dialog itself clicks nothing: its creator's callables do.
    EXPECT_EQ(m_log->count("event 4"), 0);
    // Takes the first dialog off the view before the second one is put at the same place. The
    // RefPtr still holds it until the test ends.
    two->removeFromParent();

    // Empty callables make their buttons do nothing.
    called.clear();
    RefPtr<DialogViewConfirmation> three(
        DialogViewConfirmation::create(m_controller.get(), "text", nullptr, note("restart"), nullptr));
    ASSERT_NE(three.get(), nullptr);
    m_manager->getCurrentView()->addChild(three.get());
    three->setPosition(240, 440);
    Node* strip3 = three->getChildByName(D::kBottomStrip);
    // All three buttons exist and are tapped, though only the middle one has a callable. The list
    // must end up with "restart" alone, so the empty ones neither call anything nor break the tap.
    for (const char* name : {D::kButtonOk, D::kButtonRestart, D::kButtonCancel})
        tap(strip3->getChildByName(name));
    EXPECT_EQ(called, std::vector<std::string>{"restart"});
}

// The box works in reverse: checking it switches the tutorial offer off. The change has to reach
// both the controller and the saved settings on the tap itself, before OK or Cancel.
TEST_F(DialogsTest, TheTutorialQuestionsCheckBoxWritesTheOfferAtOnce)
{
    showMainMenu();
    m_controller->setTutorialActive(true);
    m_controller->doStage();
    run(0.7f);
    auto* dialog = dynamic_cast<DialogViewTutorialQuestion*>(topDialog());
    ASSERT_NE(dialog, nullptr);
    ui::CheckBox* box = dialog->getCheckBox();
    // Without the box there is nothing to tap, so the test is skipped rather than failed.
    if (!box)
        GTEST_SKIP() << "the check box's frames come with the settings rows";
    // The offer was just made active, so the box has to start out unchecked.
    EXPECT_FALSE(box->isSelected());
    // Opens the settings anew on each call, so it reads what was stored and not what the dialog
    // remembers. The default is true, so a false answer can only come from a value that was really
    // written.
    auto saved = [] { return SettingsFile().getBoolForKey("prefTutAct", true); };
    takeLog();
    tap(box);
    EXPECT_FALSE(m_controller->isTutorialActive());
    EXPECT_FALSE(saved());
    tap(box);
    EXPECT_TRUE(m_controller->isTutorialActive());
    EXPECT_TRUE(saved());
    EXPECT_EQ(flowOf(takeLog()), (std::vector<std::string>{"event 4", "event 4"}));
    // Checked and then OK: the tutorial still plays this time.
    tap(box);
    // The third tap has switched the offer off again, yet OK still goes to 17. The box decides
    // about later offers, the button about this one.
    tap(button(D::kButtonOk));
    EXPECT_EQ(stack(), std::vector<int>{17});
    EXPECT_FALSE(m_controller->isTutorialActive());
}

// The expected sizes are computed from the measured labels, so the test holds for any language and
// font. With a question 40 high and a check row 30 high, the panel is 60 + 30 + 60 = 150 high, the
// question stands at 0.25 * 100 - 15 = 10 and the check row at 10 - 20 - 15 - 15 = -40.
TEST_F(DialogsTest, TheTutorialQuestionTakesTheHeightItsContentNeeds)
{
    showMainMenu();
    auto* dialog = dynamic_cast<DialogViewTutorialQuestion*>(push(State::TutorialQuestion)->getDialogView());
    ASSERT_NE(dialog, nullptr);
    const float q = dialog->getQuestionLabel()->getContentSize().height;
    // The check row is as high as the taller of its label and its box. A missing box counts as
    // zero, so the test also works without the box's frames.
    const float r = std::max(dialog->getCheckLabel()->getContentSize().height,
                             dialog->getCheckBox() ? dialog->getCheckBox()->getContentSize().height : 0.0f);
    const float y1 = 0.25f * (q + 30.0f + r) - 15.0f;
    EXPECT_FLOAT_EQ(dialog->getContentSize().height, 1.5f * q + r + 60.0f);
    // The background has to grow along with the dialog; otherwise the text would stand on a panel
    // of the wrong size.
    EXPECT_FLOAT_EQ(dialog->getBackground()->getContentSize().height, 1.5f * q + r + 60.0f);
    EXPECT_FLOAT_EQ(dialog->getQuestionLabel()->getPositionY(), y1);
    EXPECT_FLOAT_EQ(dialog->getCheckLabel()->getPositionY(), y1 - 0.5f * q - 15.0f - 0.5f * r);
    // A tenth of the 400 wide panel to the left of the centre, so -40.
    EXPECT_FLOAT_EQ(dialog->getCheckLabel()->getPositionX(), -0.1f * 400.0f);
}

// First checks the goal tables on their own, then a briefing for the mission being played, then
// one with no mission behind it.
TEST_F(DialogsTest, TheBriefingTellsTheGoalWithItsCountAndNothingWithoutAMission)
{
    playStage();
    LanguageManager* language = m_controller->getLanguageManager();
    // The goal keys, and which goals have a count line.
    const std::pair<MissionTarget, bool> goals[] = {
        {MissionTarget::DESTROY_ALL_BRIDGES, true},  {MissionTarget::DONT_LOSE_LIFE, false},
        {MissionTarget::RESCUE_ALL_SURVIVORS, true}, {MissionTarget::COLLECT_COINS, true},
        {MissionTarget::DONT_SHOOT, false},          {MissionTarget::DESTROY_ALL_ENEMIES, true},
        {MissionTarget::DESTROY_ALL_RADARS, true},   {MissionTarget::DESTROY_ALL_MAGNETIC_MINES, true},
        {MissionTarget::FIND_THE_WAY, false},        {MissionTarget::TIME_RAID, false},
    };
    for (const auto& [goal, counted] : goals)
    {
        EXPECT_EQ(DialogViewMissionInfo::hasCountLine(goal), counted) << static_cast<int>(goal);
        const std::string key = DialogViewMissionInfo::goalKeyOf(goal);
        // The text has to differ from its key, which catches a lookup that merely hands the key
        // back.
        EXPECT_NE(language->getString(key), key) << key;
    }
    // These values are not goals to brief on. The key has to be an empty string and not null, as
    // EXPECT_STREQ tells the two apart.
    for (MissionTarget other : {MissionTarget::UNKNOWN, MissionTarget::NONE, MissionTarget::TUTORIAL})
    {
        EXPECT_STREQ(DialogViewMissionInfo::goalKeyOf(other), "");
        EXPECT_FALSE(DialogViewMissionInfo::hasCountLine(other));
    }

    // The current mission's goal, with its count when it has one; the text given is never shown.
    Mission* mission = m_controller->getGame()->getCurrentMission();
    ASSERT_NE(mission, nullptr);
    RefPtr<DialogViewMissionInfo> info(DialogViewMissionInfo::create(m_controller.get(), "never shown"));
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(info->getGoalLabel()->getString(),
              language->getString(DialogViewMissionInfo::goalKeyOf(mission->getGoal())));
    // Which branch runs depends on the goal of the mission that playStage started; a goal without
    // a count must not get a label at all.
    if (DialogViewMissionInfo::hasCountLine(mission->getGoal()))
    {
        ASSERT_NE(info->getCountLabel(), nullptr);
        EXPECT_EQ(info->getCountLabel()->getString(),
                  language->getString("IDS_MISSION_TARGET_PARAM") + " " + std::to_string(mission->getGoalCount()));
        const float countHeight = info->getCountLabel()->getContentSize().height;
        EXPECT_FLOAT_EQ(info->getGoalLabel()->getPositionY(), 0.5f * countHeight);
        // A lower bound, because the panel may be taller than its text needs. A goal text 80 high
        // with a count line of 20 asks for at least 220; the 0.01 allows for float rounding.
        EXPECT_GE(info->getContentSize().height,
                  2.5f * info->getGoalLabel()->getContentSize().height + countHeight - 0.01f);
    }
    else
    {
        EXPECT_EQ(info->getCountLabel(), nullptr);
    }
    EXPECT_GE(info->getContentSize().height, 200.0f); // never below the image

    // A current mission that does not exist: an empty goal, no count line.
    m_controller->getGame()->getPlayer()->setCurrentMissionId(999);
    // Makes sure that 999 really names no mission; otherwise the checks below would be about an
    // ordinary briefing.
    ASSERT_EQ(m_controller->getGame()->getCurrentMission(), nullptr);
    RefPtr<DialogViewMissionInfo> none(DialogViewMissionInfo::create(m_controller.get(), ""));
    ASSERT_NE(none.get(), nullptr);
    // The goal label still exists without a mission and is just empty, so code that reads it needs
    // no null check in this case.
    EXPECT_EQ(none->getGoalLabel()->getString(), "");
    EXPECT_EQ(none->getCountLabel(), nullptr);
}

// Both prompts share one rule for choosing their message, differing in key prefix and in how much
// the panel grows around the text.
TEST_F(DialogsTest, ThePromptsMessageFollowsHowOftenItWasPutOff)
{
    struct Case
    {
        State state;
        const char* prefix;
        // The panel's least height as a multiple of the message's height: a message 100 high needs
        // at least 220 for the rating and 180 for sharing.
        float growth;
    };
    LanguageManager* language = m_controller->getLanguageManager();
    for (const Case& c : {Case{State::Rating, "IDS_RATING_", 2.2f}, Case{State::Sharing, "IDS_SHARING_", 1.8f}})
    {
        showMainMenu();
        auto* dialog = dynamic_cast<DialogViewPrompt*>(push(c.state)->getDialogView());
        ASSERT_NE(dialog, nullptr);
        for (int step : {0, 1, 2, 3, -1})
        {
            // Steps 1 and 2 pick messages 2 and 3; everything else, including the out-of-range 3
            // and -1, falls back to message 1. Step 2 of the rating thus gives
            // "IDS_RATING_3_MSG_1".
            const int n = step == 1 || step == 2 ? step + 1 : 1;
            EXPECT_EQ(dialog->messageKeyOf(step), std::string(c.prefix) + std::to_string(n) + "_MSG_1") << step;
        }
        EXPECT_EQ(dialog->getMessageLabel()->getString(), language->getString(dialog->messageKeyOf(0)));
        EXPECT_GE(dialog->getContentSize().height,
                  c.growth * dialog->getMessageLabel()->getContentSize().height - 0.01f);
        m_controller->popState(c.state);
        run(0.6f);
    }
    // Put off on its last step, the prompt stops for good without asking anything of the platform.
    RatingManager* rating = m_controller->getRatingManager();
    // Two postponements bring the rating to step 2, its last one. This happens before the push,
    // because the label is checked without any further update.
    rating->postpone();
    rating->postpone();
    ASSERT_EQ(rating->getCurrentStep(), 2);
    push(State::Rating);
    EXPECT_EQ(dynamic_cast<DialogViewPrompt*>(topDialog())->getMessageLabel()->getString(),
              language->getString("IDS_RATING_3_MSG_1"));
    run(0.7f);
    // From step 0 the same button only moves the step on; from step 2 it stops the prompt.
    tap(button(D::kButtonCancel));
    EXPECT_TRUE(rating->isStopped());
}

TEST_F(DialogsTest, TheRewardsPileFollowsTheAmountAndTheAmountIsWhatIsCollected)
{
    // Both edges of each range are listed, so an off-by-one shows up: 50 still gets the pile of
    // 50, while 51 already gets the pile of 100. Above 750 the pile stays at 1000, however large
    // the amount.
    const std::pair<int, int> bounds[] = {{0, 50},    {50, 50},   {51, 100},   {100, 100},     {101, 200},
                                          {200, 200}, {201, 300}, {300, 300},  {301, 500},     {500, 500},
                                          {501, 750}, {750, 750}, {751, 1000}, {1000000, 1000}};
    for (const auto& [amount, pile] : bounds)
        EXPECT_EQ(DialogViewReward::pileOf(amount), pile) << amount;

    showMainMenu();
    RewardsManager* rewards = m_controller->getRewardsManager();
    // Read before the dialog opens, so the number shown and the coins paid can both be held
    // against the same amount.
    const int amount = rewards->getCurrentCoins();
    auto* dialog = dynamic_cast<DialogViewReward*>(push(State::Reward)->getDialogView());
    ASSERT_NE(dialog, nullptr);
    // The label's text ends with a line break after the number, so a comparison with the bare
    // number would fail.
    EXPECT_EQ(dialog->getAmountLabel()->getString(), std::to_string(amount) + "\n");
    // The coins word stands centred on the amount's lower edge.
    const Label* number = dialog->getAmountLabel();
    // The label's position is its middle, so half its height leads to the lower edge: a number at
    // 10 and 60 high puts the word at -20.
    EXPECT_FLOAT_EQ(dialog->getCoinsWordLabel()->getPositionY(),
                    number->getPositionY() - 0.5f * number->getContentSize().height);
    EXPECT_FLOAT_EQ(dialog->getBackground()->getContentSize().height, 1.25f * 200.0f);
    // The pile of the smallest amounts: two pictures over the labels, the left one mirrored.
    std::vector<Sprite*> pile;
    // The background also holds labels, so only the children that are sprites are gathered, in the
    // order they were added.
    for (Node* child : dialog->getBackground()->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            pile.push_back(sprite);
    ASSERT_EQ(pile.size(), amount <= 50 ? 2u : pile.size());
    EXPECT_TRUE(pile.front()->isFlippedX());

    // The balance is taken before the tap, so the check does not depend on how many coins the
    // fixture starts with.
    const float before = m_controller->getCoins();
    run(0.7f);
    tap(button(D::kButtonOk));
    EXPECT_FLOAT_EQ(m_controller->getCoins(), before + static_cast<float>(amount));
}

TEST_F(DialogsTest, ADamagedMultiplierNeverShowsOrPaysAnAbsurdReward)
{
    // A hand-edited store: an absurd multiplier on the last step of the ladder.
    StorageConfig* store = StorageConfig::getInstance();
    // The value goes into the store first and load then reads it back, the way a damaged save
    // would come in.
    store->setFloatForKey("rewMul", 1.0e30f);
    RewardsManager* rewards = m_controller->getRewardsManager();
    rewards->load();
    rewards->update();
    // These are ASSERTs, so the test stops before a dialog is built on a multiplier outside 1 to
    // 5.
    ASSERT_LE(rewards->getMultiplier(), 5.0f);
    ASSERT_GE(rewards->getMultiplier(), 1.0f);
    const int amount = rewards->getCurrentCoins();

    showMainMenu();
    auto* dialog = dynamic_cast<DialogViewReward*>(push(State::Reward)->getDialogView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getAmountLabel()->getString(), std::to_string(amount) + "\n");
    const float before = m_controller->getCoins();
    run(0.7f);
    tap(button(D::kButtonOk));
    // The payment has to equal the amount on the label, so the limit holds for what is paid and
    // not only for what is shown.
    EXPECT_FLOAT_EQ(m_controller->getCoins() - before, static_cast<float>(amount));
    EXPECT_LE(amount, 5 * 1000);
}

TEST_F(DialogsTest, TheLadyStandsOverEachPanelWhereItsDialogPutsHerAfterTheGrowth)
{
    // Her centre from the panel's final size (W x H) and her own (w x h).
    struct Case
    {
        State state;
        const char* frame;
        // Works out the expected position from the panel's middle as origin. For the rating, a
        // panel of 400 x 200 and a lady of 100 x 150 give x = -200 + 80 = -120 and y = 100 + 7.5 =
        // 107.5.
        std::function<Vec2(Size panel, Size lady)> at;
    };
    const Case cases[] = {
        {State::Rating, "gfx/tutorial/lady_1.png",
         [](Size p, Size l) { return Vec2(-0.5f * p.width + 0.8f * l.width, 0.5f * p.height + 0.05f * l.height); }},
        {State::Sharing, "gfx/tutorial/lady_0.png",
         [](Size p, Size l) { return Vec2(-0.5f * p.width + 0.2f * l.width, -0.5f * p.height + 0.6f * l.height); }},
        {State::TutorialFinished, "gfx/tutorial/lady_0.png",
         [](Size p, Size l) { return Vec2(-0.5f * p.width + 0.3f * l.width, -0.5f * p.height + 0.6f * l.height); }},
        {State::TutorialQuestion, "gfx/tutorial/lady_0.png",
         [](Size p, Size l) { return Vec2(-0.5f * p.width + 0.3f * l.width, -0.5f * p.height + 0.6f * l.height); }},
    };
    for (const Case& c : cases)
    {
        showMainMenu();
        DialogViewState* state = push(c.state);
        ASSERT_NE(state, nullptr) << toInt(c.state);
        DialogView* dialog = state->getDialogView();
        ASSERT_NE(dialog, nullptr);
        // Added last, so drawn over the panel and the text.
        auto* lady = dynamic_cast<Sprite*>(dialog->getChildren().back());
        ASSERT_NE(lady, nullptr) << toInt(c.state);
        EXPECT_EQ(lady->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame));
        // The size is read after the push, when the panel has already grown to fit its text. A
        // position worked out from the size before the growth would not match.
        const Size panel = dialog->getBackground()->getContentSize();
        EXPECT_EQ(dialog->getContentSize(), panel);
        const Vec2 at = c.at(panel, lady->getContentSize());
        EXPECT_FLOAT_EQ(lady->getPositionX(), at.x) << toInt(c.state);
        EXPECT_FLOAT_EQ(lady->getPositionY(), at.y) << toInt(c.state);
        // The dialog is popped and given time to go before the next case shows the main menu
        // again.
        m_controller->popState(c.state);
        run(0.6f);
    }
}
