// The other map objects: bridges, coins and hearts, rocks, mines, radars, rings, survivors, the jammer, clouds
// with their shadows and lightning, and birds.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art
{
namespace
{

// One segment of a bridge deck across the river, seen from above. The bridge is laid out from the segment's
// width, so segments tile edge to edge. Params: piece (left, middle, right, start, end), style (plain, const,
// part), crashed, frame.
void drawBridge(cairo_t* cr, const FrameContext& f)
{
    // The order of the branches below decides what a segment shows. Style part comes first and
    // draws girders without a deck, then start and end become piers, then crashed replaces the
    // deck by wreckage. A pier therefore stays whole even when crashed is set, and the deck code
    // at the bottom sees neither piers nor wrecks.
    double w = f.width, h = f.height;
    std::string piece = f.params.str("piece", "middle"), style = f.params.str("style", "plain");
    bool crashed = f.params.flag("crashed");
    int frame = f.params.integer("frame", 1);
    double deckTop = h * 0.2, deckH = h * 0.6;
    Rgba deck = style == "plain" ? hex(0xb07a45) : hex(0x9aa3ad);
    if (style == "part")
    {
        // The upper girders of the constant bridge, with lamps that blink along it.
        for (double y : {deckTop - 1, deckTop + deckH - 5})
        {
            cairo_new_path(cr);
            // The girder starts one unit left of the frame and ends one unit right of it, so the
            // upright sides of its outline fall outside and neighbouring segments join without a
            // seam.
            cairo_rectangle(cr, -1, y, w + 2, 6);
            fillLit(cr, hex(0xe8483d), y, y + 6, 1.8);
        }
        cairo_new_path(cr);
        // The bracing repeats every 16 units. It meets the next segment cleanly when the width is
        // a multiple of 16: a 64 wide frame holds four whole Vs and the last one ends exactly on
        // the edge.
        for (double x = 0; x < w; x += 16)
        {
            cairo_move_to(cr, x, deckTop + 2);
            cairo_line_to(cr, x + 8, deckTop + deckH - 2);
            cairo_line_to(cr, x + 16, deckTop + 2);
        }
        setColor(cr, hex(0xb0302a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The end pieces carry a lamp on every frame, yellow on frame 2 and dull otherwise. Any
        // other piece has one on frame 2 alone, so there the lamp itself appears and disappears.
        if (piece == "start" || piece == "end" || (frame == 2))
        {
            cairo_new_path(cr);
            circle(cr, w / 2, deckTop + 2, 3);
            fillFlat(cr, frame == 2 ? ink::yellow : hex(0x9a7a2a), 1.2);
        }
        return;
    }
    if (piece == "start" || piece == "end")
    {
        // A stone pier at the bank end of the constant bridge.
        cairo_new_path(cr);
        roundRect(cr, 2, deckTop - 4, w - 4, deckH + 8, 4);
        fillLit(cr, hex(0xa8adb8), deckTop - 4, deckTop + deckH + 4, kOutline);
        for (double y = deckTop + 2; y < deckTop + deckH; y += 7)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, 5, y);
            cairo_line_to(cr, w - 5, y);
            setColor(cr, withAlpha(ink::outline, 0.3));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        return;
    }
    if (crashed)
    {
        // Broken planks sinking in the water, with smoke that drifts over three frames.
        Random rnd(hashText(piece) + 3);
        // The seed comes from the piece name and leaves the frame out, so the planks lie still
        // while the smoke moves. Each plank takes its numbers in the order x, y, angle; another
        // draw in between would shift all that follow.
        for (int i = 0; i < 3; ++i)
        {
            // After the shift by 4 the plank's centre lies between 8 and w - 8. Its corners reach
            // about 6.7 from the centre, so no angle pushes it over the side edges.
            double x = rnd.range(4, w - 12), y = rnd.range(deckTop, deckTop + deckH - 8);
            cairo_save(cr);
            cairo_translate(cr, x + 4, y + 3);
            cairo_rotate(cr, rnd.range(-0.6, 0.6));
            cairo_new_path(cr);
            cairo_rectangle(cr, -6, -3, 12, 6);
            fillFlat(cr, darker(deck, 0.35), 1.5);
            cairo_restore(cr);
        }
        for (int i = 0; i < 3; ++i)
        {
            // Each puff is a third of the cycle ahead of the one before. On frame 1 the phases are
            // 0, 1/3 and 2/3, and on frame 2 they are 1/3, 2/3 and 0 again. A puff rises, grows
            // and fades with its phase, so the step from frame 3 back to frame 1 looks like any
            // other.
            double p = std::fmod((frame - 1) / 3.0 + i / 3.0, 1.0);
            cairo_new_path(cr);
            circle(cr, w * (0.3 + 0.2 * i), h * 0.55 - p * h * 0.4, 3 + p * 5);
            setColor(cr, withAlpha(hex(0x5a5a62), 0.65 * (1 - p)));
            cairo_fill(cr);
        }
        return;
    }
    // Beams under the deck and its shadow on the water.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, deckTop + 5, w, deckH);
    setColor(cr, withAlpha(ink::shadow, 0.45));
    cairo_fill(cr);
    // An edge that meets another segment lies 2 units outside the frame, which hides its outline
    // at the joint. The free end of a left or right piece is drawn 3 units inside, so its outline
    // shows.
    double l = piece == "left" ? 3 : -2, r = piece == "right" ? w - 3 : w + 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, l, deckTop, r - l, deckH);
    fillLit(cr, deck, deckTop, deckTop + deckH, kOutline);
    cairo_new_path(cr);
    for (double x = l + 4; x < r - 1; x += 6)
    {
        cairo_move_to(cr, x, deckTop + 2);
        cairo_line_to(cr, x, deckTop + deckH - 2);
    }
    setColor(cr, withAlpha(darker(deck, 0.35), 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The rails come after the plank lines and cover their ends: a rail 3 wide centred 1.5 inside
    // the deck edge reaches 3 units in, while the lines start at 2.
    for (double y : {deckTop + 1.5, deckTop + deckH - 1.5})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, l, y);
        cairo_line_to(cr, r, y);
        setColor(cr, darker(deck, 0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A lamp on the post of each end segment, blinking over the three frames; along the middle, rail lamps
    // that light one after the other on both sides.
    auto lamp = [&](double x, double y, bool lit, const Rgba& on)
    {
        // The halo goes under the lamp's body, so the body keeps its crisp outline. An unlit lamp
        // is the same colour darkened, without a halo.
        if (lit)
        {
            cairo_new_path(cr);
            circle(cr, x, y, 6);
            setColor(cr, withAlpha(on, 0.35));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        circle(cr, x, y, 3.2);
        fillFlat(cr, lit ? on : darker(on, 0.55), 1.4);
    };
    // Start and end have already returned, so of the listed pieces only left and right come here.
    // Their red lamp has frame 1 and the two yellow lamps of the middle have frames 2 and 3, so
    // over the cycle the light seems to travel.
    if (piece != "middle")
    {
        lamp(piece == "left" ? 5 : w - 5, deckTop, frame == 1, ink::red);
    }
    else
    {
        lamp(w * 0.5, deckTop, frame == 2, ink::yellow);
        lamp(w * 0.5, deckTop + deckH, frame == 3, ink::yellow);
    }
}

// A coin (or a heart) turning about its upright axis over six frames. Params: kind (coin, heart), frame 0-5.
void drawCoin(cairo_t* cr, const FrameContext& f)
{
    // The 2.5 taken off the radius leaves the outline room inside the frame.
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.5 - 2.5;
    int frame = f.params.integer("frame", 0);
    bool heart = f.params.str("kind", "coin") == "heart";
    // Each frame turns the coin by 30 degrees, and the cosine gives its visible width: 1 on frame
    // 0, about 0.87 on frame 1, 0 on frame 3. The floor of 0.18 keeps a thin edge visible there.
    // Frame 6 would be as wide as frame 0, so six frames close the loop with half a turn.
    double squeeze = std::max(0.18, std::fabs(std::cos(frame * M_PI / 6)));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The strokes are made under this scale too, so upright parts of the outline get thinner along
    // with the coin.
    cairo_scale(cr, squeeze, 1.0);
    cairo_new_path(cr);
    if (heart)
    {
        cairo_move_to(cr, 0, r * 0.9);
        cairo_curve_to(cr, -r * 1.3, -r * 0.1, -r * 0.6, -r * 1.1, 0, -r * 0.45);
        cairo_curve_to(cr, r * 0.6, -r * 1.1, r * 1.3, -r * 0.1, 0, r * 0.9);
        cairo_close_path(cr);
        fillLit(cr, hex(0xff4d7a), -r, r, 2.5);
    }
    else
    {
        circle(cr, 0, 0, r);
        fillLit(cr, ink::gold, -r, r, 2.5);
        cairo_new_path(cr);
        circle(cr, 0, 0, r * 0.68);
        setColor(cr, withAlpha(darker(ink::gold, 0.25), 0.9));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // The star is left out when the coin is seen nearly edge on, as on frame 3, where it would
        // be a smear.
        if (squeeze > 0.5)
        {
            cairo_new_path(cr);
            star(cr, 0, 0.5, r * 0.45, r * 0.2, 5);
            setColor(cr, lighter(ink::gold, 0.5));
            cairo_fill(cr);
        }
    }
    // The gloss is drawn after the scale is gone, which is why its width is multiplied by the
    // squeeze by hand.
    cairo_restore(cr);
    if (frame == 0 || frame == 3)
        gloss(cr, cx, cy - r * 0.45, r * 0.5 * squeeze, r * 0.3, 0.6);
}

// Rocks: on land or in the water, small or big, whole or shot to pieces. Params: big, water, crashed, frame.
void drawRock(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.42;
    bool water = f.params.flag("water"), crashed = f.params.flag("crashed");
    int frame = f.params.integer("frame", 1);
    // The seed depends on the size alone. All frames of a rock thus use the same corners, and the
    // sinking rubble shrinks without changing its shape.
    Random rnd(f.params.flag("big") ? 77 : 55);
    if (water)
    {
        cairo_new_path(cr);
        // Around a whole rock the foam is a steady rim. After the hit it spreads and thins: radius
        // r, 1.1r and 1.2r, with alpha 0.6, 0.4 and 0.2 on frames 1 to 3.
        circle(cr, cx, cy + 1, r * (crashed ? 0.9 + 0.1 * frame : 1.08));
        setColor(cr, withAlpha(ink::white, crashed ? 0.8 - 0.2 * frame : 0.85));
        cairo_fill(cr);
    }
    else
        groundShadow(cr, cx + 3, cy + 4, r, r * 0.8, 0.35);
    // Eight corners, 45 degrees apart, each at 0.8 to 1.05 of the given radius. Every call takes
    // eight numbers from the shared generator, so the order of the calls decides which stone gets
    // which shape.
    auto stone = [&](double x, double y, double rr)
    {
        cairo_new_path(cr);
        for (int i = 0; i < 8; ++i)
        {
            double a = i * M_PI / 4, k = rr * rnd.range(0.8, 1.05);
            if (i == 0)
                cairo_move_to(cr, x + std::cos(a) * k, y + std::sin(a) * k);
            else
                cairo_line_to(cr, x + std::cos(a) * k, y + std::sin(a) * k);
        }
        cairo_close_path(cr);
        fillLit(cr, hex(0x8e95a3), y - rr, y + rr, 2.2);
        cairo_new_path(cr);
        circle(cr, x - rr * 0.3, y - rr * 0.3, rr * 0.3);
        setColor(cr, withAlpha(hex(0xc3c9d4), 0.8));
        cairo_fill(cr);
    };
    if (!crashed)
    {
        stone(cx, cy, r);
        stone(cx + r * 0.45, cy + r * 0.35, r * 0.45);
        return;
    }
    // Rubble: a few small stones; in the water they sink over the three frames.
    double sink = water ? (frame - 1) * 0.25 : 0;
    // Four stones a quarter turn apart, tilted by 0.4 radians so they do not line up with the
    // frame. On land they stay at 0.34r; in the water they measure 0.34r, 0.265r and 0.19r on
    // frames 1 to 3.
    for (int i = 0; i < 4; ++i)
    {
        double a = i * M_PI / 2 + 0.4;
        stone(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.45, r * (0.34 - sink * 0.3));
    }
}

// Mines. Params: kind (balloon, magnetic), frame. The balloon mine hangs under a balloon; frames 3-6 sway.
void drawMine(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2;
    int frame = f.params.integer("frame", 1);
    // The spikes start inside the body, at 0.8 of its radius, and are drawn first, so the body
    // covers their inner ends. They reach out to 1.35 radii, which callers must leave room for.
    auto spiked = [&](double x, double y, double r, bool lit)
    {
        for (int i = 0; i < 8; ++i)
        {
            double a = i * M_PI / 4;
            cairo_new_path(cr);
            cairo_move_to(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8);
            cairo_line_to(cr, x + std::cos(a) * r * 1.35, y + std::sin(a) * r * 1.35);
            setColor(cr, ink::outline);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        circle(cr, x, y, r);
        fillLit(cr, hex(0x4a5568), y - r, y + r, 2.4);
        cairo_new_path(cr);
        circle(cr, x, y, r * 0.32);
        fillFlat(cr, lit ? ink::red : hex(0x6a2a2a), 1.4);
    };
    if (f.params.str("kind") == "magnetic")
    {
        double cy = h / 2, p = (frame - 1) / 3.0;
        for (int k = 0; k < 2; ++k)
        {
            // Two rings half a cycle apart: on frame 1 their phases are 0 and 0.5, on frame 2
            // about 0.33 and 0.83. A ring grows from 0.28 to at most 0.48 of the width, so its
            // line stays within the sides while it fades out.
            double q = std::fmod(p + k * 0.5, 1.0);
            cairo_new_path(cr);
            circle(cr, cx, cy, w * (0.28 + 0.2 * q));
            setColor(cr, withAlpha(ink::white, 0.8 * (1 - q)));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The mine turns 15 degrees per frame. Its spikes stand 45 degrees apart, so after three
        // frames they fall on their first places and the turn repeats without a jump.
        cairo_rotate(cr, p * M_PI / 4);
        spiked(0, 0, w * 0.26, frame == 2);
        cairo_restore(cr);
        if (frame == 2)
        {
            cairo_new_path(cr);
            circle(cr, cx, cy, w * 0.16);
            setColor(cr, withAlpha(ink::red, 0.35));
            cairo_fill(cr);
        }
        return;
    }
    // Frames 1 and 2 rock the balloon by 2 units to the left and right. Frames 3 to 6 follow a
    // sine: 0, 3.5, 0 and -3.5. The mine below keeps its place; only the balloon and the top of
    // the string move.
    double sway = frame >= 3 ? std::sin((frame - 3) * M_PI / 2) * 3.5 : (frame == 2 ? 2.0 : -2.0);
    groundShadow(cr, cx + 6, h * 0.82, w * 0.22, h * 0.08, 0.25);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + sway, h * 0.38);
    cairo_line_to(cr, cx, h * 0.62);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx + sway, h * 0.25, w * 0.3);
    fillLit(cr, ink::red, h * 0.25 - w * 0.3, h * 0.25 + w * 0.3, 2.4);
    gloss(cr, cx + sway - 2, h * 0.18, w * 0.16, w * 0.1, 0.6);
    spiked(cx, h * 0.7, w * 0.18, frame % 2 == 0);
}

// A radar: a fixed square base with a dish that turns 120 degrees per frame, so three frames make
// a full turn.
void drawRadar(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height, cx = w / 2, cy = h / 2;
    int frame = f.params.integer("frame", 1);
    groundShadow(cr, cx + 3, cy + 4, w * 0.4, h * 0.38, 0.3);
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.34, cy - h * 0.34, w * 0.68, h * 0.68, 5);
    fillLit(cr, hex(0x8d99ab), cy - h * 0.34, cy + h * 0.34, kOutline);
    double a = (frame - 1) * 2 * M_PI / 3;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    // The squashed half circle is built under its own scale, which is undone before the fill.
    // Cairo keeps the path across a restore, so the dish stays narrow but its outline has the same
    // width all round. Stroking under the scale would thin it on one side.
    cairo_save(cr);
    cairo_scale(cr, 0.45, 1.0);
    cairo_arc(cr, 0, 0, w * 0.4, -M_PI / 2, M_PI / 2);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillLit(cr, hex(0xf1f3f7), -w * 0.4, w * 0.4, 2.2);
    cairo_new_path(cr);
    // The arm ends at 0.22 of the width, just past the dish, which bulges out to 0.18.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w * 0.22, 0);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, 3);
    fillFlat(cr, ink::red, 1.4);
}

// A golden ring to roll through; the shine runs round it over three frames.
void drawRing(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.4;
    int frame = f.params.integer("frame", 1);
    groundShadow(cr, cx + 8, cy + 12, r * 0.9, r * 0.5, 0.2);
    // The ring is stroked twice and not filled, so its middle stays open and the shadow can show
    // through. The first stroke is wider by twice the outline, which leaves one outline's width on
    // either side of the gold.
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, r * 0.3 + 2 * kOutline);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setColor(cr, ink::gold);
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
    // Angles grow clockwise because y points down. The shine sits at the top on frame 1, at the
    // lower right on frame 2 and at the lower left on frame 3.
    double a = (frame - 1) * 2 * M_PI / 3 - M_PI / 2;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a - 0.45, a + 0.45);
    setColor(cr, withAlpha(lighter(ink::yellow, 0.6), 0.95));
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A survivor in the water in a life ring, waving.
void drawSurvivor(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.34;
    int frame = f.params.integer("frame", 1);
    double p = (frame - 1) / 3.0;
    cairo_new_path(cr);
    // A ripple that widens from 1.1r to 1.25r and 1.4r as its alpha drops from 0.75 to 0.5 and
    // 0.25.
    circle(cr, cx, cy, r * (1.1 + 0.45 * p));
    setColor(cr, withAlpha(ink::white, 0.75 * (1 - p)));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    // The new sub-path keeps cairo from joining the two circles with a line. The inner one runs
    // backwards, so under the winding rule it cuts a hole in the ring.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.55, 0, -2 * M_PI);
    fillFlat(cr, ink::white, 2);
    for (int i = 0; i < 4; ++i)
    {
        cairo_new_path(cr);
        // Each red band is centred at 0.78r and 0.42r wide, covering 0.57r to 0.99r, just within
        // the white ring.
        cairo_arc(cr, cx, cy, r * 0.78, i * M_PI / 2 + 0.3, i * M_PI / 2 + 0.95);
        setColor(cr, ink::red);
        cairo_set_line_width(cr, r * 0.42);
        cairo_stroke(cr);
    }
    // The arm sweeps from one side to the other and back: -35, 0 and +35 degrees from upright.
    double a = (frame - 2) * 0.6;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.1, cy - r * 0.1);
    cairo_line_to(cr, cx + r * 0.1 + std::sin(a) * r * 1.15, cy - r * 0.1 - std::cos(a) * r * 1.15);
    setColor(cr, ink::outline);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4.5);
    // The path is kept for a second, thinner stroke, so the dark one remains as an outline of the
    // arm.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xffcf9e));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx + r * 0.1 + std::sin(a) * r * 1.2, cy - r * 0.1 - std::cos(a) * r * 1.2, 2.2);
    fillFlat(cr, hex(0xffcf9e), 1.4);
    // This disc goes last, as it hides the point where the arm begins.
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.36);
    fillLit(cr, ink::orange, cy - r * 0.36, cy + r * 0.36, 1.6);
}

// The jammer: a drone with an aerial that sends out rings.
void drawJammer(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) * 0.22;
    int frame = f.params.integer("frame", 1);
    groundShadow(cr, cx + 8, cy + 10, r * 1.3, r, 0.2);
    for (int k = 0; k < 2; ++k)
    {
        // The two rings are half a cycle apart in a count of four. Frames 1 and 3 show radii of
        // 1.1r and 1.65r, frames 2 and 4 show 1.375r and 1.925r, the larger ring fainter each
        // time.
        double p = std::fmod((frame - 1) / 4.0 + k * 0.5, 1.0);
        cairo_new_path(cr);
        circle(cr, cx, cy, r * (1.1 + p * 1.1));
        setColor(cr, withAlpha(ink::lime, 0.8 * (1 - p)));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The rotors are see-through discs on the diagonals. They reach in to 0.75r, and the body
    // drawn afterwards covers that part.
    for (int i = 0; i < 4; ++i)
    {
        double a = i * M_PI / 2 + M_PI / 4;
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2, r * 0.45);
        setColor(cr, withAlpha(ink::white, 0.3));
        cairo_fill_preserve(cr);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    fillLit(cr, hex(0x3a4150), cy - r, cy + r, 2.4);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.4);
    fillFlat(cr, frame % 2 ? ink::lime : hex(0x2f6f3a), 1.4);
}

