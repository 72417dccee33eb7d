// The player's sound and music switches and volumes in front of an audio back-end.
#pragma once

#include "AudioInterface.h"
#include "AudioListener.h"
#include "ListenerList.h"

#include <memory>
#include <string>

/// Owns the back-end, keeps the two switches and two volumes (persisted in the settings store without
/// writing its file), refuses to start or touch sounds or music while their switch is off, and relays the
/// back-end's music notifications to its listeners. Main thread only.
class AudioController : public AudioInterfaceListener
{
public:
    /// Takes ownership of `audio`, already initialised by the caller; null makes every operation do nothing.
    explicit AudioController(AudioInterface* audio);
    ~AudioController() override;

    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    void onMusicStarted(int id) override;
    void onMusicFinished(int id) override;

    /// Reads the switches and volumes from the settings store, becomes the back-end's listener and applies
    /// (and writes back, clamped) both volumes.
    void init();
    /// Removes the listeners, detaches from the back-end, terms and deletes it.
    void term();
    /// The back-end's refresh; once per frame.
    void refresh(float dt);

    /// Store the switch ("prefSound" / "prefMusic") when it changes; starts or stops nothing.
    void setSoundEnabled(bool enabled);
    void setMusicEnabled(bool enabled);
    bool isSoundEnabled() const { return m_soundEnabled; }
    bool isMusicEnabled() const { return m_musicEnabled; }

    /// Clamp to 0..1, apply to every track or effect and store ("prefMusicVolume" / "prefSoundVolume").
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }
    float getSoundVolume() const { return m_soundVolume; }

    void preloadMusic(const std::string& name);
    void preloadSound(const std::string& name);
    /// -1 while music is off; otherwise the back-end's id, with the kept music volume applied.
    int playMusic(const std::string& name, bool loop);
    void pauseMusic(int id);
    void resumeMusic(int id);
    void stopMusic(int id);
    void stopMusics();
    /// -1 while sound is off; otherwise the back-end's id.
    int playSound(const std::string& name, bool loop);
    void pauseSound(int id);
    void resumeSound(int id);
    void stopSound(int id);
    void pauseSounds();
    void resumeSounds();
    void stopSounds();
    void setSoundSpeed(int id, float value);
    void setSoundPitch(int id, float value);
    void setSoundLoop(int id, int loopCount);
    /// Passed on whatever the switches.
    void pauseAll();
    void resumeAll();
    void stopAll();

    void addListener(AudioListener* listener);
    void removeListener(AudioListener* listener);
    void removeAllListeners();

    /// The back-end (tests); null after term.
    AudioInterface* getInterface() const { return m_audio.get(); }

private:
    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
    float m_musicVolume = 1.0f;
    float m_soundVolume = 1.0f;
    std::unique_ptr<AudioInterface> m_audio;
    ListenerList<AudioListener> m_listeners;
};
