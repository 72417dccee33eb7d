// The campaign pictures: a small scene of each campaign's river seen from above, in a rounded frame.
#include "ArtKit.h"
#include "FrameRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art
{
namespace
{

struct Point
{
    double x = 0, y = 0;
};

using Line = std::vector<Point>;

// A smooth curve through every point (Catmull-Rom as cubic Bezier pieces), added to the path.
void smoothPath(cairo_t* cr, const Line& p)
{
    if (p.empty())
        return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < p.size(); ++i)
    {
        const Point& a = p[i == 0 ? 0 : i - 1];
        const Point& b = p[i];
        const Point& c = p[i + 1];
        const Point& d = p[std::min(i + 2, p.size() - 1)];
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
}

// The point of that curve at t (0 at the first point, 1 at the last), and the unit direction there.
Point pointOn(const Line& p, double t, Point* direction = nullptr)
{
    double s = std::clamp(t, 0.0, 1.0) * static_cast<double>(p.size() - 1);
    size_t i = std::min(static_cast<size_t>(s), p.size() - 2);
    double u = s - static_cast<double>(i), v = 1 - u;
    const Point& a = p[i == 0 ? 0 : i - 1];
    const Point& b = p[i];
    const Point& c = p[i + 1];
    const Point& d = p[std::min(i + 2, p.size() - 1)];
    Point k1{b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6}, k2{c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6};
    Point at{v * v * v * b.x + 3 * v * v * u * k1.x + 3 * v * u * u * k2.x + u * u * u * c.x,
             v * v * v * b.y + 3 * v * v * u * k1.y + 3 * v * u * u * k2.y + u * u * u * c.y};
    if (direction)
    {
        double dx = 3 * v * v * (k1.x - b.x) + 6 * v * u * (k2.x - k1.x) + 3 * u * u * (c.x - k2.x);
        double dy = 3 * v * v * (k1.y - b.y) + 6 * v * u * (k2.y - k1.y) + 3 * u * u * (c.y - k2.y);
        double len = std::max(1e-6, std::hypot(dx, dy));
        *direction = Point{dx / len, dy / len};
    }
    return at;
}

// The same curve resampled at count + 1 points, each but the ends moved across it by up to `amount`: an
// eroded, uneven edge.
Line jittered(const Line& line, int count, double amount, Random& rnd)
{
    Line out;
    for (int i = 0; i <= count; ++i)
    {
        Point dir;
        Point at = pointOn(line, static_cast<double>(i) / count, &dir);
        double d = (i == 0 || i == count) ? 0.0 : rnd.range(-amount, amount);
        out.push_back({at.x - dir.y * d, at.y + dir.x * d});
    }
    return out;
}

// Strokes the curve with round ends at a width: the bands of banks, cliffs and water are such strokes.
void band(cairo_t* cr, const Line& line, double width, const Rgba& color)
{
    cairo_new_path(cr);
    smoothPath(cr, line);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The side of a band that faces away from the top-left light, shaded (or, with a negative shift, the side
// that faces it, lit): the band less itself moved by the shift.
void bandSide(cairo_t* cr, const Line& line, double width, double shift, const Rgba& color)
{
    cairo_push_group(cr);
    band(cr, line, width, withAlpha(color, 1.0));
    cairo_save(cr);
    cairo_translate(cr, shift, shift * 1.2);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    band(cr, line, width, ink::white);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, color.a);
}

// A short curved mark (a ripple on water).
void ripple(cairo_t* cr, double x, double y, double len)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - len * 0.3, x + len * 0.7, y - len * 0.3, x + len, y);
}

// Ripples scattered along the water of a river.
void ripples(cairo_t* cr, const Line& line, double spread, int count, const Rgba& color, Random& rnd)
{
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i)
    {
        Point dir;
        Point at = pointOn(line, (i + rnd.range(0.2, 0.8)) / count, &dir);
        double side = rnd.range(-spread, spread);
        ripple(cr, at.x - dir.y * side - 4, at.y + dir.x * side, rnd.range(6, 10));
    }
    setColor(cr, color);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A round lumpy crown of a tree seen from above, with its shadow to the lower right.
void treeCrown(cairo_t* cr, double cx, double cy, double r, const Rgba& color)
{
    cairo_new_path(cr);
    setColor(cr, withAlpha(ink::shadow, 0.5));
    circle(cr, cx + r * 0.4, cy + r * 0.45, r);
    cairo_fill(cr);
    cairo_new_path(cr);
    const int lobes = 7;
    for (int i = 0; i < lobes; ++i)
    {
        double a0 = i * 2 * M_PI / lobes, a1 = (i + 1) * 2 * M_PI / lobes;
        double mx = cx + std::cos((a0 + a1) / 2) * r * 0.78, my = cy + std::sin((a0 + a1) / 2) * r * 0.78;
        cairo_arc(cr, mx, my, r * 0.36, a0 - 0.6, a1 + 0.6);
    }
    cairo_close_path(cr);
    fillLit(cr, color, cy - r, cy + r, 2.0);
    cairo_new_path(cr);
    setColor(cr, withAlpha(lighter(color, 0.45), 0.85));
    circle(cr, cx - r * 0.3, cy - r * 0.32, r * 0.32);
    cairo_fill(cr);
}

// A fir seen from above: a ring of branches, dark green, with snow lying on its top.
void fir(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    setColor(cr, withAlpha(hex(0x23405a), 0.35));
    star(cr, cx + r * 0.45, cy + r * 0.5, r, r * 0.72, 9);
    cairo_fill(cr);
    cairo_new_path(cr);
    star(cr, cx, cy, r, r * 0.72, 9, 0.2);
    fillLit(cr, hex(0x2a6e4e), cy - r, cy + r, 1.8);
    cairo_new_path(cr);
    star(cr, cx - r * 0.2, cy - r * 0.22, r * 0.42, r * 0.3, 9, 0.2);
    setColor(cr, withAlpha(ink::white, 0.95));
    cairo_fill(cr);
}

// A stone with a light spot, lying on the ground or in the water.
void stone(cairo_t* cr, double cx, double cy, double r, const Rgba& color, Random& rnd)
{
    cairo_new_path(cr);
    setColor(cr, withAlpha(ink::shadow, 0.45));
    circle(cr, cx + r * 0.3, cy + r * 0.35, r);
    cairo_fill(cr);
    cairo_new_path(cr);
    const int n = 7;
    for (int i = 0; i < n; ++i)
    {
        double a = i * 2 * M_PI / n, rr = r * rnd.range(0.8, 1.05);
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fillLit(cr, color, cy - r, cy + r, 1.8);
    cairo_new_path(cr);
    setColor(cr, withAlpha(lighter(color, 0.5), 0.8));
    circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.33);
    cairo_fill(cr);
}

// A field: a tilted rounded patch with rows across it. Kinds: wheat, plough, crop.
void field(cairo_t* cr, double cx, double cy, double w, double h, double angle, const std::string& kind)
{
    Rgba ground = kind == "wheat" ? hex(0xe9b93c) : kind == "plough" ? hex(0xb07a45) : hex(0x86db63);
    Rgba rows = kind == "wheat" ? hex(0xc98f22) : kind == "plough" ? hex(0x8a5a30) : hex(0x3e9c37);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    roundRect(cr, -w / 2, -h / 2, w, h, 4);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillLitNoStroke(cr, ground, -h / 2, h / 2);
    cairo_new_path(cr);
    for (double x = -w / 2 + 5; x < w / 2; x += 6)
    {
        cairo_move_to(cr, x, -h / 2);
        cairo_line_to(cr, x, h / 2);
    }
    setColor(cr, withAlpha(rows, 0.8));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    roundRect(cr, -w / 2, -h / 2, w, h, 4);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A house seen from above: its shadow, then the two slopes of its roof either side of the ridge.
void house(cairo_t* cr, double cx, double cy, double w, double h, const Rgba& roof)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w / 2 + 4, cy - h / 2 + 5, w, h);
    setColor(cr, withAlpha(ink::shadow, 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h / 2);
    fillFlat(cr, lighter(roof, 0.15), 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w / 2, cy, w, h / 2);
    fillFlat(cr, darker(roof, 0.2), 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h);
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_line_to(cr, cx + w / 2, cy);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// Short blades of grass scattered over the ground.
void tufts(cairo_t* cr, double w, double h, int count, const Rgba& color, Random& rnd)
{
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i)
    {
        double x = rnd.range(0, w), y = rnd.range(0, h);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 1.5, y - 3.5);
        cairo_move_to(cr, x + 2, y);
        cairo_line_to(cr, x + 3, y - 3.2);
    }
    setColor(cr, color);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Green Valley: a blue river between sandy banks, fields, woods, a farm and a road over a wooden bridge.
void sceneValley(cairo_t* cr, double w, double h, Random& rnd)
{
    setColor(cr, hex(0x5cc24a));
    cairo_paint(cr);
    tufts(cr, w, h, 90, withAlpha(hex(0x3e9c37), 0.8), rnd);

    // The patchwork of fields on both sides.
    field(cr, 62, 150, 46, 34, -0.12, "wheat");
    field(cr, 40, 108, 38, 30, -0.12, "crop");
    field(cr, 88, 185, 40, 26, -0.12, "plough");
    field(cr, 258, 48, 50, 32, 0.1, "wheat");
    field(cr, 280, 88, 36, 30, 0.1, "plough");
    field(cr, 240, 178, 44, 30, 0.08, "crop");

    // The road from the farm over the river.
    Line road{{-10, 128}, {60, 122}, {150, 124}, {230, 118}, {330, 112}};
    band(cr, road, 14, ink::outline);
    band(cr, road, 10, hex(0x8d8f9a));
    cairo_save(cr);
    const double dash[] = {5, 6};
    cairo_set_dash(cr, dash, 2, 0);
    band(cr, road, 1.6, ink::yellow);
    cairo_restore(cr);

    // The river: sand, the dark edge, the water, its deeper middle and ripples.
    Line river{{188, -20}, {196, 30}, {150, 72}, {122, 118}, {150, 160}, {196, 190}, {210, 230}};
    band(cr, river, 50, hex(0xf4d88e));
    bandSide(cr, river, 50, 3, withAlpha(hex(0xd8b569), 0.9));
    band(cr, river, 40, ink::outline);
    band(cr, river, 36, hex(0x2b8be3));
    bandSide(cr, river, 36, -4, withAlpha(hex(0x6cc0ff), 0.55));
    band(cr, river, 14, withAlpha(hex(0x1d6cc2), 0.4));
    ripples(cr, river, 10, 9, withAlpha(hex(0xcdeeff), 0.75), rnd);

    // The wooden bridge where the road crosses, with its shadow on the water.
    Point dir;
    Point at = pointOn(river, 0.5, &dir);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y + 4);
    cairo_rotate(cr, -0.05);
    cairo_new_path(cr);
    cairo_rectangle(cr, -30, -7, 64, 18);
    setColor(cr, withAlpha(ink::shadow, 0.6));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -32, -10, 64, 18);
    fillLit(cr, hex(0xb07a45), -10, 8, kOutline);
    cairo_new_path(cr);
    for (double x = -27; x < 30; x += 6)
    {
        cairo_move_to(cr, x, -8);
        cairo_line_to(cr, x, 6);
    }
    setColor(cr, withAlpha(hex(0x7a4f28), 0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (double x : {-32.0, 32.0})
        for (double y : {-10.0, 8.0})
        {
            cairo_new_path(cr);
            circle(cr, x, y, 3);
            fillFlat(cr, hex(0x7a4f28), 1.5);
        }
    cairo_restore(cr);

    // The farm by its fields.
    house(cr, 70, 84, 26, 18, hex(0xc8503c));
    house(cr, 96, 90, 14, 12, hex(0xa35a3c));
    house(cr, 286, 140, 22, 16, hex(0xc8503c));

    // Woods: a dense wood at the top left and trees along the banks.
    const double wood[][3] = {{18, 18, 14}, {44, 12, 12}, {70, 24, 13}, {28, 44, 12}, {100, 14, 11},
                              {52, 40, 10}, {122, 30, 10}, {8, 70, 11}};
    for (const auto& t : wood)
        treeCrown(cr, t[0], t[1], t[2], mix(hex(0x2b8f3e), hex(0x3fb24f), rnd.next()));
    const double banks[][3] = {{232, 12, 10}, {222, 92, 9},  {90, 150, 9},  {168, 192, 9},
                               {246, 150, 8}, {300, 186, 11}, {306, 16, 10}, {122, 190, 8},
                               {212, 66, 8},  {160, 24, 8},  {108, 56, 7},  {214, 132, 7}};
    for (const auto& t : banks)
        treeCrown(cr, t[0], t[1], t[2], mix(hex(0x2b8f3e), hex(0x3fb24f), rnd.next()));
}

// Red Canyon: a river deep in a canyon of red rock, its walls in bands, buttes standing on the plateau.
void sceneCanyon(cairo_t* cr, double w, double h, Random& rnd)
{
    Rgba plateau = hex(0xe2804a);
    setColor(cr, plateau);
    cairo_paint(cr);
    // The plateau's mottled rock.
    for (int i = 0; i < 26; ++i)
    {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, rnd.range(0, w), rnd.range(0, h));
        cairo_scale(cr, rnd.range(14, 28), rnd.range(6, 12));
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, withAlpha(rnd.next() < 0.5 ? hex(0xf09a5e) : hex(0xc8643a), 0.55));
        cairo_fill(cr);
    }

    // A side canyon from the left that joins the river, then the main canyon: each wall band a stratum.
    Line side{{-20, 150}, {30, 140}, {80, 120}, {118, 100}};
    Line river{{214, -20}, {208, 30}, {150, 70}, {128, 112}, {164, 156}, {200, 186}, {204, 230}};
    const struct
    {
        double width;
        Rgba color;
    } strata[] = {{98, ink::outline},  {94, hex(0x9c3a28)}, {82, hex(0xb84a30)},
                  {68, hex(0xcf5e3a)}, {54, hex(0xa8402c)}, {46, hex(0xe7b07a)}};
    std::vector<Line> sideEdges, riverEdges;
    for (const auto& s : strata)
    {
        bool floor = &s == &strata[5];
        sideEdges.push_back(floor ? side : jittered(side, 8, 2.0, rnd));
        riverEdges.push_back(floor ? river : jittered(river, 18, 3.5, rnd));
    }
    for (size_t i = 0; i < sideEdges.size(); ++i)
        band(cr, sideEdges[i], strata[i].width * 0.42, strata[i].color);
    bandSide(cr, sideEdges[1], strata[1].width * 0.42, 7, withAlpha(hex(0x4a1a20), 0.45));
    band(cr, side, 7, ink::outline);
    band(cr, side, 4, hex(0x2f9ad6));
    for (size_t i = 0; i < riverEdges.size(); ++i)
        band(cr, riverEdges[i], strata[i].width, strata[i].color);
    // The wall that faces away from the light lies in shade and darkens the floor under it.
    bandSide(cr, riverEdges[1], 94, 12, withAlpha(hex(0x4a1a20), 0.45));
    bandSide(cr, riverEdges[1], 94, -6, withAlpha(hex(0xffc08a), 0.35));
    band(cr, river, 32, ink::outline);
    band(cr, river, 28, hex(0x2f9ad6));
    bandSide(cr, river, 28, -3, withAlpha(hex(0x7fd0ff), 0.5));
    ripples(cr, river, 6, 8, withAlpha(hex(0xd8f2ff), 0.75), rnd);

    // Boulders on the sandy floor by the water.
    for (int i = 0; i < 7; ++i)
    {
        Point dir;
        Point at = pointOn(river, (i + 0.5) / 7.0, &dir);
        double s = (i % 2 ? 1 : -1) * 19;
        stone(cr, at.x - dir.y * s, at.y + dir.x * s, rnd.range(2.5, 4), hex(0xa85a3c), rnd);
    }

    // Buttes: flat tops of rock standing over the plateau, their shadows to the lower right.
    const double buttes[][3] = {{56, 46, 22}, {280, 128, 20}, {270, 40, 13}, {40, 186, 13}};
    for (const auto& b : buttes)
    {
        double x = b[0], y = b[1], r = b[2];
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x + r * 0.45, y + r * 0.55);
        cairo_scale(cr, 1.15, 0.95);
        circle(cr, 0, 0, r * 1.05);
        cairo_restore(cr);
        setColor(cr, withAlpha(hex(0x4a1a20), 0.35));
        cairo_fill(cr);
        for (int layer = 0; layer < 3; ++layer)
        {
            double k = 1.0 - layer * 0.16, dy = -layer * 3.0;
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x - layer * 1.5, y + dy);
            cairo_scale(cr, 1.15, 0.95);
            circle(cr, 0, 0, r * k);
            cairo_restore(cr);
            Rgba c = layer == 0 ? hex(0xa8402c) : layer == 1 ? hex(0xcf5e3a) : hex(0xf0955a);
            fillLit(cr, c, y + dy - r, y + dy + r, layer == 0 ? kOutline : 1.8);
        }
    }

    // Dry bushes on the plateau.
    const double bushes[][2] = {{110, 20}, {112, 186}, {250, 90}, {300, 70}, {118, 44}, {262, 178},
                                {20, 96},  {300, 186}, {70, 170}, {300, 12}};
    for (const auto& b : bushes)
    {
        double r = rnd.range(4, 5.5);
        cairo_new_path(cr);
        setColor(cr, withAlpha(ink::shadow, 0.45));
        circle(cr, b[0] + 2, b[1] + 2.5, r);
        cairo_fill(cr);
        cairo_new_path(cr);
        star(cr, b[0], b[1], r, r * 0.6, 6, rnd.range(0, 1));
        fillLit(cr, hex(0x8c9a3a), b[1] - r, b[1] + r, 1.6);
    }
}

