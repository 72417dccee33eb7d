// The main menu's frame and controls: cockpit strips and corners, the list pages' title plate and borders, the
// main page's wide buttons and the round buttons of the bottom bar.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>
#include <cstdlib>

namespace art
{
namespace
{

const Rgba kSteel = hex(0x4a5a70);
const Rgba kSteelDark = hex(0x2c3648);
const Rgba kSteelLight = hex(0x7d8ea8);
const Rgba kScreen = hex(0x141027);

Rgba colorParam(const Params& p, const char* key, const Rgba& fallback)
{
    std::string v = p.str(key);
    if (v.empty())
        return fallback;
    return hex(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
}

void rivet(cairo_t* cr, double x, double y, double r)
{
    circle(cr, x, y, r);
    fillLit(cr, hex(0x8fa0b8), y - r, y + r, 1.5);
}

// A steel plate: the house outline, a lit steel body and a light bevel inside the edge.
void steelPlate(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    roundRect(cr, x, y, w, h, radius);
    fillLit(cr, kSteel, y, y + h, kOutline);
    roundRect(cr, x + 4, y + 4, w - 8, h - 8, std::max(0.0, radius - 3));
    setColor(cr, withAlpha(ink::white, 0.16));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A sunken display: dark glass with a faint gloss along its top.
void screenInset(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    roundRect(cr, x, y, w, h, radius);
    setColor(cr, kScreen);
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundRect(cr, x + 4, y + 3, w - 8, h * 0.32, std::max(0.0, radius - 3));
    setColor(cr, withAlpha(ink::white, 0.07));
    cairo_fill(cr);
    // Scan lines, as on the cockpit's screens.
    cairo_save(cr);
    roundRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    setColor(cr, withAlpha(ink::menuText, 0.05));
    for (double sy = y + 3; sy < y + h; sy += 4)
        cairo_rectangle(cr, x, sy, w, 1.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------------------
// Cockpit frame

// A side strip of the cockpit, as tall as the design frame (the game stretches it to the window). Params:
// side=left|right (the inner edge, towards the screen's middle, carries the lit rim).
void drawCockpitSide(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool left = f.params.str("side", "left") == "left";
    cairo_save(cr);
    if (!left)
    {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // Body: dark at the screen's edge, lighter towards the inner rim.
    cairo_rectangle(cr, -4, -4, w - 2, h + 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.0, kSteelDark.r, kSteelDark.g, kSteelDark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.8, kSteel.r, kSteel.g, kSteel.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, kSteelLight.r, kSteelLight.g, kSteelLight.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Plates with seams and rivets.
    int plates = 5;
    double step = h / plates;
    for (int i = 0; i < plates; ++i)
    {
        double y0 = i * step;
        cairo_move_to(cr, 0, y0 + 1);
        cairo_line_to(cr, w - 4, y0 + 1);
        setColor(cr, withAlpha(ink::outline, 0.6));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, y0 + 4);
        cairo_line_to(cr, w - 4, y0 + 4);
        setColor(cr, withAlpha(ink::white, 0.12));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        rivet(cr, w * 0.45, y0 + 16, 3.5);
        rivet(cr, w * 0.45, y0 + step - 16, 3.5);
        // A vent of three slots in the middle of every other plate.
        if (i % 2 == 1)
        {
            for (int s = 0; s < 3; ++s)
            {
                roundRect(cr, w * 0.22, y0 + step * 0.42 + s * 12, w * 0.46, 5, 2.5);
                setColor(cr, withAlpha(ink::outline, 0.75));
                cairo_fill(cr);
            }
        }
    }
    // The inner rim and its outline.
    cairo_rectangle(cr, w - 7, -4, 4, h + 8);
    setColor(cr, withAlpha(ink::white, 0.22));
    cairo_fill(cr);
    cairo_move_to(cr, w - 1.5, -4);
    cairo_line_to(cr, w - 1.5, h + 4);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A lower corner bracket of the cockpit, drawn for the left side (the game mirrors it for the right). Its
// lowest part hangs below the screen's bottom edge.
void drawCockpitCorner(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double o = kOutline * 0.5 + 1;
    // An L-shaped plate: a tall arm along the left edge and a bevelled foot along the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, o, o + 10);
    cairo_line_to(cr, w * 0.30, o);
    cairo_line_to(cr, w * 0.36, h * 0.46);
    cairo_line_to(cr, w - o, h * 0.62);
    cairo_line_to(cr, w - o, h - o);
    cairo_line_to(cr, o, h - o);
    cairo_close_path(cr);
    cairo_path_t* shape = cairo_copy_path(cr);
    fillLit(cr, kSteel, 0, h, kOutline + 1);
    // A hazard stripe along the foot's slope.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.36, h * 0.50);
    cairo_line_to(cr, w, h * 0.66);
    cairo_line_to(cr, w, h * 0.76);
    cairo_line_to(cr, w * 0.36, h * 0.60);
    cairo_close_path(cr);
    setColor(cr, ink::yellow);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    setColor(cr, ink::outline);
    for (double x = w * 0.2; x < w + 20; x += 18)
    {
        cairo_move_to(cr, x, h * 0.4);
        cairo_line_to(cr, x + 9, h * 0.4);
        cairo_line_to(cr, x - 11, h * 0.8);
        cairo_line_to(cr, x - 20, h * 0.8);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // A bevel just inside the outline, rivets and a round gauge on the arm.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    setColor(cr, withAlpha(ink::white, 0.15));
    cairo_set_line_width(cr, 8);
    cairo_clip_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    rivet(cr, w * 0.14, h * 0.10, 4);
    rivet(cr, w * 0.14, h * 0.86, 4);
    rivet(cr, w * 0.86, h * 0.86, 4);
    double gx = w * 0.17, gy = h * 0.40, gr = w * 0.11;
    circle(cr, gx, gy, gr);
    fillLit(cr, ink::orange, gy - gr, gy + gr, 2.5);
    circle(cr, gx, gy, gr * 0.6);
    setColor(cr, kScreen);
    cairo_fill(cr);
    circle(cr, gx, gy, gr * 0.25);
    setColor(cr, ink::menuText);
    cairo_fill(cr);
    cairo_path_destroy(shape);
}

// ---------------------------------------------------------------------------------------------------------
// List pages

// The plate that carries a list page's title: steel with a sunken screen; the title sits at 40 % of the height
// from the bottom, on the screen.
void drawMenuPanel(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double o = kOutline * 0.5 + 1;
    steelPlate(cr, o, o, w - 2 * o, h - 2 * o, h * 0.3);
    screenInset(cr, w * 0.08, h * 0.2, w * 0.84, h * 0.64, h * 0.2);
    for (double x : {w * 0.04, w * 0.96})
        rivet(cr, x, h * 0.5, 3.5);
}

// A rail above or below a list page's scroll area. Params: side=top|bottom (the rim faces the list).
void drawMenuBorder(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool top = f.params.str("side", "top") == "top";
    double o = kOutline * 0.5 + 0.5;
    roundRect(cr, o, o, w - 2 * o, h - 2 * o, (h - 2 * o) * 0.5);
    fillLit(cr, kSteel, o, h - o, kOutline);
    double rim = top ? h - 6 : 4;
    cairo_move_to(cr, h * 0.6, rim);
    cairo_line_to(cr, w - h * 0.6, rim);
    setColor(cr, withAlpha(ink::menuText, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x : {h * 0.6, w - h * 0.6})
        rivet(cr, x, h * 0.5, h * 0.2);
}

// ---------------------------------------------------------------------------------------------------------
// Buttons

// A wide button of the main page: a steel frame around a dark screen on which the game writes the title in
// the menus' green. Params: accent (hex; the rim's colour), pressed.
void drawMenuButton(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool pressed = f.params.flag("pressed");
    Rgba accent = colorParam(f.params, "accent", kSteelLight);
    double o = kOutline * 0.5 + 0.5;
    double lift = pressed ? 0.0 : std::max(3.0, h * 0.07);
    double r = h * 0.34;
    // The base gives the button its thickness; pressed, the body sits down on it.
    roundRect(cr, o, o + lift, w - 2 * o, h - 2 * o - lift, r);
    fillFlat(cr, darker(accent, 0.5), kOutline);
    double top = o + (pressed ? 3 : 0);
    double bodyH = h - 2 * o - lift - (pressed ? 3 : 0);
    Rgba rimColor = pressed ? darker(accent, 0.2) : accent;
    roundRect(cr, o, top, w - 2 * o, bodyH, r);
    fillLit(cr, rimColor, top, top + bodyH, kOutline);
    double inset = bodyH * 0.16;
    screenInset(cr, o + inset * 1.6, top + inset, w - 2 * o - inset * 3.2, bodyH - 2 * inset, r * 0.6);
    if (pressed)
    {
        // The screen lights up under the finger.
        roundRect(cr, o + inset * 1.6, top + inset, w - 2 * o - inset * 3.2, bodyH - 2 * inset, r * 0.6);
        setColor(cr, withAlpha(ink::menuText, 0.14));
        cairo_fill(cr);
    }
    // Chevrons at both ends of the screen point at the title.
    double cy = top + bodyH * 0.5, ch = bodyH * 0.22;
    for (int side : {-1, 1})
    {
        double cx = w * 0.5 + side * (w * 0.5 - o - inset * 1.6 - ch * 1.2);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * ch * 0.5, cy - ch);
        cairo_line_to(cr, cx - side * ch * 0.5, cy);
        cairo_line_to(cr, cx + side * ch * 0.5, cy + ch);
        setColor(cr, withAlpha(ink::menuText, pressed ? 0.9 : 0.55));
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    if (!pressed)
        gloss(cr, w * 0.5, top + bodyH * 0.12, w * 0.4, bodyH * 0.1, 0.3);
}

// A trophy cup.
void iconTrophy(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.62, cy - h * 0.8);
    cairo_line_to(cr, cx + h * 0.62, cy - h * 0.8);
    cairo_curve_to(cr, cx + h * 0.62, cy + h * 0.05, cx + h * 0.3, cy + h * 0.25, cx + h * 0.12, cy + h * 0.3);
    cairo_line_to(cr, cx + h * 0.12, cy + h * 0.55);
    cairo_line_to(cr, cx + h * 0.45, cy + h * 0.62);
    cairo_line_to(cr, cx + h * 0.45, cy + h * 0.85);
    cairo_line_to(cr, cx - h * 0.45, cy + h * 0.85);
    cairo_line_to(cr, cx - h * 0.45, cy + h * 0.62);
    cairo_line_to(cr, cx - h * 0.12, cy + h * 0.55);
    cairo_line_to(cr, cx - h * 0.12, cy + h * 0.3);
    cairo_curve_to(cr, cx - h * 0.3, cy + h * 0.25, cx - h * 0.62, cy + h * 0.05, cx - h * 0.62, cy - h * 0.8);
    cairo_close_path(cr);
    // The handles, as rings on both sides.
    for (int side : {-1, 1})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * h * 0.66, cy - h * 0.38, h * 0.3, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx + side * h * 0.66, cy - h * 0.38, h * 0.14, 2 * M_PI, 0);
    }
}

// Three bars of a podium, the middle one highest.
void iconPodium(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5, bw = h * 0.56;
    double base = cy + h * 0.8;
    double heights[] = {h * 0.95, h * 1.5, h * 0.65};
    for (int i = 0; i < 3; ++i)
    {
        double x = cx + (i - 1) * (bw + h * 0.08) - bw * 0.5;
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, x, base - heights[i], bw, heights[i]);
    }
}

// An arrow pointing left, head and shaft in one outline.
void iconBack(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.78, cy);
    cairo_line_to(cr, cx - h * 0.05, cy - h * 0.62);
    cairo_line_to(cr, cx - h * 0.05, cy - h * 0.24);
    cairo_line_to(cr, cx + h * 0.72, cy - h * 0.24);
    cairo_line_to(cr, cx + h * 0.72, cy + h * 0.24);
    cairo_line_to(cr, cx - h * 0.05, cy + h * 0.24);
    cairo_line_to(cr, cx - h * 0.05, cy + h * 0.62);
    cairo_close_path(cr);
}

// A round button of the bottom bar with a white icon. Params: icon (settings, help, achievements,
// leaderboards, back), color (hex), pressed.
void drawBarButton(cairo_t* cr, const FrameContext& f)
{
    double r = std::min(f.width, f.height) * 0.5;
    double cx = f.width * 0.5, cy = f.height * 0.5;
    bool pressed = f.params.flag("pressed");
    Rgba color = colorParam(f.params, "color", ink::blue);
    std::string icon = f.params.str("icon");
    roundButton(cr, cx, cy, r, color, pressed);
    double lift = pressed ? 0.0 : r * 0.04;
    double s = r * 1.05;
    cairo_new_path(cr);
    if (icon == "settings")
        iconGear(cr, cx, cy - lift, s);
    else if (icon == "help")
        iconQuestion(cr, cx, cy - lift, s);
    else if (icon == "achievements")
        iconTrophy(cr, cx, cy - lift, s);
    else if (icon == "leaderboards")
        iconPodium(cr, cx, cy - lift, s);
    else if (icon == "back")
        iconBack(cr, cx, cy - lift, s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillIcon(cr);
}

const bool registered = registerDrawings({{"cockpit_side", drawCockpitSide},
                                          {"cockpit_corner", drawCockpitCorner},
                                          {"menu_panel", drawMenuPanel},
                                          {"menu_border", drawMenuBorder},
                                          {"menu_button", drawMenuButton},
                                          {"bar_button", drawBarButton}});

} // namespace
} // namespace art
