/*
 * Plays a campaign mission on the shared play screen. Loading the stage's map fills both view
 * pointers, setupPlay copies the mission's goal into the player's counter, and updateCockpit shows
 * that same counter from then on.
 */
#include "ViewStatePlayStage.h"

#include "CockpitView.h"
#include "GameController.h"
#include "GameView.h"
#include "InputsManager.h"

#include "Game.h"
#include "Mission.h"
#include "Player.h"

namespace
{

template <class T> T* made(T* state)
{
    if (!state->init())
    {
        delete state;
        return nullptr;
    }
    state->autorelease();
    return state;
}

} // namespace

ViewStatePlayStage* ViewStatePlayStage::create()
{
    return made(new ViewStatePlayStage());
}

MapContainer* ViewStatePlayStage::playMap() const
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game ? game->getMapStage() : nullptr;
}

engine::Node* ViewStatePlayStage::initGame()
{
    m_gameView = GameView::create(m_controller);
    if (!m_gameView)
        return nullptr;
    m_gameView->load(playMap());
    // Both pointers name one view; if creation failed, both stay null and the shared code skips
    // the view.
    m_playView = m_gameView;
    return m_gameView;
}

void ViewStatePlayStage::setupPlay()
{
    showControlInstruction();
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    const Mission* mission = game ? game->getCurrentMission() : nullptr;
    m_goal = mission ? mission->getGoal() : MissionTarget::NONE;
    Player* player = game ? game->getPlayer() : nullptr;
    if (player && mission)
    {
        // The counter starts at the goal's full count, so a goal of 10 writes 10. A goal that has
        // no counter gives null and changes nothing.
        if (int* counter = player->getGoalCounter(m_goal))
            *counter = mission->getGoalCount();
    }
    if (m_cockpit)
        m_cockpit->setEnabled(true);
    if (m_inputs)
        m_inputs->setEnabled(true);
    if (m_gameView)
        m_gameView->movePlayerIn();
}

void ViewStatePlayStage::updateCockpit()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    Player* player = game ? game->getPlayer() : nullptr;
    if (!player)
        return;
    const int* counter = player->getGoalCounter(m_goal);
    // Without a counter for the goal, the bridges are shown instead.
    sendFigures(counter ? *counter : player->bridges, false);
}

void ViewStatePlayStage::onAnimationInEnd()
{
    ViewStatePlay::onAnimationInEnd();
    // Opened only after the base call has reset the controller's animation state.
    m_controller->doDialogMissionInfo();
}
