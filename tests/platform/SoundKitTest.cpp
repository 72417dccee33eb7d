/*
 * Plays bank sounds and streams through SoundKit and checks when they end, how loud they are and
 * what happens on failure. The fixture tests use the null output, where time moves only by the
 * seconds passed to update, so durations are tested without real waiting. The SDL tests open a
 * dummy device that mixes on its own thread, and there the main thread polls until a sound ends.
 * Files are written to a temporary directory first, and a kit must be initialised before it can
 * create sounds.
 */
#include "AudioFixtures.h"
#include "platform/SoundKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using platform::SoundKit;
using platform::SoundKitConfig;
using platform::SoundOutput;

namespace
{

class SoundKitTest : public ::testing::Test
{
protected:
    // The ASSERT macros matter here: a fatal failure in SetUp keeps the test body from running
    // with a kit or bank that isn't there.
    void SetUp() override
    {
        ASSERT_TRUE(fixtures::writeBank(dir.file("bank.ckb"), {fixtures::flatSound("half", 0.5),
                                                                fixtures::flatSound("tenth", 0.1),
                                                                looped()}));
        SoundKitConfig config;
        config.output = SoundOutput::Null;
        // Lets the tests pass bare file names. The callback captures the fixture, so the kit must
        // not outlive it.
        config.resolvePath = [this](const std::string& name) { return dir.file(name); };
        ASSERT_TRUE(kit.init(config));
        ASSERT_TRUE(kit.isNullOutput());
        bank = kit.newBank("bank.ckb");
        ASSERT_NE(bank, nullptr);
    }

    static platform::SoundBankEntry looped()
    {
        // 0.1 s with a 0.05 s loop region in its middle.
        auto e = fixtures::flatSound("looped", 0.1);
        // The region is 3307 - 1102 = 2205 frames, which is 0.05 s at 44100 Hz.
        e.loopStart = 1102;
        e.loopEnd = 3307;
        return e;
    }

    // Runs the kit for `seconds` in frames of 1/100 s.
    void run(double seconds)
    {
        // Adding 0.5 rounds to the nearest step. In floating point 0.32 - 0.28 comes out just
        // under 0.04, and plain truncation would run 3 steps instead of 4.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i)
            kit.update(0.01f);
    }

    // Members are destroyed in reverse order: the bank goes before the kit that made it, and the
    // directory with the files goes last.
    fixtures::TempDir dir;
    SoundKit kit;
    std::unique_ptr<platform::SoundKitBank> bank;
};

} // namespace

TEST_F(SoundKitTest, NullOutputKeepsTimeSoSoundsEndAfterTheirLength)
{
    auto sound = kit.newBankSound(bank.get(), "half");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isReady());
    EXPECT_NEAR(sound->getLength(), 0.5f, 1e-4);
    sound->play();
    EXPECT_TRUE(sound->isPlaying());
    // The checks straddle the end: 0.45 s is still inside the 0.5 s sound, and 0.07 s more brings
    // the clock to 0.52 s.
    run(0.45);
    EXPECT_TRUE(sound->isPlaying());
    run(0.07);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(kit.getBusyVoices(), 0);
}

