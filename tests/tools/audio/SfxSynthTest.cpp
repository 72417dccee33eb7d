/*
 * Checks the path from a text description of a sound effect to its samples. Parsed settings go to
 * the synthesizer, whose result is either a one-shot or a loop, and some tests convert it further
 * into a bank sound. The main concern is clicks: a loop's seam is compared with the steps inside
 * the loop, and one-shots must begin and end near zero. The effects shipped with the game pass
 * through the same checks.
 */
#include "SfxSynth.h"
#include "LoopSeam.h"
#include "SfxParams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

using namespace audiotools;

namespace
{

// At 233.3 Hz the square layer runs through 116.65 periods in half a second, so a plain cut at the
// loop length would join two different points of the wave.
const char* kNoisyLoop = R"(
seed = 5
loop = yes
loop_length = 0.5
crossfade = 0.05
[layer]
wave = noise
freq = 20000
sustain = 1
lpf = 3000
[layer]
wave = square
freq = 233.3
sustain = 1
volume = 0.5
)";

// The first layer lasts longest, 0.03 + 0.12 = 0.15 s, and so decides the length of the whole
// sound.
const char* kShot = R"(
seed = 9
[layer]
wave = square
freq = 1200
slide = -4
sustain = 0.03
decay = 0.12
[layer]
wave = noise
freq = 20000
volume = 0.3
decay = 0.02
)";

// As the function returns a value, failures here are recorded with EXPECT and do not stop the
// calling test.
SfxResult render(const char* text)
{
    SfxParams params;
    std::string error;
    EXPECT_TRUE(parseSfxParams(text, params, error)) << error;
    SfxResult result;
    EXPECT_TRUE(synthesizeSfx(params, result));
    return result;
}

std::filesystem::path effectsDir()
{
    // The environment variable wins over the directory compiled in, so a test binary can be
    // pointed at another source tree.
    const char* source = std::getenv("HF_SOURCE");
    return std::filesystem::path(source ? source : HF_TEST_SOURCE_DIR) / "assets/audio/sfx";
}

} // namespace

TEST(SfxSynth, SameParametersGiveTheSameSamplesAndTheSeedChangesThem)
{
    const SfxResult a = render(kShot);
    const SfxResult b = render(kShot);
    EXPECT_EQ(toBankSound("x", a).samples, toBankSound("x", b).samples);

    std::string reseeded = kShot;
    // Just the seed changes, which keeps the length equal. The vectors compared below can then
    // differ only in their contents.
    reseeded.replace(reseeded.find("seed = 9"), 8, "seed = 8");
    const SfxResult c = render(reseeded.c_str());
    ASSERT_EQ(c.samples.size(), a.samples.size());
    EXPECT_NE(toBankSound("x", c).samples, toBankSound("x", a).samples);
}

TEST(SfxSynth, OneShotScalesToItsPeakAndHasNoLoop)
{
    const SfxResult shot = render(kShot);
    EXPECT_EQ(shot.loopEnd, 0u);
    float peak = 0.0f;
    for (float v : shot.samples)
        peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.8f, 1e-4f); // the default peak
    EXPECT_NEAR(shot.samples.size() / 44100.0, 0.151, 0.002);
}

TEST(SfxSynth, LoopCoversTheWholeSoundAndItsSeamIsNoJump)
{
    const SfxResult loop = render(kNoisyLoop);
    ASSERT_FALSE(loop.samples.empty());
    EXPECT_EQ(loop.loopStart, 0u);
    EXPECT_EQ(loop.loopEnd, loop.samples.size());
    EXPECT_NEAR(loop.samples.size() / 44100.0, 0.5, 0.01);
    // The flag adds the step from the last sample back to the first. The comparison holds only
    // when that step is no larger than the largest one inside the loop.
    EXPECT_LE(largestStep(loop.samples, true), largestStep(loop.samples, false));
}

