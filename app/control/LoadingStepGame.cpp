/*
 * Maps the sub-step index to one load call on the controller, so the work is split between calls.
 * Index 0 and any index above 7 reach the default and load nothing.
 */
#include "LoadingStepGame.h"

#include "GameController.h"

void LoadingStepGame::load()
{
    if (!m_controller)
    {
        return;
    }
    switch (m_current)
    {
    case 1:
        m_controller->loadStorage();
        break;
    case 2:
        m_controller->loadGame();
        break;
    case 3:
        m_controller->loadAudioManager();
        break;
    case 4:
        m_controller->loadSkinManager();
        break;
    case 5:
        m_controller->loadLanguageManager();
        break;
    case 6:
        m_controller->loadOthers();
        break;
    case 7:
        m_controller->loadGameData();
        break;
    default:
        break;
    }
}