// An ice floe: a flat broken plate of ice on dark water.
void floe(cairo_t* cr, double cx, double cy, double r, Random& rnd)
{
    Line p;
    const int n = 7;
    double turn = rnd.range(0, 2 * M_PI);
    for (int i = 0; i < n; ++i)
    {
        double a = turn + i * 2 * M_PI / n, rr = r * rnd.range(0.65, 1.1);
        p.push_back({cx + std::cos(a) * rr * 1.25, cy + std::sin(a) * rr * 0.9});
    }
    auto outlinePath = [&](double dx, double dy) {
        cairo_new_path(cr);
        for (size_t i = 0; i < p.size(); ++i)
            if (i == 0)
                cairo_move_to(cr, p[i].x + dx, p[i].y + dy);
            else
                cairo_line_to(cr, p[i].x + dx, p[i].y + dy);
        cairo_close_path(cr);
    };
    outlinePath(2.5, 3);
    setColor(cr, withAlpha(hex(0x07182c), 0.55));
    cairo_fill(cr);
    outlinePath(0, 0);
    fillLit(cr, hex(0xbfe6f5), cy - r, cy + r, 2.0);
    // The white top of the floe inside its blue edge.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.08, cy - r * 0.12);
    cairo_scale(cr, 0.72, 0.72);
    cairo_translate(cr, -cx, -cy);
    outlinePath(0, 0);
    cairo_restore(cr);
    setColor(cr, hex(0xf8fcff));
    cairo_fill(cr);
}

