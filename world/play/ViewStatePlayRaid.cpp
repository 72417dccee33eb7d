/*
 * Turns the stage's screen into the raid's by supplying another map and a setup without a mission.
 * Its updateCockpit and onAnimationInEnd call ViewStatePlay directly, skipping the stage's
 * versions, so the counter shows bridges and no briefing opens.
 */
#include "ViewStatePlayRaid.h"

#include "CockpitView.h"
#include "GameController.h"
#include "GameView.h"

#include "Game.h"
#include "Player.h"

ViewStatePlayRaid* ViewStatePlayRaid::create()
{
    auto* state = new ViewStatePlayRaid();
    if (!state->init())
    {
        delete state;
        return nullptr;
    }
    state->autorelease();
    return state;
}

MapContainer* ViewStatePlayRaid::playMap() const
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game ? game->getMapRaid() : nullptr;
}

void ViewStatePlayRaid::setupPlay()
{
    showControlInstruction();
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    // The bridges are this screen's counter, so each raid begins at 0.
    if (Player* player = game ? game->getPlayer() : nullptr)
        player->bridges = 0;
    if (m_cockpit)
        m_cockpit->setEnabled(true);
    if (m_gameView)
        m_gameView->movePlayerIn();
}

void ViewStatePlayRaid::updateCockpit()
{
    ViewStatePlay::updateCockpit();
}

void ViewStatePlayRaid::onAnimationInEnd()
{
    ViewStatePlay::onAnimationInEnd();
}
