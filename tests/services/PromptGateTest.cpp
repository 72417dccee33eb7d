/*
 * Checks the rating and sharing prompts, two PromptGates that count launches and games and become
 * ready when the current step's numbers are reached. Their state lives in StorageConfig under keys
 * that start with "r" for rating and "s" for sharing. Calling launch() again builds new managers
 * over the same store, which is how a test plays an app restart. From there a test plays games,
 * asks for readiness and postpones or stops, then compares the gate with the stored values. The
 * last test follows the two prompts out to the platform's page opener and clipboard.
 */
#include "ActivityClass.h"
#include "RatingManager.h"
#include "ServicesFixture.h"
#include "SharingManager.h"
#include "StorageConfig.h"
#include "platform/DesktopActivity.h"
#include "platform/JavaBridge.h"

#include <limits>

namespace
{

class PromptGateTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        config = StorageConfig::getInstance();
        // The bridge is shared by the whole process; the last test expects exactly one error in
        // it, so none may be left over.
        platform::JavaBridge::getInstance().reset();
    }
    void TearDown() override
    {
        platform::JavaBridge::getInstance().reset();
        ServicesTest::TearDown();
    }

    /// The gates as the application core sets them up at launch.
    void launch()
    {
        rating = std::make_unique<RatingManager>();
        rating->init();
        // The first two numbers are the launches and games the step asks for; the third stays 0
        // throughout these tests.
        rating->addStep(new RatingStep(1, 5, 0));
        rating->addStep(new RatingStep(3, 10, 0));
        rating->addStep(new RatingStep(5, 20, 0));
        rating->addStep(nullptr);
        rating->updateLaunches();
        sharing = std::make_unique<SharingManager>();
        sharing->init();
        sharing->addStep(new SharingStep(1, 10, 0));
        sharing->addStep(new SharingStep(4, 20, 0));
        sharing->addStep(new SharingStep(7, 30, 0));
        sharing->updateLaunches();
    }

    // One game counts for both gates, so they move together and differ only in their steps. Needs
    // launch() first, as both pointers are null until then.
    void games(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            rating->updateGames();
            sharing->updateGames();
        }
    }

    StorageConfig* config = nullptr;
    std::unique_ptr<RatingManager> rating;
    std::unique_ptr<SharingManager> sharing;
};

} // namespace

TEST_F(PromptGateTest, FirstLaunchRatingAfterFiveGamesSharingAfterTen)
{
    launch();
    EXPECT_EQ(rating->getStepCount(), 3u) << "a null step is ignored";
    // The default of -1 tells a missing key from a stored count.
    EXPECT_EQ(config->getIntegerForKey("rLC", -1), 1);
    games(4);
    EXPECT_FALSE(rating->isRatingReady());
    games(1);
    EXPECT_TRUE(rating->isRatingReady());
    EXPECT_FALSE(sharing->isSharingReady());
    games(5);
    EXPECT_TRUE(sharing->isSharingReady());
    EXPECT_EQ(config->getIntegerForKey("sGC", -1), 10);
}

TEST_F(PromptGateTest, PostponingWalksTheStepsAndStopsAfterTheLast)
{
    launch();
    games(5);
    // Moves from step 0 to step 1 and restarts both counters, so the next step's 3 launches and 10
    // games are counted from here, not from the first launch.
    rating->postpone();
    EXPECT_EQ(rating->getCurrentStep(), 1);
    EXPECT_EQ(rating->getGamesCounter(), 0);
    EXPECT_EQ(rating->getLaunchesCounter(), 0);
    EXPECT_EQ(config->getIntegerForKey("rCS", -1), 1);
    EXPECT_FALSE(rating->isRatingReady());

    // Three more launches (a fresh gate each time, as the app restarts) and ten more games.
    for (int i = 0; i < 3; ++i)
        launch();
    games(9);
    EXPECT_FALSE(rating->isRatingReady());
    games(1);
    EXPECT_TRUE(rating->isRatingReady());

    // Goes from step 1 to step 2, the last of the three; the postpone after it finds no further
    // step and stops the gate.
    rating->postpone();
    EXPECT_EQ(rating->getCurrentStep(), 2);
    rating->postpone();
    EXPECT_TRUE(rating->isStopped());
    EXPECT_TRUE(config->getBoolForKey("rS", false));
    EXPECT_EQ(rating->getPostponeCounter(), 2) << "read at launch, never written back: counted since the restart";
}

