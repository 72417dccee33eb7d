/*
 * Drives AudioInterfaceCricket against a sound kit that records its calls as text, with short
 * audio files written by the fixture. Time passes only through refresh, so a test knows how much
 * sound has been played when it looks at the ids handed out, the counts of live entries, the call
 * log and the listener's messages. Effects need the bank to be loaded first. Music is opened by
 * path and may start later than playMusic, at a refresh that finds the stream ready.
 */
#include "AudioInterfaceCricket.h"
#include "ServicesFixture.h"

#include <algorithm>

namespace
{

constexpr const char* kBank = "audio/sounds/cricket/mainbank.ckb";
constexpr const char* kMenu = "audio/music/ogg/music_menu.ogg";
constexpr const char* kGame = "audio/music/ogg/music_game_1.ogg";

// Turns both callbacks into text in one list, so a single comparison checks ids, order and the
// absence of extra reports.
struct Tracker : AudioInterfaceListener
{
    std::vector<std::string> heard;
    void onMusicStarted(int id) override { heard.push_back("started " + std::to_string(id)); }
    void onMusicFinished(int id) override { heard.push_back("finished " + std::to_string(id)); }
};

class AudioInterfaceCricketTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        // Effects last 0.2 s and tracks 0.3 s. The waits below are built on these lengths: 0.25 s
        // outlasts an effect, while 0.28 s does not yet end a track.
        writeGameAudio(0.2, 0.3);
        audio.init();
        audio.setListener(&tracker);
    }

    void run(double seconds)
    {
        // Adding 0.5 rounds to the nearest number of 10 ms frames. Without it a product such as
        // 28.9999 would be cut to 28 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i)
            audio.refresh(0.01f);
    }

    size_t callsOf(const std::string& call)
    {
        // Only whole entries match, arguments included, and only those logged since the last
        // clearCalls.
        const auto& calls = audio.getKit().getCalls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    AudioInterfaceCricket audio;
    Tracker tracker;
};

} // namespace

TEST_F(AudioInterfaceCricketTest, EffectsNeedTheBankAndCountTheirOwnIds)
{
    EXPECT_EQ(audio.playSound("boom_1", false), -1) << "no bank yet";
    EXPECT_EQ(audio.getSoundCount(), 0u);
    audio.preloadSound(kBank);
    ASSERT_TRUE(audio.isBankLoaded());
    EXPECT_EQ(audio.playSound("no_such_sound", false), -1);
    EXPECT_EQ(audio.getSoundCount(), 0u);
    // The two failed attempts above used up no number, so the first effect that plays gets id 1.
    EXPECT_EQ(audio.playSound("boom_1", false), 1);
    EXPECT_EQ(audio.playSound("rain", true), 2);
    EXPECT_EQ(audio.playMusic(kMenu, true), 1) << "music ids count on their own";
    EXPECT_EQ(audio.getSoundCount(), 2u);
    run(0.25);
    EXPECT_EQ(audio.getSoundCount(), 1u) << "the one-shot effect is forgotten after it ends, the loop stays";
    audio.stopSound(2);
    EXPECT_EQ(audio.getSoundCount(), 0u);
}

TEST_F(AudioInterfaceCricketTest, ASecondBankPathKeepsTheFirstBank)
{
    // The second bank really exists and holds the sound, so the -1 below comes from the bank not
    // being opened and not from a missing file.
    ASSERT_TRUE(fixtures::writeBank(assets.file("other.ckb"), {fixtures::flatSound("other", 0.1)}));
    audio.preloadSound(kBank);
    audio.preloadSound("other.ckb");
    EXPECT_EQ(callsOf("newBank other.ckb"), 0u);
    EXPECT_EQ(audio.playSound("other", false), -1);
    EXPECT_NE(audio.playSound("boom_1", false), -1);
}

