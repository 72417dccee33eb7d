// The cockpit around play: steel boards, glowing instrument displays, their digit fonts, and the orders.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art
{
namespace
{

const Rgba kSteel = hex(0x4a5a70);
const Rgba kSteelLight = hex(0x6f8199);
const Rgba kSteelDark = hex(0x2c3648);
const Rgba kScreen = hex(0x0d1422);

Rgba colorParam(const Params& p, const char* key, const Rgba& fallback)
{
    std::string v = p.str(key);
    if (v.empty())
        return fallback;
    return hex(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
}

void rivet(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    fillLit(cr, hex(0x9fb0c8), y - r, y + r, 1.2);
}

// A dark display window sunk into a plate: a rounded black glass with a faint reflection.
void screen(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_path(cr);
    roundRect(cr, x, y, w, h, r);
    setColor(cr, kScreen);
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundRect(cr, x + 3, y + 3, w - 6, h * 0.38, r * 0.6);
    setColor(cr, withAlpha(ink::white, 0.06));
    cairo_fill(cr);
}

// A steel plate with the house outline, a lit body and a light rim; rivets in the corners when asked.
void plate(cairo_t* cr, double x, double y, double w, double h, double r, bool rivets)
{
    cairo_new_path(cr);
    roundRect(cr, x, y, w, h, r);
    fillLit(cr, kSteel, y, y + h, 3);
    cairo_new_path(cr);
    roundRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(1.0, r - 3));
    setColor(cr, withAlpha(kSteelLight, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (rivets && w > 30 && h > 30)
    {
        double k = std::max(6.5, r * 0.8);
        rivet(cr, x + k, y + k, 2.2);
        rivet(cr, x + w - k, y + k, 2.2);
        rivet(cr, x + k, y + h - k, 2.2);
        rivet(cr, x + w - k, y + h - k, 2.2);
    }
}

// --- Digit fonts -------------------------------------------------------------------------------------------

// The seven segments of a display digit, a to g: top, top right, bottom right, bottom, bottom left, top left,
// middle. Bit i of a digit's mask lights segment i.
const int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// One segment as a long hexagon from (x0, y0) to (x1, y1), t thick.
void segmentPath(cairo_t* cr, double x0, double y0, double x1, double y1, double t)
{
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len, nx = -uy * t * 0.5, ny = ux * t * 0.5;
    double e = t * 0.5;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + ux * e + nx, y0 + uy * e + ny);
    cairo_line_to(cr, x1 - ux * e + nx, y1 - uy * e + ny);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1 - ux * e - nx, y1 - uy * e - ny);
    cairo_line_to(cr, x0 + ux * e - nx, y0 + uy * e - ny);
    cairo_close_path(cr);
}

// A glowing seven-segment digit filling the frame: unlit segments stay faintly visible, lit ones glow.
// Params: digit 0-9, color (hex).
void drawSegmentDigit(cairo_t* cr, const FrameContext& f)
{
    int digit = std::clamp(f.params.integer("digit", 0), 0, 9);
    Rgba lit = colorParam(f.params, "color", ink::menuText);
    double w = f.width, h = f.height;
    double t = std::max(2.5, w * 0.17);
    double slant = w * 0.08; // a slight italic, as on real instruments
    double l = w * 0.2, r = w * 0.8, top = h * 0.1, mid = h * 0.5, bottom = h * 0.9;
    auto px = [&](double x, double y) { return x + slant * (mid - y) / (mid - top); };
    double g = t * 0.15; // the gap between segments
    struct Seg
    {
        double x0, y0, x1, y1;
    };
    const Seg segs[7] = {
        {px(l + g, top), top, px(r - g, top), top},             // a
        {px(r, top + g), top + g, px(r, mid - g), mid - g},     // b
        {px(r, mid + g), mid + g, px(r, bottom - g), bottom - g}, // c
        {px(l + g, bottom), bottom, px(r - g, bottom), bottom}, // d
        {px(l, mid + g), mid + g, px(l, bottom - g), bottom - g}, // e
        {px(l, top + g), top + g, px(l, mid - g), mid - g},     // f
        {px(l + g, mid), mid, px(r - g, mid), mid},             // g
    };
    for (int pass = 0; pass < 3; ++pass)
    {
        for (int i = 0; i < 7; ++i)
        {
            bool on = (kSegments[digit] >> i) & 1;
            if (pass == 0 && !on)
            {
                cairo_new_path(cr);
                segmentPath(cr, segs[i].x0, segs[i].y0, segs[i].x1, segs[i].y1, t);
                setColor(cr, withAlpha(lit, 0.13));
                cairo_fill(cr);
            }
            else if (pass == 1 && on)
            {
                // The glow: the segment stroked wide and faint.
                cairo_new_path(cr);
                segmentPath(cr, segs[i].x0, segs[i].y0, segs[i].x1, segs[i].y1, t);
                setColor(cr, withAlpha(lit, 0.28));
                cairo_set_line_width(cr, t * 0.8);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            }
            else if (pass == 2 && on)
            {
                cairo_new_path(cr);
                segmentPath(cr, segs[i].x0, segs[i].y0, segs[i].x1, segs[i].y1, t);
                setColor(cr, lit);
                cairo_fill_preserve(cr);
                setColor(cr, withAlpha(lighter(lit, 0.7), 0.8));
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            }
        }
    }
}

// A heavy gold numeral with the house outline, for the coin counters. Params: digit 0-9, color (hex).
void drawCoinDigit(cairo_t* cr, const FrameContext& f)
{
    int digit = std::clamp(f.params.integer("digit", 0), 0, 9);
    Rgba base = colorParam(f.params, "color", ink::gold);
    double w = f.width, h = f.height;
    useFont(cr, Font::Bold, h * 0.78);
    std::string text(1, static_cast<char>('0' + digit));
    cairo_new_path(cr);
    textPath(cr, text, w * 0.5, h * 0.5);
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    fillLitNoStroke(cr, lighter(base, 0.15), h * 0.15, h * 0.85);
    cairo_path_destroy(path);
}

// --- Instrument panels -------------------------------------------------------------------------------------

// A small crosshair, the sign of the mission goal's counter.
void crosshair(cairo_t* cr, double cx, double cy, double r, const Rgba& color)
{
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    cairo_new_sub_path(cr);
    circle(cr, cx, cy, r * 0.45);
    for (int i = 0; i < 4; ++i)
    {
        double a = i * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.2, cy + std::sin(a) * r * 0.2);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3);
    }
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, color);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

