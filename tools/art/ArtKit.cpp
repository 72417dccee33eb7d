/*
 * Supplies the colour arithmetic, palette, shapes, fills, text outlines and seeded random numbers
 * that drawings on a cairo context are built from. A shape function only adds to the current path;
 * a fill function called after it paints that path and clears it. Text follows the same order:
 * loadFont puts a face into a table shared by the whole program, useFont selects it on a context,
 * and textPath and textWidth then measure with the font the context holds at that moment. Random
 * keeps its own state, so equal seeds give equal sequences.
 */
#include "ArtKit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

namespace art
{

Rgba hex(uint32_t rgb, double a)
{
    return Rgba{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

Rgba mix(const Rgba& a, const Rgba& b, double t)
{
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighter(const Rgba& c, double t)
{
    // White takes the colour's own alpha, so that mixing changes the brightness but not the
    // opacity.
    Rgba w{1, 1, 1, c.a};
    return mix(c, w, t);
}

Rgba darker(const Rgba& c, double t)
{
    Rgba k{0, 0, 0, c.a};
    return mix(c, k, t);
}

Rgba withAlpha(const Rgba& c, double a)
{
    return Rgba{c.r, c.g, c.b, a};
}

namespace ink
{
// These constants may be filled in by calls to hex at program start, so static initialisers in
// other files must not rely on them.
const Rgba outline = hex(0x1e1530);
const Rgba shadow = hex(0x10202a, 0.35);
const Rgba white = hex(0xffffff);
const Rgba cream = hex(0xfff3d6);
const Rgba red = hex(0xe8383d);
const Rgba orange = hex(0xff8a1f);
const Rgba yellow = hex(0xffd23f);
const Rgba gold = hex(0xf7b32b);
const Rgba green = hex(0x3fbf4f);
const Rgba lime = hex(0x9be34a);
const Rgba teal = hex(0x22b8b0);
const Rgba sky = hex(0x4cc3ff);
const Rgba blue = hex(0x2f6fe0);
const Rgba navy = hex(0x1f2a5c);
const Rgba purple = hex(0x7a3fc7);
const Rgba grey = hex(0x9aa3ad);
const Rgba steel = hex(0x5d6b7a);
const Rgba menuText = hex(0x79f89d);
} // namespace ink

void setColor(cairo_t* cr, const Rgba& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // A radius over half the shorter side would make the corner arcs overlap. For 40 x 20 a radius
    // of 15 becomes 10, which gives semicircular ends; a negative radius becomes 0.
    r = std::max(0.0, std::min(r, std::min(w, h) * 0.5));
    // Without a new sub-path, cairo would draw a line from the previous current point to the start
    // of the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i)
    {
        // Corners alternate between the outer and inner radius. The first points straight up,
        // since y grows downwards; with 5 points each step is 36 degrees.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a);
        double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void fillLitNoStroke(cairo_t* cr, const Rgba& base, double y0, double y1)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    // A grey of 0.5 runs from 0.64 at y0 through 0.5 at 45 percent of the way to 0.41 at y1.
    Rgba top = lighter(base, 0.28);
    Rgba bottom = darker(base, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 0.0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(p, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillLit(cairo_t* cr, const Rgba& base, double y0, double y1, double outline)
{
    // The fill clears the path, so a copy is kept for the outline. The stroke comes second and
    // lies centred on the edge, with half its width over the fill.
    cairo_path_t* path = cairo_copy_path(cr);
    fillLitNoStroke(cr, base, y0, y1);
    if (outline > 0)
    {
        cairo_append_path(cr, path);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
}

void fillFlat(cairo_t* cr, const Rgba& base, double outline)
{
    setColor(cr, base);
    if (outline > 0)
    {
        cairo_fill_preserve(cr);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    else
    {
        cairo_fill(cr);
    }
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The ellipse is a unit circle under a scaled context, so the gradient runs from -1 to 1
    // whatever the size. Neither radius may be 0, because cairo then puts the context into an
    // error state.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -1, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.0, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, ink::shadow.r, ink::shadow.g, ink::shadow.b, alpha);
    // The shadow keeps 80 percent of its strength out to 0.7 of the radius and fades to nothing
    // over the rest.
    cairo_pattern_add_color_stop_rgba(p, 0.7, ink::shadow.r, ink::shadow.g, ink::shadow.b, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1.0, ink::shadow.r, ink::shadow.g, ink::shadow.b, 0.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

namespace
{

// The cairo face draws through the FreeType face, which must live at least as long; the table
// therefore keeps both.
struct LoadedFont
{
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

FT_Library library()
{
    // FreeType is started once, on first use. If that fails the null handle stays, and loadFont
    // returns false from then on.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

std::map<Font, LoadedFont>& fonts()
{
    static std::map<Font, LoadedFont> table;
    return table;
}

} // namespace

bool loadFont(Font font, const std::string& path)
{
    FT_Library lib = library();
    if (!lib)
        return false;
    LoadedFont f;
    if (FT_New_Face(lib, path.c_str(), 0, &f.face) != 0)
        return false;
    f.cairoFace = cairo_ft_font_face_create_for_ft_face(f.face, 0);
    // The table is changed only after the file was read, so a failed load leaves an earlier
    // registration in place.
    fonts()[font] = f;
    return true;
}

bool hasFont(Font font)
{
    return fonts().count(font) != 0;
}

void useFont(cairo_t* cr, Font font, double size)
{
    auto it = fonts().find(font);
    if (it != fonts().end())
        cairo_set_font_face(cr, it->second.cairoFace);
    else
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // Hinting depends on settings outside the program; switch it off so that paths are the same everywhere.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

void textPath(cairo_t* cr, const std::string& text, double cx, double cy)
{
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_text_extents_t cap;
    // The height of "H" sets the baseline, so texts of one size line up whether or not they have
    // descenders. A capital height of 14 puts the baseline 7 below cy.
    cairo_text_extents(cr, "H", &cap);
    // The bearing is the gap between the pen position and the ink. With cx 50, bearing 2 and width
    // 20, the pen starts at 38 and the ink covers 40 to 60.
    double x = cx - (te.x_bearing + te.width * 0.5);
    double y = cy + cap.height * 0.5;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
}

double textWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    // This is the width of the ink, not the pen advance, so spaces at the ends do not count.
    return te.width;
}

// A xorshift state of 0 would stay 0 for good, so a zero seed is replaced by a fixed non-zero one.
Random::Random(uint64_t seed) : _s(seed ? seed : 0x9e3779b97f4a7c15ull) {}

Random::Random(const std::string& seed) : Random(hashText(seed)) {}

double Random::next()
{
    _s ^= _s << 13;
    _s ^= _s >> 7;
    _s ^= _s << 17;
    // A double holds 53 bits exactly. The largest result is (2^53 - 1) / 2^53, so 1 is never
    // reached.
    return static_cast<double>(_s >> 11) / static_cast<double>(1ull << 53);
}

double Random::range(double a, double b)
{
    return a + (b - a) * next();
}

int Random::below(int n)
{
    if (n <= 0)
        return 0;
    // For n = 6 a draw of 0.99 gives 5. The limit keeps the result below n even if the product
    // rounds up.
    return std::min(n - 1, static_cast<int>(next() * n));
}

uint64_t hashText(const std::string& text)
{
    uint64_t h = 0xcbf29ce484222325ull;
    // Bytes are taken as unsigned, because a negative char would be sign-extended and make the
    // hash depend on the platform.
    for (unsigned char c : text)
    {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

} // namespace art
