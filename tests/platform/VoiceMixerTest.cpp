/*
 * Drives the mixer directly: start and stop commands go in through send, render turns the active
 * voices into interleaved stereo floats, and receiveEnded hands back the slots that have finished.
 * Commands take effect when render runs, so tests send, render and then look at the output or the
 * ended slots. One test renders on a second thread to check that commands and end reports survive
 * any interleaving.
 */
#include "platform/VoiceMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

using platform::MixerCommand;
using platform::VoiceMixer;
using platform::VoiceSource;

namespace
{

// Holds one sample per frame, so it relies on the source's default channel count being one.
VoiceSource flat(uint32_t frames, int16_t level)
{
    VoiceSource s;
    s.pcm = std::make_shared<const std::vector<int16_t>>(frames, level);
    s.frames = frames;
    return s;
}

// The command carries only the address of the source, so the tests keep each source in a local
// that outlives the rendering. A loop count of -1 repeats until stopped.
MixerCommand start(int slot, const VoiceSource* source, int loops = 0)
{
    MixerCommand c;
    c.type = MixerCommand::Type::Start;
    c.slot = slot;
    c.source = source;
    c.value = loops;
    return c;
}

} // namespace

TEST(VoiceMixer, SumsVoicesAndLimitsTheResultBelowFullScale)
{
    VoiceMixer mixer(44100);
    // 16384 is half of full scale and exact as a float, which allows the equality check below.
    // This voice lasts 3 s to outlive the other two, which end after 1000 frames.
    const VoiceSource a = flat(3 * 44100, 16384);
    const VoiceSource b = flat(1000, 16384);
    const VoiceSource c = flat(1000, 16384);
    std::vector<float> out(2 * 256);
    mixer.send(start(0, &a));
    mixer.render(out.data(), 256);
    EXPECT_EQ(out[200], 0.5f) << "a sum under the ceiling passes untouched";
    mixer.send(start(1, &b));
    mixer.send(start(2, &c));
    mixer.render(out.data(), 256);
    EXPECT_EQ(mixer.getActiveVoices(), 3);
    // Index 201 is the right channel of frame 100. The plain sum there would be 1.5.
    EXPECT_FLOAT_EQ(out[201], VoiceMixer::kCeiling) << "three halves are turned down to the ceiling";
    EXPECT_LE(mixer.getLastPeak(), VoiceMixer::kCeiling);

    // Once the loud voices are over, the gain comes back and the first voice plays at its own level again.
    std::vector<float> second(2 * 44100);
    // The two short voices have 1000 - 256 = 744 frames left, so this second of audio covers their
    // end and gives the gain time to recover before the next check.
    mixer.render(second.data(), 44100);
    mixer.render(out.data(), 256);
    EXPECT_EQ(mixer.getActiveVoices(), 1);
    EXPECT_NEAR(out[200], 0.5f, 0.5f * 0.01f);
}

TEST(VoiceMixer, ALoudSumKeepsItsShapeInsteadOfBeingClipped)
{
    // Two full sines in phase sum to 1.8: clipping would flatten most of each crest.
    VoiceSource sine;
    // 29491 is 0.9 of full scale, and 441 Hz at 44100 Hz gives 100 samples per period.
    auto pcm = std::make_shared<std::vector<int16_t>>(44100);
    for (size_t i = 0; i < pcm->size(); ++i)
        (*pcm)[i] = static_cast<int16_t>(29491 * std::sin(2 * 3.14159265358979 * 441 * static_cast<double>(i) / 44100));
    sine.pcm = pcm;
    sine.frames = static_cast<uint32_t>(pcm->size());
    VoiceMixer mixer(44100);
    mixer.send(start(0, &sine));
    mixer.send(start(1, &sine));
    std::vector<float> out(2 * 4410);
    mixer.render(out.data(), 4410);
    float peak = 0;
    for (float v : out)
        peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, VoiceMixer::kCeiling);
    EXPECT_GT(peak, 0.7f) << "turned down to the ceiling, not far below it";
    // A sine sampled 100 times a period is within 0.2 % of its crest for a few samples only.
    int nearCrest = 0;
    // Skips the first 441 frames, where the gain may still be settling, and reads the left channel
    // only. Of the 3969 frames left, about three at each of two crests per 100 pass the threshold,
    // roughly 240 against a limit of 396. Clipped crests would go far over it.
    for (size_t i = 2 * 441; i < out.size(); i += 2)
        nearCrest += std::fabs(out[i]) >= peak * 0.998f ? 1 : 0;
    EXPECT_LT(nearCrest, static_cast<int>((out.size() / 2 - 441) / 10)) << "the crests are flat";
}

