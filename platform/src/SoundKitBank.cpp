/*
 * Builds a table of sounds keyed by name, each holding its format, loop points and a shared,
 * read-only buffer of 16-bit samples.
 */
#include "platform/SoundKitBank.h"

namespace platform
{

SoundKitBank::SoundKitBank(std::string path, std::vector<SoundBankEntry> entries) : m_path(std::move(path))
{
    for (SoundBankEntry& e : entries)
    {
        Sound s;
        s.frames = e.frameCount();
        s.sampleRate = e.sampleRate;
        s.channels = e.channels;
        s.loopStart = e.loopStart;
        s.loopEnd = e.loopEnd;
        // Moves the samples out of the entry, so the frame count is read before this point.
        s.samples = std::make_shared<const std::vector<int16_t>>(std::move(e.samples));
        m_names.push_back(e.name);
        m_sounds.emplace(e.name, std::move(s));
    }
}

const SoundKitBank::Sound* SoundKitBank::find(const std::string& name) const
{
    auto it = m_sounds.find(name);
    return it == m_sounds.end() ? nullptr : &it->second;
}

} // namespace platform