TEST_F(AudioInterfaceCricketTest, AStreamNotYetReadyStartsAtTheFirstRefreshThatFindsItReady)
{
    // The id is valid at once even though the stream is still buffering; only the start report
    // waits.
    const int id = audio.playMusic(kMenu, true);
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(tracker.heard.empty()) << "not ready: no start from playMusic";
    audio.refresh(0.01f);
    EXPECT_EQ(tracker.heard, std::vector<std::string>{"started 1"});
    // More than six times the track's 0.3 s, so a track that failed to loop would have ended and
    // been reported.
    run(2.0);
    EXPECT_EQ(tracker.heard, std::vector<std::string>{"started 1"}) << "a looping track never finishes";
    EXPECT_EQ(audio.getMusicCount(), 1u);
}

TEST_F(AudioInterfaceCricketTest, ATrackPlayedOnceIsRemovedAndReportedAfterItEnds)
{
    audio.preloadMusic(kGame);
    // A refresh of zero length lets the stream become ready without using up any playing time.
    audio.refresh(0.0f);
    const int id = audio.playMusic(kGame, false);
    EXPECT_EQ(tracker.heard, std::vector<std::string>{"started 1"}) << "a ready stream starts at once";
    // 28 frames reach 0.28 s, just short of the track's end; the 5 frames after that reach 0.33 s
    // and pass it.
    run(0.28);
    EXPECT_EQ(audio.getMusicCount(), 1u);
    run(0.05);
    EXPECT_EQ(audio.getMusicCount(), 0u);
    EXPECT_EQ(tracker.heard, (std::vector<std::string>{"started 1", "finished " + std::to_string(id)}));
}

TEST_F(AudioInterfaceCricketTest, PreloadedTrackIsReusedUntilStopped)
{
    audio.preloadMusic(kMenu);
    audio.preloadMusic(kMenu);
    EXPECT_EQ(callsOf(std::string("newStreamSound ") + kMenu), 1u);
    audio.refresh(0.0f);
    EXPECT_EQ(audio.playMusic(kMenu, true), 1);
    EXPECT_EQ(audio.playMusic(kMenu, true), 1) << "already playing: the same entry";
    audio.stopMusic(1);
    EXPECT_EQ(audio.getMusicCount(), 0u);
    // A stopped track's id is not handed out again: the same path now gets 2.
    EXPECT_EQ(audio.playMusic(kMenu, true), 2);
    EXPECT_EQ(callsOf(std::string("newStreamSound ") + kMenu), 2u) << "opened anew after the stop";
    // A file that cannot be opened leaves no entry behind, neither from the preload nor from the
    // play, so the count stays at the one menu track.
    audio.preloadMusic("audio/music/ogg/missing.ogg");
    EXPECT_EQ(audio.playMusic("audio/music/ogg/missing.ogg", true), -1);
    EXPECT_EQ(audio.getMusicCount(), 1u);
}

TEST_F(AudioInterfaceCricketTest, VolumesAreMixerWideAndPitchIsPerEffect)
{
    audio.preloadSound(kBank);
    const int a = audio.playSound("rain", true);
    const int b = audio.playSound("snow", true);
    // Drops the bank and start calls, so the list below holds nothing but what the setters send.
    audio.getKit().clearCalls();
    // Neither 7 nor -1 is the id of a playing effect or track, yet both volumes arrive, because
    // they go to the mixer and the id plays no part.
    audio.setSoundVolume(7, 0.3f);
    audio.setMusicVolume(-1, 0.6f);
    audio.setSoundPitch(b, 2.0f);
    // Speed reaches the kit as a pitch call as well, hence "pitch rain -1" in the expected list.
    audio.setSoundSpeed(a, -1.0f);
    audio.setSoundLoop(a, 0);
    audio.setSoundPitch(99, 5.0f); // unknown ids do nothing
    EXPECT_EQ(audio.getKit().getCalls(),
              (std::vector<std::string>{"volume soundMixer 0.3", "volume musicMixer 0.6", "pitch snow 2", "pitch rain -1",
                                        "loop rain 0"}));
    run(0.05);
    // Two effects at sample level 8000 of 32768, each scaled by 0.3, add up to about 0.146.
    EXPECT_NEAR(audio.getKit().getLastPeak(), 2 * 0.3f * 8000 / 32768.0f, 1e-3) << "both effects at 0.3";
}

