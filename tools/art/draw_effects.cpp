// Effects around the player's craft: shots, water spray, the fuel and rescue gauges, the floating messages,
// and the particles of crashes, explosions and snow.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>
#include <string>

namespace art
{
namespace
{

Rgba shotColor(const std::string& skin)
{
    if (skin == "mouse") return hex(0xffe066);
    if (skin == "pig") return hex(0xff7fae);
    if (skin == "ufo") return hex(0x7df0b0);
    if (skin == "a10") return hex(0xff8a1f);
    if (skin == "boat1" || skin == "hover1") return hex(0xff5a3c);
    return hex(0x6ce3ff);
}

// A shot flying up: a glowing bolt (frame 2 a little longer) in the colour of its skin. The boat's and the
// hovercraft's shells are round.
void drawShot(cairo_t* cr, const FrameContext& f)
{
    std::string skin = f.params.str("skin", "normal");
    int frame = f.params.integer("frame", 1);
    double cx = f.width / 2.0, cy = f.height / 2.0;
    Rgba c = shotColor(skin);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, f.width * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    if (skin == "boat1" || skin == "hover1")
    {
        double r = f.width * (frame == 1 ? 0.24 : 0.28);
        circle(cr, cx, cy, r);
        fillLit(cr, c, cy - r, cy + r, 2);
        gloss(cr, cx - r * 0.2, cy - r * 0.35, r * 0.5, r * 0.3, 0.8);
        return;
    }
    double len = f.height * (frame == 1 ? 0.7 : 0.82), w = f.width * 0.34;
    roundRect(cr, cx - w / 2, cy - len / 2, w, len, w / 2);
    fillLit(cr, c, cy - len / 2, cy + len / 2, 2);
    roundRect(cr, cx - w / 5, cy - len / 2 + 3, w * 0.4, len * 0.55, w / 5);
    setColor(cr, withAlpha(ink::white, 0.85));
    cairo_fill(cr);
}

// Spray on the water under the craft, six frames. Kind 1: rings pushed down by a rotor or a saucer; kind 2: the
// wake of a hull; kind 3: two trails of spray behind a jet skimming the river.
void drawSpray(cairo_t* cr, const FrameContext& f)
{
    int kind = f.params.integer("kind", 3);
    double phase = f.params.num("frame", 0) / 6.0;
    double w = f.width, h = f.height, cx = w / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (kind == 1)
    {
        for (int k = 0; k < 3; ++k)
        {
            double p = std::fmod(phase + k / 3.0, 1.0);
            double r = w * (0.12 + 0.36 * p);
            setColor(cr, withAlpha(ink::white, 0.8 * (1 - p)));
            cairo_set_line_width(cr, 3 - 1.5 * p);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, cx, h / 2);
            cairo_scale(cr, 1.0, 0.8);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_stroke(cr);
        }
        return;
    }
    // Foam trails: dots that leave the craft at the top and spread as they fall behind.
    Random rnd(kind * 131 + 7);
    int lanes = kind == 2 ? 2 : 2;
    for (int lane = 0; lane < lanes; ++lane)
    {
        double side = lane == 0 ? -1 : 1;
        for (int i = 0; i < 14; ++i)
        {
            double p = std::fmod(phase + i / 14.0, 1.0);
            double spread = kind == 2 ? 0.12 + 0.36 * p : 0.18 + 0.1 * p;
            double x = cx + side * w * spread + rnd.range(-1.5, 1.5);
            double y = h * (0.05 + 0.9 * p);
            double r = (kind == 2 ? 2.6 : 2.0) * (1.2 - p * 0.6);
            setColor(cr, withAlpha(ink::white, 0.9 * (1 - p)));
            cairo_new_path(cr);
            circle(cr, x, y, r);
            cairo_fill(cr);
        }
    }
    if (kind == 2)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.1, 0);
        cairo_line_to(cr, cx - w * 0.45, h);
        cairo_move_to(cr, cx + w * 0.1, 0);
        cairo_line_to(cr, cx + w * 0.45, h);
        setColor(cr, withAlpha(ink::white, 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// A ring gauge over the craft, filled to (index + 1) / 16, with a symbol in the middle. Params: index,
// gauge (fuel or rescue).
void drawGauge(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.5 - 5;
    bool fuel = f.params.str("gauge", "fuel") == "fuel";
    double filled = (f.params.num("index", 15) + 1) / 16.0;
    Rgba c = fuel ? mix(ink::red, ink::lime, filled) : ink::sky;
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setColor(cr, withAlpha(ink::outline, 0.55));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI / 2, -M_PI / 2 + 2 * M_PI * filled);
    setColor(cr, c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    if (fuel)
    {
        // A fuel drop.
        cairo_move_to(cr, cx, cy - 8);
        cairo_curve_to(cr, cx + 7, cy, cx + 6, cy + 7, cx, cy + 7);
        cairo_curve_to(cr, cx - 6, cy + 7, cx - 7, cy, cx, cy - 8);
        fillFlat(cr, c, 2);
    }
    else
    {
        // A life ring.
        circle(cr, cx, cy, 7);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, cy, 3.5, 0, -2 * M_PI);
        fillFlat(cr, ink::white, 2);
        for (int i = 0; i < 4; ++i)
        {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 5.25, i * M_PI / 2 + 0.3, i * M_PI / 2 + 0.9);
            setColor(cr, ink::red);
            cairo_set_line_width(cr, 3.2);
            cairo_stroke(cr);
        }
    }
}

// The warning shown when fuel runs low: a red fuel can with an exclamation mark.
void drawFuelLow(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0, s = std::min(f.width, f.height) * 0.36;
    roundRect(cr, cx - s * 0.8, cy - s * 0.8, s * 1.6, s * 1.8, s * 0.25);
    fillLit(cr, ink::red, cy - s, cy + s, kOutline);
    roundRect(cr, cx - s * 0.25, cy - s * 1.15, s * 0.5, s * 0.4, 2);
    fillFlat(cr, ink::yellow, 2);
    useFont(cr, Font::Bold, s * 1.4);
    cairo_new_path(cr);
    textPath(cr, "!", cx, cy + s * 0.1);
    fillIcon(cr, ink::white, 2);
}

// A floating message: a badge with a symbol that pulses over its three frames. Params: mood (ok, bad),
// n (which badge), frame.
void drawMessage(cairo_t* cr, const FrameContext& f)
{
    bool ok = f.params.str("mood", "ok") == "ok";
    int n = f.params.integer("n", 0);
    int frame = f.params.integer("frame", 1);
    double cx = f.width / 2.0, cy = f.height / 2.0;
    double r = std::min(f.width, f.height) * (0.36 + 0.04 * (frame - 1));
    Rgba c = ok ? (n == 0 ? ink::gold : n == 1 ? ink::green : n == 2 ? ink::sky : ink::purple)
                : (n == 0 ? ink::red : n == 1 ? hex(0x5d4a6e) : ink::orange);
    star(cr, cx, cy, r * 1.3, r * 1.0, 12, frame * 0.13);
    fillLit(cr, c, cy - r, cy + r, kOutline);
    gloss(cr, cx, cy - r * 0.45, r * 0.7, r * 0.35, 0.45);
    cairo_new_path(cr);
    double s = r * 1.1;
    if (ok)
    {
        if (n == 0)
            iconStar(cr, cx, cy, s);
        else if (n == 1)
            iconThumb(cr, cx, cy, s * 0.95);
        else if (n == 2)
            iconCheck(cr, cx, cy, s);
        else
        {
            useFont(cr, Font::Bold, s * 0.9);
            textPath(cr, "+1", cx, cy);
        }
        fillIcon(cr);
    }
    else
    {
        if (n == 0)
        {
            // A cross.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, M_PI / 4);
            cairo_rectangle(cr, -s * 0.5, -s * 0.13, s, s * 0.26);
            cairo_rectangle(cr, -s * 0.13, -s * 0.5, s * 0.26, s);
            cairo_restore(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            fillIcon(cr);
        }
        else if (n == 1)
        {
            // A thumb down.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, M_PI);
            iconThumb(cr, 0, 0, s * 0.95);
            cairo_restore(cr);
            fillIcon(cr);
        }
        else
        {
            useFont(cr, Font::Bold, s * 1.1);
            textPath(cr, "!", cx, cy);
            fillIcon(cr);
        }
    }
}

// Particles. Params: kind (crash, explosion, snow).
void drawParticle(cairo_t* cr, const FrameContext& f)
{
    std::string kind = f.params.str("kind", "crash");
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.5;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    if (kind == "explosion")
    {
        // White hot in the middle, through yellow and orange to transparent red; the emitters tint it.
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.85, 0.3, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.45, 0.1, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 0.9, 0.2, 0.05, 0.0);
    }
    else if (kind == "snow")
    {
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    }
    else
    {
        // Smoke: white so that the emitter's grey tint shows, soft at the edge.
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    }
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

const bool registered = registerDrawings({{"shot", drawShot},
                                          {"spray", drawSpray},
                                          {"gauge", drawGauge},
                                          {"fuel_low", drawFuelLow},
                                          {"message", drawMessage},
                                          {"particle", drawParticle}});

} // namespace
} // namespace art