TEST_F(PromptGateTest, AStoredStepAtOrPastTheLastStopsOnPostpone)
{
    struct Case
    {
        int storedStep;
        bool readyAfterGames;
        bool stopsOnPostpone;
    };
    // The valid steps are 0 to 2. Each case has 11 launches and 20 games: step 2 asks for 5 and
    // 20, so it is ready, and postponing stops it. Steps 3 and 9 do not exist, so they are never
    // ready but still stop. Step 1 asks for 3 and 10 and moves on to 2.
    const Case cases[] = {{2, true, true}, {3, false, true}, {9, false, true}, {1, true, false}};
    for (const Case& c : cases)
    {
        // All four keys are written before launch(), which reads them, and again for each case,
        // since the case before leaves its own step, counts and stop flag in the store.
        config->setIntegerForKey("rCS", c.storedStep);
        config->setIntegerForKey("rGC", 0);
        config->setIntegerForKey("rLC", 10);
        config->setBoolForKey("rS", false);
        launch();
        games(20);
        EXPECT_EQ(rating->isRatingReady(), c.readyAfterGames) << "step " << c.storedStep;
        rating->postpone();
        EXPECT_EQ(rating->isStopped(), c.stopsOnPostpone) << "step " << c.storedStep;
        EXPECT_EQ(config->getBoolForKey("rS", false), c.stopsOnPostpone);
    }
}

TEST_F(PromptGateTest, CountersAtTheTopOfTheirRangeStayThere)
{
    // One more increment would overflow a signed int, which is undefined behaviour; a count that
    // wrapped to a negative number would also fall below every step.
    constexpr int kTop = std::numeric_limits<int>::max();
    for (const char* prefix : {"r", "s"})
    {
        config->setIntegerForKey(std::string(prefix) + "LC", kTop);
        config->setIntegerForKey(std::string(prefix) + "GC", kTop);
    }
    launch();
    games(2);
    for (PromptGate* gate : std::initializer_list<PromptGate*>{rating.get(), sharing.get()})
    {
        EXPECT_EQ(gate->getLaunchesCounter(), kTop);
        EXPECT_EQ(gate->getGamesCounter(), kTop);
    }
    EXPECT_EQ(config->getIntegerForKey("rLC", 0), kTop);
    EXPECT_EQ(config->getIntegerForKey("sGC", 0), kTop);
    EXPECT_TRUE(rating->isRatingReady()) << "a full counter still counts as reached";
}

TEST_F(PromptGateTest, StoppedGatesCountNothingAndReadNothing)
{
    launch();
    sharing->stop();
    EXPECT_TRUE(config->getBoolForKey("sS", false));
    // Saving clears the changed flag, so any write by the calls below would set it again.
    config->save();
    ASSERT_FALSE(config->isChanged());
    sharing->updateGames();
    sharing->updateLaunches();
    sharing->updateTime();
    sharing->postpone();
    sharing->stop();
    EXPECT_FALSE(config->isChanged()) << "a stopped gate writes nothing";
    EXPECT_FALSE(sharing->isSharingReady());

    // Written past the gate, so a new manager that did read its counters would show 99 instead of
    // -1.
    config->setIntegerForKey("sGC", 99);
    SharingManager again;
    again.init();
    EXPECT_TRUE(again.isStopped());
    EXPECT_EQ(again.getGamesCounter(), -1) << "the counters of a stopped gate are not read at launch";

    rating->rate();
    EXPECT_TRUE(rating->isStopped());
}

TEST_F(PromptGateTest, RatingOpensThePageAndSharingCopiesTheText)
{
    launch();
    rating->showRateMe();
    sharing->showShare("Fly with me");
    EXPECT_EQ(platform::JavaBridge::getInstance().getErrors().size(), 1u) << "no activity: share leaves an error";

    // The callbacks below capture the two strings by reference, so the strings are declared before
    // the activity and outlive it.
    platform::DesktopActivity::Config c;
    c.mode = platform::CallbackQueue::Mode::Manual;
    std::string opened;
    std::string copied;
    c.openUrl = [&](const std::string& url) {
        opened = url;
        return true;
    };
    c.setClipboard = [&](const std::string& text) {
        copied = text;
        return true;
    };
    c.notice = [](const std::string&) {};
    // The managers are handed no reference to the activity; constructing it is enough for the
    // repeated calls below to reach it.
    platform::DesktopActivity activity(c);
    rating->showRateMe();
    sharing->showShare("Fly with me");
    EXPECT_EQ(opened, c.rateUrl);
    EXPECT_EQ(copied, "Fly with me");
}
