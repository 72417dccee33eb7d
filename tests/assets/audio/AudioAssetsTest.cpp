// The sound bank holds every effect the game asks for, and the seven tracks decode with sensible lengths.
#include "BankFormat.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{

std::string assetDir()
{
    const char* env = std::getenv("HF_ASSETS");
    return env ? env : HF_TEST_ASSET_DIR;
}

// The effect names the game plays, in the order of its sound table.
const char* const kEffects[] = {
    "missile_1",     "missile_2",      "missile_3",     "missile_4",     "boom_1",         "boom_2",
    "boom_3",        "plane",          "menu_down",     "level_failed",  "level_finished", "campaign_finished",
    "type_1",        "type_2",         "type_3",        "coin_collect",  "fueling",        "fuel_warning",
    "thunder_1",     "thunder_2",      "thunder_3",     "rain",          "snow",           "jammer",
    "machine_jet",   "machine_mouse",  "machine_pig",   "machine_ufo",   "machine_ah64",   "machine_a10",
    "machine_boat1", "machine_hover1", "missile_jet",   "missile_mouse", "missile_pig",    "missile_ufo",
    "missile_ah64",  "missile_a10",    "missile_boat1", "missile_hover1"};

// Effects the game starts as loops.
const std::set<std::string> kLooped = {"fueling",     "fuel_warning",  "rain",          "snow",        "jammer",
                                       "machine_jet", "machine_mouse", "machine_pig",   "machine_ufo", "machine_ah64",
                                       "machine_a10", "machine_boat1", "machine_hover1"};

struct Track
{
    const char* name;
    bool mustEnd; // played once (the game-track cycle and the outro after a lost run): it must fade out
};
const Track kTracks[] = {{"menu", false},  {"intro", false}, {"outro", true}, {"tutorial", false},
                         {"game_1", true}, {"game_2", true}, {"game_3", true}};

// Decodes `frames` frames from `start` (in frames) into interleaved floats.
std::vector<float> decode(OggVorbis_File& vf, ogg_int64_t start, long frames)
{
    std::vector<float> out;
    if (ov_pcm_seek(&vf, start) != 0)
        return out;
    int section = 0;
    while (static_cast<long>(out.size()) < 2 * frames)
    {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 1024, &section);
        if (n <= 0)
            break;
        for (long i = 0; i < n; ++i)
        {
            out.push_back(pcm[0][i]);
            out.push_back(pcm[1][i]);
        }
    }
    out.resize(std::min(out.size(), static_cast<size_t>(2 * frames)));
    return out;
}

} // namespace

TEST(AudioAssets, BankHoldsEveryEffectOnceWithLoopsWhereTheGameLoops)
{
    std::vector<audiotools::BankSound> sounds;
    ASSERT_TRUE(audiotools::readBankFile(assetDir() + "/audio/sounds/cricket/mainbank.ckb", sounds));
    ASSERT_EQ(sounds.size(), std::size(kEffects));
    std::set<std::string> names;
    for (const auto& s : sounds)
        names.insert(s.name);
    for (const char* name : kEffects)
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
            EXPECT_EQ(it->loopStart, 0u) << name;
            EXPECT_EQ(it->loopEnd, it->frameCount()) << name;
        }
        else
            EXPECT_EQ(it->loopEnd, 0u) << name;
    }
    EXPECT_EQ(names.size(), sounds.size());
}

TEST(AudioAssets, TracksDecodeAndLoopOrEndAsTheGamePlaysThem)
{
    for (const Track& t : kTracks)
    {
        const std::string path = assetDir() + "/audio/music/ogg/music_" + t.name + ".ogg";
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << path;
        const vorbis_info* info = ov_info(&vf, -1);
        EXPECT_EQ(info->channels, 2) << t.name;
        EXPECT_EQ(info->rate, 44100) << t.name;
        const ogg_int64_t frames = ov_pcm_total(&vf, -1);
        const double seconds = static_cast<double>(frames) / 44100.0;
        EXPECT_GE(seconds, 45.0) << t.name;
        EXPECT_LE(seconds, 95.0) << t.name; // up to 90 s of music and its closing tail

        const std::vector<float> head = decode(vf, 0, 4410);
        const std::vector<float> tail = decode(vf, frames - 4410, 4410);
        ASSERT_EQ(head.size(), 2u * 4410) << t.name;
        ASSERT_EQ(tail.size(), 2u * 4410) << t.name;
        float tailPeak = 0.0f;
        float tailStep = 0.0f;
        for (size_t i = 0; i < tail.size(); ++i)
        {
            tailPeak = std::max(tailPeak, std::fabs(tail[i]));
            if (i >= 2)
                tailStep = std::max(tailStep, std::fabs(tail[i] - tail[i - 2]));
        }
        if (t.mustEnd)
            EXPECT_LT(tailPeak, 0.02f) << t.name << " does not fade out before its end";
        else
        {
            // A loop keeps sounding at its end and joins its start without a jump.
            EXPECT_GT(tailPeak, 0.02f) << t.name;
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_LE(std::fabs(head[static_cast<size_t>(ch)] - tail[tail.size() - 2 + static_cast<size_t>(ch)]),
                          tailStep + 0.02f)
                    << t.name;
        }
        ov_clear(&vf);
    }
}