TEST(SfxSynth, CrossFadeRemovesTheClickOfANaiveCut)
{
    // A sine whose period does not divide the loop: cut plainly, the seam jumps.
    std::vector<float> source(44100 + 4410 + kLoopSearchMargin);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = 0.7f * std::sin(2.0f * std::numbers::pi_v<float> * 311.7f * static_cast<float>(i) / 44100.0f);
    // 311.7 periods fit into 44100 samples, so this cut ends 0.7 of a period away from where it
    // began.
    const std::vector<float> naive(source.begin() + 1000, source.begin() + 1000 + 44100);
    const float smooth = largestStep(naive, false);
    // This confirms first that the plain cut does click. Without it the checks below could pass on
    // a signal that never had a jump.
    ASSERT_GT(largestStep(naive, true), 3.0f * smooth);

    std::vector<float> loop;
    ASSERT_TRUE(makeSeamlessLoop(source, 44100, 4410, loop));
    // The loop may come out somewhat longer or shorter than asked, so callers must use its real
    // size and not the requested one.
    EXPECT_NEAR(static_cast<double>(loop.size()), 44100.0, 300.0);
    EXPECT_LE(largestStep(loop, true), 1.05f * smooth);
    EXPECT_LE(largestStep(loop, false), 1.05f * smooth);

    // A source of 1000 samples cannot fill a loop of 44100. The vector still holds the earlier
    // loop, so finding it empty shows that failure clears it.
    std::vector<float> tooShort(1000, 0.0f);
    EXPECT_FALSE(makeSeamlessLoop(tooShort, 44100, 4410, loop));
    EXPECT_TRUE(loop.empty());
}

TEST(SfxSynth, EveryEffectOfTheGameLoopsCleanlyOrStartsAndEndsAtRest)
{
    // The counters make the test fail if the directory holds no loops or no one-shots; otherwise
    // the loop could finish without having checked them.
    int loops = 0;
    int oneShots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(effectsDir()))
    {
        if (entry.path().extension() != ".sfx")
            continue;
        SfxParams params;
        std::string error;
        ASSERT_TRUE(loadSfxParams(entry.path().string(), params, error)) << error;
        SfxResult result;
        ASSERT_TRUE(synthesizeSfx(params, result)) << entry.path();
        const BankSound sound = toBankSound("x", result);
        ASSERT_FALSE(sound.samples.empty());
        if (params.loop)
        {
            ++loops;
            EXPECT_EQ(result.loopEnd, result.samples.size()) << entry.path();
            // The seam may be no larger a step than those inside the loop, and small in absolute terms.
            EXPECT_LE(largestStep(result.samples, true), largestStep(result.samples, false)) << entry.path();
            EXPECT_LT(largestStep(result.samples, true), 0.25f) << entry.path();
        }
        else
        {
            ++oneShots;
            // 600 is under 2 percent of the 16-bit range. A larger first or last sample would be
            // heard as a click against silence.
            EXPECT_LT(std::abs(sound.samples.front()), 600) << entry.path();
            EXPECT_LT(std::abs(sound.samples.back()), 600) << entry.path();
        }
    }
    EXPECT_GT(loops, 0);
    EXPECT_GT(oneShots, 0);
}

TEST(SfxParams, ReportsTheLineOfABadSetting)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Lines are counted from 1. A value out of range, such as a peak of 2, is refused like a
    // misspelt one, and so are arpeggio times that go backwards. The last two cases concern the
    // description as a whole, so they are matched by message and not by line.
    const Case cases[] = {
        {"[layer]\nwave = sqare\n", "line 2"},
        {"[layer]\nfrequency = 3\n", "line 2"},
        {"loop = maybe\n[layer]\n", "line 1"},
        {"peak = 2\n[layer]\n", "line 1"},
        {"[layer]\narp = 0.1:2 0.05:3\n", "line 2"},
        {"[layer]\nfreq 440\n", "line 2"},
        {"seed = 3\n", "no [layer]"},
        {"[layer]\nsustain = 0\ndecay = 0\nattack = -1\n", "negative"},
    };
    for (const Case& c : cases)
    {
        SfxParams params;
        std::string error;
        EXPECT_FALSE(parseSfxParams(c.text, params, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SfxParams, LoopWhoseLayerEndsEarlyIsRefused)
{
    SfxParams params;
    std::string error;
    // The text is valid line by line, so parsing has to succeed. The refusal comes from the
    // synthesizer, once the layer proves too short for the loop.
    ASSERT_TRUE(parseSfxParams("loop = yes\nloop_length = 1\n[layer]\nsustain = 0.5\n", params, error)) << error;
    SfxResult result;
    EXPECT_FALSE(synthesizeSfx(params, result));
    EXPECT_TRUE(result.samples.empty());
}
