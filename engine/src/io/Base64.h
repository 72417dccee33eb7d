// Base64 for the engine's readers and writers (property-list data, tile-map layers).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Decodes base64 (standard alphabet, '=' padding, blanks anywhere); false on any other character or a
/// malformed end.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out);
/// Encodes bytes as base64 (standard alphabet, '=' padding, no line breaks).
std::string encodeBase64(std::string_view bytes);

} // namespace engine
