// The game's logo (with its shine frames) and the studio logo.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <algorithm>
#include <cmath>

namespace art
{
namespace
{

// The word mark's path at a size that fills the width; returns the cap height used.
double wordPath(cairo_t* cr, const std::string& word, double cx, double cy, double maxW, double maxH)
{
    // The word is measured at a trial size of 100 and scaled from there. A word 500 wide and 80
    // high in a box of 430 by 100 gives min(0.86, 1.25) = 0.86, so the final size is 86.
    useFont(cr, Font::Display, 100);
    cairo_text_extents_t te;
    cairo_text_extents(cr, word.c_str(), &te);
    // The tighter of the two limits wins. The floor of 1.0 keeps an empty word, whose extents are
    // zero, from dividing by zero.
    double scale = std::min(maxW / std::max(1.0, te.width), maxH / std::max(1.0, te.height));
    useFont(cr, Font::Display, 100 * scale);
    // The path is left current on the context and unpainted; the caller copies it and does the
    // painting.
    cairo_new_path(cr);
    textPath(cr, word, cx, cy);
    return te.height * scale;
}

// The river ribbon under the word: a thick wave.
void ribbon(cairo_t* cr, double x0, double x1, double y, double amp, const Rgba& color, double width)
{
    cairo_new_path(cr);
    int steps = 48;
    // The loop includes its upper end, so t reaches exactly 1 and the wave ends at x1. One and a
    // half periods put both ends at height y, since sin(0) and sin(3 * pi) are zero.
    for (int i = 0; i <= steps; ++i)
    {
        double t = static_cast<double>(i) / steps;
        double x = x0 + (x1 - x0) * t;
        double yy = y + amp * std::sin(t * 2 * M_PI * 1.5);
        if (i == 0)
            cairo_move_to(cr, x, yy);
        else
            cairo_line_to(cr, x, yy);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each cairo_stroke clears the current path, so a copy is kept and appended again for the next
    // layer.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    // The colour stroke covers the middle of this one and leaves kOutline + 1 of dark on each
    // side.
    cairo_set_line_width(cr, width + 2 * kOutline + 2);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, withAlpha(ink::white, 0.55));
    cairo_set_line_width(cr, width * 0.22);
    cairo_translate(cr, 0, -width * 0.18);
    cairo_stroke(cr);
    cairo_translate(cr, 0, width * 0.18);
    cairo_path_destroy(path);
}

// A small jet seen from above, nose to the right, at (cx, cy) with length l.
void jetMark(cairo_t* cr, double cx, double cy, double l, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Points are given in half lengths, with the nose at +h and the tail tips at -1.05 h. The
    // second half of the outline mirrors the first in reverse order, so a change to a wing or tail
    // point needs its twin changed too.
    double h = l * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, h, 0);
    cairo_curve_to(cr, h * 0.7, -h * 0.1, h * 0.3, -h * 0.12, h * 0.1, -h * 0.12);
    cairo_line_to(cr, -h * 0.25, -h * 0.85);
    cairo_line_to(cr, -h * 0.45, -h * 0.85);
    cairo_line_to(cr, -h * 0.3, -h * 0.12);
    cairo_line_to(cr, -h * 0.75, -h * 0.1);
    cairo_line_to(cr, -h * 0.95, -h * 0.4);
    cairo_line_to(cr, -h * 1.05, -h * 0.4);
    cairo_line_to(cr, -h * 0.95, 0);
    cairo_line_to(cr, -h * 1.05, h * 0.4);
    cairo_line_to(cr, -h * 0.95, h * 0.4);
    cairo_line_to(cr, -h * 0.75, h * 0.1);
    cairo_line_to(cr, -h * 0.3, h * 0.12);
    cairo_line_to(cr, -h * 0.45, h * 0.85);
    cairo_line_to(cr, -h * 0.25, h * 0.85);
    cairo_line_to(cr, h * 0.1, h * 0.12);
    cairo_curve_to(cr, h * 0.3, h * 0.12, h * 0.7, h * 0.1, h, 0);
    cairo_close_path(cr);
    fillLit(cr, ink::white, -h, h, kOutline);
    cairo_new_path(cr);
    cairo_move_to(cr, h * 0.55, 0);
    cairo_line_to(cr, h * 0.2, -h * 0.07);
    cairo_line_to(cr, h * 0.2, h * 0.07);
    cairo_close_path(cr);
    fillFlat(cr, ink::sky, 1.5);
    cairo_restore(cr);
}

void drawLogo(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    // "shine" is the step of the sweep, out of "steps".
    double shine = f.params.has("shine") ? f.params.num("shine") / f.params.num("steps", 5) : -1;
    double bright = f.params.num("bright", 0);
    const std::string word = f.params.str("word", "HARROWFELL");

    // The ribbon goes first so that the letters cover it where they overlap.
    ribbon(cr, w * 0.1, w * 0.9, h * 0.8, h * 0.045, ink::sky, h * 0.09);
    double cy = h * 0.5;
    wordPath(cr, word, w * 0.5, cy, w * 0.86, h * 0.5);
    cairo_path_t* text = cairo_copy_path(cr);

    // Stacked outlines: dark, then white, then the fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_translate(cr, 0, 4);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_translate(cr, 0, -4);
    cairo_append_path(cr, text);
    setColor(cr, ink::outline);
    // A stroke is centred on its path, so half its width lies outside the letter: 8, then 4, then
    // 1.5. Painting from wide to narrow leaves a dark ring, a white ring and a thin dark edge; the
    // fill then hides the inner halves.
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_append_path(cr, text);
    setColor(cr, ink::white);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_append_path(cr, text);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // This span equals the height limit given to wordPath, so the gradient is placed by the frame
    // and not by the measured word.
    double top = cy - h * 0.25, bottom = cy + h * 0.25;
    cairo_append_path(cr, text);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(fill, 0.0, 1.0, 0.93, 0.45);
    // The two middle stops are only 0.04 apart, which makes a quick change of tone across the
    // letters' middle.
    cairo_pattern_add_color_stop_rgb(fill, 0.48, 1.0, 0.8, 0.2);
    cairo_pattern_add_color_stop_rgb(fill, 0.52, 1.0, 0.62, 0.12);
    cairo_pattern_add_color_stop_rgb(fill, 1.0, 0.93, 0.36, 0.1);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);

