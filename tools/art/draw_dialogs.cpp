// Panels and buttons of dialogs and notices.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace art
{
namespace
{

const Rgba kPanel = hex(0x2a1f4a);
const Rgba kPanelRim = hex(0x8f7ad6, 0.8);

Rgba colorParam(const Params& p, const char* key, const Rgba& fallback)
{
    std::string v = p.str(key);
    if (v.empty())
        return fallback;
    return hex(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
}

// The stretchable panel of popups: the corners hold the rounding, the middle is flat so that it stretches.
void drawPopupPanel(cairo_t* cr, const FrameContext& f)
{
    Rgba body = colorParam(f.params, "color", kPanel);
    panel(cr, 0, 0, f.width, f.height, f.params.num("radius", 22), body, kPanelRim);
}

// A strip under a panel that carries its buttons.
void drawPanelStrip(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) * 0.5);
    fillLit(cr, colorParam(f.params, "color", hex(0x4b3a80)), 2, h - 2, 3);
    roundRect(cr, 8, h * 0.3, w - 16, h * 0.18, h * 0.09);
    setColor(cr, withAlpha(ink::white, 0.25));
    cairo_fill(cr);
}

// A cross of two rounded bars.
void iconCross(cairo_t* cr, double cx, double cy, double s)
{
    double l = s * 0.5, t = s * 0.11;
    for (double a : {M_PI / 4, -M_PI / 4})
    {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        roundRect(cr, -l, -t, 2 * l, 2 * t, t);
        cairo_restore(cr);
    }
}

// A round arrow turning clockwise, its head at the top left.
void iconRestart(cairo_t* cr, double cx, double cy, double s)
{
    double ro = s * 0.47, ri = s * 0.29;
    double a0 = -M_PI * 0.62, a1 = M_PI * 1.05;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, ro, a0, a1);
    cairo_arc_negative(cr, cx, cy, ri, a1, a0);
    cairo_close_path(cr);
    // The head, pointing along the turn at the open end.
    double rm = 0.5 * (ro + ri), hw = (ro - ri) * 1.15;
    double hx = cx + rm * std::cos(a0), hy = cy + rm * std::sin(a0);
    double tx = std::cos(a0 + M_PI / 2), ty = std::sin(a0 + M_PI / 2); // along the turn
    double nx = std::cos(a0), ny = std::sin(a0);                       // outwards
    cairo_new_sub_path(cr);
    cairo_move_to(cr, hx + nx * hw, hy + ny * hw);
    cairo_line_to(cr, hx - nx * hw, hy - ny * hw);
    cairo_line_to(cr, hx - tx * hw * 1.2, hy - ty * hw * 1.2);
    cairo_close_path(cr);
}

// Play and a bar: go on to the next.
void iconNext(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.46;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.85, cy - h);
    cairo_line_to(cr, cx + h * 0.55, cy);
    cairo_line_to(cr, cx - h * 0.85, cy + h);
    cairo_close_path(cr);
    roundRect(cr, cx + h * 0.6, cy - h, h * 0.34, 2 * h, h * 0.12);
}

// A film camera seen from the side.
void iconVideo(cairo_t* cr, double cx, double cy, double s)
{
    double w = s * 0.62, h = s * 0.46;
    roundRect(cr, cx - s * 0.5, cy - h * 0.5, w, h, s * 0.08);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.5 + w + s * 0.04, cy - h * 0.12);
    cairo_line_to(cr, cx + s * 0.5, cy - h * 0.5);
    cairo_line_to(cr, cx + s * 0.5, cy + h * 0.5);
    cairo_line_to(cr, cx - s * 0.5 + w + s * 0.04, cy + h * 0.12);
    cairo_close_path(cr);
    circle(cr, cx - s * 0.3, cy - h * 0.78, s * 0.14);
    circle(cr, cx - s * 0.02, cy - h * 0.78, s * 0.14);
}

