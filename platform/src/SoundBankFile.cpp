/*
 * Reads and writes a bank of named 16-bit PCM sounds as one little-endian block of bytes. parse
 * steps through it with Reader, which refuses to go past the end, and hands over its entries only
 * once the whole block is accepted; serialize writes the same fields in the same order. A change
 * of layout has to be made in both, and in the 20-byte minimum that parse uses for its count
 * check.
 */
#include "platform/SoundBankFile.h"

#include <cstring>
#include <unordered_set>

namespace platform
{

namespace
{

// m_pos never passes m_size, so the subtraction cannot wrap, and comparing what is left with the
// wanted size avoids a sum that could overflow. A failed read changes neither the position nor the
// result.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool u16(uint16_t& v)
    {
        if (m_size - m_pos < 2)
            return false;
        // The low byte comes first: 0x34 0x12 gives 0x1234.
        v = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return true;
    }

    bool u32(uint32_t& v)
    {
        if (m_size - m_pos < 4)
            return false;
        v = static_cast<uint32_t>(m_data[m_pos]) | (static_cast<uint32_t>(m_data[m_pos + 1]) << 8) |
            (static_cast<uint32_t>(m_data[m_pos + 2]) << 16) | (static_cast<uint32_t>(m_data[m_pos + 3]) << 24);
        m_pos += 4;
        return true;
    }

    bool bytes(size_t n, const uint8_t*& p)
    {
        if (m_size - m_pos < n)
            return false;
        p = m_data + m_pos;
        m_pos += n;
        return true;
    }

    size_t remaining() const { return m_size - m_pos; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

} // namespace

bool SoundBankFile::parse(const uint8_t* data, size_t size, std::vector<SoundBankEntry>& out)
{
    out.clear();
    if (!data && size)
        return false;
    Reader r(data, size);
    const uint8_t* magic = nullptr;
    uint32_t version = 0;
    uint32_t count = 0;
    if (!r.bytes(4, magic) || std::memcmp(magic, "HFBK", 4) != 0 || !r.u32(version) || version != kVersion ||
        !r.u32(count))
        return false;
    // Every record takes at least 20 bytes, so a count beyond that is damage, not a reason to reserve memory.
    if (count > r.remaining() / 20)
        return false;

    std::vector<SoundBankEntry> entries;
    std::unordered_set<std::string> names;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        SoundBankEntry e;
        uint16_t nameLength = 0;
        const uint8_t* name = nullptr;
        uint32_t frames = 0;
        if (!r.u16(nameLength) || nameLength == 0 || !r.bytes(nameLength, name) || !r.u32(e.sampleRate) ||
            !r.u16(e.channels) || !r.u32(e.loopStart) || !r.u32(e.loopEnd) || !r.u32(frames))
            return false;
        e.name.assign(reinterpret_cast<const char*>(name), nameLength);
        if (e.sampleRate == 0 || e.channels == 0 || e.channels > 2 || !names.insert(e.name).second)
            return false;
        // 64 bits hold even the largest case, 4294967295 frames of 2 channels at 2 bytes each, so
        // the comparison with the remaining bytes is exact. Once it passes, the bytes call below
        // cannot fail.
        const uint64_t sampleCount = static_cast<uint64_t>(frames) * e.channels;
        if (sampleCount * 2 > r.remaining())
            return false;
        const uint8_t* pcm = nullptr;
        r.bytes(static_cast<size_t>(sampleCount * 2), pcm);
        e.samples.resize(static_cast<size_t>(sampleCount));
        // Joined as unsigned first, then read as signed: 0xfe 0xff becomes 0xfffe and so -2.
        for (size_t s = 0; s < e.samples.size(); ++s)
            e.samples[s] = static_cast<int16_t>(static_cast<uint16_t>(pcm[2 * s] | (pcm[2 * s + 1] << 8)));
        // A bad loop region costs only the loop, not the bank: with 100 frames, a loop from 20 to
        // 120 becomes 0 and 0. An end equal to the frame count is accepted.
        if (e.loopEnd != 0 && (e.loopEnd > frames || e.loopStart >= e.loopEnd))
        {
            e.loopStart = 0;
            e.loopEnd = 0;
        }
        entries.push_back(std::move(e));
    }
    // Bytes left after the last record mean that the count and the data disagree, so the whole
    // bank is refused.
    if (r.remaining() != 0)
        return false;
    out = std::move(entries);
    return true;
}

// Nothing is checked here. parse takes the result back only if names are non-empty and unique,
// rates are non-zero and channels are 1 or 2.
std::vector<uint8_t> SoundBankFile::serialize(const std::vector<SoundBankEntry>& entries)
{
    std::vector<uint8_t> out = {'H', 'F', 'B', 'K'};
    put32(out, kVersion);
    put32(out, static_cast<uint32_t>(entries.size()));
    for (const SoundBankEntry& e : entries)
    {
        put16(out, static_cast<uint16_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        put32(out, e.sampleRate);
        put16(out, e.channels);
        put32(out, e.loopStart);
        put32(out, e.loopEnd);
        put32(out, e.frameCount());
        for (size_t s = 0; s < static_cast<size_t>(e.frameCount()) * e.channels; ++s)
            put16(out, static_cast<uint16_t>(e.samples[s]));
    }
    return out;
}

} // namespace platform