    // Light from above on the letters, a shine band, and the bright flash.
    cairo_save(cr);
    // The clip keeps the light, the shine and the flash inside the letters. It must end before the
    // jet and the glow, which lie outside them.
    cairo_append_path(cr, text);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top - 10, w, (bottom - top) * 0.3 + 10);
    setColor(cr, withAlpha(ink::white, 0.3));
    cairo_fill(cr);
    // Without a "shine" parameter the value is -1 and no band is drawn; step 0 still draws one.
    if (shine >= 0)
    {
        // The sweep runs from -0.2 w to 1.2 w, so it starts and ends beyond the frame's sides.
        // Step 2 of 5 gives 0.4 and x = 0.36 w.
        double x = -0.2 * w + 1.4 * w * shine;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 30, bottom + 20);
        cairo_line_to(cr, x + 10, top - 20);
        cairo_line_to(cr, x + 46, top - 20);
        cairo_line_to(cr, x + 6, bottom + 20);
        cairo_close_path(cr);
        setColor(cr, withAlpha(ink::white, 0.85));
        cairo_fill(cr);
        // A second, fainter band runs ahead of the first, 12 wide against 36.
        cairo_new_path(cr);
        cairo_move_to(cr, x + 54, bottom + 20);
        cairo_line_to(cr, x + 70, top - 20);
        cairo_line_to(cr, x + 82, top - 20);
        cairo_line_to(cr, x + 66, bottom + 20);
        cairo_close_path(cr);
        setColor(cr, withAlpha(ink::white, 0.6));
        cairo_fill(cr);
    }
    if (bright > 0)
    {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, withAlpha(ink::white, 0.55 * bright));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(text);

    jetMark(cr, w * 0.83, h * 0.13, h * 0.2, -0.35);
    if (bright > 0)
    {
        // A glow around the whole mark, an ellipse that fades out inside the frame.
        cairo_save(cr);
        // Scaling the unit circle by half the frame makes an ellipse that touches all four edges,
        // where the gradient reaches zero alpha.
        cairo_translate(cr, w * 0.5, cy);
        cairo_scale(cr, w * 0.5, h * 0.5);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 0.85, 0.45 * bright);
        cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 0.85, 0.0);
        // DEST_OVER paints beneath what is already there, so the glow can come last without
        // veiling the letters or the jet.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_restore(cr);
        cairo_pattern_destroy(glow);
    }
}

// The studio's mark: a heron-blue disc with a river and a paper jet, and the studio's name below.
void drawStudioLogo(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    double r = h * 0.3;
    double cx = w * 0.5, cy = h * 0.36;
    circle(cr, cx, cy, r);
    fillLit(cr, ink::blue, cy - r, cy + r, 5);
    cairo_save(cr);
    circle(cr, cx, cy, r - 3);
    cairo_clip(cr);
    // The water rectangle reaches below the disc, to cy + 1.2 r, and relies on the clip for its
    // round edge.
    cairo_rectangle(cr, cx - r, cy + r * 0.2, 2 * r, r);
    setColor(cr, ink::teal);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy + r * 0.35);
    cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.1, cx + r * 0.3, cy + r * 0.6, cx + r, cy + r * 0.3);
    setColor(cr, withAlpha(ink::white, 0.8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The rim is stroked again because the water covers part of it. It spans r - 4.5 to r + 0.5,
    // which hides the clip's edge at r - 3.
    circle(cr, cx, cy, r - 2);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    jetMark(cr, cx, cy - r * 0.15, r * 1.1, -0.5);

    const std::string name = f.params.str("name", "HARROWFELL TEAM");
    // The size comes from the frame's height alone, whatever the length of the name.
    useFont(cr, Font::Display, h * 0.2);
    cairo_new_path(cr);
    textPath(cr, name, cx, h * 0.84);
    cairo_path_t* text = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, text);
    setColor(cr, ink::white);
    cairo_fill(cr);
    cairo_path_destroy(text);
}

// The drawing functions have internal linkage, so other code reaches them through these names. The
// initialiser does the registering during static initialisation.
const bool registered = registerDrawings({{"logo", drawLogo}, {"studio_logo", drawStudioLogo}});

} // namespace
} // namespace art