// A puffy cloud from overlapping discs. Params: n (shape), tone (white, dark, shadow), thunder, frame.
void drawCloud(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    std::string tone = f.params.str("tone", "white");
    int n = f.params.integer("n", 0), frame = f.params.integer("frame", 0);
    // Tone and frame are left out of the seed. A shadow asked for with the same n, thunder flag
    // and size therefore has exactly its cloud's shape, and a flash does not change the outline.
    Random rnd(static_cast<uint64_t>(n * 7919 + (f.params.flag("thunder") ? 101 : 3)));
    cairo_new_path(cr);
    int puffs = 6 + n % 3;
    for (int i = 0; i < puffs; ++i)
    {
        double t = (i + 0.5) / puffs;
        double x = w * (0.18 + 0.64 * t), y = h * (0.5 + rnd.range(-0.12, 0.12));
        // Discs shrink away from the middle, down to about three quarters at the ends of a
        // six-disc cloud, which rounds off its sides.
        double r = h * rnd.range(0.22, 0.34) * (1 - std::fabs(t - 0.5) * 0.6);
        // Without a new sub-path cairo would draw a line from the end of one disc to the start of
        // the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (tone == "shadow")
    {
        setColor(cr, withAlpha(hex(0x1a2a3a), 0.55));
        cairo_fill(cr);
        return;
    }
    // Stroking uses up the path, so a copy is kept for the fill. The fill must come second: it
    // covers the outlines of the discs inside the cloud and leaves only the outer half of the line
    // around its rim.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, withAlpha(ink::outline, tone == "dark" ? 0.5 : 0.25));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    Rgba base = tone == "dark" ? hex(0x6a7080) : hex(0xffffff);
    // A storm cloud flashes from within on its lit frames.
    if (tone == "dark" && frame == 1)
        base = hex(0xc8d0e0);
    // Lit from above: bright on top, a cool shade towards the bottom.
    Rgba under = tone == "dark" ? hex(0x3a4050) : hex(0xc4d2e4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h * 0.2, 0, h * 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.0, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, under.r, under.g, under.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_path_destroy(path);
}

// A lightning bolt from a storm cloud: a bold zig-zag with a glow and a branch. Frames 0 and 1 are two bright
// strikes, frame 2 the faint afterglow between them, so the bolt flickers.
void drawThunder(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    int frame = f.params.integer("frame", 0), n = f.params.integer("n", 0);
    // Frames 0 and 2 share a seed, so the afterglow follows the path of the first strike, while
    // frame 1 takes another path.
    Random rnd(static_cast<uint64_t>((frame % 2) * 31 + n * 7 + 1));
    std::vector<std::pair<double, double>> pts;
    double x = w * rnd.range(0.4, 0.6), y = 0;
    pts.push_back({x, y});
    while (y < h - 6)
    {
        // The clamp keeps the bolt 8 units from the sides and needs a frame at least 16 wide, as
        // its lower bound must not exceed the upper one.
        x = std::clamp(x + rnd.range(-w * 0.22, w * 0.22), 8.0, w - 8.0);
        // The last step is cut to h - 4, which is past the loop's limit of h - 6, so the loop ends
        // there.
        y = std::min(h - 4, y + rnd.range(h * 0.12, h * 0.2));
        pts.push_back({x, y});
    }
    auto path = [&](size_t from, double dx)
    {
        // The sideways shift grows with each point after the first. With eight points the branch
        // leaves the bolt at index 4, and a dx of 6 puts its tip 18 units from the bolt's own end.
        cairo_new_path(cr);
        cairo_move_to(cr, pts[from].first, pts[from].second);
        for (size_t i = from + 1; i < pts.size(); ++i)
            cairo_line_to(cr, pts[i].first + dx * (i - from), pts[i].second);
    };
    const bool faint = frame == 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double branch = rnd.range(5, 8) * (rnd.range(0, 1) < 0.5 ? -1 : 1);
    struct Stroke
    {
        Rgba color;
        double width;
    };
    // The layers go from widest to narrowest, each leaving a rim of the one below. The glow must
    // stay first, because a faint frame stops after one layer.
    const Stroke strokes[] = {{withAlpha(hex(0x9fd4ff), faint ? 0.25 : 0.45), 14},
                              {ink::outline, 7},
                              {lighter(ink::yellow, 0.3), 4},
                              {ink::white, 1.6}};
    // Each layer for the bolt and its branch together, so no outline crosses the bright core.
    for (const Stroke& stroke : strokes)
    {
        for (double dx : {0.0, branch})
        {
            // A dx of zero marks the main bolt. The branch has a shift of at least 5 either way,
            // so the two cannot be confused; it starts halfway down and is drawn at 0.6 of the
            // width.
            path(dx == 0.0 ? 0 : pts.size() / 2, dx);
            setColor(cr, stroke.color);
            cairo_set_line_width(cr, stroke.width * (dx == 0.0 ? 1.0 : 0.6));
            cairo_stroke(cr);
        }
        if (faint)
            break;
    }
}

// A bird from above, flapping over three frames. Params: type 0-4, frame 1-3.
void drawBird(cairo_t* cr, const FrameContext& f)
{
    double cx = f.width / 2.0, cy = f.height / 2.0;
    int type = f.params.integer("type", 0), frame = f.params.integer("frame", 1);
    const Rgba colors[] = {hex(0xffffff), hex(0x5d6b7a), hex(0x2a2f36), hex(0xffb13b), hex(0x6ce3ff)};
    // Types past the table wrap round, so 7 gets the colour of 2. The type must not be negative,
    // as the remainder would then be a negative index.
    Rgba c = colors[type % 5];
    // This is the reach of one wing from the middle. It is longest on frame 2 with the wings
    // level, and shorter on frames 1 and 3, where the lift moves the tips up or down by 4.
    double span = f.width * (frame == 2 ? 0.46 : frame == 1 ? 0.32 : 0.2);
    double lift = frame == 1 ? -4 : frame == 3 ? 4 : 0;
    groundShadow(cr, cx + 6, cy + 8, span * 0.6, 3, 0.2);
    cairo_new_path(cr);
    // Both wings go into one path, mirrored by the sign, and are filled and outlined together. The
    // body follows and covers the place where they meet.
    for (int s : {-1, 1})
    {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + s * span * 0.4, cy - 3 + lift, cx + s * span * 0.8, cy - 2 + lift, cx + s * span,
                       cy + 2 + lift);
        cairo_curve_to(cr, cx + s * span * 0.6, cy + 2, cx + s * span * 0.3, cy + 3, cx, cy + 3);
    }
    fillLit(cr, c, cy - 6, cy + 6, 2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 1);
    // As with the radar dish, the scale shapes only the path and is undone before the outline is
    // drawn.
    cairo_scale(cr, 0.45, 1.0);
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, c, cy - 5, cy + 7, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 1.5, cy - 5);
    cairo_line_to(cr, cx, cy - 8);
    cairo_line_to(cr, cx + 1.5, cy - 5);
    cairo_close_path(cr);
    fillFlat(cr, ink::orange, 1);
}

// Initialising this constant does the registering, without an explicit call. The functions sit in
// an unnamed namespace, so other files reach them by these names, and a new drawing needs an entry
// here.
const bool registered = registerDrawings({{"bridge", drawBridge},
                                          {"coin", drawCoin},
                                          {"rock", drawRock},
                                          {"mine", drawMine},
                                          {"radar", drawRadar},
                                          {"ring", drawRing},
                                          {"survivor", drawSurvivor},
                                          {"jammer", drawJammer},
                                          {"cloud", drawCloud},
                                          {"thunder", drawThunder},
                                          {"bird", drawBird}});

} // namespace
} // namespace art
