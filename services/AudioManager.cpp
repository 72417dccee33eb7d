/*
 * Turns custom game events into bank effects, looping effects and streamed tracks, all played
 * through one controller over the sound-bank back-end. `onEvent` is the way in: one-shots go to
 * `playSound`, on/off pairs to `startLoop` and `stopLoop`, music events to `playMusic` or the
 * game-track cycle. These paths share the loop ids in `m_loops`, where -1 marks a loop that does
 * not run, and the current track with its id. When a track played once ends, `onMusicFinished`
 * decides from the current track what follows.
 */
#include "AudioManager.h"

#include "AudioInterfaceCricket.h"
#include "Game.h"
#include "Misc.h"
#include "ServicesHost.h"

#include <cmath>
#include <iterator>

namespace
{

// Indexed by the value of `AudioMusic`, so the order here must follow the enum: Game1 is 4 and
// finds "music_game_1.ogg". None, the value after the last track, has no entry.
const char* const kMusicFiles[] = {
    "audio/music/ogg/music_tutorial.ogg", "audio/music/ogg/music_intro.ogg",  "audio/music/ogg/music_outro.ogg",
    "audio/music/ogg/music_menu.ogg",     "audio/music/ogg/music_game_1.ogg", "audio/music/ogg/music_game_2.ogg",
    "audio/music/ogg/music_game_3.ogg",
};

// Indexed by the value of `AudioSound`. Besides matching the enum, some runs must stay unbroken
// because code adds an offset to their first entry: the three type and the three thunder effects,
// and the eight machine and eight missile effects, which list the aircraft in the same order.
const char* const kSoundNames[] = {
    "missile_1",     "missile_2",      "missile_3",     "missile_4",         "boom_1",        "boom_2",
    "boom_3",        "plane",          "menu_down",     "level_failed",      "level_finished", "campaign_finished",
    "type_1",        "type_2",         "type_3",        "coin_collect",      "fueling",       "fuel_warning",
    "thunder_1",     "thunder_2",      "thunder_3",     "rain",              "snow",          "jammer",
    "machine_jet",   "machine_mouse",  "machine_pig",   "machine_ufo",       "machine_ah64",  "machine_a10",
    "machine_boat1", "machine_hover1", "missile_jet",   "missile_mouse",     "missile_pig",   "missile_ufo",
    "missile_ah64",  "missile_a10",    "missile_boat1", "missile_hover1",
};

// These catch a missing or extra entry, not a wrong order: two swapped names still compile and
// play each other's effect.
static_assert(std::size(kMusicFiles) == static_cast<size_t>(AudioManager::AudioMusic::None));
static_assert(std::size(kSoundNames) == static_cast<size_t>(AudioManager::AudioSound::MissileHover1) + 1);

} // namespace

AudioManager::AudioManager(ServicesHost* host) : m_host(host)
{
    auto* backend = new AudioInterfaceCricket();
    backend->init();
    m_controller = std::make_unique<AudioController>(backend);
    m_controller->init();
    // The controller now holds a plain pointer to this object, which the destructor has to take
    // back.
    m_controller->addListener(this);
}

AudioManager::~AudioManager()
{
    if (!m_controller)
        return;
    // Unregistered before `term`, so nothing the shutdown does can call `onMusicFinished` on an
    // object being destroyed.
    m_controller->removeListener(this);
    m_controller->term();
    m_controller.reset();
}

void AudioManager::refresh(float dt)
{
    if (m_controller)
        m_controller->refresh(dt);
}

void AudioManager::loadSoundsStep1()
{
    if (m_controller)
        m_controller->preloadSound(kSoundBank);
}

void AudioManager::loadMusic()
{
    // Without a host the menu track is the one preloaded.
    preloadMusic(m_host && m_host->isIntroOnLaunch() ? AudioMusic::Intro : AudioMusic::Menu);
}

void AudioManager::preloadMusic(AudioMusic music)
{
    if (m_controller && m_controller->isMusicEnabled() && music != AudioMusic::None)
        m_controller->preloadMusic(getMusic(music));
}

void AudioManager::preloadSound(AudioSound sound)
{
    if (m_controller && m_controller->isSoundEnabled())
        m_controller->preloadSound(getSound(sound));
}