// Frozen Fjords: dark water between snowy shores and rocky cliffs, arms of the fjord, ice floes and firs.
void sceneFjords(cairo_t* cr, double w, double h, Random& rnd)
{
    setColor(cr, hex(0xeef5fb));
    cairo_paint(cr);
    // Drifts and the blue shade of the snowy hills.
    for (int i = 0; i < 16; ++i)
    {
        double x = rnd.range(0, w), y = rnd.range(0, h), rx = rnd.range(16, 30), ry = rnd.range(7, 12);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x + 3, y + 4);
        cairo_scale(cr, rx, ry);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, withAlpha(hex(0xaec6dd), 0.8));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, hex(0xf8fbfe));
        cairo_fill(cr);
    }

    // The fjord and its arms: rocky cliffs with uneven edges, the dark shore line, the water.
    Line fjord{{170, -20}, {164, 36}, {118, 80}, {130, 126}, {190, 162}, {186, 230}};
    Line armRight{{140, 96}, {200, 98}, {250, 78}, {340, 70}};
    Line armLeft{{150, 150}, {100, 168}, {50, 160}, {-20, 176}};
    const Line* arms[] = {&armRight, &armLeft};
    Line fjordCliff = jittered(fjord, 18, 4.0, rnd);
    std::vector<Line> armCliffs;
    for (const Line* a : arms)
        armCliffs.push_back(jittered(*a, 10, 3.0, rnd));
    for (const Line& a : armCliffs)
        band(cr, a, 40, ink::outline);
    band(cr, fjordCliff, 66, ink::outline);
    for (const Line& a : armCliffs)
        band(cr, a, 36, hex(0x6a7283));
    band(cr, fjordCliff, 62, hex(0x6a7283));
    for (const Line& a : armCliffs)
        bandSide(cr, a, 36, 4, withAlpha(hex(0x2c3140), 0.6));
    bandSide(cr, fjordCliff, 62, 5, withAlpha(hex(0x2c3140), 0.6));
    bandSide(cr, fjordCliff, 62, -4, withAlpha(hex(0xc3c9d4), 0.6));
    for (const Line* a : arms)
        band(cr, *a, 28, ink::outline);
    band(cr, fjord, 50, ink::outline);
    for (const Line* a : arms)
        band(cr, *a, 24, hex(0x1f4a78));
    band(cr, fjord, 46, hex(0x1f4a78));
    band(cr, fjord, 22, withAlpha(hex(0x143458), 0.7));
    ripples(cr, fjord, 14, 8, withAlpha(hex(0x6f9fd0), 0.6), rnd);
    ripples(cr, armRight, 6, 4, withAlpha(hex(0x6f9fd0), 0.6), rnd);

    // Ice floes drifting down the fjord and in its arms.
    const double floes[][3] = {{0.08, -8, 9}, {0.2, 10, 7}, {0.34, -6, 10}, {0.52, 9, 8},
                               {0.66, -10, 6}, {0.8, 6, 10}, {0.94, -8, 7}};
    for (const auto& f : floes)
    {
        Point dir;
        Point at = pointOn(fjord, f[0], &dir);
        floe(cr, at.x - dir.y * f[1], at.y + dir.x * f[1], f[2], rnd);
    }
    floe(cr, 262, 78, 6, rnd);
    floe(cr, 302, 70, 5, rnd);
    floe(cr, 62, 162, 6, rnd);

    // Rocks through the snow, red cabins under snowy roofs, and firs in small woods on the shores.
    const double rocks[][3] = {{276, 132, 9}, {248, 44, 7}, {96, 24, 6}};
    for (const auto& r : rocks)
    {
        stone(cr, r[0], r[1], r[2], hex(0x5b6172), rnd);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, r[0] - r[2] * 0.2, r[1] - r[2] * 0.35);
        cairo_scale(cr, r[2] * 0.6, r[2] * 0.35);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, ink::white);
        cairo_fill(cr);
    }
    for (const auto& c : {Point{62, 74}, Point{258, 146}})
    {
        house(cr, c.x, c.y, 24, 16, hex(0xc8503c));
        cairo_new_path(cr);
        cairo_rectangle(cr, c.x - 9, c.y - 5, 18, 10);
        setColor(cr, withAlpha(ink::white, 0.9));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - 9, c.y);
        cairo_line_to(cr, c.x + 9, c.y);
        setColor(cr, withAlpha(hex(0x93afcb), 0.9));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    const double firs[][3] = {{22, 22, 9},  {40, 14, 7},  {30, 40, 8},  {56, 28, 7},  {18, 104, 8},
                              {34, 118, 7}, {16, 132, 7}, {84, 104, 7}, {210, 128, 8}, {226, 142, 7},
                              {218, 188, 8}, {238, 180, 7}, {302, 110, 7}, {216, 20, 7}, {300, 24, 8},
                              {286, 38, 6},  {112, 190, 8}, {296, 184, 8}, {280, 176, 6}, {82, 46, 6}};
    for (const auto& f : firs)
        fir(cr, f[0], f[1], f[2]);
}

