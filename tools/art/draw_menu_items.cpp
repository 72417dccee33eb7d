// The items of the menu pages: campaign and mission tiles with their badges, hangar cards, the settings
// controls (sliders, check boxes, steering icons, buttons). Purple panels with a light rim, as the dialogs.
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

const Rgba kPanel = hex(0x2a1f4a);
const Rgba kPanelRim = hex(0x8f7ad6, 0.8);
const Rgba kPanelOff = hex(0x26232f);
const Rgba kRimOff = hex(0x6b6578, 0.7);
const Rgba kTrough = hex(0x140f26);

Rgba colorParam(const Params& p, const char* key, const Rgba& fallback)
{
    std::string v = p.str(key);
    if (v.empty())
        return fallback;
    return hex(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
}

// A padlock, outlined, centred on (cx, cy), about s tall.
void padlock(cairo_t* cr, double cx, double cy, double s, const Rgba& body)
{
    double w = s * 0.7, h = s * 0.5;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - h * 0.15, w * 0.32, M_PI, 2 * M_PI);
    cairo_path_t* shackle = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke(cr);
    cairo_append_path(cr, shackle);
    setColor(cr, hex(0xb9c2cf));
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    cairo_path_destroy(shackle);
    cairo_new_path(cr);
    roundRect(cr, cx - w / 2, cy - h * 0.15, w, h, s * 0.08);
    fillLit(cr, body, cy - h * 0.15, cy + h * 0.85, 2.2);
    cairo_new_path(cr);
    circle(cr, cx, cy + h * 0.3, s * 0.07);
    setColor(cr, ink::outline);
    cairo_fill(cr);
}

// A dark sunken trough (the bed of a bar or a slider).
void trough(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_new_path(cr);
    roundRect(cr, x, y, w, h, h * 0.5);
    setColor(cr, kTrough);
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundRect(cr, x + 3, y + h * 0.55, w - 6, h * 0.3, h * 0.15);
    setColor(cr, withAlpha(ink::white, 0.07));
    cairo_fill(cr);
}

// --- Campaign and mission tiles ------------------------------------------------------------------------------

// The main picture of a tile. Params: kind (campaign, mission), state (on, off, current). A campaign tile has
// the trough of its progress bar across its middle (55 % up from the bottom); a mission tile a round mark on
// its left. Locked tiles are grey with a padlock.
void drawTile(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    std::string state = f.params.str("state", "on");
    bool campaign = f.params.str("kind", "campaign") == "campaign";
    bool off = state == "off", current = state == "current";
    Rgba body = off ? kPanelOff : current ? hex(0x3a2670) : kPanel;
    Rgba rim = off ? kRimOff : current ? hex(0xffd23f, 0.95) : kPanelRim;
    if (current)
    {
        // A soft gold halo around the chosen mission.
        for (int i = 3; i >= 1; --i)
        {
            cairo_new_path(cr);
            roundRect(cr, 1.5 - i * 0.3, 1.5 - i * 0.3, w - 3 + i * 0.6, h - 3 + i * 0.6, 18);
            setColor(cr, withAlpha(ink::yellow, 0.12 * i));
            cairo_set_line_width(cr, i * 1.6);
            cairo_stroke(cr);
        }
    }
    panel(cr, 0, 0, w, h, 16, body, rim);
    cairo_new_path(cr);
    roundRect(cr, 8, 8, w - 16, h * 0.3, 10);
    setColor(cr, withAlpha(ink::white, off ? 0.03 : 0.06));
    cairo_fill(cr);
    if (campaign)
    {
        double barH = f.params.num("bar_h", 26);
        double barW = f.params.num("bar_w", w * 0.95);
        trough(cr, w * 0.025, h * 0.45 - barH / 2, barW, barH);
        if (off)
            padlock(cr, w * 0.93, h * 0.5, h * 0.42, hex(0x8a8f99));
        else
        {
            cairo_new_path(cr);
            iconArrow(cr, w * 0.935, h * 0.45, h * 0.3, 0);
            fillIcon(cr, ink::menuText, 2);
        }
    }
    else
    {
        double r = h * 0.3;
        cairo_new_path(cr);
        circle(cr, w * 0.11, h * 0.5, r);
        fillLit(cr, off ? hex(0x4a4756) : current ? ink::gold : ink::green, h * 0.5 - r, h * 0.5 + r, 2.5);
        if (off)
            padlock(cr, w * 0.11, h * 0.5, r * 1.3, hex(0x9aa3ad));
        else
        {
            cairo_new_path(cr);
            iconPlay(cr, w * 0.11 + r * 0.08, h * 0.5, r * 1.05);
            fillIcon(cr, ink::white, 1.8);
        }
    }
}

