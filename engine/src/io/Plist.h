// XML property-list reading and writing for values (internal to the file services).
#pragma once

#include "engine/Value.h"

#include <string>
#include <string_view>

namespace engine::plist
{

/// Parses a whole property-list document into `out` (a map, vector or scalar root). False, with `out` null,
/// when the text is not well-formed XML or does not follow the property-list structure.
bool parse(std::string_view xml, Value& out);

/// The property-list document of a value. Map keys are written sorted; null entries of a map are left out
/// and null entries of an array are written as empty strings.
std::string serialize(const Value& root);

/// Appends `text` to `out` with the XML special characters and control characters escaped.
void appendEscaped(std::string& out, std::string_view text);

} // namespace engine::plist
