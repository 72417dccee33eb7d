/*
 * Converts between bytes and base64 text with two independent functions that share no state: the
 * decoder streams symbols through a bit accumulator, and the encoder packs three bytes at a time
 * into four symbols.
 */
#include "io/Base64.h"

namespace engine
{
namespace
{

int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// A false result can leave the bytes decoded so far in out, so callers must test the result before
// using them.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out)
{
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    int symbols = 0; // symbols of the current quantum
    int padding = 0;
    for (char ch : text)
    {
        if (isSpace(ch))
            continue;
        if (ch == '=')
        {
            ++padding;
            ++symbols;
            if (padding > 2)
                return false;
            // Padding counts as a symbol but adds no bits, and the reset at four is skipped here,
            // so a padded end leaves symbols at exactly 4.
            continue;
        }
        if (padding > 0) // data after padding
            return false;
        int v = base64Value(static_cast<unsigned char>(ch));
        if (v < 0)
            return false;
        // Old bits simply shift out at the top of acc; at most 7 unread bits matter before a
        // symbol is added.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        ++symbols;
        if (bits >= 8)
        {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
        if (symbols == 4)
            symbols = 0;
    }
    if (padding > 0)
        return symbols == 4 && padding <= 2;
    // Unpadded input is accepted when its length is a whole number of bytes.
    return symbols != 1;
}

std::string encodeBase64(std::string_view bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // The missing bytes count as zero bits: "M" (0x4D) gives 0x4D0000, whose top two groups
        // are 19 and 16, hence "TQ==".
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace engine