// The campaign's progress: a blue bar with light diagonal stripes, drawn over the trough from its left end.
void drawProgressBar(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    Rgba color = colorParam(f.params, "color", hex(0x2f5fd0));
    cairo_new_path(cr);
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) * 0.5);
    cairo_path_t* shape = cairo_copy_path(cr);
    fillLitNoStroke(cr, color, 1.5, h - 1.5);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    setColor(cr, withAlpha(ink::white, 0.12));
    for (double x = -h; x < w + h; x += 18)
    {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.8, 0);
        cairo_line_to(cr, x + h * 0.8 + 8, 0);
        cairo_line_to(cr, x + 8, h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    setColor(cr, darker(color, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
    gloss(cr, w * 0.5, h * 0.3, w * 0.46, h * 0.18, 0.3);
}

// A badge beside a tile: a rounded purple block with the house outline. Params: off.
void drawBadge(cairo_t* cr, const FrameContext& f)
{
    bool off = f.params.flag("off");
    panel(cr, 0, 0, f.width, f.height, std::min(f.width, f.height) * 0.28, off ? kPanelOff : hex(0x33275a),
          off ? kRimOff : kPanelRim);
}

// The plate that stands on a tile's top edge and carries its points: a tab with rounded top corners.
void drawPointsPlate(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, r = h * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, h);
    cairo_line_to(cr, 1.5, r + 1.5);
    cairo_arc(cr, r + 1.5, r + 1.5, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, w - r - 1.5, 1.5);
    cairo_arc(cr, w - r - 1.5, r + 1.5, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 1.5, h);
    cairo_close_path(cr);
    fillLit(cr, hex(0x4b3a80), 1.5, h, 3);
    cairo_new_path(cr);
    roundRect(cr, 6, 5, w - 12, h - 8, (h - 8) * 0.5);
    setColor(cr, kTrough);
    cairo_fill(cr);
}

// A row of three small orders, each lit or empty by the digits of `pattern` ("101": the outer two lit).
void drawOrdersRow(cairo_t* cr, const FrameContext& f)
{
    std::string pattern = f.params.str("pattern", "000");
    double w = f.width, h = f.height;
    const DrawFunction order = findDrawing("order");
    double cell = w / 3.0;
    for (int i = 0; i < 3; ++i)
    {
        Params p;
        if (i >= static_cast<int>(pattern.size()) || pattern[i] != '1')
            p.set("empty", "1");
        int cw = static_cast<int>(cell), ch = static_cast<int>(h);
        FrameContext sub{f.name, cw, ch, p};
        cairo_save(cr);
        cairo_translate(cr, i * cell + (cell - cw) / 2, 0);
        if (order)
            order(cr, sub);
        cairo_restore(cr);
    }
}

// --- Hangar ----------------------------------------------------------------------------------------------------

// The card behind an aircraft: a hangar bay with a lit floor. Params: state (normal, disabled, active).
void drawHangarCard(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    std::string state = f.params.str("state", "normal");
    bool disabled = state == "disabled", active = state == "active";
    Rgba body = disabled ? hex(0x221e2c) : hex(0x2a1f4a);
    Rgba rim = disabled ? kRimOff : active ? hex(0x79f89d, 0.95) : kPanelRim;
    panel(cr, 0, 0, w, h, 20, body, rim);
    // The bay's back wall: vertical ribs.
    cairo_save(cr);
    cairo_new_path(cr);
    roundRect(cr, 9, 9, w - 18, h - 18, 14);
    cairo_clip(cr);
    for (double x = 24; x < w - 12; x += 36)
    {
        cairo_rectangle(cr, x, 9, 10, h * 0.62);
        setColor(cr, withAlpha(ink::white, disabled ? 0.025 : 0.05));
        cairo_fill(cr);
    }
    // The floor and the spot under the aircraft.
    cairo_rectangle(cr, 0, h * 0.7, w, h);
    setColor(cr, withAlpha(ink::outline, 0.45));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.72);
    cairo_scale(cr, 1.0, 0.28);
    cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, 0, 0, 0, h * 0.55);
    Rgba light = disabled ? hex(0x6b6578) : active ? ink::menuText : hex(0x9f8cff);
    cairo_pattern_add_color_stop_rgba(spot, 0, light.r, light.g, light.b, disabled ? 0.25 : 0.55);
    cairo_pattern_add_color_stop_rgba(spot, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, spot);
    cairo_arc(cr, 0, 0, h * 0.55, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(spot);
    cairo_restore(cr);
    cairo_restore(cr);
    if (active)
    {
        // The chosen aircraft's card: a green band along the top.
        cairo_new_path(cr);
        roundRect(cr, w * 0.3, 4, w * 0.4, 8, 4);
        fillLit(cr, ink::green, 4, 12, 2);
    }
}

