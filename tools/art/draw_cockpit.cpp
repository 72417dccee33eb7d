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

// --- The cockpit's frame ---------------------------------------------------------------------------------------

// Yellow and black hazard stripes in a rectangle, slanted.
void hazard(cairo_t* cr, double x, double y, double w, double h, double step)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, ink::yellow);
    cairo_paint(cr);
    setColor(cr, ink::outline);
    for (double s = x - h; s < x + w + h; s += step)
    {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + h, y);
        cairo_line_to(cr, s + h + step * 0.45, y);
        cairo_line_to(cr, s + step * 0.45, y + h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The instrument board along the bottom edge: a steel console whose top edge the bar covers, dials either side
// of its animated centre, switches and a hazard band along the bottom.
void drawBoard(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double top = h * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h + 2);
    cairo_line_to(cr, 0, top + 16);
    cairo_curve_to(cr, w * 0.2, top, w * 0.8, top, w, top + 16);
    cairo_line_to(cr, w, h + 2);
    cairo_close_path(cr);
    fillLit(cr, kSteel, top, h, 3);
    // Panel seams and rivets.
    for (double x : {w * 0.3, w * 0.7})
    {
        cairo_rectangle(cr, x, top + 30, 2, h - top - 30);
        setColor(cr, withAlpha(ink::outline, 0.45));
        cairo_fill(cr);
    }
    for (double x = 14; x < w; x += 44)
        rivet(cr, x, h - 22, 2.2);
    hazard(cr, 0, h - 14, w, 14, 22);
    cairo_rectangle(cr, 0, h - 14, w, 14);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Two dials.
    for (int side = 0; side < 2; ++side)
    {
        double cx = side == 0 ? w * 0.28 : w * 0.72, cy = h * 0.58, r = h * 0.15;
        cairo_new_path(cr);
        circle(cr, cx, cy, r + 3);
        fillLit(cr, kSteelLight, cy - r, cy + r, 2.5);
        cairo_new_path(cr);
        circle(cr, cx, cy, r);
        setColor(cr, kScreen);
        cairo_fill(cr);
        for (int i = 0; i < 7; ++i)
        {
            double a = M_PI * (0.8 + i * 1.4 / 6);
            cairo_move_to(cr, cx + std::cos(a) * r * 0.65, cy + std::sin(a) * r * 0.65);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
        }
        setColor(cr, withAlpha(ink::menuText, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        double a = side == 0 ? M_PI * 1.25 : M_PI * 1.8;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
        setColor(cr, ink::orange);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        gloss(cr, cx - r * 0.2, cy - r * 0.45, r * 0.5, r * 0.25, 0.25);
    }
}

// The animated centre of the board: a radar scope sweeping, a row of lights chasing and a wave running.
// Params: frame 0-7.
void drawBoardCentre(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    int frame = f.params.integer("frame", 0);
    cairo_new_path(cr);
    roundRect(cr, 1.5, 1.5, w - 3, h + 6, 10);
    fillLit(cr, kSteelDark, 1.5, h, 3);
    // The radar.
    double rx = h * 0.55, ry = h * 0.52, rr = h * 0.38;
    cairo_new_path(cr);
    circle(cr, rx, ry, rr);
    setColor(cr, hex(0x0b2418));
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double a = frame * M_PI / 4 - M_PI / 2;
    for (int k = 0; k < 6; ++k)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, rx, ry);
        cairo_arc(cr, rx, ry, rr - 1.5, a - (k + 1) * 0.12, a - k * 0.12);
        cairo_close_path(cr);
        setColor(cr, withAlpha(ink::menuText, 0.5 - k * 0.08));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, rx, ry, rr * 0.55);
    setColor(cr, withAlpha(ink::menuText, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A blip that the sweep lights up.
    double blip = M_PI * 0.25;
    double since = std::fmod(a - blip + 4 * M_PI, 2 * M_PI);
    cairo_new_path(cr);
    circle(cr, rx + std::cos(blip) * rr * 0.6, ry + std::sin(blip) * rr * 0.6, 2.2);
    setColor(cr, withAlpha(ink::menuText, since < 1.6 ? 1.0 - since / 2 : 0.2));
    cairo_fill(cr);
    // The lights.
    double lx0 = h * 1.15, lx1 = w - h * 1.15;
    int n = 6;
    for (int i = 0; i < n; ++i)
    {
        double x = lx0 + (lx1 - lx0) * (i + 0.5) / n, y = h * 0.52;
        bool on = (i + frame) % 4 == 0 || (i * 3 + frame) % 7 == 0;
        Rgba c = i % 3 == 0 ? ink::red : i % 3 == 1 ? ink::yellow : ink::lime;
        cairo_new_path(cr);
        circle(cr, x, y, h * 0.11);
        setColor(cr, on ? c : darker(c, 0.7));
        cairo_fill_preserve(cr);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (on)
        {
            cairo_new_path(cr);
            circle(cr, x, y, h * 0.2);
            setColor(cr, withAlpha(c, 0.25));
            cairo_fill(cr);
        }
    }
    // The wave.
    double wx = w - h * 1.0, wy = h * 0.52, ww = h * 0.8, wh = h * 0.62;
    screen(cr, wx - ww / 2, wy - wh / 2, ww, wh, 4);
    cairo_new_path(cr);
    for (int i = 0; i <= 20; ++i)
    {
        double t = i / 20.0;
        double x = wx - ww / 2 + 3 + t * (ww - 6);
        double y = wy + std::sin(t * 4 * M_PI + frame * M_PI / 4) * wh * 0.28;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    setColor(cr, ink::sky);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The control stick seen from the pilot's seat: a grip with a red trigger on a shaft into a rubber boot.
// Params: pushed (the trigger pressed, the grip down a little, a flash at the muzzle light).
void drawStick(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool pushed = f.params.flag("pushed");
    double dip = pushed ? h * 0.03 : 0;
    double cx = w * 0.5;
    // The boot.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.42, h);
    cairo_curve_to(cr, cx - w * 0.4, h * 0.72, cx - w * 0.16, h * 0.66, cx - w * 0.12, h * 0.6);
    cairo_line_to(cr, cx + w * 0.12, h * 0.6);
    cairo_curve_to(cr, cx + w * 0.16, h * 0.66, cx + w * 0.4, h * 0.72, cx + w * 0.42, h);
    cairo_close_path(cr);
    fillLit(cr, hex(0x2b2f3a), h * 0.6, h, 3);
    for (int i = 1; i <= 3; ++i)
    {
        double y = h * 0.6 + i * h * 0.09;
        cairo_move_to(cr, cx - w * (0.12 + i * 0.08), y);
        cairo_line_to(cr, cx + w * (0.12 + i * 0.08), y);
    }
    setColor(cr, withAlpha(ink::white, 0.12));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The shaft.
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.08, h * 0.3 + dip, w * 0.16, h * 0.34, 3);
    fillLit(cr, kSteelLight, h * 0.3, h * 0.64, 2.5);
    // The grip.
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.3, h * 0.05 + dip, w * 0.6, h * 0.32, w * 0.22);
    fillLit(cr, hex(0x3a3f4d), h * 0.05, h * 0.37, 3);
    for (int i = 0; i < 3; ++i)
    {
        cairo_new_path(cr);
        roundRect(cr, cx - w * 0.24, h * (0.2 + i * 0.045) + dip, w * 0.48, h * 0.02, 2);
        setColor(cr, withAlpha(ink::outline, 0.55));
        cairo_fill(cr);
    }
    // The trigger on top.
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.14, h * 0.03 + dip + (pushed ? h * 0.015 : 0), w * 0.28, h * 0.07, w * 0.08);
    fillLit(cr, pushed ? lighter(ink::red, 0.35) : ink::red, h * 0.03, h * 0.1, 2.5);
    if (pushed)
    {
        cairo_new_path(cr);
        circle(cr, cx, h * 0.06 + dip, w * 0.3);
        setColor(cr, withAlpha(ink::yellow, 0.35));
        cairo_fill(cr);
    }
    else
        gloss(cr, cx, h * 0.045, w * 0.1, h * 0.015, 0.6);
    gloss(cr, cx - w * 0.08, h * 0.12 + dip, w * 0.14, h * 0.03, 0.3);
}

// A throttle holder beside the stick (the right one; the left is mirrored): a lever with a knob on a base.
void drawHolder(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    cairo_new_path(cr);
    roundRect(cr, w * 0.1, h * 0.62, w * 0.8, h * 0.45, 10);
    fillLit(cr, kSteel, h * 0.62, h, 3);
    cairo_new_path(cr);
    roundRect(cr, w * 0.44, h * 0.22, w * 0.12, h * 0.46, 3);
    fillLit(cr, kSteelLight, h * 0.22, h * 0.68, 2.5);
    cairo_new_path(cr);
    roundRect(cr, w * 0.18, h * 0.04, w * 0.64, h * 0.22, h * 0.1);
    fillLit(cr, ink::orange, h * 0.04, h * 0.26, 3);
    gloss(cr, w * 0.5, h * 0.09, w * 0.22, h * 0.04, 0.5);
    rivet(cr, w * 0.25, h * 0.78, 2.4);
    rivet(cr, w * 0.75, h * 0.78, 2.4);
}

// The left half of a bar across the screen, a nine-patch: its outer end (the left) holds a bolted cap, its
// inner end meets the mirrored right half. Params: band (the height of the drawn bar from the top; below it
// the picture is clear, for what hangs from the bar), hazard.
void drawBarHalf(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double band = f.params.num("band", h);
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, 1.5, w + 8, band - 3);
    fillLit(cr, kSteel, 1.5, band - 1.5, 3);
    if (f.params.flag("hazard"))
        hazard(cr, 44, band * 0.28, w - 44, band * 0.3, 20);
    cairo_new_path(cr);
    roundRect(cr, 1.5, 1.5, 38, band - 3, 6);
    fillLit(cr, kSteelDark, 1.5, band - 1.5, 3);
    rivet(cr, 20, band * 0.5, 3);
}

