// The test pilot through the guided tutorial (its explanations tapped away, its flights flown) to its end, and
// through the endless raid for a bounded time.
#include "PilotFlight.h"

#include "Game.h"
#include "GameApp.h"
#include "GameController.h"
#include "Player.h"

namespace
{

class LevelPilot : public PilotFlight
{
};

} // namespace

TEST_F(LevelPilot, FinishesTheTutorial)
{
    launch();
    ASSERT_FALSE(HasFatalFailure());
    controller()->doLoadingPlayTutorial();
    ASSERT_TRUE(runUntil(State::PlayTutorial, 15.0f));
    const FlightLog log = fly(State::PlayTutorial, MissionTarget::TUTORIAL, 300.0f);
    print("tutorial", log);
    EXPECT_EQ(log.end, State::TutorialFinished) << "ended in state " << toInt(log.end);
    EXPECT_GT(log.points, 0.0f);
    EXPECT_GE(game()->getPlayer()->lives, 1);
}

TEST_F(LevelPilot, FliesTheRaidForTwoMinutes)
{
    launch();
    ASSERT_FALSE(HasFatalFailure());
    controller()->doLoadingPlayRide();
    ASSERT_TRUE(runUntil(State::PlayRaid, 15.0f));
    const FlightLog log = fly(State::PlayRaid, MissionTarget::NONE, 120.0f);
    print("raid (120 s)", log);
    // Still flying after two minutes, with points and lives to show for it.
    EXPECT_EQ(log.end, State::PlayRaid) << "ended in state " << toInt(log.end);
    EXPECT_TRUE(game()->isGameRunning());
    EXPECT_GT(log.points, 0.0f);
    EXPECT_GE(game()->getPlayer()->lives, 1);
    EXPECT_GE(log.hits, 1);
}
