// Enemy vehicles and the refuelling aircraft, seen from above and facing right (the game mirrors them):
// boats, helicopters, submarines, airships, the kraken, tanks, jeeps, soldiers, jets, the UFO, rocket
// launchers and their rockets.
#include "ArtKit.h"
#include "FrameRegistry.h"

#include <cmath>
#include <string>

namespace art
{
namespace
{

// The frame's place in a loop of n frames, 0 <= phase < 1.
double phaseOf(const Params& p, int n)
{
    // Frames count from 1, so with n = 3 the frames 1, 2, 3 give 0, 1/3, 2/3, and frame 4 gives 0
    // again. The phase stops short of 1 because a phase of 1 would repeat the first picture and
    // make the loop stutter. It needs frame >= 1 and n > 0: % keeps the sign of a negative left
    // side. The cast keeps the division from being done in integers.
    return ((p.integer("frame", 1) - 1) % n) / static_cast<double>(n);
}

// Foam behind a stern at (x, y): eight pairs of dots run to the left over len and part to either
// side by spread, which makes a V. Each dot has its own progress p from 0 to 1. At p = 0.5 it is
// half of len behind, 2.75 in radius and at half its first opacity.
void wake(cairo_t* cr, double x, double y, double len, double spread, double phase)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i)
    {
        // The eight starts are spaced evenly over the cycle and fmod wraps them round. A dot has
        // faded to nothing as p nears 1, so its jump back to the stern does not show.
        double p = std::fmod(phase + i / 8.0, 1.0);
        double px = x - p * len, r = 1.5 + p * 2.5;
        setColor(cr, withAlpha(ink::white, 0.85 * (1 - p)));
        cairo_new_path(cr);
        circle(cr, px, y - spread * p - 1, r);
        circle(cr, px, y + spread * p + 1, r);
        cairo_fill(cr);
    }
}

// Puffs of exhaust or dust drifting back from (x, y) over a loop: three puffs, each growing and fading as it goes.
void puffs(cairo_t* cr, double x, double y, double len, double size, const Rgba& c, double phase)
{
    for (int i = 0; i < 3; ++i)
    {
        // The same wrap as in wake(): opacity falls to 0 as p nears 1, which hides the jump back
        // to x. The radius grows from 0.5 to 1.5 times size, and adding i inside the sine keeps
        // the three puffs from swaying together.
        double p = std::fmod(phase + i / 3.0, 1.0);
        cairo_new_path(cr);
        circle(cr, x - p * len, y + std::sin((p + i) * 5.0) * size * 0.4, size * (0.5 + p));
        setColor(cr, withAlpha(c, 0.75 * (1 - p)));
        cairo_fill(cr);
    }
}

// An ellipse of foam round something that lies still, with half-axes rx and ry. It breathes by up
// to 6 percent: phases 0, 1/3 and 2/3 give scales of 1, 1.052 and 0.948.
void waterRing(cairo_t* cr, double cx, double cy, double rx, double ry, double phase)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1.0 + 0.06 * std::sin(phase * 2 * M_PI), 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, withAlpha(ink::white, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A hull pointing right, length l and beam b, centred at (cx, cy).
void hull(cairo_t* cr, double cx, double cy, double l, double b, const Rgba& c)
{
    // The outline starts at the bow, runs along the upper side to a flat stern and comes back
    // mirrored. The beam is full at 0.1 l behind the centre and narrows to 0.84 b at the stern. A
    // change to one side needs the same change with the sign of b turned.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + l / 2, cy);
    cairo_curve_to(cr, cx + l * 0.3, cy - b * 0.5, cx + l * 0.1, cy - b / 2, cx - l * 0.1, cy - b / 2);
    cairo_line_to(cr, cx - l / 2, cy - b * 0.42);
    cairo_line_to(cr, cx - l / 2, cy + b * 0.42);
    cairo_line_to(cr, cx - l * 0.1, cy + b / 2);
    cairo_curve_to(cr, cx + l * 0.1, cy + b / 2, cx + l * 0.3, cy + b * 0.5, cx + l / 2, cy);
    cairo_close_path(cr);
    fillLit(cr, c, cy - b / 2, cy + b / 2, kOutline);
}

// A round turret with its gun, used by boats and tanks. The sign of barrel gives the direction:
// positive points right, negative left.
void turret(cairo_t* cr, double x, double y, double r, double barrel, const Rgba& c)
{
    cairo_new_path(cr);
    // For a barrel to the left the rectangle starts at its muzzle: x = 50 and barrel = -12 cover
    // 38 to 50. The barrel goes down first so that the dome covers its inner end.
    cairo_rectangle(cr, barrel < 0 ? x + barrel : x, y - r * 0.3, std::fabs(barrel), r * 0.6);
    fillFlat(cr, darker(c, 0.3), 1.6);
    cairo_new_path(cr);
    circle(cr, x, y, r);
    fillLit(cr, c, y - r, y + r, 2);
}

// The params big and moving choose between four looks, each a loop of three frames. Water is
// painted first, then the hull, then the deck fittings, because later shapes cover earlier ones.
void drawBoat(cairo_t* cr, const FrameContext& f)
{
    bool big = f.params.flag("big"), moving = f.params.flag("moving");
    // With cx at 0.55 w and a length of 0.78 w the bow sits at 0.94 w and the stern at 0.16 w,
    // which leaves the space on the left for the wake.
    double w = f.width, h = f.height, cx = w * 0.55, cy = h / 2, ph = phaseOf(f.params, 3);
    double l = w * 0.78, b = h * (big ? 0.62 : 0.7);
    if (moving)
        wake(cr, cx - l / 2, cy, w * 0.35, b * 0.5, ph);
    else
        waterRing(cr, cx, cy, l * 0.55, b * 0.65, ph);
    // Only a boat at rest bobs, by 0, 0.69 and -0.69 pixels over the three frames. It is added to
    // cy after the water has been drawn, so the hull moves against a ring that keeps its centre,
    // and everything drawn from here on moves with the hull.
    double bob = moving ? 0 : std::sin(ph * 2 * M_PI) * 0.8;
    cy += bob;
    hull(cr, cx, cy, l, b, big ? hex(0x6b7a8f) : hex(0x55657a));
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - l * 0.47, cy - b * 0.5, l * 0.12, b);
    setColor(cr, withAlpha(ink::orange, 0.9));
    cairo_fill(cr);
    if (big)
    {
        cairo_new_path(cr);
        roundRect(cr, cx - l * 0.22, cy - b * 0.3, l * 0.3, b * 0.6, 3);
        fillLit(cr, hex(0xd7dde6), cy - b * 0.3, cy + b * 0.3, 2);
        turret(cr, cx + l * 0.22, cy, b * 0.22, b * 0.75, hex(0x3a4150));
        // The second gun of the big boat sits aft and fires backwards, hence the negative barrel
        // length.
        turret(cr, cx - l * 0.34, cy, b * 0.2, -b * 0.6, hex(0x3a4150));
    }
    else
    {
        cairo_new_path(cr);
        roundRect(cr, cx - l * 0.25, cy - b * 0.25, l * 0.26, b * 0.5, 3);
        fillLit(cr, hex(0xeef1f6), cy - b * 0.25, cy + b * 0.25, 2);
        turret(cr, cx + l * 0.2, cy, b * 0.22, b * 0.8, hex(0x3a4150));
    }
}