// The frame that holds the coins panel under the top panel: a bracketed steel plate.
void drawCoinsFrame(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    cairo_new_path(cr);
    cairo_rectangle(cr, w * 0.3, 0, 6, h * 0.4);
    cairo_rectangle(cr, w * 0.7 - 6, 0, 6, h * 0.4);
    fillLit(cr, kSteelDark, 0, h * 0.4, 2);
    plate(cr, 1.5, h * 0.2, w - 3, h * 0.8 - 1.5, h * 0.3, false);
}

// The top panel: a band across the top for the points and the fuel, with a pod down each side for the goal
// counter and the lives; the middle below the band stays clear for the coins frame.
void drawTopPanel(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double band = f.params.num("band", h * 0.56), pod = f.params.num("pod", w * 0.26);
    double r = 14;
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, -4);
    cairo_line_to(cr, w - 1.5, -4);
    cairo_line_to(cr, w - 1.5, h - 1.5 - r);
    cairo_arc(cr, w - 1.5 - r, h - 1.5 - r, r, 0, M_PI / 2);
    cairo_line_to(cr, w - pod + r, h - 1.5);
    cairo_arc(cr, w - pod + r, h - 1.5 - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, w - pod, band + r);
    cairo_arc_negative(cr, w - pod - r, band + r, r, 0, -M_PI / 2);
    cairo_line_to(cr, pod + r, band);
    cairo_arc_negative(cr, pod + r, band + r, r, -M_PI / 2, -M_PI);
    cairo_line_to(cr, pod, h - 1.5 - r);
    cairo_arc(cr, pod - r, h - 1.5 - r, r, 0, M_PI / 2);
    cairo_line_to(cr, 1.5 + r, h - 1.5);
    cairo_arc(cr, 1.5 + r, h - 1.5 - r, r, M_PI / 2, M_PI);
    cairo_close_path(cr);
    fillLit(cr, kSteel, 0, h, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, pod + 12, band - 6);
    cairo_line_to(cr, w - pod - 12, band - 6);
    setColor(cr, withAlpha(kSteelLight, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x : {10.0, w - 10.0})
    {
        rivet(cr, x, 10, 2.4);
        rivet(cr, x, h - 12, 2.4);
    }
    rivet(cr, pod - 10, band + 14, 2.2);
    rivet(cr, w - pod + 10, band + 14, 2.2);
}