void heart(cairo_t* cr, double cx, double cy, double r, const Rgba& color)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.35, cy - r * 0.1, cx - r * 0.6, cy - r * 1.15, cx, cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.15, cx + r * 1.35, cy - r * 0.1, cx, cy + r * 0.9);
    cairo_close_path(cr);
    fillLit(cr, color, cy - r, cy + r, 2.5);
    gloss(cr, cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.15, 0.5);
}

// A display panel: a steel plate with a dark window where the digits of a panel sit, and a sign in the room
// left above or below it. Params: window_w, window_h (the window's size), window_dy (its centre below the
// plate's centre; negative is above), sign (crosshair, heart, none), color (hex of the digits: the rim's glow).
void drawDisplayPanel(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    std::string sign = f.params.str("sign", "none");
    Rgba glow = colorParam(f.params, "color", ink::menuText);
    double dy = f.params.num("window_dy", 0);
    plate(cr, 1.5, 1.5, w - 3, h - 3, std::min(w, h) * 0.22, sign == "none");
    double ww = f.params.num("window_w", w - 14), wh = f.params.num("window_h", h * 0.5);
    double wx = (w - ww) / 2, wy = (h - wh) / 2 + dy;
    screen(cr, wx, wy, ww, wh, 5);
    cairo_new_path(cr);
    roundRect(cr, wx + 1.5, wy + 1.5, ww - 3, wh - 3, 4);
    setColor(cr, withAlpha(glow, 0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    double sy = dy > 0 ? wy / 2 : (wy + wh + h) / 2;
    double sr = std::min(w, h) * 0.13;
    if (sign == "crosshair")
        crosshair(cr, w / 2, sy, sr, glow);
    else if (sign == "heart")
        heart(cr, w / 2, sy + 1, sr * 1.15, ink::red);
}

// The coins panel: a steel pill with a round socket for the spinning coin on the left and a dark window
// for the digits on the right. Params: socket (x of the coin's centre from the left edge), window (x from
// the left edge where the digits' window starts).
void drawCoinsPanel(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    cairo_new_path(cr);
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) * 0.5);
    fillLit(cr, kSteel, 1.5, h - 1.5, 3);
    cairo_new_path(cr);
    roundRect(cr, 5, 4.5, w - 10, h - 9, (h - 9) * 0.5);
    setColor(cr, withAlpha(kSteelLight, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double sx = f.params.num("socket", h * 0.5);
    cairo_new_path(cr);
    circle(cr, sx, h / 2, h * 0.39);
    setColor(cr, kSteelDark);
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double wx = f.params.num("window", h);
    screen(cr, wx, h * 0.16, w - wx - h * 0.3, h * 0.68, h * 0.2);
}

// --- Orders --------------------------------------------------------------------------------------------------

// An order: a gold star on a round medal hanging from a red and white ribbon; the empty place is its dark
// silhouette. Params: empty.
void drawOrder(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool empty = f.params.flag("empty");
    double line = std::max(1.5, w * 0.05);
    double r = std::min(w * 0.44, h * 0.34);
    double cx = w / 2, cy = h - r - line;
    // The ribbon: two tails that meet behind the medal.
    double rw = r * 0.9, top = line;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rw, top);
    cairo_line_to(cr, cx + rw, top);
    cairo_line_to(cr, cx + rw * 0.35, cy);
    cairo_line_to(cr, cx - rw * 0.35, cy);
    cairo_close_path(cr);
    if (empty)
        fillFlat(cr, hex(0x3a3550), line);
    else
    {
        fillLit(cr, ink::red, top, cy, line);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rw * 0.22, top + line);
        cairo_line_to(cr, cx + rw * 0.22, top + line);
        cairo_line_to(cr, cx + rw * 0.08, cy - r * 0.5);
        cairo_line_to(cr, cx - rw * 0.08, cy - r * 0.5);
        cairo_close_path(cr);
        setColor(cr, ink::white);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    if (empty)
        fillFlat(cr, hex(0x2e2a42), line);
    else
        fillLit(cr, ink::gold, cy - r, cy + r, line);
    cairo_new_path(cr);
    star(cr, cx, cy + r * 0.05, r * 0.68, r * 0.3, 5);
    if (empty)
    {
        setColor(cr, hex(0x4a4466));
        cairo_fill(cr);
    }
    else
    {
        fillLit(cr, lighter(ink::yellow, 0.3), cy - r * 0.7, cy + r * 0.7, std::max(1.0, line * 0.6));
        gloss(cr, cx - r * 0.2, cy - r * 0.5, r * 0.4, r * 0.2, 0.45);
    }
}

const bool registered = registerDrawings({
    {"segment_digit", drawSegmentDigit},
    {"coin_digit", drawCoinDigit},
    {"display_panel", drawDisplayPanel},
    {"coins_panel", drawCoinsPanel},
    {"order", drawOrder},
});

} // namespace
} // namespace art
