// The sound bank (mainbank.ckb): any bytes are refused or read; what is read writes back to a bank that reads
// as the same sounds, each with its samples whole and its loop inside the sound.
#include "FuzzSupport.h"

#include "platform/SoundBankFile.h"

using platform::SoundBankEntry;
using platform::SoundBankFile;

namespace
{

bool same(const std::vector<SoundBankEntry>& a, const std::vector<SoundBankEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].name != b[i].name || a[i].sampleRate != b[i].sampleRate || a[i].channels != b[i].channels ||
            a[i].loopStart != b[i].loopStart || a[i].loopEnd != b[i].loopEnd || a[i].samples != b[i].samples)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<SoundBankEntry> sounds;
    if (!SoundBankFile::parse(data, size, sounds))
    {
        if (!sounds.empty())
            fuzz::fail("a refused bank left sounds behind");
        return 0;
    }
    for (const SoundBankEntry& s : sounds)
    {
        if (s.channels < 1 || s.channels > 2 || s.samples.size() % s.channels != 0 || s.sampleRate == 0)
            fuzz::fail("a sound of an impossible shape: " + s.name);
        if (s.loopEnd != 0 && (s.loopEnd > s.frameCount() || s.loopStart >= s.loopEnd))
            fuzz::fail("a loop outside its sound: " + s.name);
    }
    const std::vector<uint8_t> written = SoundBankFile::serialize(sounds);
    std::vector<SoundBankEntry> again;
    if (!SoundBankFile::parse(written.data(), written.size(), again) || !same(sounds, again))
        fuzz::fail("a written bank does not read back the same");
    return 0;
}
