/*
 * Splits sound loading into two audio manager calls, one per sub-step; without an audio manager
 * neither is made.
 */
#include "LoadingStepSounds.h"

#include "AudioManager.h"
#include "GameController.h"

void LoadingStepSounds::load()
{
    AudioManager* audio = m_controller ? m_controller->getAudioManager() : nullptr;
    if (!audio)
    {
        return;
    }
    if (m_current == 0)
    {
        audio->loadSoundsStep1();
    }
    else if (m_current == 1)
    {
        audio->loadSoundsStep2();
    }
}