// A faint disc for the blur, then the blades, then the hub on top to hide where the blades meet.
void rotor(cairo_t* cr, double x, double y, double r, int blades, double phase)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setColor(cr, withAlpha(ink::white, 0.2));
    cairo_fill(cr);
    for (int i = 0; i < blades; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Over one loop the rotor turns by just one blade spacing. The blades are alike, so the
        // last frame leads back into the first without a jump: four blades over three frames turn
        // 30 degrees a frame, 90 in all. Another factor on phase must still be a whole number of
        // spacings. A negative phase turns the rotor the other way.
        cairo_rotate(cr, phase * 2 * M_PI / blades + i * 2 * M_PI / blades + 0.3);
        cairo_new_path(cr);
        roundRect(cr, 0, -1.8, r, 3.6, 1.8);
        fillFlat(cr, withAlpha(hex(0x2a2f36), 0.9), 1.0);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    circle(cr, x, y, 2.6);
    fillFlat(cr, ink::grey, 1.4);
}

void drawHeli(cairo_t* cr, const FrameContext& f)
{
    bool big = f.params.flag("big"), moving = f.params.flag("moving");
    double w = f.width, h = f.height, cx = w * 0.55, cy = h / 2, ph = phaseOf(f.params, 3);
    // Aircraft get a shadow set further off than the tank, jeep and soldier do, here (6, 8)
    // against (3, 4) for the tank. The larger gap is what makes them look airborne.
    groundShadow(cr, cx + 6, cy + 8, w * 0.3, h * 0.25, 0.25);
    Rgba body = big ? hex(0x6f8f3a) : hex(0xe8483d);
    double lean = moving ? 2.5 : 0;
    // The big helicopter is a different machine with a rotor at each end, complete within this
    // branch. Changes to the code after the return do not reach it.
    if (big)
    {
        cairo_new_path(cr);
        roundRect(cr, w * 0.12, cy - h * 0.14, w * 0.74, h * 0.28, h * 0.14);
        fillLit(cr, body, cy - h * 0.14, cy + h * 0.14, kOutline);
        cairo_new_path(cr);
        roundRect(cr, w * 0.7 + lean, cy - h * 0.1, w * 0.12, h * 0.2, 4);
        fillLit(cr, hex(0x4fd3ff), cy - h * 0.1, cy + h * 0.1, 2);
        rotor(cr, w * 0.24, cy, h * 0.42, 3, ph);
        // The minus sign makes the rear and front rotors turn against each other. The 0.5 adds
        // half a blade spacing, 60 degrees with three blades, so the two do not look like mirrored
        // copies.
        rotor(cr, w * 0.76, cy, h * 0.42, 3, -ph + 0.5);
        return;
    }
    // Tail boom and tail rotor to the left.
    cairo_new_path(cr);
    cairo_rectangle(cr, w * 0.1, cy - 2.5, w * 0.4, 5);
    fillFlat(cr, darker(body, 0.1), 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, w * 0.07, cy - 7, 4, 14);
    fillFlat(cr, darker(body, 0.2), 1.6);
    cairo_new_path(cr);
    // The body is a circle of 0.3 h squashed to 0.68, so about 0.2 h high on either side of cy.
    // That is where the bounds passed to fillLit come from; change the three numbers together.
    cairo_save(cr);
    cairo_translate(cr, cx + lean, cy);
    cairo_scale(cr, 1.0, 0.68);
    cairo_arc(cr, 0, 0, h * 0.3, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, body, cy - h * 0.2, cy + h * 0.2, kOutline);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + lean + h * 0.16, cy);
    cairo_scale(cr, 1.0, 0.7);
    cairo_arc(cr, 0, 0, h * 0.13, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, hex(0x4fd3ff), cy - h * 0.1, cy + h * 0.1, 2);
    // The rotor comes last because it lies above everything else. It follows half of the lean, so
    // in flight the cabin slides forward a little beneath it.
    rotor(cr, cx + lean * 0.5, cy, h * 0.46, 4, ph);
}