// A gold coin with its star, painted at once (not part of the icon's path).
void smallCoin(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    fillLit(cr, ink::gold, cy - r, cy + r, 2.5);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.68);
    setColor(cr, withAlpha(darker(ink::gold, 0.3), 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    star(cr, cx, cy + 0.5, r * 0.45, r * 0.2, 5);
    setColor(cr, lighter(ink::gold, 0.5));
    cairo_fill(cr);
    gloss(cr, cx, cy - r * 0.45, r * 0.5, r * 0.3, 0.6);
}

// The icons of the dialogs' buttons, added to the path.
void dialogIcon(cairo_t* cr, const std::string& icon, double cx, double cy, double s)
{
    if (icon == "cross")
        iconCross(cr, cx, cy, s);
    else if (icon == "restart")
        iconRestart(cr, cx, cy, s);
    else if (icon == "home")
        iconHouse(cr, cx, cy, s * 0.95);
    else if (icon == "next")
        iconNext(cr, cx, cy, s);
    else if (icon == "video")
        iconVideo(cr, cx, cy, s);
}

// A rounded button. Params: color, pressed, icon (check, play, ...; none when absent).
void drawPlainButton(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool pressed = f.params.flag("pressed");
    Rgba color = colorParam(f.params, "color", ink::green);
    pillButton(cr, 0, 0, w, h, f.params.num("radius", h * 0.3), color, pressed);
    std::string icon = f.params.str("icon");
    if (icon.empty())
        return;
    double lift = pressed ? 0.0 : h * 0.035;
    double s = h * f.params.num("icon_scale", 0.55);
    double iconX = w * (f.params.flag("coin") ? 0.64 : 0.5);
    cairo_new_path(cr);
    if (icon == "check")
        iconCheck(cr, iconX, h * 0.5 - lift, s);
    else if (icon == "play")
        iconPlay(cr, iconX, h * 0.5 - lift, s);
    else if (icon == "star")
        iconStar(cr, iconX, h * 0.5 - lift, s);
    else
        dialogIcon(cr, icon, iconX, h * 0.5 - lift, s);
    fillIcon(cr);
    if (f.params.flag("coin"))
        smallCoin(cr, w * 0.3, h * 0.5 - lift, h * 0.24);
}

// The bar under a dialog's panel that its buttons hang from: thicker than the popup strip, with studs.
void drawDialogStrip(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    Rgba color = colorParam(f.params, "color", hex(0x3d2f6e));
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) * 0.5);
    fillLit(cr, color, 2, h - 2, 3);
    roundRect(cr, h * 0.5, h * 0.26, w - h, h * 0.16, h * 0.08);
    setColor(cr, withAlpha(ink::white, 0.22));
    cairo_fill(cr);
    for (double x : {h * 0.55, w - h * 0.55})
    {
        cairo_new_path(cr);
        circle(cr, x, h * 0.5, h * 0.17);
        fillLit(cr, hex(0x9f8fe0), h * 0.33, h * 0.67, 1.5);
    }
}

// The ribbon that carries a dialog's title: a band with folded tails behind its ends.
void drawTitleRibbon(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    Rgba band = colorParam(f.params, "color", hex(0x5b3fb8));
    double tail = h * 0.7, bandTop = 3, bandH = h - 14;
    for (int side : {-1, 1})
    {
        double x0 = side < 0 ? 3 : w - 3, x1 = side < 0 ? tail + 6 : w - tail - 6;
        cairo_new_path(cr);
        cairo_move_to(cr, x1, bandTop + 8);
        cairo_line_to(cr, x0, bandTop + 8);
        cairo_line_to(cr, x0 - side * tail * 0.45, bandTop + 8 + bandH * 0.5);
        cairo_line_to(cr, x0, h - 3);
        cairo_line_to(cr, x1, h - 3);
        cairo_close_path(cr);
        fillLit(cr, darker(band, 0.3), bandTop + 8, h - 3, kOutline);
    }
    cairo_new_path(cr);
    roundRect(cr, tail, bandTop, w - 2 * tail, bandH, bandH * 0.22);
    fillLit(cr, band, bandTop, bandTop + bandH, kOutline);
    roundRect(cr, tail + 5, bandTop + 5, w - 2 * tail - 10, bandH - 10, bandH * 0.15);
    setColor(cr, withAlpha(lighter(band, 0.5), 0.55));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    gloss(cr, w * 0.5, bandTop + bandH * 0.28, (w - 2 * tail) * 0.42, bandH * 0.16, 0.25);
}

// The inset panel that holds the statistics of a result: darker than the popups, with a lit rim.
void drawInsetPanel(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, r = f.params.num("radius", 18);
    panel(cr, 0, 0, w, h, r, hex(0x1a1233), hex(0x8f7ad6, 0.55));
    // A soft shade along the top inside edge makes it look sunk into the dialog.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 26);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.0);
    roundRect(cr, 9, 8, w - 18, 18, 8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

const bool registered = registerDrawings({{"popup_panel", drawPopupPanel},
                                          {"panel_strip", drawPanelStrip},
                                          {"plain_button", drawPlainButton},
                                          {"dialog_strip", drawDialogStrip},
                                          {"title_ribbon", drawTitleRibbon},
                                          {"inset_panel", drawInsetPanel}});

} // namespace
} // namespace art
