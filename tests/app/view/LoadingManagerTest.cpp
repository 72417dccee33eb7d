// The staged loading: the order of the sub-steps, the progress after each tick, waiting, and the real loader
// screen's shown progress on the launch path.
#include "AppFixture.h"

#include "AchievementsManager.h"
#include "GameLooper.h"
#include "LoadingManager.h"
#include "ScreenFactory.h"
#include "ViewBackgroundMain.h"
#include "ViewStateLoader.h"

#include "engine/GLProgramCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <string>

namespace
{

using Log = std::vector<std::string>;

// A step of `count` sub-steps that logs "<name><sub-step>" for each one it performs.
class RecordingStep : public LoadingStep
{
public:
    RecordingStep(std::string name, int count, Log& log) : LoadingStep(nullptr), m_name(std::move(name)), m_log(log)
    {
        m_size = count;
    }
    void init() override { m_count = m_size; }
    void load() override { m_log.push_back(m_name + std::to_string(m_current)); }
    void setWaiting(bool waiting) { m_waiting = waiting; }

private:
    std::string m_name;
    Log& m_log;
    int m_size = 0;
};

RecordingStep* makeStep(const std::string& name, int count, Log& log)
{
    auto* step = new RecordingStep(name, count, log);
    step->init();
    return step;
}

// The loader's loop: per tick, nothing while waiting, else next() when isNext(); stop when isNext() is false.
std::vector<int> runTicks(LoadingManager& loading, int& ticks)
{
    std::vector<int> shown;
    ticks = 0;
    while (true)
    {
        ++ticks;
        if (loading.isWaiting())
            continue;
        if (loading.isNext())
            loading.next();
        shown.push_back(loading.getProgress());
        if (!loading.isNext())
            break;
    }
    return shown;
}

} // namespace

TEST(LoadingManager, TheSixStepsRunTheirSubStepsInOrderWithTheExactProgress)
{
    Log log;
    LoadingManager loading;
    const std::pair<const char*, int> steps[] = {{"ads", 3},  {"sheet", 1}, {"game", 8},
                                                 {"play", 1}, {"music", 1}, {"sounds", 2}};
    int total = 0;
    for (const auto& [name, count] : steps)
        total = loading.addStep(makeStep(name, count, log));
    EXPECT_EQ(total, 16);
    int ticks = 0;
    const std::vector<int> progress = runTicks(loading, ticks);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(progress,
              (std::vector<int>{6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100, 106, 112, 118, 125}));
    // Each step's closing call does no work; the loading ends in the tick that starts the last step.
    EXPECT_EQ(log, (Log{"ads0", "ads1", "ads2", "sheet0", "game0", "game1", "game2", "game3", "game4", "game5", "game6",
                        "game7", "play0", "music0", "sounds0"}));
    EXPECT_EQ(loading.getShownProgress(), 100);
}

TEST(LoadingManager, EmptyAndSingleStepManagers)
{
    LoadingManager empty;
    EXPECT_FALSE(empty.isNext());
    empty.next();
    EXPECT_EQ(empty.getProgress(), 0);
    EXPECT_EQ(empty.getCurrentStep(), nullptr);

    Log log;
    LoadingManager one;
    one.addStep(makeStep("only", 1, log));
    EXPECT_TRUE(one.isNext());
    one.next();
    EXPECT_EQ(log, Log{"only0"});
    EXPECT_FALSE(one.isNext());
    EXPECT_EQ(one.getProgress(), 100);
    one.addStep(nullptr); // ignored
    EXPECT_EQ(one.getStepCount(), 1u);
}

TEST(LoadingManager, AWaitingStepHoldsTheLoaderOnTheSameSubStep)
{
    Log log;
    LoadingManager loading;
    auto* first = makeStep("a", 2, log);
    loading.addStep(first);
    loading.addStep(makeStep("b", 1, log));
    loading.next();
    first->setWaiting(true);
    EXPECT_TRUE(loading.isWaiting());
    const int before = loading.getProgress();
    for (int tick = 0; tick < 5; ++tick) // the loader polls and does nothing meanwhile
    {
        if (!loading.isWaiting())
            loading.next();
    }
    EXPECT_EQ(loading.getProgress(), before);
    EXPECT_EQ(log, Log{"a0"});
    first->setWaiting(false);
    loading.next();
    EXPECT_EQ(log, (Log{"a0", "a1"}));
}

