// hf_music: renders a .score file to an Ogg Vorbis track.
//
//   hf_music [--wav FILE.wav] [--quality Q] IN.score OUT.ogg
//
// --wav also writes the rendered track as 16-bit WAV for listening; the quality defaults to 0.3.
#include "MusicSynth.h"
#include "Score.h"
#include "VorbisWriter.h"
#include "WavWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Returns 2 for wrong usage and 1 when loading, rendering or encoding fails.
int main(int argc, char** argv)
{
    using namespace audiotools;
    std::string wavPath;
    float quality = 0.3f;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        // An option needs a value after it; as the last argument it counts as a file name instead
        // and usually ends in the usage message.
        if (a == "--wav" && i + 1 < argc)
            wavPath = argv[++i];
        else if (a == "--quality" && i + 1 < argc)
        {
            const std::string q = argv[++i];
            std::from_chars(q.data(), q.data() + q.size(), quality);
        }
        else
            args.push_back(a);
    }
    if (args.size() != 2)
    {
        std::fprintf(stderr, "usage: hf_music [--wav FILE.wav] [--quality Q] IN.score OUT.ogg\n");
        return 2;
    }

    Score score;
    std::string error;
    if (!loadScore(args[0], score, error))
    {
        std::fprintf(stderr, "hf_music: %s\n", error.c_str());
        return 1;
    }
    const std::vector<float> audio = renderScore(score);
    // Checked before any directory or output file is made, so an empty song leaves nothing behind.
    if (audio.empty())
    {
        std::fprintf(stderr, "hf_music: %s: the song is empty\n", args[0].c_str());
        return 1;
    }
    const std::filesystem::path parent = std::filesystem::path(args[1]).parent_path();
    // A directory that can't be made shows up below, when the encoder fails to open its file.
    std::error_code ignored;
    if (!parent.empty())
        std::filesystem::create_directories(parent, ignored);
    // Without a title in the score, "songs/river.score" is titled "river"; the title also sets the
    // stream's serial number.
    const std::string title = score.title.empty() ? std::filesystem::path(args[0]).stem().string() : score.title;
    if (!writeOggVorbis(args[1], audio, kMusicSampleRate, quality, title))
    {
        std::fprintf(stderr, "hf_music: cannot encode %s\n", args[1].c_str());
        return 1;
    }
    if (!wavPath.empty())
    {
        std::vector<int16_t> pcm(audio.size());
        // Clamping comes before scaling so that the result fits 16 bits: 1.5 becomes 32767 and
        // -1.0 becomes -32767.
        for (size_t i = 0; i < audio.size(); ++i)
            pcm[i] = static_cast<int16_t>(std::lround(std::clamp(audio[i], -1.0f, 1.0f) * 32767.0f));
        writeWav(wavPath, pcm, 2, kMusicSampleRate);
    }
    return 0;
}