// A moving submarine trails a wake; one at rest shows a ripple round its periscope instead. The
// corner radius of half the beam rounds both ends of the hull fully.
void drawSubmarine(cairo_t* cr, const FrameContext& f)
{
    bool big = f.params.flag("big"), moving = f.params.flag("moving");
    double w = f.width, h = f.height, cx = w * 0.55, cy = h / 2, ph = phaseOf(f.params, 3);
    double l = w * 0.8, b = h * 0.56;
    if (moving)
        wake(cr, cx - l / 2, cy, w * 0.3, b * 0.4, ph);
    cairo_new_path(cr);
    roundRect(cr, cx - l / 2, cy - b / 2, l, b, b / 2);
    fillLit(cr, big ? hex(0x3a4150) : hex(0x4a5568), cy - b / 2, cy + b / 2, kOutline);
    cairo_new_path(cr);
    roundRect(cr, cx - l * 0.05, cy - b * 0.3, l * (big ? 0.3 : 0.22), b * 0.6, b * 0.2);
    fillLit(cr, hex(0x5d6b7a), cy - b * 0.3, cy + b * 0.3, 2);
    // Water washing over the deck.
    setColor(cr, withAlpha(hex(0x6cc0ff), 0.5));
    for (int i = 0; i < 3; ++i)
    {
        // The three patches sway by up to 2 pixels, each a radian apart from the next, so they do
        // not move as one block. The colour set before the loop holds for all three, as cairo_fill
        // clears the path but not the source.
        double x = cx - l * 0.4 + i * l * 0.18 + std::sin(ph * 2 * M_PI + i) * 2;
        cairo_new_path(cr);
        cairo_arc(cr, x, cy, b * 0.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The periscope, with a ripple spreading from it.
    double px = cx + l * 0.05, py = cy - b * 0.05;
    if (!moving)
    {
        cairo_new_path(cr);
        // The ripple widens as it fades: opacity is 0.8 at phase 0 and about 0.27 at phase 2/3,
        // after which it starts again at the periscope.
        circle(cr, px, py, 3 + ph * b * 0.5);
        setColor(cr, withAlpha(ink::white, 0.8 * (1 - ph)));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circle(cr, px, py, 2.2);
    // The phases are 0, 1/3 and 2/3, so ph < 0.3 is true on the first frame alone: one flash per
    // loop. The airship's beacon uses the same test.
    fillFlat(cr, ph < 0.3 ? lighter(ink::yellow, 0.5) : ink::yellow, 1.2);
}

// This one reads big but not moving, so it looks the same in flight and at rest. Only the
// propellers and the beacon change from frame to frame; big changes the colour of the skin and
// what is derived from it.
void drawAirship(cairo_t* cr, const FrameContext& f)
{
    bool big = f.params.flag("big");
    double w = f.width, h = f.height, cx = w * 0.52, cy = h / 2, ph = phaseOf(f.params, 3);
    groundShadow(cr, cx + 8, cy + 10, w * 0.4, h * 0.3, 0.22);
    Rgba skin = big ? hex(0x9aa3ad) : hex(0xffb13b);
    // The tail fins, one for each sign of s, are painted before the envelope, which then covers
    // their inner ends.
    for (int s : {-1, 1})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.16, cy + s * h * 0.08);
        cairo_line_to(cr, w * 0.04, cy + s * h * 0.42);
        cairo_line_to(cr, w * 0.18, cy + s * h * 0.42);
        cairo_line_to(cr, w * 0.3, cy + s * h * 0.12);
        cairo_close_path(cr);
        fillLit(cr, darker(skin, 0.15), cy - h * 0.4, cy + h * 0.4, 2);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w * 0.42, h * 0.34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, skin, cy - h * 0.34, cy + h * 0.34, kOutline);
    setColor(cr, withAlpha(darker(skin, 0.25), 0.7));
    cairo_set_line_width(cr, 1.5);
    for (int i = -2; i <= 2; ++i)
    {
        cairo_new_path(cr);
        // Seams follow the curve of the envelope. One step of 0.12 w over its half-length of 0.42
        // w is about 0.28, and the root is the height of an ellipse at that place: for i = 2 it is
        // 0.83, giving 0.25 h. The factor 0.3, less than the envelope's 0.34, ends the seams
        // inside the outline. From i = 4 on the root would be of a negative number.
        cairo_move_to(cr, cx + i * w * 0.12, cy - h * 0.3 * std::sqrt(1 - (i * 0.28) * (i * 0.28)));
        cairo_line_to(cr, cx + i * w * 0.12, cy + h * 0.3 * std::sqrt(1 - (i * 0.28) * (i * 0.28)));
        cairo_stroke(cr);
    }
    gloss(cr, cx - w * 0.05, cy - h * 0.14, w * 0.28, h * 0.1, 0.45);
    // The gondola along the belly, its windows lit.
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.12, cy - h * 0.07, w * 0.26, h * 0.14, h * 0.06);
    fillLit(cr, darker(skin, 0.45), cy - h * 0.07, cy + h * 0.07, 1.6);
    // Two engines on pylons beside the gondola, their propellers turning.
    for (int s2 : {-1, 1})
    {
        double px = cx - w * 0.16, py = cy + s2 * h * 0.39;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.08, cy + s2 * h * 0.2);
        cairo_line_to(cr, px, py);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, px, py, h * 0.1);
        setColor(cr, withAlpha(ink::white, 0.35));
        cairo_fill(cr);
        for (int blade = 0; blade < 2; ++blade)
        {
            // Each blade is a line right through the hub, so it looks the same after half a turn.
            // That is why ph is multiplied by pi and not 2 pi: 60 degrees a frame, and the loop
            // closes after 180. The s2 term sets the two propellers at different angles.
            double a = ph * M_PI + blade * M_PI / 2 + s2 * 0.4;
            cairo_new_path(cr);
            cairo_move_to(cr, px - std::cos(a) * h * 0.1, py - std::sin(a) * h * 0.1);
            cairo_line_to(cr, px + std::cos(a) * h * 0.1, py + std::sin(a) * h * 0.1);
            setColor(cr, ink::outline);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        circle(cr, px, py, 2.2);
        fillFlat(cr, ink::grey, 1.2);
    }
    // A beacon on the nose, blinking.
    cairo_new_path(cr);
    circle(cr, cx + w * 0.38, cy, 2.6);
    fillFlat(cr, ph < 0.3 ? ink::red : hex(0x7a2a2a), 1.2);
}