// The rail the card's price, button and title stand on.
void drawHangarRail(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    cairo_new_path(cr);
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) * 0.5);
    fillLit(cr, hex(0x4a5a70), 1.5, h - 1.5, 3);
    for (double x = 20; x < w - 10; x += 40)
    {
        cairo_new_path(cr);
        circle(cr, x, h * 0.5, 2.2);
        fillLit(cr, hex(0x9fb0c8), h * 0.5 - 2.2, h * 0.5 + 2.2, 1);
    }
}

// An aircraft of the hangar, its top view as it flies, on a round pad; the aircraft not yet bought is a dark
// silhouette with a padlock. Params: skin (as the player's), disabled.
void drawHangarAircraft(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool disabled = f.params.flag("disabled");
    const DrawFunction player = findDrawing("player");
    Params p;
    p.set("skin", f.params.str("skin", "normal"));
    p.set("pose", "normal");
    p.set("frame", "1");
    int size = static_cast<int>(std::min(w / 64.0, h / 72.0) * 64);
    FrameContext sub{f.name, size, static_cast<int>(size * 72 / 64), p};
    cairo_push_group(cr);
    cairo_translate(cr, (w - sub.width) / 2.0, (h - sub.height) / 2.0);
    if (player)
        player(cr, sub);
    cairo_pattern_t* plane = cairo_pop_group(cr);
    if (!disabled)
    {
        cairo_set_source(cr, plane);
        cairo_paint(cr);
    }
    else
    {
        setColor(cr, hex(0x15121e, 0.92));
        cairo_mask(cr, plane);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source(cr, plane);
        cairo_paint_with_alpha(cr, 0.12);
        cairo_restore(cr);
        padlock(cr, w * 0.5, h * 0.52, std::min(w, h) * 0.3, hex(0xffd23f));
    }
    cairo_pattern_destroy(plane);
}

// The plate under an aircraft's name.
void drawTitlePlate(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    panel(cr, 0, 0, w, h, h * 0.45, hex(0x33275a), kPanelRim);
}

