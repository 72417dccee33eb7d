#include "TilePaint.h"

#include "TileSet.h"

#include <algorithm>
#include <cmath>

using art::Rgba;

namespace maps
{

Sides parseSides(const std::string& list)
{
    Sides s;
    for (const std::string& d : splitList(list))
    {
        if (d == "n") s.n = true;
        else if (d == "e") s.e = true;
        else if (d == "s") s.s = true;
        else if (d == "w") s.w = true;
        else if (d == "ne") s.ne = true;
        else if (d == "se") s.se = true;
        else if (d == "sw") s.sw = true;
        else if (d == "nw") s.nw = true;
    }
    return s;
}

namespace palette
{
const Rgba water = art::hex(0x2b8be3);
const Rgba waterLight = art::hex(0x6cc0ff);
const Rgba waterDeep = art::hex(0x1d6cc2);
const Rgba shallow = art::hex(0x56b8f4);
const Rgba foam = art::hex(0xf4fbff);
const Rgba grass = art::hex(0x5cc24a);
const Rgba grassDark = art::hex(0x3e9c37);
const Rgba grassLight = art::hex(0x86db63);
const Rgba sand = art::hex(0xf4d88e);
const Rgba sandWet = art::hex(0xd8b569);
const Rgba rock = art::hex(0x8e95a3);
const Rgba rockDark = art::hex(0x5b6172);
const Rgba rockLight = art::hex(0xc3c9d4);
const Rgba road = art::hex(0x5a5c68);
const Rgba shoal = art::hex(0x3fd6c9);
} // namespace palette

namespace
{

// Marks at fixed places inside one tile: the same on every tile, so the texture repeats with the grid.
void wavelet(cairo_t* cr, double x, double y, double len)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - len * 0.25, x + len * 0.7, y - len * 0.25, x + len, y);
}

} // namespace