void drawKraken(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2, cy = h / 2, ph = phaseOf(f.params, 3);
    bool moving = f.params.flag("moving");
    waterRing(cr, cx, cy, w * 0.42, h * 0.42, ph);
    Rgba skin = hex(0xb45bd6);
    for (int i = 0; i < 8; ++i)
    {
        double a = i * M_PI / 4 + 0.2;
        // How far an arm bends, in radians, more when the kraken swims. The step of 1.3 for each
        // arm sends the motion round the body instead of bending all eight arms alike.
        double wave = std::sin(ph * 2 * M_PI + i * 1.3) * (moving ? 0.5 : 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + std::cos(a) * 6, cy + std::sin(a) * 6);
        // The bend is added at the first control point, taken away at the second and added again
        // at the tip, which gives an S shape. The inner points lie at fixed distances of 6, 16 and
        // 22 pixels, while the tip scales with the frame.
        cairo_curve_to(cr, cx + std::cos(a + wave) * 16, cy + std::sin(a + wave) * 16, cx + std::cos(a - wave) * 22,
                       cy + std::sin(a - wave) * 22, cx + std::cos(a + wave) * w * 0.44,
                       cy + std::sin(a + wave) * h * 0.44);
        setColor(cr, ink::outline);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 8);
        // The same path is stroked twice, so it has to be preserved here. The skin line of 4.5
        // over the dark one of 8 leaves an edge of 1.75 on each side. The arms start near the
        // centre and the body drawn after them covers their roots.
        cairo_stroke_preserve(cr);
        setColor(cr, skin);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circle(cr, cx + 3, cy, w * 0.2);
    fillLit(cr, skin, cy - w * 0.2, cy + w * 0.2, kOutline);
    for (int s : {-1, 1})
    {
        cairo_new_path(cr);
        circle(cr, cx + w * 0.12, cy + s * w * 0.07, 3.2);
        fillFlat(cr, ink::yellow, 1.4);
        cairo_new_path(cr);
        // The pupils sit 0.01 w to the right of the eyes, so the kraken looks the way it faces.
        circle(cr, cx + w * 0.13, cy + s * w * 0.07, 1.3);
        setColor(cr, ink::outline);
        cairo_fill(cr);
    }
}

