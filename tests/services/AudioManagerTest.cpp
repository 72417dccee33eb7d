/*
 * Checks how AudioManager turns game events into one-shot effects, loops, an engine sound that
 * bends with the steering, and music. An event enters through onEvent, passes through the manager
 * to its AudioInterfaceCricket backend and ends as a line of text in the kit's call log. Helpers
 * cut that log down to effect or track names, and a test that measures a single step clears the
 * log before it. The manager itself remembers the running loops, the current track and the last
 * engine amount, and much of what is checked here is when that memory is kept or reset.
 */
#include "AudioInterfaceCricket.h"
#include "AudioManager.h"
#include "Misc.h"
#include "ServicesFixture.h"
#include "StorageConfig.h"

#include <algorithm>

using Music = AudioManager::AudioMusic;
using Loop = AudioManager::Loop;

namespace
{

class AudioManagerTest : public ServicesTest
{
protected:
    // The manager is not built here, so a test can still change the host or the stored settings
    // before calling make().
    void SetUp() override
    {
        ServicesTest::SetUp();
        writeGameAudio(0.2, 0.3);
        makeGame();
    }

    AudioManager& make()
    {
        audio = std::make_unique<AudioManager>(&host);
        // This step loads the effects' bank, provided that sound is switched on in StorageConfig
        // at this moment.
        audio->loadSoundsStep1();
        return *audio;
    }

    platform::SoundKit& kit()
    {
        // The cast is unchecked and relies on the controller's backend being an
        // AudioInterfaceCricket.
        return static_cast<AudioInterfaceCricket*>(audio->getController()->getInterface())->getKit();
    }

    size_t count(const std::string& call)
    {
        const auto& calls = kit().getCalls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    /// The effects started since the last clear, in order.
    std::vector<std::string> effectsPlayed()
    {
        // Searching with rfind from position 0 accepts the text only at the very start of the
        // entry; 13 is the length of "newBankSound " with its space.
        std::vector<std::string> out;
        for (const std::string& c : kit().getCalls())
            if (c.rfind("newBankSound ", 0) == 0)
                out.push_back(c.substr(13));
        return out;
    }

    std::vector<std::string> tracksOpened()
    {
        // The prefix is 37 characters long and the ".ogg" at the end takes 4, so an entry for
        // music_game_1.ogg becomes "game_1". An opened track counts even if it was only preloaded
        // and never played.
        std::vector<std::string> out;
        for (const std::string& c : kit().getCalls())
            if (c.rfind("newStreamSound audio/music/ogg/music_", 0) == 0)
                out.push_back(c.substr(37, c.size() - 37 - 4));
        return out;
    }

    void event(CustomEventType type, int value = 0, float amount = 0) { audio->onEvent(type, value, amount); }

    // Steps the manager and not the backend, so the end of a track is noticed by the manager too.
    void run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i)
            audio->refresh(0.01f);
    }

    // As a member of the derived class it is destroyed before the base class's members, so the
    // host whose address it was given outlives it.
    std::unique_ptr<AudioManager> audio;
};

} // namespace

TEST_F(AudioManagerTest, EventsPlayTheirEffects)
{
    make();
    struct Case
    {
        CustomEventType type;
        const char* effect;
    };
    // The list is compared as a whole for each event, so a second effect would fail the test just
    // like a wrong one. The shot gives "missile_jet" because the player's plane has not been
    // changed.
    const Case cases[] = {
        {CustomEventType::ButtonClick, "menu_down"},
        {CustomEventType::ShotFired, "missile_jet"},
        {CustomEventType::ShotHitGround, "boom_3"},
        {CustomEventType::LifeLost, "boom_3"},
        {CustomEventType::SurvivorLost, "boom_3"},
        {CustomEventType::EnemyDestroyed, "boom_1"},
        {CustomEventType::AircraftShotDown, "boom_1"},
        {CustomEventType::RadarDestroyed, "boom_1"},
        {CustomEventType::RockDestroyed, "boom_1"},
        {CustomEventType::BarrelRoll, "boom_1"},
        {CustomEventType::BridgeDestroyed, "boom_2"},
        {CustomEventType::SubmarineDestroyed, "boom_2"},
        {CustomEventType::MagneticMineDestroyed, "boom_2"},
        {CustomEventType::SurvivorRescued, "type_1"},
        {CustomEventType::CoinCollected, "coin_collect"},
    };
    for (const Case& c : cases)
    {
        kit().clearCalls();
        event(c.type);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.effect}) << static_cast<int>(c.type);
    }
    // These events must leave the entire log empty, which also rules out opened tracks and volume
    // or pitch calls.
    for (int silent : {2, 6, 16, 17, 18, 19, 24, 25, 26, 27, 30, 31, 37, 38, 41, 47, 48, 49, 51, 53, 54, 55, 65, 99})
    {
        kit().clearCalls();
        event(static_cast<CustomEventType>(silent));
        EXPECT_TRUE(kit().getCalls().empty()) << "event " << silent << " makes no sound";
    }
}

