// A loaded sound bank: the named effects of one bank file.
#pragma once

#include "platform/SoundBankFile.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform
{

/// The sounds of one bank file, shared with the voices that play them (a voice keeps its samples alive after
/// the bank is destroyed). Made by `SoundKit::newBank`.
class SoundKitBank
{
public:
    /// One sound's samples and loop region.
    struct Sound
    {
        std::shared_ptr<const std::vector<int16_t>> samples;
        uint32_t frames = 0;
        uint32_t sampleRate = 44100;
        int channels = 1;
        uint32_t loopStart = 0;
        uint32_t loopEnd = 0;
    };

    /// The sound called `name`, or null.
    const Sound* find(const std::string& name) const;
    bool hasSound(const std::string& name) const { return find(name) != nullptr; }
    /// Names in file order.
    const std::vector<std::string>& getNames() const { return m_names; }
    const std::string& getPath() const { return m_path; }

    /// A bank from parsed entries (the kit's loader; tests may build one directly).
    SoundKitBank(std::string path, std::vector<SoundBankEntry> entries);

private:
    std::string m_path;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, Sound> m_sounds;
};

} // namespace platform