// Paint order is shadow, exhaust, tracks, hull, turret. The engine smokes at rest too, only with
// smaller puffs.
void drawTank(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w * 0.46, cy = h / 2, ph = phaseOf(f.params, 3);
    bool moving = f.params.flag("moving");
    groundShadow(cr, cx + 3, cy + 4, w * 0.38, h * 0.4, 0.3);
    puffs(cr, cx - w * 0.36, cy - h * 0.12, w * 0.2, moving ? 3.2 : 2.4, hex(0x8a8f96), ph);
    Rgba olive = hex(0x7a8a3a);
    for (int s : {-1, 1})
    {
        double ty = cy + s * h * 0.32;
        cairo_new_path(cr);
        roundRect(cr, cx - w * 0.38, ty - h * 0.14, w * 0.76, h * 0.28, 3);
        fillFlat(cr, hex(0x3a3f44), 1.8);
        // Tread blocks that run backwards while it drives.
        cairo_save(cr);
        cairo_rectangle(cr, cx - w * 0.36, ty - h * 0.12, w * 0.72, h * 0.24);
        // The blocks start and end beyond the track, and the clip trims them to it. A clip can
        // only be narrowed, so the save and restore around it are needed: without them the hull
        // and turret would be cut to this strip as well.
        cairo_clip(cr);
        double step = 6, off = moving ? -ph * step : 0;
        // While driving, off is 0, -2 and -4. Adding step before fmod keeps the value from going
        // negative, giving 0, 4 and 2, which on a pattern repeating every 6 pixels is a move of 2
        // to the left each frame. Starting one step early fills the gap at the left end.
        for (double x = cx - w * 0.36 - step + std::fmod(off + step, step); x < cx + w * 0.36; x += step)
        {
            cairo_new_path(cr);
            cairo_rectangle(cr, x, ty - h * 0.11, step * 0.45, h * 0.22);
            setColor(cr, hex(0x7b828a));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.33, cy - h * 0.24, w * 0.66, h * 0.48, 4);
    fillLit(cr, olive, cy - h * 0.24, cy + h * 0.24, kOutline);
    // At rest the turret scans from side to side.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The swing peaks at about 0.3 radians, 17 degrees, to each side. The turret is drawn at (0,
    // 0) after the translate so that it turns about its own centre. Pointing straight ahead, the
    // muzzle reaches 0.46 w + 0.54 w, the right edge of the frame, so a longer barrel would be cut
    // off.
    cairo_rotate(cr, moving ? 0 : std::sin(ph * 2 * M_PI) * 0.35);
    turret(cr, 0, 0, h * 0.2, w * 0.54, darker(olive, 0.1));
    cairo_restore(cr);
}

// The body is at most 1.6 times as long as the frame is high. In a frame of 48 by 20 it is 32
// long, centred at x = 31, and 16 pixels remain behind it. A frame no wider than 1.6 h leaves no
// room for dust.
void drawJeep(cairo_t* cr, const FrameContext& f)
{
    // The jeep fills the front of the frame; the back of it is room for its dust and exhaust.
    double h = f.height, w = std::min(static_cast<double>(f.width), h * 1.6), cx = f.width - w / 2 - 1, cy = h / 2;
    double ph = phaseOf(f.params, 3);
    bool moving = f.params.flag("moving");
    groundShadow(cr, cx + 2, cy + 3, w * 0.42, h * 0.42, 0.3);
    if (moving)
    {
        puffs(cr, cx - w * 0.48, cy - h * 0.3, f.width - w - 2, 2.8, hex(0xd8c49a), ph);
        // The second trail runs half a loop ahead, at 0.5, 0.83 and 0.17, so the dust from the two
        // sides does not puff in step.
        puffs(cr, cx - w * 0.48, cy + h * 0.3, f.width - w - 2, 2.8, hex(0xd8c49a), std::fmod(ph + 0.5, 1.0));
    }
    else
    {
        puffs(cr, cx - w * 0.46, cy + h * 0.2, (f.width - w) * 0.8, 2.0, hex(0x9aa0a8), ph);
    }
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
        {
            cairo_new_path(cr);
            roundRect(cr, cx + sx * w * 0.27 - 4, cy + sy * h * 0.38 - 2.5, 8, 5, 2);
            fillFlat(cr, hex(0x2a2f36), 1.2);
            // Wheel treads that turn while it drives.
            if (moving)
            {
                // The mark moves forward, from -3 to -1 to 1 about the wheel's centre, because
                // from above one sees the top of the wheel, which rolls in the direction of
                // travel.
                double tx = cx + sx * w * 0.27 - 3 + ph * 6;
                cairo_new_path(cr);
                cairo_move_to(cr, tx, cy + sy * h * 0.38 - 2);
                cairo_line_to(cr, tx, cy + sy * h * 0.38 + 2);
                setColor(cr, hex(0x7b828a));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
        }
    // The bounce goes to the body, the windscreen and the driver, but not to the wheels or shadow,
    // so the jeep rocks on its wheels. Anything added to the body needs it too.
    double bounce = moving ? std::sin(ph * 2 * M_PI) * 0.8 : 0;
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.42, cy - h * 0.34 + bounce, w * 0.84, h * 0.68, 4);
    fillLit(cr, hex(0xc9a55a), cy - h * 0.34, cy + h * 0.34, kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx + w * 0.06, cy - h * 0.26 + bounce, w * 0.1, h * 0.52);
    fillFlat(cr, hex(0x4fd3ff), 1.4);
    cairo_new_path(cr);
    circle(cr, cx - w * 0.12, cy + bounce, h * 0.16);
    fillLit(cr, hex(0x7a5a2a), cy - h * 0.16, cy + h * 0.16, 1.6);
}

// The frame number alone picks the pose, with no moving flag: frames 1 and 2 wave, 3 fires and 4
// recoils.
void drawSoldier(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w * 0.45, cy = h / 2;
    int frame = f.params.integer("frame", 1);
    bool firing = frame >= 3;
    double r = h * 0.27;
    groundShadow(cr, cx + 2, cy + 3, r * 1.5, r * 1.2, 0.3);
    // Khaki, not green: the soldier must stand out on grass as on rock and snow.
    Rgba uniform = hex(0xb8955a);
    // Shoulders and arms, then the rifle pointing right.
    double recoil = firing && frame == 4 ? -1.5 : 0;
    cairo_new_path(cr);
    cairo_rectangle(cr, cx + recoil, cy + r * 0.3, w * 0.48, 2.6);
    fillFlat(cr, hex(0x2a2f36), 1);
    if (firing && frame == 3)
    {
        cairo_new_path(cr);
        // The rifle ends at cx + 0.48 w, so the flash sits just beyond it. The 1.3 is half the
        // barrel's thickness of 2.6 and centres the flash on it.
        star(cr, cx + w * 0.52, cy + r * 0.3 + 1.3, 4.5, 1.8, 6);
        fillFlat(cr, ink::yellow, 1);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 1, cy);
    cairo_scale(cr, 0.75, 1.0);
    cairo_arc(cr, 0, 0, r * 1.45, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, darker(uniform, 0.15), cy - r * 1.45, cy + r * 1.45, 1.6);
    if (!firing)
    {
        // At rest one arm waves: up on frame 2, down on frame 1.
        double ax = cx - 1, ay = cy - r * 1.2;
        // The y axis points down, so subtracting lifts the hand: 1.2 r above the shoulder on frame
        // 2 and 0.2 r on frame 1.
        double tipX = frame == 2 ? ax + 3 : ax + 5, tipY = frame == 2 ? ay - r * 1.2 : ay - r * 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, tipX, tipY);
        setColor(cr, ink::outline);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke_preserve(cr);
        setColor(cr, uniform);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // The helmet from above.
    cairo_new_path(cr);
    circle(cr, cx - 1, cy, r);
    fillLit(cr, uniform, cy - r, cy + r, 1.6);
    gloss(cr, cx - 2, cy - r * 0.4, r * 0.5, r * 0.3, 0.4);
}

// Frames 1 to 3 show the jet at rest and 4 to 6 in flight. The shadow is placed in frame
// coordinates; after the translate and scale everything is in fixed pixels about (0, 0), so the
// jet does not grow with a larger frame. With its longest flame it spans about 60 pixels.
void drawJet(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2, cy = h / 2;
    int frame = f.params.integer("frame", 1);
    groundShadow(cr, cx + 8, cy + 10, w * 0.35, h * 0.3, 0.2);
    Rgba grey = hex(0x8d99ab);
    cairo_save(cr);
    // Shifted forward and a little smaller, so the afterburner has room behind it in the frame.
    cairo_translate(cr, cx + 6, cy);
    cairo_scale(cr, 0.88, 0.88);
    // Drawn nose to the right.
    auto poly = [&](std::initializer_list<std::pair<double, double>> pts, bool mirror)
    {
        // A new sub-path, not a new path, so the polygons of several calls gather into one shape
        // that a single fillLit paints. The caller must therefore clear the path once before the
        // first call. With mirror set, (-8, 18) becomes (-8, -18), and one list of points serves
        // both sides.
        cairo_new_sub_path(cr);
        bool first = true;
        for (const auto& [x, y] : pts)
        {
            if (first)
                cairo_move_to(cr, x, mirror ? -y : y);
            else
                cairo_line_to(cr, x, mirror ? -y : y);
            first = false;
        }
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    poly({{2, 2}, {-8, 18}, {-13, 18}, {-9, 2}}, false);
    poly({{2, 2}, {-8, 18}, {-13, 18}, {-9, 2}}, true);
    poly({{-18, 2}, {-25, 9}, {-27, 9}, {-24, 2}}, false);
    poly({{-18, 2}, {-25, 9}, {-27, 9}, {-24, 2}}, true);
    // Wings and tailplanes start 2 pixels from the centre line on each side. The fuselage, drawn
    // later and wider than that gap, closes it.
    fillLit(cr, darker(grey, 0.1), -18, 18, kOutline);
    const double flicker[] = {1.0, 0.55, 0.8};
    bool moving = frame >= 4;
    // The flame is 14 long in flight and 8 at rest, times the flicker: frame 4 gives 14, frame 5
    // gives 7.7 and frame 2 gives 4.4. The index needs frame >= 1 to stay inside the array.
    double len = (moving ? 14 : 8) * flicker[(frame - 1) % 3];
    if (moving)
    {
        // Speed lines streaming off the wings.
        setColor(cr, withAlpha(ink::white, 0.7));
        cairo_set_line_width(cr, 1.4);
        for (int i = 0; i < 3; ++i)
        {
            // The lines lie at y = -11, 0 and 11 and start between -20 and -30. On frame 4 the
            // offsets are 8, 3 and 8, so the middle line is out of step with the outer two.
            double y = (i - 1) * 11.0, x0 = -20 - std::fmod(frame * 7.0 + i * 5.0, 10.0);
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x0 - 8, y);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
    // The afterburner is layered from outside in: a glow that swells with the flame, the orange
    // flame, then a yellow core of 0.55 its length. The fuselage follows and covers the front of
    // the glow.
    circle(cr, -27, 0, 3 + len * 0.3);
    setColor(cr, withAlpha(ink::orange, 0.35));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -26, -3);
    cairo_line_to(cr, -26 - len, 0);
    cairo_line_to(cr, -26, 3);
    cairo_close_path(cr);
    setColor(cr, ink::orange);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -26, -1.5);
    cairo_line_to(cr, -26 - len * 0.55, 0);
    cairo_line_to(cr, -26, 1.5);
    cairo_close_path(cr);
    setColor(cr, ink::yellow);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 0);
    cairo_curve_to(cr, 20, -4, 10, -4.5, -26, -3.5);
    cairo_line_to(cr, -26, 3.5);
    cairo_curve_to(cr, 10, 4.5, 20, 4, 28, 0);
    cairo_close_path(cr);
    fillLit(cr, grey, -4.5, 4.5, kOutline);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 12, 0);
    cairo_scale(cr, 6, 2.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillFlat(cr, hex(0xff5a5a), 1.4);
    cairo_restore(cr);
}

