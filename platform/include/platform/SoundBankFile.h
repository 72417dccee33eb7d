// The sound-bank file: named 16-bit sample sets with an optional loop region, in one little-endian file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

/// One named sound of a bank: interleaved 16-bit samples and an optional loop region in frames.
struct SoundBankEntry
{
    std::string name;
    uint32_t sampleRate = 44100;
    uint16_t channels = 1;
    uint32_t loopStart = 0; ///< first frame of the loop region
    uint32_t loopEnd = 0;   ///< frame after the loop region; 0 = no region (loops take the whole sound)
    std::vector<int16_t> samples; ///< frameCount * channels values

    uint32_t frameCount() const { return channels ? static_cast<uint32_t>(samples.size() / channels) : 0; }
};

/// Reads and writes the bank format: "HFBK", uint32 version (1), uint32 count, then per sound uint16 name
/// length, the UTF-8 name, uint32 sample rate, uint16 channels, uint32 loop start, uint32 loop end, uint32
/// frame count and frameCount * channels int16 samples; all little-endian.
class SoundBankFile
{
public:
    static constexpr uint32_t kVersion = 1;

    /// Parses a whole bank. False (and `out` empty) on any damage: wrong magic or version, a truncated or
    /// overlong record, zero or more than two channels, a zero sample rate, an empty or duplicate name, or
    /// bytes left over. A loop region that does not lie inside the sound is dropped (loopEnd set to 0).
    static bool parse(const uint8_t* data, size_t size, std::vector<SoundBankEntry>& out);
    /// The file bytes of `entries`.
    static std::vector<uint8_t> serialize(const std::vector<SoundBankEntry>& entries);
};

} // namespace platform
