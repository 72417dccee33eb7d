// The sound-bank back-end: one bank of named effects, streamed music, a music and a sound mixer.
#pragma once

#include "AudioInterface.h"

#include "platform/SoundKit.h"

#include <list>
#include <memory>
#include <string>

/// The back-end the game hears everything through, over the sound kit. Effects are instances of the one
/// loaded bank; music tracks are streams. One-shot effects are forgotten on the first refresh after they
/// end; a track played once is reported finished then.
class AudioInterfaceCricket : public AudioInterface
{
public:
    AudioInterfaceCricket() = default;
    /// Terms when still up.
    ~AudioInterfaceCricket() override;

    AudioInterfaceCricket(const AudioInterfaceCricket&) = delete;
    AudioInterfaceCricket& operator=(const AudioInterfaceCricket&) = delete;

    /// Starts the kit (SDL's audio device in the window, the null output headless; asset names resolve
    /// through the engine's file search paths) and makes the mixers "musicMixer" and "soundMixer".
    void init() override;
    void term() override;
    void refresh(float dt) override;
    void preloadMusic(const std::string& name) override;
    /// Loads the bank at `name` when none is loaded yet; later calls keep the first bank.
    void preloadSound(const std::string& name) override;
    int playMusic(const std::string& name, bool loop) override;
    void pauseMusic(int id) override;
    void resumeMusic(int id) override;
    void stopMusic(int id) override;
    void stopMusics() override;
    int playSound(const std::string& name, bool loop) override;
    void pauseSound(int id) override;
    void resumeSound(int id) override;
    void stopSound(int id) override;
    void pauseSounds() override;
    void resumeSounds() override;
    void stopSounds() override;
    /// The kit's global suspend: all output stops; the lists stay.
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
    /// The sound mixer's volume: every effect, present and future, whatever the id.
    void setSoundVolume(int id, float volume) override;
    /// The music mixer's volume, whatever the id.
    void setMusicVolume(int id, float volume) override;
    /// Pitch shift in half-steps of that effect, as setSoundPitch.
    void setSoundSpeed(int id, float value) override;
    void setSoundPitch(int id, float value) override;
    void setSoundLoop(int id, int loopCount) override;

    /// Like playSound, but keeps the name and does not start the effect.
    int loadSound(const std::string& name);

    /// The kit (tests: failure injection before `init`, the call record, the null output's clock).
    platform::SoundKit& getKit() { return m_kit; }
    /// Effects and tracks held now.
    size_t getSoundCount() const { return m_sounds.size(); }
    size_t getMusicCount() const { return m_musics.size(); }
    bool isBankLoaded() const { return m_bank != nullptr; }

private:
    struct SoundEntry
    {
        int id = 0;
        std::unique_ptr<platform::SoundKitSound> sound;
        std::string name;
    };

    struct MusicEntry
    {
        int id = 0;
        std::string fileName;
        std::unique_ptr<platform::SoundKitSound> stream;
        int loopCount = -1;
        bool pending = false;
    };

    int getNextSoundId() { return ++m_lastSoundId; }
    int getNextMusicId() { return ++m_lastMusicId; }
    SoundEntry* findSound(int id);
    MusicEntry* findMusic(int id);
    int newSound(const std::string& name, bool loop, bool start);

    // Declared first: the kit outlives every sound, stream and bank made from it.
    platform::SoundKit m_kit;
    std::list<SoundEntry> m_sounds;
    std::list<MusicEntry> m_musics;
    int m_lastSoundId = 0;
    int m_lastMusicId = 0;
    std::unique_ptr<platform::SoundKitBank> m_bank;
    platform::SoundKitMixer* m_musicMixer = nullptr;
    platform::SoundKitMixer* m_soundMixer = nullptr;
};