// --- Fuel gauge ----------------------------------------------------------------------------------------------

// The gauge's bed: a steel plate with a dark trough for the bar and a fuel pump at its left.
void drawFuelPanel(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double bar = f.params.num("bar", w - 40);
    plate(cr, 1.5, 1.5, w - 3, h - 3, h * 0.4, false);
    double x = (w - bar) / 2;
    cairo_new_path(cr);
    roundRect(cr, x - 2, h * 0.5 - 9, bar + 4, 18, 6);
    setColor(cr, kScreen);
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The pump.
    double px = x / 2, py = h / 2, s = std::min(x * 0.7, h * 0.55);
    cairo_new_path(cr);
    roundRect(cr, px - s * 0.35, py - s * 0.45, s * 0.55, s * 0.9, 2);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, px + s * 0.2, py - s * 0.2, s * 0.2, s * 0.1);
    fillIcon(cr, ink::red, 1.2);
}

// The bar: red at the empty end through yellow to green at the full end, with a light stripe.
void drawFuelBar(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(ramp, 0, ink::red.r, ink::red.g, ink::red.b);
    cairo_pattern_add_color_stop_rgb(ramp, 0.35, ink::yellow.r, ink::yellow.g, ink::yellow.b);
    cairo_pattern_add_color_stop_rgb(ramp, 1, ink::lime.r, ink::lime.g, ink::lime.b);
    cairo_set_source(cr, ramp);
    cairo_fill(cr);
    cairo_pattern_destroy(ramp);
    cairo_rectangle(cr, 0, h * 0.2, w, h * 0.22);
    setColor(cr, withAlpha(ink::white, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.75, w, h * 0.25);
    setColor(cr, withAlpha(ink::outline, 0.25));
    cairo_fill(cr);
}

// The marker at the bar's end: a light needle the game tints as it pulses.
void drawFuelIndicator(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.5, h * 0.04);
    cairo_line_to(cr, w * 0.92, h * 0.22);
    cairo_line_to(cr, w * 0.7, h * 0.5);
    cairo_line_to(cr, w * 0.92, h * 0.78);
    cairo_line_to(cr, w * 0.5, h * 0.96);
    cairo_line_to(cr, w * 0.08, h * 0.78);
    cairo_line_to(cr, w * 0.3, h * 0.5);
    cairo_line_to(cr, w * 0.08, h * 0.22);
    cairo_close_path(cr);
    fillLit(cr, hex(0xf4f6f0), 0, h, 2);
}

