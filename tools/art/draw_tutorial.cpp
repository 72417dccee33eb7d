// The tutorial's pictures: the tapping and steering hands, the instructor in three poses, and the red menu
// button of the play screens.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>

namespace art
{
namespace
{

const Rgba kSkin = hex(0xf2c29b);
const Rgba kSleeve = hex(0x2f6fe0);
const Rgba kJacket = hex(0x6b4a2b);
const Rgba kHair = hex(0xc9602a);
const Rgba kCap = hex(0x5a3a22);

// A hand seen from the back with the index finger stretched upwards, its tip at (tx, ty); `press` (0..1)
// bends the finger down towards the screen.
void hand(cairo_t* cr, double tx, double ty, double s, double press)
{
    const double fingerLen = s * (0.42 - 0.08 * press);
    const double fw = s * 0.15;
    // Sleeve cuff.
    roundRect(cr, tx - s * 0.2, ty + fingerLen + s * 0.42, s * 0.5, s * 0.2, s * 0.05);
    fillLit(cr, kSleeve, ty + fingerLen + s * 0.42, ty + fingerLen + s * 0.62);
    // Fist with the three folded fingers.
    roundRect(cr, tx - s * 0.16, ty + fingerLen - s * 0.04, s * 0.42, s * 0.5, s * 0.14);
    fillLit(cr, kSkin, ty + fingerLen, ty + fingerLen + s * 0.46);
    for (int k = 0; k < 3; ++k)
    {
        const double y = ty + fingerLen + s * (0.06 + 0.11 * k);
        cairo_move_to(cr, tx + s * 0.06, y);
        cairo_line_to(cr, tx + s * 0.22, y);
    }
    setColor(cr, darker(kSkin, 0.35));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // Thumb across the fist.
    roundRect(cr, tx - s * 0.24, ty + fingerLen + s * 0.12, s * 0.2, s * 0.12, s * 0.06);
    fillLit(cr, kSkin, ty + fingerLen + s * 0.12, ty + fingerLen + s * 0.24);
    // The index finger.
    roundRect(cr, tx - fw / 2, ty, fw, fingerLen + s * 0.1, fw / 2);
    fillLit(cr, kSkin, ty, ty + fingerLen);
    roundRect(cr, tx - fw * 0.3, ty + s * 0.02, fw * 0.6, s * 0.08, fw * 0.3);
    setColor(cr, withAlpha(ink::white, 0.6));
    cairo_fill(cr);
}

// Param frame 0..4: a tap. The finger comes down on frame 1 and 2, rings spread from the tip and fade.
void drawFinger(cairo_t* cr, const FrameContext& f)
{
    const int frame = f.params.integer("frame");
    const double s = f.width * 0.8;
    const double press = frame == 1 || frame == 2 ? 1.0 : frame == 3 ? 0.45 : 0.0;
    const double tx = f.width * 0.46;
    const double top = f.height * 0.2;
    const double ty = top + press * s * 0.14;
    if (frame >= 1)
    {
        // Rings spread from where the tip touches the screen.
        const double grow = (frame - 1) / 3.0;
        for (int ring = 0; ring < 2; ++ring)
        {
            const double r = s * (0.1 + 0.26 * grow + 0.12 * ring);
            const double alpha = (1.0 - grow * 0.75) * (ring == 0 ? 1.0 : 0.6);
            circle(cr, tx, top + s * 0.12, r);
            setColor(cr, withAlpha(ink::outline, 0.5 * alpha));
            cairo_set_line_width(cr, 6.0);
            cairo_stroke_preserve(cr);
            setColor(cr, withAlpha(ink::yellow, alpha));
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
    }
    hand(cr, tx, ty, s, press);
}

// The steering hand: a finger on the screen with arrows to all four sides.
void drawFingerMove(cairo_t* cr, const FrameContext& f)
{
    const double s = f.width * 0.62;
    const double cx = f.width * 0.5, cy = f.height * 0.3;
    const double reach = f.width * 0.3;
    for (int k = 0; k < 4; ++k)
    {
        const double a = k * M_PI / 2;
        cairo_new_path(cr);
        iconArrow(cr, cx + std::cos(a) * reach, cy + std::sin(a) * reach, f.width * 0.2, a);
        fillIcon(cr, ink::yellow, 2.5);
    }
    circle(cr, cx, cy, s * 0.12);
    setColor(cr, withAlpha(ink::white, 0.7));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    hand(cr, cx, cy, s, 0.0);
}

// An arm from the shoulder at (sx, sy) to the hand at (hx, hy), in the jacket's sleeve.
void arm(cairo_t* cr, double sx, double sy, double hx, double hy, double s, bool open)
{
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, s * 0.2 + 2 * kOutline);
    cairo_stroke_preserve(cr);
    setColor(cr, kJacket);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    circle(cr, hx, hy, s * (open ? 0.12 : 0.1));
    fillLit(cr, kSkin, hy - s * 0.12, hy + s * 0.12);
    if (open)
    {
        for (int k = -1; k <= 1; ++k)
        {
            roundRect(cr, hx + k * s * 0.06 - s * 0.025, hy - s * 0.2, s * 0.05, s * 0.12, s * 0.025);
            fillLit(cr, kSkin, hy - s * 0.2, hy - s * 0.08, 2.0);
        }
    }
}

// Param pose: 0 presents (a hand held out low), 1 waves (a hand raised high), 2 points up and to the right.
// The instructor: a pilot with a leather cap, goggles pushed up and a headset microphone, in a flight jacket.
void drawLady(cairo_t* cr, const FrameContext& f)
{
    const int pose = f.params.integer("pose");
    const double w = f.width, h = f.height;
    const double s = w * 0.82; // the figure's scale, leaving room for a raised hand
    const double cx = w * 0.44;
    const double headY = h * 0.34, headR = s * 0.2;

    // Hair to the chin, on both sides of the face.
    roundRect(cr, cx - headR * 1.25, headY - headR * 0.3, headR * 2.5, headR * 1.45, headR * 0.6);
    fillLit(cr, kHair, headY, headY + headR * 1.2);

    // Body: the jacket with its fur collar.
    cairo_move_to(cr, cx - s * 0.42, h - 2);
    cairo_curve_to(cr, cx - s * 0.42, h * 0.62, cx - s * 0.2, h * 0.56, cx, h * 0.56);
    cairo_curve_to(cr, cx + s * 0.2, h * 0.56, cx + s * 0.42, h * 0.62, cx + s * 0.42, h - 2);
    cairo_close_path(cr);
    fillLit(cr, kJacket, h * 0.56, h);
    cairo_move_to(cr, cx, h * 0.62);
    cairo_line_to(cr, cx, h - 4);
    setColor(cr, darker(kJacket, 0.4));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    roundRect(cr, cx - s * 0.26, h * 0.55, s * 0.52, h * 0.08, h * 0.04);
    fillLit(cr, ink::cream, h * 0.55, h * 0.63);

    // Arms by pose.
    const double shoulderY = h * 0.66;
    if (pose == 1)
    {
        arm(cr, cx + s * 0.3, shoulderY, cx + s * 0.4, h * 0.2, s, true);
    }
    else if (pose == 2)
    {
        arm(cr, cx + s * 0.3, shoulderY, cx + s * 0.47, h * 0.42, s, false);
        roundRect(cr, cx + s * 0.44, h * 0.3, s * 0.06, s * 0.12, s * 0.03);
        fillLit(cr, kSkin, h * 0.3, h * 0.38, 2.0);
    }
    else
    {
        arm(cr, cx + s * 0.3, shoulderY, cx + s * 0.45, h * 0.72, s, true);
    }

    // Neck and face.
    roundRect(cr, cx - s * 0.07, headY + headR * 0.6, s * 0.14, h * 0.12, s * 0.05);
    fillLit(cr, darker(kSkin, 0.08), headY + headR * 0.6, headY + headR * 0.6 + h * 0.12);
    cairo_save(cr);
    cairo_translate(cr, cx, headY);
    cairo_scale(cr, 1.0, 1.12);
    circle(cr, 0, 0, headR);
    cairo_restore(cr);
    fillLit(cr, kSkin, headY - headR, headY + headR);

    // The cap over the top of the head with its ear flaps.
    cairo_save(cr);
    cairo_translate(cr, cx, headY - headR * 0.15);
    cairo_scale(cr, 1.0, 0.9);
    cairo_arc(cr, 0, 0, headR * 1.08, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillLit(cr, kCap, headY - headR * 1.2, headY);
    for (double side : {-1.0, 1.0})
    {
        roundRect(cr, cx + side * headR * 0.98 - headR * 0.2, headY - headR * 0.2, headR * 0.4, headR * 0.75,
                  headR * 0.18);
        fillLit(cr, kCap, headY - headR * 0.2, headY + headR * 0.55);
    }
    // Goggles pushed up on the cap.
    for (double side : {-1.0, 1.0})
    {
        circle(cr, cx + side * headR * 0.38, headY - headR * 0.72, headR * 0.28);
        fillLit(cr, ink::sky, headY - headR, headY - headR * 0.44);
        gloss(cr, cx + side * headR * 0.38 - headR * 0.06, headY - headR * 0.8, headR * 0.14, headR * 0.08, 0.7);
    }
    // Eyes, brows and smile; pose 1 winks.
    for (double side : {-1.0, 1.0})
    {
        const double ex = cx + side * headR * 0.38, ey = headY + headR * 0.05;
        if (pose == 1 && side > 0)
        {
            cairo_move_to(cr, ex - headR * 0.12, ey);
            cairo_line_to(cr, ex + headR * 0.12, ey);
            setColor(cr, ink::outline);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        else
        {
            circle(cr, ex, ey, headR * 0.1);
            setColor(cr, ink::outline);
            cairo_fill(cr);
            circle(cr, ex + headR * 0.03, ey - headR * 0.03, headR * 0.035);
            setColor(cr, ink::white);
            cairo_fill(cr);
        }
        circle(cr, cx + side * headR * 0.62, headY + headR * 0.35, headR * 0.12);
        setColor(cr, withAlpha(hex(0xff6f7f), 0.45));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, headY + headR * 0.32, headR * (pose == 0 ? 0.3 : 0.36), 0.15 * M_PI, 0.85 * M_PI);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The headset's microphone from the left ear flap.
    cairo_move_to(cr, cx - headR * 0.95, headY + headR * 0.45);
    cairo_curve_to(cr, cx - headR * 0.8, headY + headR * 0.9, cx - headR * 0.5, headY + headR * 0.85,
                   cx - headR * 0.3, headY + headR * 0.72);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    circle(cr, cx - headR * 0.28, headY + headR * 0.72, headR * 0.09);
    fillFlat(cr, ink::steel, 2.0);
}

// Param pressed: the red round button of the play screens' in-game menu, with the pause bars.
void drawMenuRed(cairo_t* cr, const FrameContext& f)
{
    const double r = std::min(f.width, f.height) * 0.5;
    const double cx = f.width * 0.5, cy = f.height * 0.5;
    const bool pressed = f.params.flag("pressed");
    roundButton(cr, cx, cy, r, ink::red, pressed);
    const double lift = pressed ? 0.0 : r * 0.04;
    cairo_new_path(cr);
    for (double side : {-1.0, 1.0})
        roundRect(cr, cx + side * r * 0.2 - r * 0.12, cy - lift - r * 0.38, r * 0.24, r * 0.76, r * 0.08);
    fillIcon(cr);
}

const bool registered = registerDrawings({{"tutorial_finger", drawFinger},
                                          {"tutorial_finger_move", drawFingerMove},
                                          {"tutorial_lady", drawLady},
                                          {"menu_button_red", drawMenuRed}});

} // namespace
} // namespace art
