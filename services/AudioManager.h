// The game's audio: named effects and tracks, the custom-event sound table, the engine sound and music cycle.
#pragma once

#include "AudioController.h"
#include "AudioListener.h"
#include "CustomEventListener.h"

#include <memory>
#include <string>

class ServicesHost;

/// Turns custom events into effects, looping effects and music changes, keeps the aircraft's engine sound in
/// tune with the steering and cycles the three game tracks. Owned by the application core; main thread.
class AudioManager : public CustomEventListener, public AudioListener
{
public:
    /// Music tracks; files under "audio/music/ogg/".
    enum class AudioMusic : int
    {
        Tutorial = 0,
        Intro = 1,
        Outro = 2,
        Menu = 3,
        Game1 = 4,
        Game2 = 5,
        Game3 = 6,
        None = 7,
    };

    /// Effects, by their names in the sound bank (see getSound).
    enum class AudioSound : int
    {
        Missile1 = 0,
        Missile2,
        Missile3,
        Missile4,
        Boom1,
        Boom2,
        Boom3,
        Plane,
        MenuDown,
        LevelFailed,
        LevelFinished,
        CampaignFinished,
        Type1,
        Type2,
        Type3,
        CoinCollect,
        Fueling,
        FuelWarning,
        Thunder1,
        Thunder2,
        Thunder3,
        Rain,
        Snow,
        Jammer,
        MachineJet,
        MachineMouse,
        MachinePig,
        MachineUfo,
        MachineAh64,
        MachineA10,
        MachineBoat1,
        MachineHover1,
        MissileJet,
        MissileMouse,
        MissilePig,
        MissileUfo,
        MissileAh64,
        MissileA10,
        MissileBoat1,
        MissileHover1,
    };

    /// The bank of every effect.
    static constexpr const char* kSoundBank = "audio/sounds/cricket/mainbank.ckb";

    /// Creates the sound-bank back-end and the controller over it (switches and volumes from the settings
    /// store) and listens to it. `host` is not owned.
    explicit AudioManager(ServicesHost* host);
    /// Stops listening, terms and deletes the controller.
    ~AudioManager() override;

    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    /// Once per frame, after the game model.
    void refresh(float dt);
    /// Loading: preloads the bank (only while sound is on).
    void loadSoundsStep1();
    /// Loading: nothing.
    void loadSoundsStep2() {}
    /// Loading: preloads the intro track when the intro plays at launch, else the menu track.
    void loadMusic();

    void preloadMusic(AudioMusic music);
    void preloadSound(AudioSound sound);
    /// The track's file; empty for None.
    static std::string getMusic(AudioMusic music);
    /// The effect's bank name.
    static std::string getSound(AudioSound sound);

    /// Plays a track unless it is the current one or music is off; a failed track still becomes current.
    void playMusic(AudioMusic music, bool loop);
    /// Stops and forgets the current track, so the next music event starts its track anew.
    void stopMusic();
    /// The effect's id, or -1 (sound off, or it could not play).
    int playSound(AudioSound sound, bool loop);
    void stopSound(int id);
    /// Stops every effect and forgets the running loops, so the next start event of each loop plays again.
    void stopSounds();
    void pauseSounds();
    void resumeSounds();
    /// The kit's global suspend and resume (the app goes to the background and back).
    void pauseAll();
    void resumeAll();

    void setSoundEnabled(bool enabled);
    void setMusicEnabled(bool enabled);
    /// True without a controller.
    bool isSoundEnabled() const;
    bool isMusicEnabled() const;
    /// Clamped to 0..1, applied at once and stored in the settings store (not written).
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);
    /// 1.0 without a controller.
    float getMusicVolume() const;
    float getSoundVolume() const;

    /// The next of the three game tracks, once; the first one drawn at random.
    void playNextGameMusic();
    /// Starts the engine loop when none runs and retunes it when `amount` moved by more than 0.09.
    void playJet(int value, float amount);
    /// The engine and shot effects of the current aircraft.
    AudioSound getJetSound() const;
    AudioSound getMissileSound() const;

    void onEvent(CustomEventType type, int value, float amount) override;
    void onMusicStarted(int id) override {}
    void onMusicFinished(int id) override;

    /// The controller (tests and settings); null after destruction began.
    AudioController* getController() const { return m_controller.get(); }
    AudioMusic getCurrentMusic() const { return m_currentMusic; }
    int getCurrentMusicId() const { return m_currentMusicId; }
    int getGameTrackIndex() const { return m_gameTrackIndex; }

    /// The running loops.
    enum class Loop : int
    {
        Refuel,
        Engine,
        LowFuel,
        Jammer,
        Snow,
        Snowstorm,
        Rain,
        Storm,
        Count,
    };
    /// The id of a running loop, -1 when it does not run.
    int getLoopId(Loop loop) const { return m_loops[static_cast<int>(loop)]; }

private:
    void startLoop(Loop loop, AudioSound sound);
    void stopLoop(Loop loop);
    // The current aircraft as 0 to 7 (the offset of its engine and shot effects); 0 without a player.
    int currentPlane() const;

    std::unique_ptr<AudioController> m_controller;
    AudioMusic m_currentMusic = AudioMusic::None;
    int m_currentMusicId = -1;
    int m_gameTrackIndex = -1;
    int m_loops[static_cast<int>(Loop::Count)] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool m_firstGameTrack = true;
    ServicesHost* m_host = nullptr;
    float m_lastEngineValue = 0.0f;
};