TEST_F(AudioManagerTest, RandomEffectsAreDrawnFromTheirThree)
{
    make();
    for (auto [type, prefix] : {std::pair{CustomEventType::LetterTyped, "type_"},
                                std::pair{CustomEventType::Lightning, "thunder_"}})
    {
        kit().clearCalls();
        // With even draws, the chance that one of the three is missing after 60 is about 3 *
        // (2/3)^60, less than one in a billion.
        for (int i = 0; i < 60; ++i)
            event(type);
        std::vector<std::string> played = effectsPlayed();
        // unique removes only neighbouring duplicates, so the names have to be sorted first. The
        // comparison then shows both that each of the three was drawn and that nothing else was.
        std::sort(played.begin(), played.end());
        played.erase(std::unique(played.begin(), played.end()), played.end());
        const std::string p = prefix;
        EXPECT_EQ(played, (std::vector<std::string>{p + "1", p + "2", p + "3"}));
    }
}

TEST_F(AudioManagerTest, LoopsStartStopAndAreNotStackedByARepeatedStart)
{
    make();
    struct Case
    {
        CustomEventType on, off;
        Loop loop;
        const char* effect;
    };
    // Rain and storm share one effect, and so do snow and snowstorm, but each has its own loop
    // slot. The slot's id, not the effect's name, tells whether a loop is running.
    const Case cases[] = {
        {CustomEventType::RefuelStarted, CustomEventType::RefuelStopped, Loop::Refuel, "fueling"},
        {CustomEventType::FuelLow, CustomEventType::FuelOk, Loop::LowFuel, "fuel_warning"},
        {CustomEventType::JammerOn, CustomEventType::JammerOff, Loop::Jammer, "jammer"},
        {CustomEventType::RainOn, CustomEventType::RainOff, Loop::Rain, "rain"},
        {CustomEventType::StormOn, CustomEventType::StormOff, Loop::Storm, "rain"},
        {CustomEventType::SnowOn, CustomEventType::SnowOff, Loop::Snow, "snow"},
        {CustomEventType::SnowstormOn, CustomEventType::SnowstormOff, Loop::Snowstorm, "snow"},
    };
    auto* backend = static_cast<AudioInterfaceCricket*>(audio->getController()->getInterface());
    for (const Case& c : cases)
    {
        kit().clearCalls();
        event(c.on);
        const int id = audio->getLoopId(c.loop);
        EXPECT_NE(id, -1);
        event(c.on); // the same weather again, or the refuelling restarting
        EXPECT_EQ(audio->getLoopId(c.loop), id) << "a running loop keeps its sound";
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.effect});
        // Five times the effect's 0.2 s: a sound started without looping would be gone by now.
        run(1.0);
        EXPECT_EQ(backend->getSoundCount(), 1u) << c.effect << " loops";
        event(c.off);
        EXPECT_EQ(audio->getLoopId(c.loop), -1);
        // Each case leaves nothing running, which is what lets the next one expect a count of
        // exactly 1.
        EXPECT_EQ(backend->getSoundCount(), 0u);
        event(c.off); // stopping a loop that does not run is harmless
    }
}

TEST_F(AudioManagerTest, StopSoundsForgetsTheLoopsSoTheyComeBack)
{
    make();
    event(CustomEventType::RainOn);
    event(CustomEventType::EngineSound, 0, 0.5f);
    // Must also clear the remembered ids. With an old id left in its slot, the next start would
    // take the loop for running and stay silent.
    audio->stopSounds();
    EXPECT_EQ(audio->getLoopId(Loop::Rain), -1);
    EXPECT_EQ(audio->getLoopId(Loop::Engine), -1);
    kit().clearCalls();
    event(CustomEventType::RainOn);
    event(CustomEventType::EngineSound, 0, 0.5f);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"rain", "machine_jet"}));
    EXPECT_NE(audio->getLoopId(Loop::Rain), -1);
    EXPECT_NE(audio->getLoopId(Loop::Engine), -1);
}

