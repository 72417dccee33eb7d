// UTF-8 decoding for labels: malformed bytes become U+FFFD, never a read past the end.
#pragma once

#include "engine/Utf8.h"

#include <string>
#include <string_view>

namespace engine::text
{

/// The same as `decodeUtf8(s)` into `out`, whose storage is reused.
void decodeUtf8(std::string_view s, std::u32string& out);

} // namespace engine::text
