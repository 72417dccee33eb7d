// UTF-8 decoding for labels: malformed bytes become U+FFFD, never a read past the end.
#pragma once

#include <string>
#include <string_view>

namespace engine::text
{

/// Decodes UTF-8 into code points; each malformed or truncated sequence yields one U+FFFD.
std::u32string decodeUtf8(std::string_view s);
/// The same into `out`, whose storage is reused.
void decodeUtf8(std::string_view s, std::u32string& out);

} // namespace engine::text
