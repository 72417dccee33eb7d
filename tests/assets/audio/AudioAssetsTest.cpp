// The sound bank holds every effect the game asks for, and the seven tracks decode with sensible lengths.
#include "AudioManager.h"
#include "BankFormat.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{

// HF_ASSETS, when set, replaces the built-in asset directory, so the same binary can test another
// tree.
std::string assetDir()
{
    const char* env = std::getenv("HF_ASSETS");
    return env ? env : HF_TEST_ASSET_DIR;
}

using Sound = AudioManager::AudioSound;
using Music = AudioManager::AudioMusic;

// The effect names the game plays, from its own sound table.
std::vector<std::string> gameEffects()
{
    // Walks the enum by value, so its entries must run without gaps from 0 to MissileHover1, and a
    // sound added after that one is left out until the bound moves.
    std::vector<std::string> names;
    for (int i = 0; i <= static_cast<int>(Sound::MissileHover1); ++i)
        names.push_back(AudioManager::getSound(static_cast<Sound>(i)));
    return names;
}

// Effects the game starts as loops.
const std::set<std::string> kLooped = {"fueling",     "fuel_warning",  "rain",          "snow",        "jammer",
                                       "machine_jet", "machine_mouse", "machine_pig",   "machine_ufo", "machine_ah64",
                                       "machine_a10", "machine_boat1", "machine_hover1"};

struct Track
{
    Music music;
    bool mustEnd; // played once (the game-track cycle and the outro after a lost run): it must fade out
};
const Track kTracks[] = {{Music::Menu, false}, {Music::Intro, false}, {Music::Outro, true}, {Music::Tutorial, false},
                         {Music::Game1, true}, {Music::Game2, true},  {Music::Game3, true}};

// Decodes `frames` frames from `start` (in frames) into interleaved floats.
std::vector<float> decode(OggVorbis_File& vf, ogg_int64_t start, long frames)
{
    // The result aims at 2 * frames floats, channel 0 then channel 1 for each frame, so the stream
    // needs two channels. A failed seek gives an empty vector and a stream that ends early a short
    // one; the caller tells by the size.
    std::vector<float> out;
    if (ov_pcm_seek(&vf, start) != 0)
        return out;
    int section = 0;
    while (static_cast<long>(out.size()) < 2 * frames)
    {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 1024, &section);
        // Zero is the end of the stream and a negative value a decoding error; both stop the loop.
        if (n <= 0)
            break;
        for (long i = 0; i < n; ++i)
        {
            out.push_back(pcm[0][i]);
            out.push_back(pcm[1][i]);
        }
    }
    // The last block may overshoot: 4410 frames want 8820 floats, but five full blocks of 1024
    // frames give 10240.
    out.resize(std::min(out.size(), static_cast<size_t>(2 * frames)));
    return out;
}

} // namespace

TEST(AudioAssets, BankHoldsEveryEffectOnceWithLoopsWhereTheGameLoops)
{
    std::vector<audiotools::BankSound> sounds;
    ASSERT_TRUE(audiotools::readBankFile(assetDir() + "/" + AudioManager::kSoundBank, sounds));
    const std::vector<std::string> effects = gameEffects();
    ASSERT_EQ(effects.size(), 40u);
    ASSERT_EQ(sounds.size(), effects.size());
    std::set<std::string> names;
    for (const auto& s : sounds)
        names.insert(s.name);
    for (const std::string& name : effects)
    {
        const auto it = std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.name == name; });
        ASSERT_NE(it, sounds.end()) << name;
        EXPECT_EQ(it->sampleRate, 44100u) << name;
        EXPECT_EQ(it->channels, 1u) << name;
        const double seconds = it->frameCount() / 44100.0;
        EXPECT_GT(seconds, 0.01) << name;
        EXPECT_LT(seconds, 6.0) << name;
        if (kLooped.count(name))
        {
            // A loop spans the whole sound, from frame 0 to its frame count; a loopEnd of 0 marks
            // a sound that plays once.
            EXPECT_EQ(it->loopStart, 0u) << name;
            EXPECT_EQ(it->loopEnd, it->frameCount()) << name;
        }
        else
            EXPECT_EQ(it->loopEnd, 0u) << name;
    }
    // Equal counts and a match for each effect don't by themselves rule out a bank name stored
    // twice; the set does, as it drops duplicates.
    EXPECT_EQ(names.size(), sounds.size());
}

TEST(AudioAssets, TracksDecodeAndLoopOrEndAsTheGamePlaysThem)
{
    for (const Track& t : kTracks)
    {
        const std::string name = AudioManager::getMusic(t.music);
        const std::string path = assetDir() + "/" + name;
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << path;
        const vorbis_info* info = ov_info(&vf, -1);
        EXPECT_EQ(info->channels, 2) << name;
        EXPECT_EQ(info->rate, 44100) << name;
        const ogg_int64_t frames = ov_pcm_total(&vf, -1);
        const double seconds = static_cast<double>(frames) / 44100.0;
        EXPECT_GE(seconds, 45.0) << name;
        EXPECT_LE(seconds, 95.0) << name; // up to 90 s of music and its closing tail

        const std::vector<float> head = decode(vf, 0, 4410);
        // The last tenth of a second. A track shorter than 4410 frames makes the start negative,
        // the seek fails and the size check below stops the test.
        const std::vector<float> tail = decode(vf, frames - 4410, 4410);
        ASSERT_EQ(head.size(), 2u * 4410) << name;
        ASSERT_EQ(tail.size(), 2u * 4410) << name;
        float tailPeak = 0.0f;
        float tailStep = 0.0f;
        for (size_t i = 0; i < tail.size(); ++i)
        {
            tailPeak = std::max(tailPeak, std::fabs(tail[i]));
            // Samples are interleaved, so i - 2 is the previous sample of the same channel.
            if (i >= 2)
                tailStep = std::max(tailStep, std::fabs(tail[i] - tail[i - 2]));
        }
        if (t.mustEnd)
            EXPECT_LT(tailPeak, 0.02f) << name << " does not fade out before its end";
        else
        {
            // A loop keeps sounding at its end and joins its start without a jump.
            EXPECT_GT(tailPeak, 0.02f) << name;
            // Compares the first and last sample of each channel, head[0] with tail[8818] and
            // head[1] with tail[8819]. The allowed jump follows the music: if the largest step in
            // the tail is 0.05, up to 0.07 passes.
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_LE(std::fabs(head[static_cast<size_t>(ch)] - tail[tail.size() - 2 + static_cast<size_t>(ch)]),
                          tailStep + 0.02f)
                    << name;
        }
        // Closes the file that ov_fopen opened, so the decoding above has to come before it.
        ov_clear(&vf);
    }
}