std::string AudioManager::getMusic(AudioMusic music)
{
    const int i = static_cast<int>(music);
    // None is 7 and the table has seven entries, so 7 < 7 fails and the name comes back empty, as
    // it does for a negative or too large value.
    return i >= 0 && i < static_cast<int>(std::size(kMusicFiles)) ? kMusicFiles[i] : "";
}

std::string AudioManager::getSound(AudioSound sound)
{
    const int i = static_cast<int>(sound);
    return i >= 0 && i < static_cast<int>(std::size(kSoundNames)) ? kSoundNames[i] : "";
}

void AudioManager::playMusic(AudioMusic music, bool loop)
{
    // Only the track is compared, not `loop`: asking for the looping intro while the intro plays
    // once leaves it playing once. With music off the current track is left as it was.
    if (!m_controller || !m_controller->isMusicEnabled() || music == m_currentMusic)
        return;
    m_controller->stopMusic(m_currentMusicId);
    m_currentMusicId = m_controller->playMusic(getMusic(music), loop);
    // Set whatever id came back, so a repeated event for a track that failed does not try it
    // again; another track or `stopMusic` has to come between.
    m_currentMusic = music;
}

void AudioManager::stopMusic()
{
    if (!m_controller || !m_controller->isMusicEnabled() || m_currentMusic == AudioMusic::None ||
        m_currentMusicId == -1)
        return;
    m_controller->stopMusic(m_currentMusicId);
    // Track and id are cleared together. `playMusic` compares against the track, so a stale value
    // here would make it ignore the next request for the same one.
    m_currentMusic = AudioMusic::None;
    m_currentMusicId = -1;
}

int AudioManager::playSound(AudioSound sound, bool loop)
{
    // The -1 is also the mark of an idle loop in `m_loops`: a loop asked for while sound is off
    // stays idle, and its next start event tries again.
    if (!m_controller || !m_controller->isSoundEnabled())
        return -1;
    return m_controller->playSound(getSound(sound), loop);
}

void AudioManager::stopSound(int id)
{
    if (m_controller && m_controller->isSoundEnabled())
        m_controller->stopSound(id);
}

void AudioManager::stopSounds()
{
    if (m_controller && m_controller->isSoundEnabled())
        m_controller->stopSounds();
    // The loops are gone with every other effect: forget their ids, or no start event could bring them back.
    for (int& id : m_loops)
        id = -1;
}

// Loop ids are kept through a pause, so a start event that arrives meanwhile does not add a second
// copy.
void AudioManager::pauseSounds()
{
    if (m_controller)
        m_controller->pauseSounds();
}

void AudioManager::resumeSounds()
{
    if (m_controller)
        m_controller->resumeSounds();
}

void AudioManager::pauseAll()
{
    if (m_controller)
        m_controller->pauseAll();
}

void AudioManager::resumeAll()
{
    if (m_controller)
        m_controller->resumeAll();
}

void AudioManager::setSoundEnabled(bool enabled)
{
    if (m_controller)
        m_controller->setSoundEnabled(enabled);
}

void AudioManager::setMusicEnabled(bool enabled)
{
    if (m_controller)
        m_controller->setMusicEnabled(enabled);
}

bool AudioManager::isSoundEnabled() const
{
    return m_controller ? m_controller->isSoundEnabled() : true;
}

bool AudioManager::isMusicEnabled() const
{
    return m_controller ? m_controller->isMusicEnabled() : true;
}

void AudioManager::setMusicVolume(float volume)
{
    if (m_controller)
        m_controller->setMusicVolume(volume);
}

void AudioManager::setSoundVolume(float volume)
{
    if (m_controller)
        m_controller->setSoundVolume(volume);
}

float AudioManager::getMusicVolume() const
{
    return m_controller ? m_controller->getMusicVolume() : 1.0f;
}

float AudioManager::getSoundVolume() const
{
    return m_controller ? m_controller->getSoundVolume() : 1.0f;
}