TEST_F(AudioInterfaceCricketTest, SuspendHoldsEverythingAndTermEmptiesAll)
{
    audio.preloadSound(kBank);
    audio.playSound("boom_1", false);
    audio.playMusic(kMenu, true);
    audio.refresh(0.0f);
    audio.pauseAll();
    EXPECT_TRUE(audio.getKit().isSuspended());
    // Five times the effect's length: if refresh still moved time on while suspended, the count
    // would drop to 0.
    run(1.0);
    EXPECT_EQ(audio.getSoundCount(), 1u) << "suspended: the effect does not run out";
    audio.resumeAll();
    run(0.3);
    EXPECT_EQ(audio.getSoundCount(), 0u);
    audio.pauseSounds();
    audio.stopAll();
    EXPECT_EQ(audio.getMusicCount(), 0u);
    audio.term();
    EXPECT_FALSE(audio.getKit().isInitialised());
    EXPECT_EQ(audio.playSound("boom_1", false), -1);
    audio.setSoundVolume(-1, 0.5f); // nothing after term
    // Shutting down twice must be tolerated, as must the setter call above on an interface already
    // shut down.
    audio.term();
}

TEST(AudioInterfaceCricketKit, AKitThatFailsToStartLeavesEveryOperationHarmless)
{
    AudioInterfaceCricket audio;
    // Has to be set before init, since that is when the kit tries to start. The calls after the
    // two -1 checks have no expectations; they only have to return.
    audio.getKit().setFailures(platform::SoundKit::FailInit);
    audio.init();
    audio.preloadSound(kBank);
    EXPECT_EQ(audio.playSound("boom_1", true), -1);
    EXPECT_EQ(audio.playMusic(kMenu, true), -1);
    audio.setSoundVolume(-1, 0.2f);
    audio.refresh(0.1f);
    audio.pauseAll();
    audio.term();
}

TEST_F(AudioInterfaceCricketTest, AnEffectThatFindsNoFreeVoiceReportsNoSound)
{
    audio.preloadSound(kBank);
    ASSERT_TRUE(audio.isBankLoaded());
    // Set after the bank has loaded, so the missing voice is the only thing that can make
    // playSound fail.
    audio.getKit().setFailures(platform::SoundKit::FailVoices);
    // A loop that never started must not hand out an id: its owner would keep it and never start it again.
    EXPECT_EQ(audio.playSound("rain", true), -1);
    EXPECT_EQ(audio.getSoundCount(), 0u);
    audio.getKit().setFailures(0);
    const int id = audio.playSound("rain", true);
    // Only asks for a valid id, leaving open whether the failed attempt used up a number.
    EXPECT_GT(id, 0);
    EXPECT_EQ(audio.getSoundCount(), 1u);
}

TEST_F(AudioInterfaceCricketTest, AMusicThatFindsNoFreeVoiceIsReportedOnlyOnceItStarts)
{
    // One track opened while still buffering, one already ready when asked for.
    audio.preloadMusic(kMenu);
    // Makes the menu stream ready, while the game track is first opened below and is still
    // buffering when asked for.
    run(0.1);
    audio.getKit().setFailures(platform::SoundKit::FailVoices);
    const int game = audio.playMusic(kGame, false);
    const int menu = audio.playMusic(kMenu, false);
    // Longer than either track, so counting playing time for a track that never started would show
    // up as a false "finished".
    run(0.5);
    EXPECT_EQ(tracker.heard, std::vector<std::string>{}) << "neither started, so neither finished";
    EXPECT_EQ(callsOf(std::string("newStreamSound ") + kGame), 1u) << "no track is opened anew every frame";
    EXPECT_EQ(callsOf(std::string("newStreamSound ") + kMenu), 1u);

    audio.getKit().setFailures(0);
    // Exactly one frame: 0.01 * 100 + 0.5 is cut to 1. Both waiting tracks must start in it.
    run(0.01);
    // The menu track was preloaded and so entered the list first, although the game track was
    // asked for first.
    EXPECT_EQ(tracker.heard,
              (std::vector<std::string>{"started " + std::to_string(menu), "started " + std::to_string(game)}))
        << "in the order of the track list";
}
