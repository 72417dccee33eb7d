// UTF-8 decoding as the labels do it, for code that counts a text's letters the way a label shows them.
#pragma once

#include <string>
#include <string_view>

namespace engine::text
{

/// Decodes UTF-8 into code points; each malformed or truncated sequence yields one U+FFFD, so the result
/// has one entry per letter position of a label showing `s`.
std::u32string decodeUtf8(std::string_view s);

} // namespace engine::text
