/*
 * Loads a font from memory through FreeType and turns code points into metrics, kerning and 8-bit
 * coverage bitmaps. create() checks the input, opens the face at a fixed size and stores its
 * metrics; the other methods then look up glyph indices on that face. render() loads a glyph,
 * strokes a copy when an outline is wanted, and hands each glyph to copyBitmap(), which consumes
 * it. Rendering goes through the face's glyph slot and a cached stroker, so two threads must not
 * use one face at once.
 */
#include "text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstring>

namespace engine::text
{
namespace
{

// One FreeType library for the process. Every face holds a share of it, so the library outlives the last face
// even when faces sit in caches that are destroyed at exit after this function's own static.
struct Library
{
    FT_Library lib = nullptr;
    Library()
    {
        // A null lib marks the failure; create() tests for it and returns null.
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
    }
    ~Library()
    {
        if (lib)
            FT_Done_FreeType(lib);
    }
};

std::shared_ptr<Library> sharedLibrary()
{
    static std::shared_ptr<Library> library = std::make_shared<Library>();
    return library;
}

FT_Face asFace(void* p)
{
    return static_cast<FT_Face>(p);
}

// Takes over the glyph: success and failure both end in FT_Done_Glyph, so a caller must not free
// it afterwards.
bool copyBitmap(FT_Glyph glyph, GlyphBitmap& out)
{
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
    {
        FT_Done_Glyph(glyph);
        return false;
    }
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bm = bg->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = bg->left;
    out.top = bg->top;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
    {
        // Rows are stepped by pitch rather than width because FreeType may pad them; the output is
        // packed tightly.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        uint8_t* dst = out.coverage.data() + static_cast<size_t>(y) * out.width;
        // Other pixel modes keep the zeros from assign(). A mono byte holds eight pixels, leftmost
        // in the top bit: x = 10 reads byte 1 with mask 0x20.
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
            std::memcpy(dst, row, static_cast<size_t>(out.width));
        else if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
            for (int x = 0; x < out.width; ++x)
                dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    }
    FT_Done_Glyph(glyph);
    return true;
}

} // namespace

std::unique_ptr<FontFace> FontFace::create(std::shared_ptr<const std::vector<unsigned char>> data, float size)
{
    std::shared_ptr<Library> library = sharedLibrary();
    FT_Library lib = library->lib;
    // Written as !(size > 0) so that NaN is rejected too.
    if (!lib || !data || data->empty() || !(size > 0.0f) || size > 1024.0f)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(lib, data->data(), static_cast<FT_Long>(data->size()), 0, &face) != 0)
        return nullptr;
    // FreeType takes the size in 1/64 points, so 17.5 becomes 1120; at 72 dpi one point is one
    // pixel.
    if (!FT_IS_SCALABLE(face) ||
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.0f)), 72, 72) != 0)
    {
        FT_Done_Face(face);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    std::unique_ptr<FontFace> f(new FontFace());
    f->_library = std::move(library);
    // FreeType reads the font bytes in place, so they must stay alive as long as the face.
    f->_data = std::move(data);
    f->_face = face;
    // Unrounded design metrics: the hinted ones snap to whole pixels, which would make 17 and 17.5 points alike.
    const float scale = face->units_per_EM > 0 ? size / static_cast<float>(face->units_per_EM) : 0.0f;
    f->_ascender = static_cast<float>(face->ascender) * scale;
    // FreeType gives a negative descender below the baseline; the flipped sign makes it a positive
    // distance.
    f->_descender = static_cast<float>(-face->descender) * scale;
    f->_lineHeight = static_cast<float>(face->height) * scale;
    if (f->_lineHeight <= 0.0f)
        f->_lineHeight = f->_ascender + f->_descender;
    return f;
}

// The body runs before the members are released, so the stroker and face go while the library and
// font bytes still exist.
FontFace::~FontFace()
{
    if (_stroker)
        FT_Stroker_Done(static_cast<FT_Stroker>(_stroker));
    if (_face)
        FT_Done_Face(asFace(_face));
}

bool FontFace::hasGlyph(char32_t cp) const
{
    // Index 0 is the missing glyph.
    return FT_Get_Char_Index(asFace(_face), cp) != 0;
}

float FontFace::kerning(char32_t left, char32_t right) const
{
    FT_Face face = asFace(_face);
    if (!FT_HAS_KERNING(face))
        return 0.0f;
    FT_Vector k{};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k) !=
        0)
        return 0.0f;
    return static_cast<float>(k.x) / 64.0f;
}

bool FontFace::render(char32_t cp, float outlineSize, RenderedGlyph& out) const
{
    FT_Face face = asFace(_face);
    out = RenderedGlyph{};
    // Embedded bitmaps are skipped because stroking needs a vector outline.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_NO_BITMAP) != 0)
        return false;
    out.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return false;
    if (outlineSize > 0.0f)
    {
        if (!_stroker)
        {
            FT_Stroker s = nullptr;
            if (FT_Stroker_New(static_cast<Library*>(_library.get())->lib, &s) != 0)
            {
                FT_Done_Glyph(glyph);
                return false;
            }
            _stroker = s;
        }
        auto* stroker = static_cast<FT_Stroker>(_stroker);
        // The stroker is reused, so the radius is set on each call, in 1/64 pixels: 1.5 becomes
        // 96.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outlineSize * 64.0f)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph grown = nullptr;
        if (FT_Glyph_Copy(glyph, &grown) != 0)
        {
            FT_Done_Glyph(glyph);
            return false;
        }
        // The outer border, filled, is the glyph grown by the stroke radius.
        if (FT_Glyph_StrokeBorder(&grown, stroker, 0, 1) != 0)
        {
            FT_Done_Glyph(grown);
            FT_Done_Glyph(glyph);
            return false;
        }
        // On failure copyBitmap() has already released the grown glyph, which leaves the plain one
        // to free.
        if (!copyBitmap(grown, out.outline))
        {
            FT_Done_Glyph(glyph);
            return false;
        }
    }
    return copyBitmap(glyph, out.fill);
}

} // namespace engine::text