TEST_F(AudioManagerTest, EngineSoundFollowsTheSteering)
{
    make();
    // Starts the loop, but 0.05 is too small a change from the initial amount to send a pitch; it
    // would have been 0.05 * 4 = 0.2.
    event(CustomEventType::EngineSound, 2, 0.05f);
    EXPECT_EQ(count("newBankSound machine_jet"), 1u);
    EXPECT_EQ(count("pitch machine_jet 0.2"), 0u) << "a change of 0.05 leaves the pitch alone";
    event(CustomEventType::EngineSound, 2, 0.5f);
    EXPECT_EQ(count("pitch machine_jet 2"), 1u) << "4 half-steps per unit";
    // Compared with the last applied amount, 0.5, the change is again only 0.05, so the 2.2 is
    // never sent.
    event(CustomEventType::EngineSound, 2, 0.55f);
    EXPECT_EQ(count("pitch machine_jet 2.2"), 0u);
    event(CustomEventType::EngineSound, 2, -0.5f);
    EXPECT_EQ(count("pitch machine_jet -2"), 1u);
    EXPECT_EQ(count("newBankSound machine_jet"), 1u) << "one engine loop";

    event(CustomEventType::EngineSoundOff);
    EXPECT_EQ(audio->getLoopId(Loop::Engine), -1);
    kit().clearCalls();
    // The last applied amount, -0.5, outlives the loop that was switched off, so a loop started
    // with the same amount gets no pitch call.
    event(CustomEventType::EngineSound, 2, -0.5f);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"machine_jet"});
    EXPECT_EQ(count("pitch machine_jet -2"), 0u) << "the same amount as last applied: the new loop stays unshifted";
    // Now the change is 0.2, enough to be applied: -0.3 * 4 = -1.2.
    event(CustomEventType::EngineSound, 2, -0.3f);
    EXPECT_EQ(count("pitch machine_jet -1.2"), 1u);
}

TEST_F(AudioManagerTest, EngineAndShotEffectsFollowTheAircraft)
{
    make();
    struct Case
    {
        int plane;
        const char* engine;
        const char* shot;
    };
    // Planes 8 and -1 have no sounds of their own here and fall back to the jet's.
    const Case cases[] = {{0, "machine_jet", "missile_jet"},   {1, "machine_mouse", "missile_mouse"},
                          {3, "machine_ufo", "missile_ufo"},   {7, "machine_hover1", "missile_hover1"},
                          {8, "machine_jet", "missile_jet"},   {-1, "machine_jet", "missile_jet"}};
    for (const Case& c : cases)
    {
        // The manager is not told of the change; it looks up the player's plane at each query.
        game->getPlayer()->plane = static_cast<PlayerPlane>(c.plane);
        EXPECT_EQ(AudioManager::getSound(audio->getJetSound()), c.engine) << c.plane;
        EXPECT_EQ(AudioManager::getSound(audio->getMissileSound()), c.shot) << c.plane;
    }
    host.game = nullptr;
    EXPECT_EQ(AudioManager::getSound(audio->getJetSound()), "machine_jet") << "no game yet";
}

TEST_F(AudioManagerTest, MusicEventsAndTheResultTracks)
{
    make();
    // Three events, one opened file: the second menu event asks for the same track as the first,
    // which is already current.
    event(CustomEventType::MainMenuMusic);
    event(CustomEventType::MainMenuMusic);
    event(CustomEventType::MainMenuMusic2);
    EXPECT_EQ(tracksOpened(), std::vector<std::string>{"menu"}) << "the current track is not restarted";
    EXPECT_EQ(audio->getCurrentMusic(), Music::Menu);

    kit().clearCalls();
    // A result event does two things, playing its effect and switching the music. Only the second
    // is skipped when the track is already current.
    event(CustomEventType::LevelFinished);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"level_finished"});
    EXPECT_EQ(tracksOpened(), std::vector<std::string>{"intro"});
    kit().clearCalls();
    event(CustomEventType::CampaignFinished);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"campaign_finished"});
    EXPECT_TRUE(tracksOpened().empty()) << "the intro is already current";

    kit().clearCalls();
    event(CustomEventType::LevelLost);
    EXPECT_EQ(tracksOpened(), std::vector<std::string>{"outro"});
    // Longer than the 0.3 s track. The outro stays the current track after it has ended, which is
    // why the second LevelLost opens nothing.
    run(0.5); // the outro is played once and ends
    event(CustomEventType::LevelLost);
    EXPECT_EQ(tracksOpened(), std::vector<std::string>{"outro"}) << "nothing starts after it, nor a second time";
    EXPECT_EQ(audio->getCurrentMusic(), Music::Outro);

    kit().clearCalls();
    // Each track differs from the one before it, the outro left over from above included, so all
    // three are opened.
    for (auto [type, track] : {std::pair{CustomEventType::TutorialMusic, "tutorial"},
                               std::pair{CustomEventType::IntroMusic, "intro"},
                               std::pair{CustomEventType::OutroMusic, "outro"}})
        event(type);
    EXPECT_EQ(tracksOpened(), (std::vector<std::string>{"tutorial", "intro", "outro"}));
    audio->stopMusic();
    EXPECT_EQ(audio->getCurrentMusic(), Music::None);
    EXPECT_EQ(audio->getCurrentMusicId(), -1);
    event(CustomEventType::OutroMusic);
    // The log was not cleared since the loop, so only its last entry belongs to this event.
    EXPECT_EQ(tracksOpened().back(), "outro") << "after stopMusic the same track starts anew";
}