// A cart, the buy sign.
void iconCart(cairo_t* cr, double cx, double cy, double s)
{
    double u = s / 10;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 5 * u, cy - 3.5 * u);
    cairo_line_to(cr, cx + 4.5 * u, cy - 3.5 * u);
    cairo_line_to(cr, cx + 3.2 * u, cy + 1.5 * u);
    cairo_line_to(cr, cx - 3.6 * u, cy + 1.5 * u);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    circle(cr, cx - 2.6 * u, cy + 3.9 * u, 1.3 * u);
    cairo_new_sub_path(cr);
    circle(cr, cx + 2.4 * u, cy + 3.9 * u, 1.3 * u);
}

// A small aircraft pointing up, the "fly this one" sign.
void iconPlane(cairo_t* cr, double cx, double cy, double s)
{
    double u = s / 10;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 5 * u);
    cairo_line_to(cr, cx + 0.9 * u, cy - 1.5 * u);
    cairo_line_to(cr, cx + 5 * u, cy + 1 * u);
    cairo_line_to(cr, cx + 5 * u, cy + 2.2 * u);
    cairo_line_to(cr, cx + 0.9 * u, cy + 1.2 * u);
    cairo_line_to(cr, cx + 0.7 * u, cy + 3.6 * u);
    cairo_line_to(cr, cx + 2.2 * u, cy + 4.8 * u);
    cairo_line_to(cr, cx - 2.2 * u, cy + 4.8 * u);
    cairo_line_to(cr, cx - 0.7 * u, cy + 3.6 * u);
    cairo_line_to(cr, cx - 0.9 * u, cy + 1.2 * u);
    cairo_line_to(cr, cx - 5 * u, cy + 2.2 * u);
    cairo_line_to(cr, cx - 5 * u, cy + 1 * u);
    cairo_line_to(cr, cx - 0.9 * u, cy - 1.5 * u);
    cairo_close_path(cr);
}

// A bar chart, the statistics sign.
void iconBars(cairo_t* cr, double cx, double cy, double s)
{
    double u = s / 10;
    const double heights[] = {4, 7, 10};
    for (int i = 0; i < 3; ++i)
    {
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, cx - 4.5 * u + i * 3.4 * u, cy + 5 * u - heights[i] * u, 2.4 * u, heights[i] * u);
    }
}

// A finger touching a screen, the touch steering sign.
void iconTouch(cairo_t* cr, double cx, double cy, double s)
{
    double u = s / 10;
    cairo_new_sub_path(cr);
    roundRect(cr, cx - 1.3 * u, cy - 4.8 * u, 2.6 * u, 7 * u, 1.3 * u);
    cairo_new_sub_path(cr);
    roundRect(cr, cx - 3.6 * u, cy - 0.5 * u, 7.6 * u, 5.6 * u, 2.4 * u);
}

// A phone tipped to one side, the tilt steering sign.
void iconTilt(cairo_t* cr, double cx, double cy, double s)
{
    double u = s / 10;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.45);
    cairo_new_sub_path(cr);
    roundRect(cr, -2.8 * u, -4.8 * u, 5.6 * u, 9.6 * u, 1.2 * u);
    cairo_restore(cr);
}

void iconByName(cairo_t* cr, const std::string& icon, double cx, double cy, double s)
{
    if (icon == "cart")
        iconCart(cr, cx, cy, s);
    else if (icon == "plane")
        iconPlane(cr, cx, cy, s);
    else if (icon == "check")
        iconCheck(cr, cx, cy, s);
    else if (icon == "star")
        iconStar(cr, cx, cy, s);
    else if (icon == "share")
        iconShare(cr, cx, cy, s);
    else if (icon == "bars")
        iconBars(cr, cx, cy, s);
    else if (icon == "touch")
        iconTouch(cr, cx, cy, s);
    else if (icon == "tilt")
        iconTilt(cr, cx, cy, s);
}

