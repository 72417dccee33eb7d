/*
 * Asks FreeType which wanted characters a font cannot show, and formats a code point for messages.
 * findMissingGlyphs opens and closes its own library and face in each call, so calls share no
 * state.
 */
#include "FontCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <set>

namespace texttools
{

std::vector<char32_t> polishLetters()
{
    return {U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ó', U'Ś', U'Ź', U'Ż', U'ą', U'ć', U'ę', U'ł', U'ń', U'ó', U'ś', U'ź', U'ż'};
}

// True means that the font was examined, not that it is complete; the caller must look at missing.
bool findMissingGlyphs(const std::string& path, const std::vector<char32_t>& wanted, std::vector<char32_t>& missing,
                       std::string& error)
{
    missing.clear();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        error = "FreeType does not start";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
    {
        FT_Done_FreeType(library);
        error = "cannot open the font " + path;
        return false;
    }
    std::set<char32_t> asked;
    for (char32_t cp : wanted)
    {
        // A repeated character is skipped too, so each gap is listed once, in the order of first
        // request.
        if (cp <= 0x20 || (cp >= 0x7f && cp <= 0xa0) || !asked.insert(cp).second)
            continue;
        // Glyph index 0 stands for a character the font does not map.
        if (FT_Get_Char_Index(face, cp) == 0)
            missing.push_back(cp);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

std::string describeCodePoint(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    std::string text = buffer;
    std::string utf8;
    // The lead byte holds the length and the top bits, each later byte six more: U+0141 becomes c5
    // 81.
    if (cp < 0x80)
        utf8 += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        utf8 += static_cast<char>(0xc0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3f));
    }
    else if (cp < 0x10000)
    {
        utf8 += static_cast<char>(0xe0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        utf8 += static_cast<char>(0x80 | (cp & 0x3f));
    }
    else
    {
        utf8 += static_cast<char>(0xf0 | (cp >> 18));
        utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        utf8 += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return text + " '" + utf8 + "'";
}

} // namespace texttools