TEST_F(SoundKitTest, LoopCountPitchAndLoopRegionSetTheLength)
{
    struct Case
    {
        const char* sound;
        int loops;
        float pitch;
        double stillPlayingAt;
        double endedBy;
    };
    // The loop count is the number of extra passes, so 0.1 s with 2 loops lasts 0.3 s. Pitch is in
    // semitones and divides the length by 2^(pitch/12): 0.5 s at +12 lasts 0.25 s. With a loop
    // region only the region repeats, so 3 loops give 0.1 + 3 * 0.05 = 0.25 s. The two times lie
    // 0.02 s either side of the expected end.
    const Case cases[] = {
        {"tenth", 0, 0, 0.08, 0.12},    // one pass
        {"tenth", 2, 0, 0.28, 0.32},    // three passes
        {"half", 0, 12, 0.23, 0.27},    // an octave up plays twice as fast
        {"half", 0, -12, 0.98, 1.02},   // an octave down twice as slow
        {"looped", 1, 0, 0.13, 0.17},   // 0.1 s plus the 0.05 s region once more
        {"looped", 3, 0, 0.23, 0.27},   // three more times round the region
    };
    for (const Case& c : cases)
    {
        auto sound = kit.newBankSound(bank.get(), c.sound);
        sound->setLoopCount(c.loops);
        sound->setPitchShift(c.pitch);
        sound->play();
        run(c.stillPlayingAt);
        EXPECT_TRUE(sound->isPlaying()) << c.sound << " loops " << c.loops << " pitch " << c.pitch;
        run(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(sound->isPlaying()) << c.sound << " loops " << c.loops << " pitch " << c.pitch;
    }
}

TEST_F(SoundKitTest, EndlessLoopPlaysUntilStopped)
{
    auto sound = kit.newBankSound(bank.get(), "tenth");
    sound->setLoopCount(-1);
    sound->play();
    run(3.0);
    EXPECT_TRUE(sound->isPlaying());
    // isPlaying turns false at once, with no update in between. The voice count is read only after
    // two more frames have run.
    sound->stop();
    EXPECT_FALSE(sound->isPlaying());
    run(0.02);
    EXPECT_EQ(kit.getBusyVoices(), 0);
}

TEST_F(SoundKitTest, PauseAndSuspendHoldThePosition)
{
    auto sound = kit.newBankSound(bank.get(), "half");
    sound->play();
    // Only 0.3 + 0.15 = 0.45 s of the time up to the last "still playing" check may count. If
    // either 2 s hold moved the position, the 0.5 s sound would be over long before; the final 0.1
    // s takes it to 0.55 s and ends it.
    run(0.3);
    sound->setPaused(true);
    run(2.0);
    EXPECT_TRUE(sound->isPlaying()) << "a paused sound still counts as playing";
    sound->setPaused(false);
    kit.suspend();
    run(2.0);
    EXPECT_TRUE(sound->isPlaying());
    kit.resume();
    run(0.15);
    EXPECT_TRUE(sound->isPlaying());
    run(0.1);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundKitTest, MixersScaleOnlyTheirOwnSounds)
{
    auto* music = kit.newMixer("musicMixer");
    auto* effects = kit.newMixer("soundMixer");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    auto sound = kit.newBankSound(bank.get(), "half");
    sound->setMixer(effects);
    sound->setLoopCount(-1);
    sound->play();
    // The peak describes audio that was already mixed, so a volume change shows only after the kit
    // has been updated.
    run(0.05);
    EXPECT_NEAR(kit.getLastPeak(), 0.5f, 1e-3);
    // Silencing the group this sound is not in must leave the peak at 0.5. Halving its own group
    // gives 0.5 * 0.5 = 0.25.
    music->setVolume(0.0f);
    run(0.05);
    EXPECT_NEAR(kit.getLastPeak(), 0.5f, 1e-3);
    effects->setVolume(0.5f);
    run(0.05);
    EXPECT_NEAR(kit.getLastPeak(), 0.25f, 1e-3);
    // Volumes above 1 are clamped when set, so a group can't amplify its sounds.
    effects->setVolume(7.0f);
    EXPECT_EQ(effects->getVolume(), 1.0f);
    // Set low first so that a leftover scale would show: the peak would stay at 0.1 instead of
    // going back to 0.5. Destroying the group also clears the sound's pointer to it, so no
    // dangling mixer remains.
    effects->setVolume(0.2f);
    kit.destroyMixer(effects);
    EXPECT_EQ(sound->getMixer(), nullptr);
    run(0.05);
    EXPECT_NEAR(kit.getLastPeak(), 0.5f, 1e-3) << "a sound of a destroyed group plays at full volume";
}

TEST_F(SoundKitTest, StreamIsReadyAfterAnUpdateAndEndsAfterItsLength)
{
    ASSERT_TRUE(fixtures::writeOgg(dir.file("music.ogg"), 0.5));
    auto stream = kit.newStreamSound("music.ogg");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->isStream());
    EXPECT_NEAR(stream->getLength(), 0.5f, 0.01f);
    EXPECT_FALSE(stream->isReady());
    // A zero step moves no time but lets the kit do its decoding, which is what makes a new stream
    // ready. The length is already known before that.
    kit.update(0.0f);
    EXPECT_TRUE(stream->isReady());
    stream->play();
    run(0.4);
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_GT(kit.getLastPeak(), 0.2f) << "the sine is heard";
    run(0.15);
    EXPECT_FALSE(stream->isPlaying());

    // Played again after it ended, it starts from the beginning.
    stream->play();
    // The stream ran to its end before this second play. Continuing from there would fail the
    // first check; starting over leaves it playing at 0.3 s and finished by 0.6 s.
    run(0.3);
    EXPECT_TRUE(stream->isPlaying());
    run(0.3);
    EXPECT_FALSE(stream->isPlaying());
}