void drawEnemyUfo(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2, cy = h / 2, ph = phaseOf(f.params, 3);
    // The smaller side sets the radius, so the saucer stays round and inside a frame that is not
    // square. The lamps circle at 0.75 r, between the dome's edge at 0.4 r and the rim.
    double r = std::min(w, h) * 0.44;
    groundShadow(cr, cx + 6, cy + 8, r, r * 0.8, 0.22);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    fillLit(cr, hex(0x8a5bd6), cy - r, cy + r, kOutline);
    for (int i = 0; i < 6; ++i)
    {
        double a = i * M_PI / 3 + ph * M_PI / 3;
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75, 2.6);
        fillFlat(cr, i % 2 ? ink::lime : ink::yellow, 1.2);
    }
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.4);
    fillLit(cr, hex(0xff6bd0), cy - r * 0.4, cy + r * 0.4, 2);
    gloss(cr, cx - 2, cy - 3, r * 0.22, r * 0.14, 0.7);
}

// The refuelling aircraft: a tanker over the river, nose up. Params: look (plain, ext, part, crashed), frame.
void drawTanker(cairo_t* cr, const FrameContext& f)
{
    // Unlike the others this one points up, so length runs along h and the wings along w. The
    // looks part and crashed return early; plain and ext share the rest.
    double w = f.width, h = f.height, cx = w / 2;
    std::string look = f.params.str("look", "plain");
    int frame = f.params.integer("frame", 1);
    if (look == "part")
    {
        // The fuel barge that the extended tanker lowers its hose to: a float with blinking lights.
        double cy = h / 2;
        cairo_new_path(cr);
        roundRect(cr, 4, cy - h * 0.3, w - 8, h * 0.6, 8);
        fillLit(cr, ink::yellow, cy - h * 0.3, cy + h * 0.3, kOutline);
        for (int i = 0; i < 3; ++i)
        {
            cairo_new_path(cr);
            circle(cr, w * (0.25 + 0.25 * i), cy, 4);
            // One lamp of three is lit, and the light runs from right to left: i = 2 on frame 1, i
            // = 1 on frame 2, i = 0 on frame 3.
            fillFlat(cr, (i + frame) % 3 == 0 ? ink::lime : hex(0x2f6f3a), 1.4);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx, cy - h * 0.3);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    bool crashed = look == "crashed";
    // Set above the middle, the fuselage covers 0.03 h to 0.87 h and leaves the strip below for
    // the hose of the extended tanker.
    double cy = h * 0.45;
    groundShadow(cr, cx + 10, cy + 14, w * 0.4, h * 0.3, 0.22);
    Rgba body = crashed ? hex(0x4a4a52) : hex(0xf4f4f7), wing = crashed ? hex(0x3a3a42) : hex(0xd7dde6);
    cairo_new_path(cr);
    // Both wings are one polygon through the centre. Wings, engines and tailplane are painted
    // before the fuselage, which covers the places where they join.
    cairo_move_to(cr, cx, cy - h * 0.05);
    cairo_line_to(cr, cx + w * 0.48, cy + h * 0.12);
    cairo_line_to(cr, cx + w * 0.48, cy + h * 0.2);
    cairo_line_to(cr, cx, cy + h * 0.14);
    cairo_line_to(cr, cx - w * 0.48, cy + h * 0.2);
    cairo_line_to(cr, cx - w * 0.48, cy + h * 0.12);
    cairo_close_path(cr);
    fillLit(cr, wing, cy - h * 0.05, cy + h * 0.2, kOutline);
    for (int s : {-1, 1})
    {
        cairo_new_path(cr);
        roundRect(cr, cx + s * w * 0.24 - 5, cy + h * 0.02, 10, h * 0.16, 4);
        fillLit(cr, crashed ? hex(0x2a2a30) : hex(0xffb13b), cy, cy + h * 0.18, 2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + h * 0.36);
    cairo_line_to(cr, cx + w * 0.16, cy + h * 0.44);
    cairo_line_to(cr, cx - w * 0.16, cy + h * 0.44);
    cairo_close_path(cr);
    fillLit(cr, wing, cy + h * 0.36, cy + h * 0.44, 2.4);
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.07, cy - h * 0.42, w * 0.14, h * 0.84, w * 0.07);
    fillLit(cr, body, cy - h * 0.42, cy + h * 0.42, kOutline);
    if (crashed)
    {
        // Fire and smoke on the wreck.
        for (int i = 0; i < 3; ++i)
        {
            // Three columns of smoke a third of a loop apart. Each puff climbs up to 0.3 h while
            // its radius grows from 5 to 12 and it fades out, so its return to the wreck goes
            // unseen.
            double p = std::fmod((frame - 1) / 3.0 + i / 3.0, 1.0);
            cairo_new_path(cr);
            circle(cr, cx + (i - 1) * w * 0.2, cy + h * 0.1 - p * h * 0.3, 5 + p * 7);
            setColor(cr, withAlpha(hex(0x6a6a72), 0.7 * (1 - p)));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        star(cr, cx, cy + h * 0.05, 9 + (frame % 2) * 2, 4, 7, frame * 0.3);
        setColor(cr, ink::orange);
        cairo_fill(cr);
        // The wreck ends here, without the stripe, cockpit glass and lights of a flying tanker.
        return;
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 3, cy - h * 0.3, 6, h * 0.24);
    setColor(cr, ink::orange);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.05, cy - h * 0.4, w * 0.1, h * 0.08, 3);
    fillFlat(cr, hex(0x4fd3ff), 1.4);
    // Wing-tip lights blink; the extended tanker also trails its hose, swinging over six frames.
    bool lit = look == "ext" ? frame % 2 == 1 : frame != 2;
    for (int s : {-1, 1})
    {
        cairo_new_path(cr);
        circle(cr, cx + s * w * 0.47, cy + h * 0.16, 3);
        // Red on the left and green on the right, as aircraft carry them. With the nose up, the
        // left of the picture is the left wing.
        fillFlat(cr, lit ? (s < 0 ? ink::red : ink::lime) : hex(0x555555), 1.2);
    }
    if (look == "ext")
    {
        // Six frames make one full swing: 0, 3.5, 3.5, 0, -3.5, -3.5 pixels, and frame 7 would be
        // 0 again.
        double swing = std::sin((frame - 1) * 2 * M_PI / 6) * 4;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + h * 0.42);
        // The first control point is straight below the tail and the second straight above the
        // end, so the hose leaves both the aircraft and the bottom edge of the frame vertically.
        cairo_curve_to(cr, cx, cy + h * 0.48, cx + swing, cy + h * 0.5, cx + swing, h);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Params: part (launcher, launching, empty, rocket), frame.
void drawRocket(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cy = h / 2;
    std::string part = f.params.str("part", "launcher");
    int frame = f.params.integer("frame", 1);
    // Draws a rocket with its tail at x0, its tip at x0 + len and a body d thick. The nose cone,
    // 1.2 d long, is painted in red over the finished body. The fins reach d from the axis, so the
    // whole rocket needs a height of 2 d.
    auto rocketBody = [&](double x0, double len, double d)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + len, cy);
        cairo_line_to(cr, x0 + len - d * 1.2, cy - d / 2);
        cairo_line_to(cr, x0, cy - d / 2);
        cairo_line_to(cr, x0, cy + d / 2);
        cairo_line_to(cr, x0 + len - d * 1.2, cy + d / 2);
        cairo_close_path(cr);
        fillLit(cr, hex(0xe8ecf2), cy - d / 2, cy + d / 2, 2);
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + len, cy);
        cairo_line_to(cr, x0 + len - d * 1.2, cy - d / 2);
        cairo_line_to(cr, x0 + len - d * 1.2, cy + d / 2);
        cairo_close_path(cr);
        fillFlat(cr, ink::red, 1.5);
        for (int s : {-1, 1})
        {
            cairo_new_path(cr);
            cairo_move_to(cr, x0 + d, cy + s * d / 2);
            cairo_line_to(cr, x0, cy + s * d);
            cairo_line_to(cr, x0, cy + s * d / 2);
            cairo_close_path(cr);
            fillFlat(cr, ink::red, 1.2);
        }
    };
    // A flame with its base at x and its tip len to the left. Call it before rocketBody with the
    // same x as the tail, so that the body is painted over the base.
    auto exhaust = [&](double x, double len)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x, cy - 3);
        cairo_line_to(cr, x - len, cy);
        cairo_line_to(cr, x, cy + 3);
        cairo_close_path(cr);
        setColor(cr, ink::orange);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x, cy - 1.5);
        cairo_line_to(cr, x - len * 0.6, cy);
        cairo_line_to(cr, x, cy + 1.5);
        cairo_close_path(cr);
        setColor(cr, ink::yellow);
        cairo_fill(cr);
    };
    if (part == "rocket")
    {
        const double flicker[] = {1.0, 0.6, 1.3};
        double ph = ((frame - 1) % 3) / 3.0;
        puffs(cr, w * 0.12, cy, w * 0.14, 2.2, hex(0xb8bcc4), ph);
        // The flame is 0.2 w, 0.12 w and 0.26 w long in turn. With the tail at 0.25 w the longest
        // one just about fills the space behind, so a larger flicker would be cut off by the
        // frame.
        exhaust(w * 0.25, w * 0.2 * flicker[(frame - 1) % 3]);
        rocketBody(w * 0.25, w * 0.7, h * 0.34);
        return;
    }
    groundShadow(cr, w / 2 + 3, cy + 4, w * 0.42, h * 0.4, 0.3);
    cairo_new_path(cr);
    roundRect(cr, w * 0.08, cy - h * 0.34, w * 0.84, h * 0.68, 4);
    fillLit(cr, hex(0x7a8a3a), cy - h * 0.34, cy + h * 0.34, kOutline);
    cairo_new_path(cr);
    cairo_rectangle(cr, w * 0.15, cy - h * 0.1, w * 0.7, h * 0.2);
    fillFlat(cr, hex(0x4a5a30), 1.6);
    // Only "empty" leaves the rail bare; every other value that gets here, the default included,
    // shows a rocket. It runs from 0.2 w to 0.82 w, inside the rail's 0.15 w to 0.85 w.
    // "launching" adds the flame, which does not depend on the frame.
    if (part != "empty")
    {
        if (part == "launching")
            exhaust(w * 0.2, w * 0.2);
        rocketBody(w * 0.2, w * 0.62, h * 0.22);
    }
}

// The call in the initialiser does the work when the program's globals are set up; the bool just
// gives it a place to run. The unnamed namespace hides these functions from other files, so a new
// drawing must be listed here to be reachable. For the same reason nothing outside refers to this
// object file, and a linker may drop it if it comes from a static library.
const bool registered = registerDrawings({{"boat", drawBoat},
                                          {"heli", drawHeli},
                                          {"submarine", drawSubmarine},
                                          {"airship", drawAirship},
                                          {"kraken", drawKraken},
                                          {"tank", drawTank},
                                          {"jeep", drawJeep},
                                          {"soldier", drawSoldier},
                                          {"jet", drawJet},
                                          {"enemy_ufo", drawEnemyUfo},
                                          {"tanker", drawTanker},
                                          {"rocket", drawRocket}});

} // namespace
} // namespace art
