// The sound bank file "mainbank.ckb": named 16-bit PCM effects in one little-endian file (header-only).
//
// Layout: "HFBK", uint32 version (1), uint32 count; then per sound: uint16 name length, the name's UTF-8
// bytes (no terminator), uint32 sample rate, uint16 channels, uint32 loop start (frames), uint32 loop end
// (frames; 0 = no loop region, the whole sound plays), uint32 frame count, frame count * channels int16
// samples (interleaved).
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace audiotools
{

/// One effect of the bank.
struct BankSound
{
    std::string name; ///< the name the game asks for, e.g. "coin_collect"
    uint32_t sampleRate = 44100;
    uint16_t channels = 1;
    uint32_t loopStart = 0;       ///< first frame of the loop region
    uint32_t loopEnd = 0;         ///< one past the last frame of the loop region; 0 = no loop region
    std::vector<int16_t> samples; ///< frameCount * channels interleaved samples

    /// Frames in the sound (samples per channel); 0 when channels is 0.
    uint32_t frameCount() const { return channels ? static_cast<uint32_t>(samples.size() / channels) : 0; }
};

inline constexpr char kBankMagic[4] = {'H', 'F', 'B', 'K'};
inline constexpr uint32_t kBankVersion = 1;

namespace detail
{
inline void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

/// A bounds-checked little-endian cursor over a byte range.
struct Reader
{
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    bool has(size_t n) const { return n <= size - pos; }
    bool get16(uint16_t& v)
    {
        if (!has(2))
            return false;
        v = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        return true;
    }
    bool get32(uint32_t& v)
    {
        if (!has(4))
            return false;
        v = static_cast<uint32_t>(data[pos]) | (static_cast<uint32_t>(data[pos + 1]) << 8) |
            (static_cast<uint32_t>(data[pos + 2]) << 16) | (static_cast<uint32_t>(data[pos + 3]) << 24);
        pos += 4;
        return true;
    }
};
} // namespace detail

/// Serialises the sounds in the given order. Returns false (and leaves `out` empty) when a sound cannot be
/// represented: an empty or over-long name, no channels, a sample count that is not a whole number of frames,
/// or a loop region outside the sound.
inline bool writeBank(const std::vector<BankSound>& sounds, std::vector<uint8_t>& out)
{
    out.clear();
    out.insert(out.end(), kBankMagic, kBankMagic + 4);
    detail::put32(out, kBankVersion);
    detail::put32(out, static_cast<uint32_t>(sounds.size()));
    for (const BankSound& s : sounds)
    {
        const uint32_t frames = s.frameCount();
        const bool badLoop = s.loopEnd != 0 && (s.loopEnd > frames || s.loopStart >= s.loopEnd);
        if (s.name.empty() || s.name.size() > 0xffff || s.channels == 0 || s.samples.size() % s.channels != 0 ||
            badLoop || (s.loopEnd == 0 && s.loopStart != 0))
        {
            out.clear();
            return false;
        }
        detail::put16(out, static_cast<uint16_t>(s.name.size()));
        out.insert(out.end(), s.name.begin(), s.name.end());
        detail::put32(out, s.sampleRate);
        detail::put16(out, s.channels);
        detail::put32(out, s.loopStart);
        detail::put32(out, s.loopEnd);
        detail::put32(out, frames);
        for (int16_t v : s.samples)
            detail::put16(out, static_cast<uint16_t>(v));
    }
    return true;
}

/// Parses a bank. Returns false on a wrong magic or version, a truncated file, trailing bytes, or a loop
/// region outside its sound; `out` then holds nothing.
inline bool readBank(const uint8_t* data, size_t size, std::vector<BankSound>& out)
{
    out.clear();
    detail::Reader r{data, size};
    uint32_t version = 0;
    uint32_t count = 0;
    if (!r.has(4) || std::string(reinterpret_cast<const char*>(data), 4) != std::string(kBankMagic, 4))
        return false;
    r.pos = 4;
    if (!r.get32(version) || version != kBankVersion || !r.get32(count))
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        BankSound s;
        uint16_t nameLength = 0;
        uint32_t frames = 0;
        if (!r.get16(nameLength) || !r.has(nameLength))
            break;
        s.name.assign(reinterpret_cast<const char*>(data + r.pos), nameLength);
        r.pos += nameLength;
        if (!r.get32(s.sampleRate) || !r.get16(s.channels) || !r.get32(s.loopStart) || !r.get32(s.loopEnd) ||
            !r.get32(frames) || s.channels == 0)
            break;
        const uint64_t sampleCount = static_cast<uint64_t>(frames) * s.channels;
        if (sampleCount > (r.size - r.pos) / 2)
            break;
        if (s.loopEnd != 0 && (s.loopEnd > frames || s.loopStart >= s.loopEnd))
            break;
        s.samples.resize(static_cast<size_t>(sampleCount));
        for (int16_t& v : s.samples)
        {
            uint16_t raw = 0;
            r.get16(raw);
            v = static_cast<int16_t>(raw);
        }
        out.push_back(std::move(s));
    }
    if (out.size() != count || r.pos != r.size)
    {
        out.clear();
        return false;
    }
    return true;
}

/// Writes the bank file; false when the sounds are not representable or the file cannot be written.
inline bool writeBankFile(const std::string& path, const std::vector<BankSound>& sounds)
{
    std::vector<uint8_t> bytes;
    if (!writeBank(sounds, bytes))
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

/// Reads a bank file; false when it is missing or damaged.
inline bool readBankFile(const std::string& path, std::vector<BankSound>& out)
{
    out.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return readBank(bytes.data(), bytes.size(), out);
}

} // namespace audiotools