TEST_F(SoundKitTest, StreamLoopsAsAskedEvenWhenWhollyBufferedBeforePlay)
{
    ASSERT_TRUE(fixtures::writeOgg(dir.file("short.ogg"), 0.2, 1));
    auto endless = kit.newStreamSound("short.ogg");
    auto twice = kit.newStreamSound("short.ogg");
    kit.update(0.0f); // both decode their whole first pass now
    // The loop counts are set after the first pass has been decoded, so looping can't depend on a
    // count known at decoding time. One extra pass makes 0.4 s, which the checks at 0.35 s and
    // 0.45 s enclose.
    endless->setLoopCount(-1);
    endless->play();
    twice->setLoopCount(1);
    twice->play();
    run(0.35);
    EXPECT_TRUE(twice->isPlaying());
    run(0.1);
    EXPECT_FALSE(twice->isPlaying());
    run(2.0);
    EXPECT_TRUE(endless->isPlaying());
}

TEST_F(SoundKitTest, DamagedOrMissingFilesFailCleanly)
{
    ASSERT_TRUE(fixtures::writeOgg(dir.file("good.ogg"), 0.3));
    std::vector<uint8_t> ogg;
    {
        std::FILE* f = std::fopen(dir.file("good.ogg").c_str(), "rb");
        // An int, so that EOF stays distinct from a data byte of 0xff.
        int ch;
        while ((ch = std::fgetc(f)) != EOF)
            ogg.push_back(static_cast<uint8_t>(ch));
        std::fclose(f);
    }
    ASSERT_TRUE(fixtures::writeBytes(dir.file("header-only.ogg"), std::vector<uint8_t>(ogg.begin(), ogg.begin() + 40)));
    ASSERT_TRUE(fixtures::writeBytes(dir.file("noise.ogg"), std::vector<uint8_t>(5000, 0x5a)));
    ASSERT_TRUE(fixtures::writeBytes(dir.file("empty.ckb"), {}));
    // Magic and version are complete, but the four-byte sound count breaks off after its first
    // byte.
    ASSERT_TRUE(fixtures::writeBytes(dir.file("cut.ckb"), {'H', 'F', 'B', 'K', 1, 0, 0, 0, 9}));

    for (const char* name : {"missing.ogg", "header-only.ogg", "noise.ogg"})
        EXPECT_EQ(kit.newStreamSound(name), nullptr) << name;
    for (const char* name : {"missing.ckb", "empty.ckb", "cut.ckb"})
        EXPECT_EQ(kit.newBank(name), nullptr) << name;

    // A stream whose body is cut short plays what it has and then ends.
    auto half = std::vector<uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() * 2 / 3));
    ASSERT_TRUE(fixtures::writeBytes(dir.file("cut.ogg"), half));
    // Opening the cut stream may fail or succeed, and the test accepts both. If it opens, it must
    // not wait for data that never comes: 1 s is far longer than the whole 0.3 s original.
    if (auto cut = kit.newStreamSound("cut.ogg"))
    {
        kit.update(0.0f);
        cut->play();
        run(1.0);
        EXPECT_FALSE(cut->isPlaying());
    }
}