TEST_F(ControllerTest, TheLoaderShowsWholePercentNeverAbove100AndHandsOverItsPreparedMainMenu)
{
    data.write("UserConfig.dat", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                 "<key>prefIntroOnLaunch</key><false/><key>prefPrAct</key><false/></dict></plist>\n");
    std::vector<int> states;
    struct Watch : StateListener
    {
        Watch(GameController& c, std::vector<int>& s) : controller(c), states(s) {}
        void onStateChanged() override { states.push_back(toInt(controller.getCurrentState())); }
        GameController& controller;
        std::vector<int>& states;
    } watch(*controller, states);
    controller->addListener(&watch);
    // The real launch screens, as the program installs them; the notice was accepted at an earlier launch.
    manager->setViewFactory(&ScreenFactory::createView);
    controller->doInitialLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getCurrentState() == State::Loader; }));

    auto* loader = dynamic_cast<ViewStateLoader*>(manager->getCurrentState());
    ASSERT_NE(loader, nullptr);
    engine::RefPtr<ViewStateLoader> keep(loader);
    const LoadingManager* loading = loader->getLoadingManager();
    ASSERT_NE(loading, nullptr);
    std::vector<int> shown;
    ASSERT_TRUE(runUntil(
        [&]
        {
            if (shown.empty() || shown.back() != loading->getShownProgress())
                shown.push_back(loading->getShownProgress());
            return loader->getNextView() != nullptr;
        }));
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i], shown[i - 1]);
    // The bar shows the whole fill image.
    ASSERT_NE(loader->getProgressBarInner(), nullptr);
    EXPECT_FLOAT_EQ(loader->getProgressBarInner()->getTextureRect().getMaxX(), loader->getProgressRect().getMaxX());

    // The loading did its work: programs, sheet, managers and the frame loop.
    EXPECT_NE(engine::GLProgramCache::getInstance()->getGLProgram("shaderBrightness"), nullptr);
    EXPECT_NE(engine::GLProgramCache::getInstance()->getGLProgram("shaderDarkness"), nullptr);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("gfx/sheets/main_sheet.plist"));
    EXPECT_NE(controller->getAudioManager(), nullptr);
    EXPECT_NE(controller->getLanguageManager(), nullptr);
    EXPECT_NE(controller->getRewardsManager(), nullptr);
    ASSERT_NE(controller->getLooper(), nullptr);
    EXPECT_TRUE(controller->getLooper()->isLooping());
    EXPECT_EQ(controller->getAchievementsManager()->getAchievements().size(), 9u);

    ViewState* prepared = loader->getNextView();
    ASSERT_TRUE(runUntil([&] { return controller->getCurrentState() == State::MainMenu; }, 60));
    EXPECT_EQ(manager->getCurrentState(), prepared);
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3}));
    // The demo-map background came in behind the menus.
    ASSERT_TRUE(runUntil([&] { return !background->getViews().empty(); }, 60));
    ViewLayer* demo = background->getCurrentView();
    EXPECT_NE(dynamic_cast<ViewBackgroundMain*>(demo), nullptr);
    // The highscore screen and back keep the same background running; play switches it off at once.
    controller->doMenuHighscore();
    frames(30);
    controller->doMainMenu();
    frames(30);
    EXPECT_EQ(background->getCurrentView(), demo);
    EXPECT_GT(static_cast<ViewBackgroundMain*>(demo)->getElapsed(), 0.9f); // refreshed by the frame loop
    background->enterPlay();
    EXPECT_EQ(background->getChildrenCount(), 0u);
    background->enterPlay(); // nothing left: nothing happens
    EXPECT_EQ(background->getCurrentView(), nullptr);
    controller->removeListener(&watch);
}