// --- The pilot's face --------------------------------------------------------------------------------------------

// The porthole the face looks out of: a steel ring with bolts, clear inside.
void drawFaceFrame(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.8, 2 * M_PI, 0);
    fillLit(cr, kSteel, cy - r, cy + r, 3);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.8);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i)
    {
        double a = i * M_PI / 4 + M_PI / 8;
        rivet(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, 2);
    }
    gloss(cr, cx - r * 0.25, cy - r * 0.7, r * 0.45, r * 0.1, 0.35);
}

void eyeOpen(cairo_t* cr, double x, double y, double r, double lookX, double lookY, double pupil)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    fillFlat(cr, ink::white, 1.6);
    cairo_new_path(cr);
    circle(cr, x + lookX * r * 0.4, y + lookY * r * 0.4, r * pupil);
    setColor(cr, ink::outline);
    cairo_fill(cr);
}

void strokeLine(cairo_t* cr, double width, const Rgba& color = ink::outline)
{
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The pilot in the porthole, one frame of one mood. Params: mood (idle, happy_1, happy_2, explode, problem,
// death, fuel, jammed), frame 0-3.
void drawFace(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2, cy = h / 2, R = std::min(w, h) / 2 * 0.82;
    std::string mood = f.params.str("mood", "idle");
    int k = f.params.integer("frame", 0);
    Random rnd(hashText(f.name));

    // The sky behind the pilot, by mood.
    Rgba skyTop = hex(0x4cc3ff), skyBottom = hex(0xbfe9ff);
    if (mood == "explode")
    {
        skyTop = mix(hex(0xff8a1f), hex(0x4cc3ff), k / 3.0);
        skyBottom = mix(hex(0xffd23f), hex(0xbfe9ff), k / 3.0);
    }
    else if (mood == "death")
        skyTop = hex(0x5a1a24), skyBottom = hex(0x8a3a3a);
    else if (mood == "fuel" && k % 2 == 0)
        skyTop = hex(0xe8383d), skyBottom = hex(0xff9a8a);
    else if (mood == "jammed")
        skyTop = hex(0x5d6b7a), skyBottom = hex(0x9aa3ad);
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, R + 1);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, cy - R, 0, cy + R);
    cairo_pattern_add_color_stop_rgb(sky, 0, skyTop.r, skyTop.g, skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, skyBottom.r, skyBottom.g, skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // How the head moves: a bob for the calm moods, a shake for the shocks, a bounce for joy.
    double dx = 0, dy = 0;
    if (mood == "idle")
        dy = (k == 1 ? -1 : k == 3 ? 1 : 0);
    else if (mood == "happy_1" || mood == "happy_2")
        dy = (k % 2 == 0 ? -2.5 : 1);
    else if (mood == "explode" || mood == "jammed")
        dx = (k % 2 == 0 ? -2 : 2), dy = (k == 1 ? 1 : 0);
    else if (mood == "death")
        dy = k * 1.5;
    cairo_translate(cr, cx + dx, cy + dy + R * 0.12);
    double s = R / 30.0;
    cairo_scale(cr, s, s);
    bool sooty = mood == "explode" || mood == "death";
    Rgba skin = mood == "death" ? hex(0xc8b0a0) : hex(0xf2c29b);

    // Shoulders and collar.
    cairo_new_path(cr);
    cairo_move_to(cr, -34, 40);
    cairo_curve_to(cr, -30, 20, -14, 16, 0, 16);
    cairo_curve_to(cr, 14, 16, 30, 20, 34, 40);
    cairo_close_path(cr);
    fillLit(cr, hex(0x6b5a3a), 16, 40, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 16);
    cairo_line_to(cr, 0, 26);
    cairo_line_to(cr, 10, 16);
    strokeLine(cr, 3, hex(0xfff3d6));
    // Head.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 1.0, 1.08);
    circle(cr, 0, -2, 17);
    cairo_restore(cr);
    fillLit(cr, skin, -20, 16, 2.5);
    if (sooty)
    {
        for (int i = 0; i < 5; ++i)
        {
            cairo_new_path(cr);
            circle(cr, rnd.range(-12, 12), rnd.range(-6, 12), rnd.range(2, 4));
            setColor(cr, withAlpha(hex(0x3a3340), mood == "death" ? 0.5 : 0.35));
            cairo_fill(cr);
        }
    }
    // Headset cups.
    for (double side : {-1.0, 1.0})
    {
        cairo_new_path(cr);
        roundRect(cr, side * 18 - 4, -6, 8, 14, 3);
        fillLit(cr, hex(0x3a3f4d), -6, 8, 2);
    }
    // Helmet with the goggles pushed up.
    cairo_new_path(cr);
    cairo_move_to(cr, -19, -4);
    cairo_curve_to(cr, -20, -26, 20, -26, 19, -4);
    cairo_curve_to(cr, 10, -11, -10, -11, -19, -4);
    cairo_close_path(cr);
    fillLit(cr, hex(0x5d7a3a), -24, -4, 2.5);
    gloss(cr, -5, -18, 8, 3, 0.35);
    for (double side : {-1.0, 1.0})
    {
        cairo_new_path(cr);
        circle(cr, side * 7, -12, 5.5);
        fillLit(cr, hex(0x9fd8ff), -17, -7, 2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -12);
    cairo_line_to(cr, 2, -12);
    strokeLine(cr, 2.5);

    // Eyes.
    double ey = 1, ex = 6.5, er = 3.6;
    if (mood == "idle")
    {
        if (k == 2)
        {
            for (double side : {-1.0, 1.0})
            {
                cairo_new_path(cr);
                cairo_move_to(cr, side * ex - 3, ey);
                cairo_line_to(cr, side * ex + 3, ey);
                strokeLine(cr, 2);
            }
        }
        else
            for (double side : {-1.0, 1.0})
                eyeOpen(cr, side * ex, ey, er, k == 3 ? 0.6 : 0, 0, 0.5);
    }
    else if (mood == "happy_1" || (mood == "happy_2"))
    {
        for (double side : {-1.0, 1.0})
        {
            bool wink = mood == "happy_2" && side > 0;
            if (mood == "happy_2" && !wink)
                eyeOpen(cr, side * ex, ey, er, 0, 0, 0.5);
            else
            {
                cairo_new_path(cr);
                cairo_arc(cr, side * ex, ey + 1.5, 3.2, M_PI * 1.1, M_PI * 1.9);
                strokeLine(cr, 2.2);
            }
        }
    }
    else if (mood == "explode")
    {
        for (double side : {-1.0, 1.0})
            eyeOpen(cr, side * ex, ey, er * 1.25, 0, 0, 0.28);
    }
    else if (mood == "problem")
    {
        for (double side : {-1.0, 1.0})
        {
            eyeOpen(cr, side * ex, ey, er, side * 0.5, 0, 0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, side * (ex + 3.5), ey - 6);
            cairo_line_to(cr, side * (ex - 3), ey - 4.5 - 1.5);
            strokeLine(cr, 1.8);
        }
    }
    else if (mood == "death")
    {
        for (double side : {-1.0, 1.0})
        {
            cairo_new_path(cr);
            cairo_move_to(cr, side * ex - 3, ey - 3);
            cairo_line_to(cr, side * ex + 3, ey + 3);
            cairo_move_to(cr, side * ex + 3, ey - 3);
            cairo_line_to(cr, side * ex - 3, ey + 3);
            strokeLine(cr, 2);
        }
    }
    else if (mood == "fuel")
    {
        for (double side : {-1.0, 1.0})
        {
            eyeOpen(cr, side * ex, ey, er, 0.6, 0.7, 0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, side * (ex + 3), ey - 5.5);
            cairo_line_to(cr, side * (ex - 3.5), ey - 6.5);
            strokeLine(cr, 1.8);
        }
    }
    else // jammed
    {
        for (double side : {-1.0, 1.0})
            eyeOpen(cr, side * ex, ey, er, (k % 2 ? 1 : -1) * side * 0.7, 0, 0.45);
    }

    // Mouth.
    double my = 9;
    cairo_new_path(cr);
    if (mood == "idle")
    {
        cairo_move_to(cr, -4, my);
        cairo_curve_to(cr, -2, my + 1.5, 2, my + 1.5, 4, my);
        strokeLine(cr, 1.8);
    }
    else if (mood == "happy_1" || mood == "happy_2")
    {
        cairo_move_to(cr, -7, my - 1.5);
        cairo_curve_to(cr, -5, my + 7, 5, my + 7, 7, my - 1.5);
        cairo_close_path(cr);
        fillFlat(cr, hex(0x8a2a32), 1.8);
        cairo_new_path(cr);
        cairo_rectangle(cr, -5, my - 1.2, 10, 2.2);
        setColor(cr, ink::white);
        cairo_fill(cr);
        for (double side : {-1.0, 1.0})
        {
            cairo_new_path(cr);
            circle(cr, side * 11, my - 2, 2.6);
            setColor(cr, withAlpha(ink::red, 0.35));
            cairo_fill(cr);
        }
    }
    else if (mood == "explode")
    {
        circle(cr, 0, my + 1, 3.5 + (k % 2) * 0.8);
        fillFlat(cr, hex(0x5a1a24), 1.8);
    }
    else if (mood == "problem")
    {
        cairo_move_to(cr, -6, my + 1);
        cairo_curve_to(cr, -3, my - 2, -1, my + 3, 1, my);
        cairo_curve_to(cr, 3, my - 2, 5, my + 2, 6, my);
        strokeLine(cr, 1.8);
    }
    else if (mood == "death")
    {
        cairo_move_to(cr, -5, my);
        cairo_line_to(cr, 5, my);
        strokeLine(cr, 1.8);
        cairo_new_path(cr);
        roundRect(cr, 1, my, 4, 4.5, 2);
        fillFlat(cr, hex(0xff6b7a), 1.2);
    }
    else if (mood == "fuel")
    {
        circle(cr, 1, my + 1, 2.2);
        fillFlat(cr, hex(0x5a1a24), 1.6);
    }
    else
    {
        cairo_move_to(cr, -5, my);
        cairo_line_to(cr, -2, my + 2);
        cairo_line_to(cr, 1, my - 1);
        cairo_line_to(cr, 4, my + 1.5);
        strokeLine(cr, 1.8);
    }

    // What happens around the head.
    if (mood == "problem" || mood == "fuel")
    {
        double sx = 15, sy = -8 + k * 4;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy - 4);
        cairo_curve_to(cr, sx + 3, sy, sx + 3, sy + 3, sx, sy + 3);
        cairo_curve_to(cr, sx - 3, sy + 3, sx - 3, sy, sx, sy - 4);
        fillFlat(cr, hex(0x9fd8ff), 1.2);
    }
    if (mood == "happy_2" && k >= 1)
    {
        // A thumb up, rising into view.
        // A thumb up, rising into view: a wide fist with its curled fingers to the front and the thumb
        // standing on its outer edge, so that it never reads as a single raised finger.
        double tx = -20, ty = 30 - k * 6;
        cairo_new_path(cr);
        roundRect(cr, tx - 6.5, ty - 3, 13, 10, 3.5);
        cairo_new_sub_path(cr);
        roundRect(cr, tx - 6.5, ty - 11, 5.5, 10, 2.7);
        fillLit(cr, skin, ty - 11, ty + 7, 1.8);
        for (int i = 0; i < 3; ++i)
        {
            cairo_move_to(cr, tx - 1.5, ty - 0.5 + i * 2.6);
            cairo_line_to(cr, tx + 5.5, ty - 0.5 + i * 2.6);
        }
        strokeLine(cr, 0.9);
    }
    if (mood == "happy_1")
    {
        for (int i = 0; i < 2; ++i)
        {
            double a = k * 0.8 + i * M_PI;
            cairo_new_path(cr);
            star(cr, std::cos(a) * 24, -18 + std::sin(a) * 4, 3.5, 1.5, 4);
            setColor(cr, ink::white);
            cairo_fill(cr);
        }
    }
    if (mood == "death")
    {
        for (int i = 0; i < 3; ++i)
        {
            double a = k * M_PI / 6 + i * 2 * M_PI / 3;
            cairo_new_path(cr);
            star(cr, std::cos(a) * 14, -24 + std::sin(a) * 4, 3.5, 1.5, 5);
            fillFlat(cr, ink::yellow, 1);
        }
    }
    if (mood == "explode" && k < 2)
    {
        cairo_new_path(cr);
        star(cr, -20, -16, 9 - k * 3, 4 - k, 8);
        fillFlat(cr, ink::yellow, 1.5);
    }
    cairo_restore(cr);
    if (mood == "jammed")
    {
        // Static: bright and dark bands across the porthole, different in every frame.
        cairo_save(cr);
        cairo_new_path(cr);
        circle(cr, cx, cy, R + 1);
        cairo_clip(cr);
        for (int i = 0; i < 9; ++i)
        {
            double y = rnd.range(cy - R, cy + R), bh = rnd.range(1.5, 5);
            cairo_rectangle(cr, cx - R, y, 2 * R, bh);
            setColor(cr, rnd.next() < 0.5 ? withAlpha(ink::white, 0.55) : withAlpha(ink::outline, 0.45));
            cairo_fill(cr);
        }
        for (int i = 0; i < 40; ++i)
        {
            cairo_rectangle(cr, rnd.range(cx - R, cx + R), rnd.range(cy - R, cy + R), 1.5, 1.5);
            setColor(cr, withAlpha(ink::white, 0.7));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

const bool registered = registerDrawings({
    {"segment_digit", drawSegmentDigit},
    {"coin_digit", drawCoinDigit},
    {"display_panel", drawDisplayPanel},
    {"coins_panel", drawCoinsPanel},
    {"order", drawOrder},
    {"board", drawBoard},
    {"board_centre", drawBoardCentre},
    {"stick", drawStick},
    {"holder", drawHolder},
    {"bar_half", drawBarHalf},
    {"coins_frame", drawCoinsFrame},
    {"top_panel", drawTopPanel},
    {"fuel_panel", drawFuelPanel},
    {"fuel_bar", drawFuelBar},
    {"fuel_indicator", drawFuelIndicator},
    {"face_frame", drawFaceFrame},
    {"face", drawFace},
});

} // namespace
} // namespace art
