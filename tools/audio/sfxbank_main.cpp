// hf_sfxbank: synthesises effects from .sfx parameter files into one sound bank.
//
//   hf_sfxbank [--wav DIR] OUT.ckb FILE.sfx...
//
// Each effect is named after its file (assets/audio/sfx/coin_collect.sfx -> "coin_collect") and stored in
// the order of the arguments. --wav also writes every effect as DIR/<name>.wav for listening.
#include "BankFormat.h"
#include "SfxParams.h"
#include "SfxSynth.h"
#include "WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace audiotools;
    std::string wavDir;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "--wav" && i + 1 < argc)
            wavDir = argv[++i];
        else
            args.push_back(a);
    }
    if (args.size() < 2)
    {
        std::fprintf(stderr, "usage: hf_sfxbank [--wav DIR] OUT.ckb FILE.sfx...\n");
        return 2;
    }

    std::vector<BankSound> sounds;
    std::set<std::string> names;
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string name = std::filesystem::path(args[i]).stem().string();
        if (!names.insert(name).second)
        {
            std::fprintf(stderr, "hf_sfxbank: effect '%s' given twice\n", name.c_str());
            return 1;
        }
        SfxParams params;
        std::string error;
        if (!loadSfxParams(args[i], params, error))
        {
            std::fprintf(stderr, "hf_sfxbank: %s\n", error.c_str());
            return 1;
        }
        SfxResult result;
        if (!synthesizeSfx(params, result))
        {
            std::fprintf(stderr, "hf_sfxbank: %s: silent, or a loop layer is shorter than the loop\n", args[i].c_str());
            return 1;
        }
        sounds.push_back(toBankSound(name, result));
        if (!wavDir.empty())
            writeWav(wavDir + "/" + name + ".wav", sounds.back().samples, 1, kSfxSampleRate);
    }

    const std::filesystem::path parent = std::filesystem::path(args[0]).parent_path();
    std::error_code ignored;
    if (!parent.empty())
        std::filesystem::create_directories(parent, ignored);
    if (!writeBankFile(args[0], sounds))
    {
        std::fprintf(stderr, "hf_sfxbank: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}
