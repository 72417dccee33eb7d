/*
 * Links the slider's 0.0 to 1.0 value to the audio manager's music volume; without an audio
 * manager it reads as 1.0 and a change is dropped.
 */
#include "SettingsItemMusicView.h"

#include "AudioManager.h"
#include "GameController.h"

SettingsItemMusicView* SettingsItemMusicView::create(GameController* controller, float width)
{
    return make(new SettingsItemMusicView(controller, width));
}

float SettingsItemMusicView::getValue() const
{
    const AudioManager* audio = m_controller->getAudioManager();
    return audio ? audio->getMusicVolume() : 1.0f;
}

void SettingsItemMusicView::setValue(float value)
{
    if (AudioManager* audio = m_controller->getAudioManager())
    {
        audio->setMusicVolume(value);
    }
}
