// The `game` line: the play screen of the first mission of the first campaign, at 480 x 800, three seconds in.
#include "GameRun.h"

#include "Game.h"
#include "GameController.h"

namespace bench
{

std::unique_ptr<GameFrame> makeGameFrame(std::string& why)
{
    auto run = std::make_unique<GameRun>();
    if (!run->launch(480, 800, why))
        return nullptr;
    if (!run->reachMainMenu(60.0f))
    {
        why = "the main menu did not come up";
        return nullptr;
    }
    Game* game = run->controller()->getGame();
    if (!game)
    {
        why = "the game has no model";
        return nullptr;
    }
    game->setCurrentCampaign(1);
    game->setCurrentMission(0); // missions count from 0
    run->controller()->doLoadingPlayStage();
    if (!run->runUntil(State::PlayStage, 20.0f))
    {
        why = "the first mission did not start";
        return nullptr;
    }
    // Past the fly-in, over the river.
    run->runFor(3.0f);
    run->setDescription("the first mission's play screen");
    return run;
}

} // namespace bench
