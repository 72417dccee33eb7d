/*
 * Asks the audio manager, when there is one, for the music on sub-step 0.
 */
#include "LoadingStepMusic.h"

#include "AudioManager.h"
#include "GameController.h"

void LoadingStepMusic::load()
{
    AudioManager* audio = m_controller ? m_controller->getAudioManager() : nullptr;
    if (m_current == 0 && audio)
    {
        audio->loadMusic();
    }
}
