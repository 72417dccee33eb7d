/*
 * Turns the raw bytes or text of a tile layer into 32-bit words. Compressed or plain bytes pass
 * through inflateExact and then wordsFromBytes, while parseCsv reads text straight into words.
 * Each decoder takes the size it must end up with and returns false on a mismatch.
 */
#include "tmx/TileData.h"

#include <zlib.h>

#include <climits>

namespace engine::tmx
{
namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

bool inflateExact(const std::vector<uint8_t>& in, Compression compression, size_t expectedSize,
                  std::vector<uint8_t>& out)
{
    // Cleared before the input is read, so in and out must be different vectors.
    out.clear();
    if (compression == Compression::NONE)
    {
        if (in.size() != expectedSize)
            return false;
        out = in;
        return true;
    }
    // zlib counts in uInt, so both sizes must fit it, and the output also needs room for the spare
    // byte added below.
    if (in.empty() || in.size() > UINT_MAX || expectedSize > UINT_MAX - 1)
        return false;
    z_stream zs{};
    // 15 is the largest window and so accepts a stream made with a smaller one; adding 16 tells
    // zlib to expect a gzip wrapper instead of a zlib one.
    int windowBits = compression == Compression::GZIP ? 15 + 16 : 15;
    if (inflateInit2(&zs, windowBits) != Z_OK)
        return false;
    // One spare byte shows a stream that decodes to more than it should.
    out.resize(expectedSize + 1);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&zs, Z_FINISH);
    size_t produced = out.size() - zs.avail_out;
    inflateEnd(&zs);
    // Z_STREAM_END means that the stream finished and its checksum matched. With expectedSize 4, a
    // stream of 5 bytes fits the buffer and ends well, but is refused because produced is 5.
    if (rc != Z_STREAM_END || produced != expectedSize)
    {
        out.clear();
        return false;
    }
    out.resize(expectedSize);
    return true;
}

// Alternates between a number and a comma. "1, 2," with count 2 passes, since the text may end
// after a comma, but "1,,2" fails at the second comma, where a digit is due. On failure out may
// still hold the numbers read so far.
bool parseCsv(std::string_view text, size_t count, std::vector<uint32_t>& out)
{
    out.clear();
    out.reserve(count);
    size_t i = 0;
    const size_t n = text.size();
    while (true)
    {
        while (i < n && isSpace(text[i]))
            ++i;
        if (i == n)
            break;
        if (text[i] < '0' || text[i] > '9')
            return false;
        uint64_t v = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9')
        {
            v = v * 10 + static_cast<uint64_t>(text[i] - '0');
            // Checked after each digit, so v stays below 2^32 before the next multiplication and
            // cannot overflow 64 bits.
            if (v > 0xFFFFFFFFull)
                return false;
            ++i;
        }
        if (out.size() == count)
            return false;
        out.push_back(static_cast<uint32_t>(v));
        while (i < n && isSpace(text[i]))
            ++i;
        if (i == n)
            break;
        if (text[i] != ',')
            return false;
        ++i;
    }
    return out.size() == count;
}

bool wordsFromBytes(const std::vector<uint8_t>& bytes, size_t count, std::vector<uint32_t>& out)
{
    out.clear();
    if (bytes.size() != count * 4)
        return false;
    out.resize(count);
    for (size_t k = 0; k < count; ++k)
    {
        const uint8_t* b = bytes.data() + k * 4;
        // Widened before the shift, since a byte of 0x80 or more moved up 24 bits does not fit a
        // signed int. Bytes 01 00 00 80 give 0x80000001 on a host of either byte order.
        out[k] = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    return true;
}

} // namespace engine::tmx