void paintWater(cairo_t* cr, double size)
{
    art::setColor(cr, palette::water);
    cairo_rectangle(cr, -1, -1, size + 2, size + 2);
    cairo_fill(cr);
    double k = size / 32.0;
    cairo_save(cr);
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::setColor(cr, art::withAlpha(palette::waterLight, 0.4));
    cairo_set_line_width(cr, 1.5);
    wavelet(cr, 4, 8, 7);
    wavelet(cr, 19, 15, 8);
    wavelet(cr, 8, 25, 6);
    cairo_stroke(cr);
    art::setColor(cr, art::withAlpha(palette::waterDeep, 0.25));
    cairo_set_line_width(cr, 1.3);
    wavelet(cr, 22, 27, 5);
    wavelet(cr, 13, 5, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintGrass(cairo_t* cr, double size)
{
    art::setColor(cr, palette::grass);
    cairo_rectangle(cr, -1, -1, size + 2, size + 2);
    cairo_fill(cr);
    double k = size / 32.0;
    cairo_save(cr);
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Tufts: two short blades each, darker, with a light one beside.
    const double tufts[][2] = {{5, 6}, {20, 4}, {13, 14}, {27, 17}, {6, 23}, {18, 26}, {28, 29}};
    art::setColor(cr, art::withAlpha(palette::grassDark, 0.8));
    cairo_set_line_width(cr, 1.2);
    for (const auto& t : tufts)
    {
        cairo_move_to(cr, t[0], t[1]);
        cairo_line_to(cr, t[0] - 1.2, t[1] - 2.6);
        cairo_move_to(cr, t[0] + 1.5, t[1]);
        cairo_line_to(cr, t[0] + 2.2, t[1] - 2.4);
    }
    cairo_stroke(cr);
    art::setColor(cr, art::withAlpha(palette::grassLight, 0.9));
    for (const auto& t : tufts)
    {
        cairo_move_to(cr, t[0] + 0.5, t[1] + 0.4);
        cairo_line_to(cr, t[0] + 0.4, t[1] - 2.0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shapePath(cairo_t* cr, const Sides& s, double size, double inset, double round)
{
    const double out = 14;
    double l = s.w ? inset : -out, r = s.e ? size - inset : size + out;
    double t = s.n ? inset : -out, b = s.s ? size - inset : size + out;
    double rnw = (s.n && s.w) ? round : 0, rne = (s.n && s.e) ? round : 0;
    double rse = (s.s && s.e) ? round : 0, rsw = (s.s && s.w) ? round : 0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l + rnw, t);
    cairo_line_to(cr, r - rne, t);
    if (rne > 0)
        cairo_arc(cr, r - rne, t + rne, rne, -M_PI / 2, 0);
    cairo_line_to(cr, r, b - rse);
    if (rse > 0)
        cairo_arc(cr, r - rse, b - rse, rse, 0, M_PI / 2);
    cairo_line_to(cr, l + rsw, b);
    if (rsw > 0)
        cairo_arc(cr, l + rsw, b - rsw, rsw, M_PI / 2, M_PI);
    cairo_line_to(cr, l, t + rnw);
    if (rnw > 0)
        cairo_arc(cr, l + rnw, t + rnw, rnw, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    // Inner corners: the water of the diagonal cell bites a quarter disk out of the corner.
    auto notch = [&](double cx, double cy) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, inset, 0, 2 * M_PI);
        cairo_close_path(cr);
    };
    if (s.ne && !s.n && !s.e)
        notch(size, 0);
    if (s.se && !s.s && !s.e)
        notch(size, size);
    if (s.sw && !s.s && !s.w)
        notch(0, size);
    if (s.nw && !s.n && !s.w)
        notch(0, 0);
}

void paintShore(cairo_t* cr, const Sides& sides, double size, double inset, double round, const Rgba& body,
                bool shallowGlow)
{
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    shapePath(cr, sides, size, inset, round);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    if (shallowGlow)
    {
        // Light water along the shore, fading out before the border so that any water tile can lie next door.
        double reach = inset - 1.5;
        for (int i = 5; i >= 1; --i)
        {
            cairo_append_path(cr, path);
            art::setColor(cr, art::withAlpha(palette::shallow, 0.28));
            cairo_set_line_width(cr, 2 * reach * i / 5.0);
            cairo_stroke(cr);
        }
    }
    cairo_append_path(cr, path);
    art::setColor(cr, art::withAlpha(palette::foam, 0.95));
    cairo_set_line_width(cr, inset * 0.8);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    art::setColor(cr, art::ink::outline);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    art::setColor(cr, body);
    cairo_fill(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

void paintRain(cairo_t* cr, double size, int frame, uint64_t seed)
{
    if (frame <= 0)
        return;
    art::Random rnd(seed * 7919 + 17);
    cairo_save(cr);
    cairo_set_line_width(cr, 1.1);
    // Every drop is a ring that grows over the three frames; drops start on different frames.
    for (int i = 0; i < 5; ++i)
    {
        double x = rnd.range(6, size - 6), y = rnd.range(6, size - 6);
        int start = rnd.below(3);
        int age = (frame - 1 - start + 3) % 3;
        double r = 1.2 + age * 1.8;
        double a = 0.9 - age * 0.28;
        art::setColor(cr, art::withAlpha(palette::foam, a));
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, 0.7);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
        if (age == 0)
        {
            cairo_arc(cr, x, y, 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void boulder(cairo_t* cr, double cx, double cy, double r, uint64_t seed)
{
    art::Random rnd(seed);
    cairo_save(cr);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.4));
    cairo_new_path(cr);
    art::circle(cr, cx + r * 0.25, cy + r * 0.3, r);
    cairo_fill(cr);
    cairo_new_path(cr);
    int n = 7;
    for (int i = 0; i < n; ++i)
    {
        double a = i * 2 * M_PI / n;
        double rr = r * rnd.range(0.82, 1.05);
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    art::fillLit(cr, palette::rock, cy - r, cy + r, 1.8);
    art::setColor(cr, art::withAlpha(palette::rockLight, 0.8));
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.25, cy - r * 0.3, r * 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void treeCrown(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double sway)
{
    cairo_save(cr);
    cairo_new_path(cr);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.45));
    art::circle(cr, cx + r * 0.35, cy + r * 0.4, r);
    cairo_fill(cr);
    double x = cx + sway;
    cairo_new_path(cr);
    // A lumpy crown: a ring of small arcs.
    int lobes = 7;
    for (int i = 0; i < lobes; ++i)
    {
        double a0 = i * 2 * M_PI / lobes, a1 = (i + 1) * 2 * M_PI / lobes;
        double mx = x + std::cos((a0 + a1) / 2) * r * 0.78, my = cy + std::sin((a0 + a1) / 2) * r * 0.78;
        cairo_arc(cr, mx, my, r * 0.36, a0 - 0.6, a1 + 0.6);
    }
    cairo_close_path(cr);
    art::fillLit(cr, color, cy - r, cy + r, 1.6);
    art::setColor(cr, art::withAlpha(art::lighter(color, 0.45), 0.85));
    cairo_new_path(cr);
    cairo_arc(cr, x - r * 0.3, cy - r * 0.32, r * 0.32, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

double borderFade(double x, double y, double size, double margin)
{
    double d = std::min(std::min(x, size - x), std::min(y, size - y));
    return std::clamp(d / margin, 0.0, 1.0);
}

} // namespace maps