void AudioManager::playNextGameMusic()
{
    // The index moves before `playMusic` checks the music switch, so the cycle advances even while
    // music is off.
    if (m_firstGameTrack)
    {
        m_firstGameTrack = false;
        m_gameTrackIndex = Misc::getNextInt(0, 3);
    }
    else
    {
        // Wraps after the third track: 0 goes to 1, 1 to 2, and 2 back to 0, since 2 + 1 > 2.
        m_gameTrackIndex = m_gameTrackIndex + 1 > 2 ? 0 : m_gameTrackIndex + 1;
    }
    // Index 1 gives 4 + 1 = 5, Game2. Played once, not looped, because its end is what brings
    // `onMusicFinished` back here for the next track.
    playMusic(static_cast<AudioMusic>(static_cast<int>(AudioMusic::Game1) + m_gameTrackIndex), false);
}

int AudioManager::currentPlane() const
{
    // Each missing link, be it host, game or player, leads to 0, so menus without a game still get
    // a valid offset.
    const Game* game = m_host ? m_host->getGame() : nullptr;
    const Player* player = game ? game->getPlayer() : nullptr;
    const int plane = player ? static_cast<int>(player->plane) : 0;
    // An aircraft outside the eight sounds like the normal one.
    return plane >= 1 && plane <= 7 ? plane : 0;
}

AudioManager::AudioSound AudioManager::getJetSound() const
{
    // Aircraft 3 gives 24 + 3 = 27, MachineUfo; `getMissileSound` does the same from 32 and gets
    // 35, MissileUfo.
    return static_cast<AudioSound>(static_cast<int>(AudioSound::MachineJet) + currentPlane());
}

AudioManager::AudioSound AudioManager::getMissileSound() const
{
    return static_cast<AudioSound>(static_cast<int>(AudioSound::MissileJet) + currentPlane());
}

void AudioManager::playJet(int, float amount)
{
    // A reference, so the new id lands in `m_loops`, where `stopLoop` looks for it.
    int& engine = m_loops[static_cast<int>(Loop::Engine)];
    // The aircraft is read only when the loop starts; a running engine keeps its effect until it
    // is stopped and started again.
    if (engine == -1)
        engine = playSound(getJetSound(), true);
    // Compared with the last value applied, not the last one received, so slow steering adds up:
    // from 0.0, an amount of 0.05 is skipped, but a following 0.10 is applied as a pitch of 0.4
    // half-steps.
    if (std::fabs(m_lastEngineValue - amount) > 0.09f)
    {
        m_lastEngineValue = amount;
        if (m_controller)
            m_controller->setSoundPitch(engine, amount * 4.0f);
    }
}

void AudioManager::startLoop(Loop loop, AudioSound sound)
{
    int& id = m_loops[static_cast<int>(loop)];
    // A loop that already runs keeps running: a repeated start (the same weather again) must not stack a
    // second copy that nothing could stop.
    if (id == -1)
        id = playSound(sound, true);
}

void AudioManager::stopLoop(Loop loop)
{
    int& id = m_loops[static_cast<int>(loop)];
    // A stop event without a running loop ends here, so off events may come unpaired or twice.
    if (id == -1)
        return;
    stopSound(id);
    id = -1;
}

