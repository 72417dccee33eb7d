// The controller's state stack, its listeners, and the launch-time flags and policies.
#include "AppFixture.h"
#include "GameApp.h"

#include <ctime>
#include <string>

namespace
{

// Records what each state listener is told, with the current state at that moment.
struct Recorder : StateListener
{
    // Keeps references to the controller and the log, so both must outlive the recorder.
    Recorder(GameController& c, std::vector<std::string>& l, std::string n) : controller(c), log(l), name(std::move(n))
    {
    }
    void onStateChanged() override { note("change"); }
    void onStatePushed() override { note("push"); }
    void onStatePopped() override { note("pop"); }
    void note(const char* what)
    {
        // The state is read when the call arrives, so the entry also shows that the stack was
        // already updated: closing 31 over 3 is logged as "pop 3", not "pop 31".
        log.push_back(name + " " + what + " " + std::to_string(toInt(controller.getCurrentState())));
    }
    GameController& controller;
    std::vector<std::string>& log;
    std::string name;
};

// Gives each test its own controller, built on top of the engine set-up of the base fixture.
class StateStackTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        owned = std::make_unique<GameController>();
    }
    void TearDown() override
    {
        // Destroyed here because the member itself would live until the fixture's destructor,
        // which runs after EngineTest::TearDown.
        owned.reset();
        EngineTest::TearDown();
    }
    // The stack as numbers, bottom first, so that a test can compare it with a plain list.
    std::vector<int> stack() const
    {
        std::vector<int> states;
        for (State s : controller().getStateStack())
            states.push_back(toInt(s));
        return states;
    }
    // Valid only between SetUp and TearDown; outside them the pointer is null.
    GameController& controller() const { return *owned; }
    std::unique_ptr<GameController> owned;
};

} // namespace

TEST_F(StateStackTest, ChangePushAndPopKeepOneScreenStateAtTheBottom)
{
    EXPECT_EQ(controller().getCurrentState(), State::None);
    EXPECT_EQ(controller().getPreviousState(), State::None);

    controller().changeState(State::PlayStage);
    controller().pushState(State::Menu);
    controller().pushState(State::ConfirmStopGame);
    // PlayStage (4) lies at the bottom, with Menu (37) and then ConfirmStopGame (29) above it.
    EXPECT_EQ(stack(), (std::vector<int>{4, 37, 29}));
    // The previous state is the screen under the dialogs, not the top dialog.
    controller().changeState(State::LoadingPlayStage);
    EXPECT_EQ(controller().getPreviousState(), State::PlayStage);
    // A change replaces the whole stack: both dialogs went together with the screen under them.
    EXPECT_EQ(stack(), (std::vector<int>{15}));

    controller().changeState(State::PlayRaid);
    controller().pushState(State::Pause);
    controller().popState(State::MissionFailed); // the argument is not compared with the top
    EXPECT_EQ(stack(), (std::vector<int>{5}));
    // PlayRaid matches the top here, so the refusal comes from its being the last entry and not
    // from the argument.
    controller().popState(State::PlayRaid); // the screen state is never popped
    controller().popState(State::PlayRaid);
    EXPECT_EQ(stack(), (std::vector<int>{5}));
    EXPECT_EQ(controller().getCurrentState(), State::PlayRaid);
}

TEST_F(StateStackTest, ListenersHearEveryChangeInOrderOfAddingAndDuplicatesTwice)
{
    // Both recorders write to one log, which makes the order between them visible.
    std::vector<std::string> log;
    Recorder a(controller(), log, "a"), b(controller(), log, "b");
    controller().addListener(&a);
    controller().addListener(&b);
    // The second entry for a stands behind b, so each event is heard as a, b, a.
    controller().addListener(&a);
    controller().changeState(State::MainMenu);
    controller().pushState(State::ConfirmExitGame);
    controller().popState(State::ConfirmExitGame);
    controller().popState(State::MainMenu); // refused: nobody is told
    EXPECT_EQ(log, (std::vector<std::string>{"a change 3", "b change 3", "a change 3", "a push 31", "b push 31",
                                             "a push 31", "a pop 3", "b pop 3", "a pop 3"}));
    log.clear();
    controller().removeListener(&a); // every entry
    controller().changeState(State::Highscore);
    EXPECT_EQ(log, (std::vector<std::string>{"b change 9"}));
    // b is still registered and is a local of this test, while the controller lives on until
    // TearDown; without this it would keep a pointer to a dead recorder.
    controller().removeAllListeners();
}