TEST(VoiceMixer, ReportsEachStartedVoiceEndedExactlyOnce)
{
    VoiceMixer mixer(44100);
    const VoiceSource shortSound = flat(10, 100);
    std::vector<float> out(2 * 64);
    // Slot 3 runs out within the first render, 10 frames out of 64. Slot 4 loops endlessly and can
    // end only by the stop, so the reports come as 3, then 4.
    mixer.send(start(3, &shortSound));
    mixer.send(start(4, &shortSound, -1));
    mixer.render(out.data(), 64);
    MixerCommand stop;
    stop.type = MixerCommand::Type::Stop;
    stop.slot = 3; // already ran out: no second report
    mixer.send(stop);
    stop.slot = 4;
    mixer.send(stop);
    mixer.send(stop); // stopping twice reports once
    mixer.render(out.data(), 64);
    std::vector<int> ended;
    int slot = -1;
    while (mixer.receiveEnded(slot))
        ended.push_back(slot);
    EXPECT_EQ(ended, (std::vector<int>{3, 4}));
}

TEST(VoiceMixer, MainAndMixingThreadsNeverLoseAVoice)
{
    // The mixing thread renders as the audio callback would while the main thread starts and stops voices;
    // every start must come back as exactly one end, whatever the interleaving.
    VoiceMixer mixer(44100);
    const VoiceSource sound = flat(300, 1000);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> out(2 * 128);
        while (!done.load())
            mixer.render(out.data(), 128);
        // One more pass after the flag is seen, so a surplus end report would have surfaced before
        // the final check.
        mixer.render(out.data(), 128);
    });
    std::vector<bool> busy(VoiceMixer::kMaxVoices, false);
    int started = 0;
    int ended = 0;
    for (int i = 0; i < 3000; ++i)
    {
        const int slot = i % VoiceMixer::kMaxVoices;
        int finished = -1;
        while (mixer.receiveEnded(finished))
        {
            ASSERT_TRUE(busy[finished]) << "ended twice or never started";
            busy[finished] = false;
            ++ended;
        }
        // A stop doesn't free the slot here. It stays busy until its end is reported, which may
        // also come from the sound running out before the stop arrives.
        if (busy[slot])
        {
            MixerCommand stop;
            stop.type = MixerCommand::Type::Stop;
            stop.slot = slot;
            // Send returns false when the command can't be queued yet. Dropping it could leave an
            // endless voice running and the wait at the end would never finish.
            while (!mixer.send(stop))
                std::this_thread::yield();
            continue;
        }
        while (!mixer.send(start(slot, &sound, i % 3 == 0 ? -1 : 0)))
            std::this_thread::yield();
        busy[slot] = true;
        ++started;
    }
    // Every third start was endless, so all slots are stopped before waiting. A stop for an idle
    // slot produces no report and doesn't upset the count.
    for (int slot = 0; slot < VoiceMixer::kMaxVoices; ++slot)
    {
        MixerCommand stop;
        stop.type = MixerCommand::Type::Stop;
        stop.slot = slot;
        while (!mixer.send(stop))
            std::this_thread::yield();
    }
    while (ended < started)
    {
        int finished = -1;
        if (mixer.receiveEnded(finished))
        {
            ASSERT_TRUE(busy[finished]);
            busy[finished] = false;
            ++ended;
        }
        else
            std::this_thread::yield();
    }
    done = true;
    audio.join();
    int extra = -1;
    EXPECT_FALSE(mixer.receiveEnded(extra));
}

TEST(VoiceMixer, StreamVoiceWaitsOnUnderrunAndEndsWhenFinished)
{
    VoiceMixer mixer(44100);
    VoiceSource s;
    s.channels = 1;
    s.stream = std::make_shared<platform::StreamBuffer>(1, 1000);
    std::vector<float> out(2 * 100);
    mixer.send(start(0, &s));
    mixer.render(out.data(), 100);
    int slot = -1;
    EXPECT_FALSE(mixer.receiveEnded(slot)) << "an empty stream that is not finished waits";
    std::vector<float> samples(50, 0.25f);
    s.stream->ring.pushMany(samples.data(), samples.size());
    // Fifty samples cover half of these 100 frames. Frame 10 carries the data, and running dry
    // later in the block is still no end.
    mixer.render(out.data(), 100);
    EXPECT_NEAR(out[2 * 10], 0.25f, 1e-5);
    EXPECT_FALSE(mixer.receiveEnded(slot));
    // Marks that no more samples will come. Only an empty ring together with this flag ends the
    // voice.
    s.stream->finished = true;
    mixer.render(out.data(), 100);
    EXPECT_TRUE(mixer.receiveEnded(slot));
    EXPECT_EQ(slot, 0);
}
