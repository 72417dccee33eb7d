/*
 * Links the slider's 0.0 to 1.0 value to the audio manager's sound volume; without an audio
 * manager it reads as 1.0 and a change is dropped.
 */
#include "SettingsItemSoundView.h"

#include "AudioManager.h"
#include "GameController.h"

SettingsItemSoundView* SettingsItemSoundView::create(GameController* controller, float width)
{
    return make(new SettingsItemSoundView(controller, width));
}

float SettingsItemSoundView::getValue() const
{
    const AudioManager* audio = m_controller->getAudioManager();
    return audio ? audio->getSoundVolume() : 1.0f;
}

void SettingsItemSoundView::setValue(float value)
{
    if (AudioManager* audio = m_controller->getAudioManager())
    {
        audio->setSoundVolume(value);
    }
}