TEST_F(SoundKitTest, FailureInjectionAndCallRecord)
{
    ASSERT_TRUE(fixtures::writeOgg(dir.file("music.ogg"), 0.2));
    struct Case
    {
        unsigned failure;
        bool bank, bankSound, stream, voice;
    };
    // Each row disables one kind of operation and expects the others to work, which also shows
    // that setFailures replaces the earlier setting instead of adding to it.
    const Case cases[] = {
        {0, true, true, true, true},
        {SoundKit::FailBank, false, true, true, true},
        {SoundKit::FailBankSound, true, false, true, true},
        {SoundKit::FailStream, true, true, false, true},
        {SoundKit::FailVoices, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        kit.setFailures(c.failure);
        EXPECT_EQ(kit.newBank("bank.ckb") != nullptr, c.bank);
        // Uses the fixture's bank, loaded before any failure was set, so a failing newBank doesn't
        // stop sounds from being made.
        auto sound = kit.newBankSound(bank.get(), "tenth");
        EXPECT_EQ(sound != nullptr, c.bankSound);
        EXPECT_EQ(kit.newStreamSound("music.ogg") != nullptr, c.stream);
        if (sound)
        {
            // With voices failing, the sound is still created; play gives no error and the sound
            // just doesn't count as playing.
            sound->play();
            EXPECT_EQ(sound->isPlaying(), c.voice);
        }
    }
    kit.setFailures(0);
    EXPECT_EQ(kit.newBankSound(bank.get(), "no such sound"), nullptr);
    EXPECT_EQ(kit.newBankSound(nullptr, "tenth"), nullptr);

    // The record already holds the calls from the cases above, and the comparison below is exact
    // in content and order.
    kit.clearCalls();
    auto sound = kit.newBankSound(bank.get(), "tenth");
    sound->setLoopCount(-1);
    sound->setPitchShift(2);
    sound->play();
    sound->stop();
    const std::vector<std::string> expected = {"newBankSound tenth", "loop tenth -1", "pitch tenth 2", "play tenth",
                                               "stop tenth"};
    EXPECT_EQ(kit.getCalls(), expected);

    SoundKit other;
    // Set before init, because init is the call that has to fail. A kit that failed to start then
    // refuses to create a mixer.
    other.setFailures(SoundKit::FailInit);
    SoundKitConfig nullOutput;
    nullOutput.output = SoundOutput::Null;
    EXPECT_FALSE(other.init(nullOutput));
    EXPECT_EQ(other.newMixer("m"), nullptr);
    SoundKit noDevice;
    noDevice.setFailures(SoundKit::FailDevice);
    SoundKitConfig sdlOutput;
    sdlOutput.output = SoundOutput::Sdl;
    // Unlike FailInit, a missing device is no failure of init: it returns true and the kit runs on
    // the null output.
    ASSERT_TRUE(noDevice.init(sdlOutput));
    EXPECT_TRUE(noDevice.isNullOutput()) << "no device falls back to the null output";
}

TEST_F(SoundKitTest, ShutdownLeavesSoundsInertAndDestroyingPlayingSoundsIsSafe)
{
    auto a = kit.newBankSound(bank.get(), "half");
    auto b = kit.newBankSound(bank.get(), "half");
    a->play();
    b->play();
    run(0.05);
    // The voice of a destroyed sound is given back, so after two frames only the one used by a is
    // busy.
    b.reset(); // destroyed while playing
    run(0.02);
    EXPECT_EQ(kit.getBusyVoices(), 1);
    bank.reset(); // the playing voice keeps its samples
    run(0.1);
    EXPECT_TRUE(a->isPlaying());
    kit.shutdown();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(a->isReady());
    // The sound object outlives the shutdown. Calls on it must have no effect rather than reach
    // into the stopped kit.
    a->play();
    a->setPitchShift(3);
    EXPECT_FALSE(a->isPlaying());
    // Shutdown can be repeated; the second call finds nothing left to stop.
    kit.shutdown();
}

TEST(SoundKitSdl, MixesOnTheDeviceThreadWithoutTheMainThreadWaiting)
{
    // SDL's dummy driver runs the real callback on its own thread at real-time pace, with no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeBank(dir.file("bank.ckb"), {fixtures::flatSound("tenth", 0.1)}));
    SoundKit kit;
    SoundKitConfig config;
    config.output = SoundOutput::Sdl;
    ASSERT_TRUE(kit.init(config));
    if (kit.isNullOutput())
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    // No resolvePath is configured in this test, so the full path is passed.
    auto bank = kit.newBank(dir.file("bank.ckb"));
    auto sound = kit.newBankSound(bank.get(), "tenth");
    sound->play();
    bool ended = false;
    // Update gets 0 seconds, so only the device thread can move the sound on. The loop gives up
    // after 1000 waits of 10 ms, about 10 s, so a stuck sound fails the test instead of hanging
    // it.
    for (int i = 0; i < 1000 && !ended; ++i)
    {
        kit.update(0.0f);
        ended = !sound->isPlaying();
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
    kit.shutdown();
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundKitSdl, ALostDeviceIsOpenedAgainOnceItCanBe)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeBank(dir.file("bank.ckb"), {fixtures::flatSound("tenth", 0.1)}));
    SoundKit kit;
    SoundKitConfig config;
    config.output = SoundOutput::Sdl;
    ASSERT_TRUE(kit.init(config));
    if (kit.isNullOutput())
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto bank = kit.newBank(dir.file("bank.ckb"));
    auto sound = kit.newBankSound(bank.get(), "tenth");

    // Unplugged: the null output takes over, so a sound still ends after its length.
    kit.setFailures(SoundKit::LoseDevice);
    kit.update(0.01f);
    EXPECT_TRUE(kit.isNullOutput());
    sound->play();
    // Twenty steps make 0.2 s on the null output's clock, twice the length of the sound.
    for (int i = 0; i < 20; ++i)
        kit.update(0.01f);
    EXPECT_FALSE(sound->isPlaying());
    // A full interval is enough to trigger a try, which fails because the failure is still set.
    kit.update(SoundKit::kReopenSeconds);
    EXPECT_TRUE(kit.isNullOutput()) << "still unplugged";

    // Plugged in again: the next try opens it, and sound plays on the device once more.
    kit.setFailures(0);
    // The wait starts again after the failed try, so half an interval is too early and the second
    // half completes it.
    kit.update(SoundKit::kReopenSeconds / 2);
    EXPECT_TRUE(kit.isNullOutput()) << "tries are spaced out";
    kit.update(SoundKit::kReopenSeconds / 2);
    EXPECT_FALSE(kit.isNullOutput());
    const std::vector<std::string> calls = kit.getCalls();
    // The loss is recorded once even though a try to reopen failed in between. The two "output
    // sdl" entries are the opening in init and the successful reopening.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "output lost"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "output sdl"), 2);
    sound->play();
    bool ended = false;
    for (int i = 0; i < 1000 && !ended; ++i)
    {
        kit.update(0.0f);
        ended = !sound->isPlaying();
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended) << "mixed on the device's thread again";
    kit.shutdown();
    unsetenv("SDL_AUDIODRIVER");
}
