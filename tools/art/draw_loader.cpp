// The loader's gates (two halves of a steel blast door meeting at the screen's centre) and its progress bar.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>

namespace art
{
namespace
{

const Rgba kSteel = hex(0x4a5a70);
const Rgba kSteelDark = hex(0x2c3648);

void rivet(cairo_t* cr, double x, double y, double r)
{
    circle(cr, x, y, r);
    fillLit(cr, hex(0x8fa0b8), y - r, y + r, 1.5);
}

// The hazard band: yellow and black diagonal stripes in a rectangle.
void hazard(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, ink::yellow);
    cairo_paint(cr);
    setColor(cr, ink::outline);
    for (double s = y - w * 2; s < y + h + w; s += 36)
    {
        cairo_move_to(cr, x, s);
        cairo_line_to(cr, x + w, s + w * 0.8);
        cairo_line_to(cr, x + w, s + w * 0.8 + 16);
        cairo_line_to(cr, x, s + 16);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Params: side=left|right. The left half's visible edge is at 84 % of its width, the right half's at 6 %:
// the screens place the closed halves so that both edges meet at the centre of the screen.
void drawGate(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool left = f.params.str("side", "left") == "left";
    double seam = left ? w * 0.84 : w * 0.06;
    double tooth = w * 0.06;
    double plate0 = left ? 0 : seam, plate1 = left ? seam : w;

    // The plate, with its teeth reaching over the seam (the right half is drawn over the left one).
    cairo_new_path(cr);
    int teeth = 10;
    double step = h / teeth;
    if (left)
    {
        cairo_move_to(cr, plate0 - 5, -5);
        cairo_line_to(cr, plate1, -5);
        for (int i = 0; i < teeth; ++i)
        {
            double y0 = i * step;
            if (i % 2 == 0)
            {
                cairo_line_to(cr, plate1, y0 + step * 0.2);
                cairo_line_to(cr, plate1 + tooth, y0 + step * 0.3);
                cairo_line_to(cr, plate1 + tooth, y0 + step * 0.7);
                cairo_line_to(cr, plate1, y0 + step * 0.8);
            }
        }
        cairo_line_to(cr, plate1, h + 5);
        cairo_line_to(cr, plate0 - 5, h + 5);
    }
    else
    {
        cairo_move_to(cr, plate1 + 5, -5);
        cairo_line_to(cr, plate0, -5);
        for (int i = 0; i < teeth; ++i)
        {
            double y0 = i * step;
            if (i % 2 == 1)
            {
                cairo_line_to(cr, plate0, y0 + step * 0.2);
                cairo_line_to(cr, plate0 - tooth, y0 + step * 0.3);
                cairo_line_to(cr, plate0 - tooth, y0 + step * 0.7);
                cairo_line_to(cr, plate0, y0 + step * 0.8);
            }
        }
        cairo_line_to(cr, plate0, h + 5);
        cairo_line_to(cr, plate1 + 5, h + 5);
    }
    cairo_close_path(cr);
    cairo_path_t* plate = cairo_copy_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(left ? 0 : w, 0, seam, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.0, kSteelDark.r, kSteelDark.g, kSteelDark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.7, kSteel.r, kSteel.g, kSteel.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, lighter(kSteel, 0.15).r, lighter(kSteel, 0.15).g,
                                     lighter(kSteel, 0.15).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Panels with bevels and rivets.
    double px0 = left ? 24 : seam + 40, px1 = left ? seam - 40 : w - 24;
    for (int i = 0; i < 3; ++i)
    {
        double y0 = 30 + i * (h - 60) / 3.0, ph = (h - 60) / 3.0 - 24;
        roundRect(cr, px0, y0, px1 - px0, ph, 10);
        setColor(cr, withAlpha(kSteelDark, 0.6));
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(ink::white, 0.18));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Cross bracing.
        cairo_move_to(cr, px0 + 12, y0 + 12);
        cairo_line_to(cr, px1 - 12, y0 + ph - 12);
        cairo_move_to(cr, px1 - 12, y0 + 12);
        cairo_line_to(cr, px0 + 12, y0 + ph - 12);
        setColor(cr, withAlpha(ink::outline, 0.35));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        for (double rx : {px0 + 12, px1 - 12})
            for (double ry : {y0 + 12, y0 + ph - 12})
                rivet(cr, rx, ry, 5);
    }
    // The hazard band along the seam.
    double bandW = 26;
    hazard(cr, left ? seam - 40 : seam + 14, 0, bandW, h);

    // Half of the round emblem on the seam, above the progress bar.
    double ey = h * 0.36, er = w * 0.2;
    cairo_save(cr);
    cairo_rectangle(cr, left ? 0 : seam, 0, left ? seam : w - seam, h);
    cairo_clip(cr);
    circle(cr, seam, ey, er);
    fillLit(cr, ink::orange, ey - er, ey + er, 5);
    circle(cr, seam, ey, er * 0.72);
    fillLit(cr, kSteelDark, ey - er, ey + er, 3);
    star(cr, seam, ey, er * 0.55, er * 0.22, 5);
    fillLit(cr, ink::yellow, ey - er * 0.5, ey + er * 0.5, 3);
    cairo_restore(cr);

    cairo_append_path(cr, plate);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(plate);
}

// The frame of the progress bar: a dark track with a thick outline.
void drawProgressBar(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) * 0.5);
    fillFlat(cr, ink::outline, 4);
    roundRect(cr, 5, 5, w - 10, h - 10, (h - 10) * 0.5);
    setColor(cr, hex(0x0c0a18));
    cairo_fill(cr);
    roundRect(cr, 5, 5, w - 10, h - 10, (h - 10) * 0.5);
    setColor(cr, withAlpha(ink::white, 0.2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The fill of the bar, the same size as the frame so that it lines up; the screen shows its left part.
void drawProgressFill(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double inset = 8;
    roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) * 0.5);
    cairo_path_t* bar = cairo_copy_path(cr);
    fillLitNoStroke(cr, ink::lime, inset, h - inset);
    cairo_save(cr);
    cairo_append_path(cr, bar);
    cairo_clip(cr);
    setColor(cr, withAlpha(ink::green, 0.55));
    for (double x = -h; x < w + h; x += 22)
    {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.6, 0);
        cairo_line_to(cr, x + h * 0.6 + 10, 0);
        cairo_line_to(cr, x + 10, h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_rectangle(cr, 0, inset, w, (h - 2 * inset) * 0.35);
    setColor(cr, withAlpha(ink::white, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(bar);
}

const bool registered = registerDrawings(
    {{"gate", drawGate}, {"progress_bar", drawProgressBar}, {"progress_fill", drawProgressFill}});

} // namespace
} // namespace art