TEST_F(AudioManagerTest, GameTracksCycleFromARandomStart)
{
    make();
    // Draws the number the manager is about to draw, then seeds again. This holds only while the
    // manager's first draw after the event is the same getNextInt(0, 3); another draw before it
    // would break the test.
    Misc::seed(7);
    const int first = Misc::getNextInt(0, 3);
    Misc::seed(7);
    event(CustomEventType::StageMusic);
    EXPECT_EQ(audio->getGameTrackIndex(), first);
    std::vector<int> order = {first};
    for (int i = 0; i < 4; ++i)
    {
        // Each 0.3 s track is played once; when it ends the next one starts.
        const int before = audio->getGameTrackIndex();
        // A track takes about 30 frames to end. The limit of 100 makes a manager that never moves
        // on fail the check below and not hang the test.
        for (int frame = 0; frame < 100 && audio->getGameTrackIndex() == before; ++frame)
            audio->refresh(0.01f);
        order.push_back(audio->getGameTrackIndex());
    }
    // The order wraps round after the third track: a start at 2 gives 2, 0, 1, 2, 0.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i], (order[i - 1] + 1) % 3) << "step " << i;
    const auto opened = tracksOpened();
    ASSERT_GE(opened.size(), 4u);
    // Indexes count from 0 and file names from 1, so index 2 opens game_3.
    EXPECT_EQ(opened[0], "game_" + std::to_string(first + 1));
    event(CustomEventType::RaidMusic);
    EXPECT_EQ(audio->getGameTrackIndex(), (order.back() + 1) % 3) << "a new play event moves on too";
}

TEST_F(AudioManagerTest, SwitchedOffMusicRecordsNothingAndResumesWithTheNextEvent)
{
    make();
    audio->setMusicEnabled(false);
    // If this were recorded as the current track, the same event after switching music on would be
    // taken for a repeat and open nothing.
    event(CustomEventType::IntroMusic);
    EXPECT_EQ(audio->getCurrentMusic(), Music::None);
    EXPECT_TRUE(tracksOpened().empty());
    audio->setMusicEnabled(true);
    event(CustomEventType::IntroMusic);
    EXPECT_EQ(tracksOpened(), std::vector<std::string>{"intro"});
}

TEST_F(AudioManagerTest, SoundOffDuringLoadingLeavesEffectsSilentUntilTheNextLaunch)
{
    // Must come before make(), because the setting decides during loading whether the bank is
    // opened at all.
    StorageConfig::getInstance()->setSoundEnabled(false);
    make();
    auto* backend = static_cast<AudioInterfaceCricket*>(audio->getController()->getInterface());
    EXPECT_FALSE(backend->isBankLoaded());
    // Switching sound on later does not load the bank, so effects still return -1.
    audio->setSoundEnabled(true);
    EXPECT_EQ(audio->playSound(AudioManager::AudioSound::Boom1, false), -1);
    event(CustomEventType::RainOn);
    EXPECT_EQ(audio->getLoopId(Loop::Rain), -1) << "a failed loop stays unset, so a later start tries again";
}

TEST_F(AudioManagerTest, LoadMusicPreloadsTheLaunchTrackAndVolumesPersist)
{
    host.introOnLaunch = true;
    make();
    audio->loadMusic();
    EXPECT_EQ(tracksOpened(), std::vector<std::string>{"intro"});
    host.introOnLaunch = false;
    // The host's flag is read at each call, so the second load picks the other track. The log is
    // not cleared between them and shows both.
    audio->loadMusic();
    EXPECT_EQ(tracksOpened(), (std::vector<std::string>{"intro", "menu"}));

    audio->setMusicVolume(0.4f);
    // Stored volumes are limited to 1, so 3 is kept as 1.
    audio->setSoundVolume(3.0f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(StorageConfig::getInstance()->getSoundVolume(), 1.0f);
    EXPECT_EQ(count("volume musicMixer 0.4"), 1u);
    audio->pauseAll();
    EXPECT_TRUE(kit().isSuspended());
    audio->resumeAll();
    EXPECT_FALSE(kit().isSuspended());
    audio.reset();
    EXPECT_TRUE(StorageConfig::getInstance()->isChanged()) << "stored, but the file is written by its owner";
}
