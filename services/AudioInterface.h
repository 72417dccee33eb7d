// The replaceable layer between the game's audio and a sound library.
#pragma once

#include "AudioInterfaceListener.h"

#include <string>

/// Plays music tracks and sound effects addressed by integer ids (-1: no sound; passed to a volume setter:
/// all sounds of the kind) and reports the start and end of music tracks to one listener. Main thread only.
class AudioInterface
{
public:
    virtual ~AudioInterface() = default;

    /// Sets the listener (not owned); null detaches.
    void setListener(AudioInterfaceListener* listener) { m_listener = listener; }
    AudioInterfaceListener* getListener() const { return m_listener; }

    virtual void init() = 0;
    virtual void term() = 0;
    /// Once per frame.
    virtual void refresh(float dt) = 0;
    virtual void preloadMusic(const std::string& name) = 0;
    virtual void preloadSound(const std::string& name) = 0;
    /// The new track's id, or -1.
    virtual int playMusic(const std::string& name, bool loop) = 0;
    virtual void pauseMusic(int id) = 0;
    virtual void resumeMusic(int id) = 0;
    virtual void stopMusic(int id) = 0;
    virtual void stopMusics() = 0;
    /// The new effect's id, or -1.
    virtual int playSound(const std::string& name, bool loop) = 0;
    virtual void pauseSound(int id) = 0;
    virtual void resumeSound(int id) = 0;
    virtual void stopSound(int id) = 0;
    virtual void pauseSounds() = 0;
    virtual void resumeSounds() = 0;
    virtual void stopSounds() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
    virtual void setSoundVolume(int id, float volume) = 0;
    virtual void setMusicVolume(int id, float volume) = 0;
    virtual void setSoundSpeed(int id, float value) = 0;
    virtual void setSoundPitch(int id, float value) = 0;
    virtual void setSoundLoop(int id, int loopCount) = 0;

protected:
    AudioInterfaceListener* m_listener = nullptr;
};