void AudioManager::onEvent(CustomEventType type, int value, float amount)
{
    // Adds the drawn number to `first`, so the variants must be neighbours in the enum: Thunder1
    // is 18, and an offset of 2 gives Thunder3, 20.
    auto drawn = [](AudioSound first) {
        return static_cast<AudioSound>(static_cast<int>(first) + Misc::getNextInt(0, 3));
    };
    switch (type)
    {
    case CustomEventType::LevelFinished:
        playSound(AudioSound::LevelFinished, false);
        playMusic(AudioMusic::Intro, true);
        break;
    case CustomEventType::LevelLost:
        // Played once, while OutroMusic asks for the same track looped; whichever comes first
        // wins, as the second request finds the track already current.
        playMusic(AudioMusic::Outro, false);
        break;
    case CustomEventType::CampaignFinished:
        playSound(AudioSound::CampaignFinished, false);
        playMusic(AudioMusic::Intro, true);
        break;
    case CustomEventType::ButtonClick:
        playSound(AudioSound::MenuDown, false);
        break;
    case CustomEventType::ShotFired:
        playSound(getMissileSound(), false);
        break;
    case CustomEventType::ShotHitGround:
    case CustomEventType::LifeLost:
    case CustomEventType::SurvivorLost:
        playSound(AudioSound::Boom3, false);
        break;
    case CustomEventType::EnemyDestroyed:
    case CustomEventType::AircraftShotDown:
    case CustomEventType::RadarDestroyed:
    case CustomEventType::RockDestroyed:
    case CustomEventType::BarrelRoll:
        playSound(AudioSound::Boom1, false);
        break;
    case CustomEventType::BridgeDestroyed:
    case CustomEventType::SubmarineDestroyed:
    case CustomEventType::MagneticMineDestroyed:
        playSound(AudioSound::Boom2, false);
        break;
    case CustomEventType::RefuelStarted:
        startLoop(Loop::Refuel, AudioSound::Fueling);
        break;
    case CustomEventType::RefuelStopped:
        stopLoop(Loop::Refuel);
        break;
    case CustomEventType::FuelLow:
        startLoop(Loop::LowFuel, AudioSound::FuelWarning);
        break;
    case CustomEventType::FuelOk:
        stopLoop(Loop::LowFuel);
        break;
    case CustomEventType::SurvivorRescued:
        playSound(AudioSound::Type1, false);
        break;
    case CustomEventType::JammerOn:
        startLoop(Loop::Jammer, AudioSound::Jammer);
        break;
    case CustomEventType::JammerOff:
        stopLoop(Loop::Jammer);
        break;
    case CustomEventType::EngineSound:
        playJet(value, amount);
        break;
    case CustomEventType::EngineSoundOff:
        stopLoop(Loop::Engine);
        break;
    case CustomEventType::LetterTyped:
        playSound(drawn(AudioSound::Type1), false);
        break;
    case CustomEventType::MainMenuMusic:
    case CustomEventType::MainMenuMusic2:
        playMusic(AudioMusic::Menu, true);
        break;
    case CustomEventType::StageMusic:
    case CustomEventType::RaidMusic:
        // Moves on to another track each time, cutting off a game track that still plays.
        playNextGameMusic();
        break;
    case CustomEventType::TutorialMusic:
        playMusic(AudioMusic::Tutorial, true);
        break;
    case CustomEventType::IntroMusic:
        playMusic(AudioMusic::Intro, true);
        break;
    case CustomEventType::OutroMusic:
        playMusic(AudioMusic::Outro, true);
        break;
    case CustomEventType::CoinCollected:
        playSound(AudioSound::CoinCollect, false);
        break;
    case CustomEventType::Lightning:
        playSound(drawn(AudioSound::Thunder1), false);
        break;
    case CustomEventType::RainOn:
        startLoop(Loop::Rain, AudioSound::Rain);
        break;
    case CustomEventType::RainOff:
        stopLoop(Loop::Rain);
        break;
    case CustomEventType::StormOn:
        // Same effect as RainOn but its own slot: rain and storm can sound together, and each off
        // event stops only its own copy. Snow and snowstorm work alike.
        startLoop(Loop::Storm, AudioSound::Rain);
        break;
    case CustomEventType::StormOff:
        stopLoop(Loop::Storm);
        break;
    case CustomEventType::SnowOn:
        startLoop(Loop::Snow, AudioSound::Snow);
        break;
    case CustomEventType::SnowOff:
        stopLoop(Loop::Snow);
        break;
    case CustomEventType::SnowstormOn:
        startLoop(Loop::Snowstorm, AudioSound::Snow);
        break;
    case CustomEventType::SnowstormOff:
        stopLoop(Loop::Snowstorm);
        break;
    default:
        break;
    }
}

void AudioManager::onMusicFinished(int)
{
    // The choice rests on the current track, not on the id passed in. After Game3 the cycle goes
    // on with Game1.
    if (m_currentMusic == AudioMusic::Intro || m_currentMusic == AudioMusic::Outro)
    {
        // Asked again as the current track, which playMusic ignores: nothing further starts.
        playMusic(m_currentMusic, false);
        return;
    }
    playNextGameMusic();
}