// A pill button with a white sign. Params: color (hex), icon, pressed, flat (no lift: a mark, not a button).
void drawIconPill(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool pressed = f.params.flag("pressed") || f.params.flag("flat");
    Rgba color = colorParam(f.params, "color", ink::green);
    pillButton(cr, 0, 0, w, h, h * 0.45, color, pressed);
    double lift = pressed ? 0.0 : h * 0.035;
    cairo_new_path(cr);
    iconByName(cr, f.params.str("icon"), w * 0.5, h * 0.5 - lift, h * 0.58);
    fillIcon(cr, ink::white, 2.5);
    if (f.params.flag("flat"))
    {
        // The in-use mark glows instead of standing up.
        cairo_new_path(cr);
        roundRect(cr, 3, 3, w - 6, h - 6, h * 0.42);
        setColor(cr, withAlpha(ink::menuText, 0.7));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// --- Settings controls -----------------------------------------------------------------------------------------

// The slider's bed, its filled part and its ball. Params: part (track, progress, thumb), pressed.
void drawSlider(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    std::string part = f.params.str("part", "track");
    if (part == "track")
        trough(cr, 1.5, 1.5, w - 3, h - 3);
    else if (part == "progress")
    {
        cairo_new_path(cr);
        roundRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) * 0.5);
        fillLit(cr, ink::green, 1.5, h - 1.5, 2.5);
        gloss(cr, w * 0.5, h * 0.32, w * 0.47, h * 0.16, 0.35);
    }
    else
    {
        bool pressed = f.params.flag("pressed");
        roundButton(cr, w * 0.5, h * 0.5, std::min(w, h) * 0.5, pressed ? ink::yellow : hex(0xe8e4f5), pressed);
    }
}

// A check box. Params: part (box, mark), pressed, disabled. The mark is drawn alone, to lie over the box.
void drawCheckBox(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool disabled = f.params.flag("disabled"), pressed = f.params.flag("pressed");
    if (f.params.str("part", "box") == "box")
    {
        Rgba body = disabled ? hex(0x2a2733) : pressed ? hex(0x4b3a80) : hex(0x33275a);
        cairo_new_path(cr);
        roundRect(cr, 2, 2, w - 4, h - 4, w * 0.22);
        fillLit(cr, body, 2, h - 2, 3);
        cairo_new_path(cr);
        roundRect(cr, w * 0.18, h * 0.18, w * 0.64, h * 0.64, w * 0.12);
        setColor(cr, kTrough);
        cairo_fill_preserve(cr);
        setColor(cr, disabled ? kRimOff : kPanelRim);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    cairo_new_path(cr);
    iconCheck(cr, w * 0.52, h * 0.48, w * 0.7);
    fillIcon(cr, disabled ? hex(0x7d7a86) : ink::menuText, 3);
}

// A steering mode's icon: a round button with its sign, greyed when the mode is not in force. Params: icon
// (touch, tilt), color (hex), off.
void drawControlIcon(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, r = std::min(w, h) * 0.5;
    bool off = f.params.flag("off");
    Rgba color = colorParam(f.params, "color", ink::blue);
    if (off)
        color = mix(color, hex(0x3a3648), 0.75);
    roundButton(cr, w * 0.5, h * 0.5, r, color, off);
    double lift = off ? 0.0 : r * 0.04;
    cairo_new_path(cr);
    iconByName(cr, f.params.str("icon"), w * 0.5, h * 0.5 - lift, r * 0.95);
    fillIcon(cr, off ? hex(0x9a96a8) : ink::white, 3);
}

const bool registered = registerDrawings({
    {"menu_tile", drawTile},
    {"tile_progress", drawProgressBar},
    {"tile_badge", drawBadge},
    {"points_plate", drawPointsPlate},
    {"orders_row", drawOrdersRow},
    {"hangar_card", drawHangarCard},
    {"hangar_rail", drawHangarRail},
    {"hangar_aircraft", drawHangarAircraft},
    {"title_plate", drawTitlePlate},
    {"icon_pill", drawIconPill},
    {"slider_part", drawSlider},
    {"check_box", drawCheckBox},
    {"control_icon", drawControlIcon},
});

} // namespace
} // namespace art
