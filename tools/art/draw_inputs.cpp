// The on-screen controls: the floating joystick (base and stick) and the fire button mark.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>

namespace art
{
namespace
{

// A wide ring with four arrow notches; shown faint over the map, so it is drawn in strong contrast.
void drawJoystickBack(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width * 0.5, cy = f.height * 0.5;
    // The 4-wide outline is centred on the path, so an inset of 2 lets it just reach the edge of
    // the frame without being cut off.
    double r = std::min(f.width, f.height) * 0.5 - 2;
    circle(cr, cx, cy, r);
    setColor(cr, withAlpha(ink::navy, 0.55));
    // Preserving the path lets the outline below reuse the circle; a plain fill would clear it.
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, cx, cy, r - 6);
    setColor(cr, ink::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.42);
    setColor(cr, withAlpha(ink::white, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i)
    {
        // Quarter turns starting at the right. Cairo's y axis points down, so i = 1 gives the
        // arrow below the centre.
        double a = i * M_PI / 2;
        cairo_new_path(cr);
        iconArrow(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, r * 0.24, a);
        fillIcon(cr, ink::white, 2.5);
    }
}

// The stick's disc uses the same radius rule as the base, so their relative size depends only on
// the frame sizes.
void drawJoystickStick(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width * 0.5, cy = f.height * 0.5;
    double r = std::min(f.width, f.height) * 0.5 - 2;
    circle(cr, cx, cy, r);
    fillLit(cr, ink::sky, cy - r, cy + r, 4);
    circle(cr, cx, cy, r * 0.62);
    setColor(cr, withAlpha(darker(ink::sky, 0.3), 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, cx, cy - r * 0.42, r * 0.6, r * 0.32, 0.55);
}

// The mark that shows where a tap fired: a red target ring with a cross.
void drawFireButton(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width * 0.5, cy = f.height * 0.5;
    double r = std::min(f.width, f.height) * 0.5 - 2;
    circle(cr, cx, cy, r);
    setColor(cr, withAlpha(ink::red, 0.35));
    cairo_fill_preserve(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The outline covers r - 2 to r + 2 and this ring r - 8.5 to r - 3.5, leaving a thin red gap.
    circle(cr, cx, cy, r - 6);
    setColor(cr, ink::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.45);
    fillLit(cr, ink::red, cy - r * 0.45, cy + r * 0.45, 3.5);
    gloss(cr, cx, cy - r * 0.2, r * 0.3, r * 0.16, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i)
    {
        // The extra eighth of a turn puts the ticks on the diagonals.
        double a = i * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.58, cy + std::sin(a) * r * 0.58);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.82, cy + std::sin(a) * r * 0.82);
    }
    // Stroking clears the current path, so a copy is kept for the second pass. White 4 wide over
    // outline 9 wide leaves a 2.5 border on each side.
    cairo_path_t* ticks = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_append_path(cr, ticks);
    setColor(cr, ink::white);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The copied path belongs to this function and must be freed here.
    cairo_path_destroy(ticks);
}

// Initialising this constant is what registers the drawings under their names.
const bool registered = registerDrawings(
    {{"joystick_back", drawJoystickBack}, {"joystick_stick", drawJoystickStick}, {"fire_button", drawFireButton}});

} // namespace
} // namespace art
