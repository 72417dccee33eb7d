// Checking that a font file has glyphs for the characters the game shows.
#pragma once

#include <string>
#include <vector>

namespace texttools
{

/// The letters of the Polish alphabet beyond ASCII, upper and lower case.
std::vector<char32_t> polishLetters();

/// Finds the code points of `wanted` that the font at `path` has no glyph for (spaces and control characters
/// are not asked for). False with a message when FreeType cannot open the font.
bool findMissingGlyphs(const std::string& path, const std::vector<char32_t>& wanted, std::vector<char32_t>& missing,
                       std::string& error);

/// "U+0141 'Ł'" for messages.
std::string describeCodePoint(char32_t cp);

} // namespace texttools
