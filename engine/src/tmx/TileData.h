// Decoding of TMX tile data: zlib and gzip streams, CSV lists, little-endian words (base64 is in io/Base64.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::tmx
{

/// How a tile data stream is compressed.
enum class Compression
{
    NONE,
    ZLIB,
    GZIP
};

/// Inflates a zlib or gzip stream that must decode to exactly `expectedSize` bytes; false when the stream
/// is damaged, shorter or longer.
bool inflateExact(const std::vector<uint8_t>& in, Compression compression, size_t expectedSize,
                  std::vector<uint8_t>& out);

/// Parses exactly `count` unsigned 32-bit numbers separated by commas (blanks and new lines around them
/// allowed, one trailing comma allowed); false on junk, overflow or a different count.
bool parseCsv(std::string_view text, size_t count, std::vector<uint32_t>& out);

/// Reads `count` little-endian 32-bit words; false when `bytes` does not hold exactly that many.
bool wordsFromBytes(const std::vector<uint8_t>& bytes, size_t count, std::vector<uint32_t>& out);

} // namespace engine::tmx
