/*
 * Turns UTF-8 bytes into code points in one forward pass, writing U+FFFD for a malformed sequence
 * and carrying on after it. The returning overload hands a fresh string to the filling one, which
 * does the work.
 */
#include "text/Utf8.h"

#include <algorithm>

namespace engine::text
{

std::u32string decodeUtf8(std::string_view s)
{
    std::u32string out;
    decodeUtf8(s, out);
    return out;
}

void decodeUtf8(std::string_view s, std::u32string& out)
{
    out.clear();
    // One byte yields at most one code point, so this is enough for the whole loop.
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n)
    {
        unsigned char c = p[i];
        if (c < 0x80)
        {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if ((c & 0xE0) == 0xC0)
        {
            extra = 1;
            cp = c & 0x1F;
            minimum = 0x80;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            extra = 2;
            cp = c & 0x0F;
            minimum = 0x800;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            extra = 3;
            cp = c & 0x07;
            minimum = 0x10000;
        }
        else
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j)
        {
            if (j >= n || (p[j] & 0xC0) != 0x80)
            {
                ok = false;
                break;
            }
            // Six more bits per continuation byte: E2 82 AC gives 0x2, 0x82, then 0x20AC.
            cp = (cp << 6) | (p[j] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are all rejected as one bad sequence.
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        {
            out.push_back(U'\uFFFD');
            // A truncated sequence resumes at the byte that broke it, so E2 41 gives U+FFFD and
            // then 'A'.
            i = ok ? j : std::max(j, i + 1);
            continue;
        }
        out.push_back(cp);
        i = j;
    }
}

} // namespace engine::text