TEST(GameControllerFlags, FourteenthOfFebruaryByLocalDate)
{
    struct Case
    {
        int month; // 0-based as in struct tm
        int day;
        // Day 14 of months 0 and 2 would come out true if the 0-based month were read one off.
        bool valentines;
    } cases[] = {{1, 14, true}, {1, 13, false}, {1, 15, false}, {0, 14, false}, {2, 14, false}, {11, 14, false}};
    for (const Case& c : cases)
    {
        std::tm date{};
        date.tm_year = 2025 - 1900;
        date.tm_mon = c.month;
        date.tm_mday = c.day;
        // Noon keeps the date the same even if a daylight saving shift moves the time by an hour.
        date.tm_hour = 12;
        EXPECT_EQ(GameController::isValentinesDay(date), c.valentines) << c.month << "/" << c.day;
        // Through the calendar moment as init reads it (local time).
        std::tm local = date;
        // A negative value lets mktime work out whether daylight saving time applies; the 0 copied
        // from date would assert that it does not.
        local.tm_isdst = -1;
        const std::time_t moment = std::mktime(&local);
        // Each case starts from a reset director and a new controller, so none builds on the one
        // before.
        engine::Director::getInstance()->reset();
        GameController controller;
        EXPECT_TRUE(controller.initAt(moment));
        EXPECT_EQ(controller.isValentines(), c.valentines) << c.month << "/" << c.day;
    }
    engine::Director::destroyInstance();
}

TEST(GameControllerFlags, DesignSizeIsPortraitWhenNotWiderThanHigh)
{
    // The controller lives in an inner block so that it is gone before the director is destroyed.
    engine::Director::getInstance()->reset();
    {
        GameController controller;
        // The returned value is the portrait answer, not a sign of success: 800 x 480 below gives
        // false.
        EXPECT_TRUE(controller.setDesignResolutionSize(engine::Size(480, 800)));
        EXPECT_TRUE(controller.isPortrait());
        EXPECT_FALSE(controller.setDesignResolutionSize(engine::Size(800, 480)));
        EXPECT_TRUE(controller.setDesignResolutionSize(engine::Size(600, 600)));
        EXPECT_EQ(controller.getDesignResolutionSize(), engine::Size(600, 600));
    }
    engine::Director::destroyInstance();
}

TEST(GameAppPolicy, FixedHeightUnlessTheScreenIsRelativelyTallerThanTheDesign)
{
    using engine::ResolutionPolicy;
    // Height divided by width decides: the design has 800 / 480 = 1.667, 480 x 801 gives 1.669 and
    // so fixes the width, while 600 x 800 gives 1.333 and fixes the height. Equal ratios fix the
    // height.
    struct Case
    {
        float width, height;
        ResolutionPolicy policy;
    } cases[] = {
        {480, 800, ResolutionPolicy::FIXED_HEIGHT},                                              // exactly the design
        {960, 1600, ResolutionPolicy::FIXED_HEIGHT},                                             // the same ratio
        {600, 800, ResolutionPolicy::FIXED_HEIGHT},                                              // relatively wider
        {1920, 1080, ResolutionPolicy::FIXED_HEIGHT}, {480, 801, ResolutionPolicy::FIXED_WIDTH}, // relatively taller
        {1080, 2400, ResolutionPolicy::FIXED_WIDTH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameApp::chooseResolutionPolicy(engine::Size(c.width, c.height)), c.policy)
            << c.width << "x" << c.height;
}