// The frame colour of each campaign.
Rgba frameColor(const std::string& land)
{
    if (land == "canyon")
        return ink::red;
    if (land == "fjords")
        return hex(0x4cc3ff);
    return hex(0x3fbf4f);
}

// A campaign picture. Params: land (valley, canyon, fjords).
void drawCampaign(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    std::string land = f.params.str("land", "valley");
    Random rnd("campaign_" + land);
    const double edge = kOutline * 0.5 + 0.5, radius = 24, border = 10;
    double ix = edge + border, iy = edge + border, iw = w - 2 * ix, ih = h - 2 * iy;
    double innerRadius = radius - border;

    // The scene, inside the window of the frame.
    cairo_save(cr);
    cairo_new_path(cr);
    roundRect(cr, ix, iy, iw, ih, innerRadius);
    cairo_clip(cr);
    if (land == "canyon")
        sceneCanyon(cr, w, h, rnd);
    else if (land == "fjords")
        sceneFjords(cr, w, h, rnd);
    else
        sceneValley(cr, w, h, rnd);
    // The window sits a little below the frame: a soft shade along its top and left edges.
    cairo_new_path(cr);
    roundRect(cr, ix - 6, iy - 6, iw + 6, ih + 6, innerRadius + 4);
    setColor(cr, withAlpha(ink::outline, 0.25));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The frame: a lit band between the outer and the inner outline, a light rim and a gloss on its top.
    Rgba color = frameColor(land);
    cairo_new_path(cr);
    roundRect(cr, edge, edge, w - 2 * edge, h - 2 * edge, radius);
    roundRect(cr, ix, iy, iw, ih, innerRadius);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillLit(cr, color, 0, h, kOutline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    roundRect(cr, edge + 4, edge + 4, w - 2 * edge - 8, h - 2 * edge - 8, radius - 4);
    setColor(cr, withAlpha(lighter(color, 0.5), 0.6));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    roundRect(cr, edge, edge, w - 2 * edge, border + 2, radius);
    cairo_clip(cr);
    gloss(cr, w * 0.5, edge + 2, w * 0.46, border, 0.45);
    cairo_restore(cr);
    // Studs in the rounded corners of the band.
    double mid = (radius - border * 0.5) / std::sqrt(2.0);
    for (double x : {edge + radius - mid, w - edge - radius + mid})
        for (double y : {edge + radius - mid, h - edge - radius + mid})
        {
            cairo_new_path(cr);
            circle(cr, x, y, 3.4);
            fillLit(cr, lighter(color, 0.35), y - 3.4, y + 3.4, 1.6);
        }
}

const bool registered = registerDrawings({{"campaign", drawCampaign}});

} // namespace
} // namespace art
