// The player's craft in its eight skins, seen from above with the nose up, in every pose the game animates:
// the flight loop, banking left and right, speeding up, slowing down and the barrel roll.
#include "ArtKit.h"
#include "FrameRegistry.h"

#include <cmath>
#include <string>

namespace art
{
namespace
{

// How the craft is posed in one frame.
struct Pose
{
    double bank = 0;    ///< -1 full left .. 1 full right
    double roll = 0;    ///< barrel roll angle, radians (0 = upright)
    double thrust = 0;  ///< -1 braking, 0 cruising, 1 full power
    double spin = 0;    ///< 0..1 phase of propellers, rotors, lights
    int frame = 1;
};

// Turns the frame's parameters into a Pose. A pose name that matches no branch, "normal" included,
// leaves the craft level at cruising thrust with just the spin advancing.
Pose poseOf(const Params& p)
{
    Pose pose;
    std::string kind = p.str("pose", "normal");
    pose.frame = p.integer("frame", 1);
    int k = pose.frame;
    pose.spin = (k - 1) / 3.0;
    if (kind == "left" || kind == "right")
        pose.bank = (kind == "left" ? -1 : 1) * (k == 1 ? 0.5 : 1.0);
    else if (kind == "acc")
        pose.thrust = 1;
    else if (kind == "deacc")
        pose.thrust = -1;
    else if (kind == "barrel")
    {
        // Sixths of a turn counted from frame 1, so the roll starts already tilted: frame 1 is 60
        // degrees, frame 3 is fully inverted at 180 and frame 6 is back upright at 360.
        pose.roll = k * 2 * M_PI / 6;
        pose.spin = (k - 1) / 5.0;
    }
    return pose;
}

// Applies bank and roll: the craft narrows as it rolls, leans a little into the turn, and shows its belly
// (darker) when it is upside down. Returns the light factor for the body colour.
double applyPose(cairo_t* cr, const Pose& pose)
{
    double c = std::cos(pose.roll);
    // The 0.22 floor keeps the craft visible edge on and the scale away from zero, which cairo
    // rejects as a singular matrix. Barrel frame 1 gives 0.5; a full bank without roll gives 0.86.
    double squeeze = std::max(0.22, std::fabs(c)) * (1.0 - 0.14 * std::fabs(pose.bank));
    // Cairo applies the latest transform to the shape first, so the craft is narrowed along its
    // own wings and then leaned as a whole. Swapping these calls would skew it. Full bank leans
    // 0.12 radians, about 7 degrees, clockwise for a right turn.
    cairo_rotate(cr, pose.bank * 0.12);
    cairo_scale(cr, squeeze, 1.0);
    // A negative cosine means the belly faces the viewer: barrel frames 2, 3 and 4. Several skins
    // also test the sign of this value to leave out what sits on top.
    return c < 0 ? -0.25 : 0.0;
}

Rgba shade(const Rgba& c, double light)
{
    return light < 0 ? darker(c, -light) : lighter(c, light);
}

// Adds one closed polygon to the current path without clearing it, so a shape and its mirror image
// can be filled by a single call, as jet does with its wing stripes.
void path(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, bool mirror = false)
{
    cairo_new_sub_path(cr);
    bool first = true;
    for (const auto& [x, y] : pts)
    {
        if (first)
            cairo_move_to(cr, mirror ? -x : x, y);
        else
            cairo_line_to(cr, mirror ? -x : x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// A symmetric shape from its right half (x >= 0), closed across the middle.
void symmetric(cairo_t* cr, std::initializer_list<std::pair<double, double>> half)
{
    std::vector<std::pair<double, double>> pts(half);
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < pts.size(); ++i)
    {
        if (i == 0)
            cairo_move_to(cr, pts[i].first, pts[i].second);
        else
            cairo_line_to(cr, pts[i].first, pts[i].second);
    }
    // Walks the same points backwards with x negated. The test comes before the decrement, so the
    // unsigned index stops after 0 without wrapping, and an empty list skips the loop. Points {0,
    // -30}, {5, -18} continue as {-5, -18}, {0, -30}.
    for (size_t i = pts.size(); i-- > 0;)
        cairo_line_to(cr, -pts[i].first, pts[i].second);
    cairo_close_path(cr);
}

// Exhaust flame behind a nozzle at (x, y); its length follows the thrust and flickers with the frame.
void flame(cairo_t* cr, double x, double y, double w, const Pose& pose)
{
    if (pose.thrust < 0)
    {
        // Throttled back: a short dim glow that still flickers, so the braking frames move.
        double glow = 4 + 1.5 * std::sin(pose.frame * 2.1);
        cairo_new_path(cr);
        cairo_move_to(cr, x - w / 3, y);
        cairo_curve_to(cr, x - w / 3, y + glow * 0.6, x, y + glow, x, y + glow);
        cairo_curve_to(cr, x, y + glow, x + w / 3, y + glow * 0.6, x + w / 3, y);
        cairo_close_path(cr);
        setColor(cr, withAlpha(ink::orange, 0.55));
        cairo_fill(cr);
        return;
    }
    // The sine of the frame number adds between -3 and 3, so the flame is 5 to 11 long when
    // cruising and 13 to 19 at full power. Frame 1 gives about 10.6 and 18.6.
    double len = (pose.thrust > 0 ? 16 : 8) + 3 * std::sin(pose.frame * 2.1);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y + len * 0.5, x - w * 0.15, y + len, x, y + len);
    cairo_curve_to(cr, x + w * 0.15, y + len, x + w / 2, y + len * 0.5, x + w / 2, y);
    cairo_close_path(cr);
    setColor(cr, withAlpha(ink::orange, 0.9));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 4, y);
    cairo_curve_to(cr, x - w / 4, y + len * 0.35, x, y + len * 0.6, x, y + len * 0.6);
    cairo_curve_to(cr, x, y + len * 0.6, x + w / 4, y + len * 0.35, x + w / 4, y);
    cairo_close_path(cr);
    setColor(cr, ink::yellow);
    cairo_fill(cr);
}

// A spinning propeller: a translucent disc and two blades at the frame's angle.
void propeller(cairo_t* cr, double x, double y, double r, const Pose& pose)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setColor(cr, withAlpha(ink::white, 0.35));
    cairo_fill(cr);
    // The blade bar runs through the hub and looks the same after half a turn, so a spin of 1
    // matches a spin of 0 and the loop closes without a jump.
    double a = pose.spin * M_PI * 2 / 2 + 0.4;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The squash is set before the rotation and so acts on the already turned bar: its ends follow
    // a flat ellipse instead of a circle, as on a propeller seen almost from its edge.
    cairo_scale(cr, 1.0, 0.35);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    cairo_rectangle(cr, -r, -1.6, 2 * r, 3.2);
    setColor(cr, withAlpha(ink::outline, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    circle(cr, x, y, 2.2);
    fillFlat(cr, ink::red, 1.2);
}

// Builds a unit circle under a scale of rx by ry, so neither may be zero. The path survives
// cairo_restore, and painting it after that keeps the scale from stretching the outline.
void cockpit(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, hex(0x4fd3ff), y - ry, y + ry, 2);
    gloss(cr, x - rx * 0.2, y - ry * 0.35, rx * 0.45, ry * 0.35, 0.75);
}

void shadowOf(cairo_t* cr, double w, double h)
{
    groundShadow(cr, 6, 10, w, h, 0.28);
}

// Painted from the bottom up: the full white silhouette with wings and tail, then the narrower
// orange body over its middle, then stripes, flame and cockpit. The cockpit is left out when light
// is negative, because the belly is showing.
void jet(cairo_t* cr, const Pose& pose, double light)
{
    Rgba body = shade(hex(0xff8a1f), light), wing = shade(hex(0xf2f2f6), light);
    symmetric(cr, {{0, -30}, {5, -18}, {6, -4}, {26, 8}, {26, 14}, {6, 12}, {5, 20}, {13, 27}, {13, 31}, {0, 29}});
    fillLit(cr, wing, -30, 31, kOutline);
    symmetric(cr, {{0, -30}, {5, -18}, {6, -4}, {6, 12}, {5, 20}, {0, 24}});
    fillLit(cr, body, -30, 24, 2);
    // Stripes on the wings.
    path(cr, {{12, 2}, {22, 7}, {22, 10}, {12, 6}});
    path(cr, {{12, 2}, {22, 7}, {22, 10}, {12, 6}}, true);
    setColor(cr, withAlpha(ink::red, 0.9));
    cairo_fill(cr);
    flame(cr, 0, 29, 7, pose);
    if (light >= 0)
        cockpit(cr, 0, -12, 3.6, 7);
}

void mousePlane(cairo_t* cr, const Pose& pose, double light)
{
    Rgba body = shade(hex(0xa9b2be), light), wing = shade(hex(0x5aa9ff), light);
    symmetric(cr, {{0, -18}, {28, -12}, {28, -4}, {0, -2}});
    fillLit(cr, wing, -18, -2, kOutline);
    symmetric(cr, {{0, 16}, {12, 20}, {12, 25}, {0, 24}});
    fillLit(cr, wing, 16, 25, kOutline);
    symmetric(cr, {{0, -28}, {6, -24}, {7, 4}, {3, 26}, {0, 27}});
    fillLit(cr, body, -28, 27, kOutline);
    if (light >= 0)
    {
        // The pilot's ears stick out of the cockpit.
        for (int s : {-1, 1})
        {
            cairo_new_path(cr);
            circle(cr, s * 6.5, -2, 4.2);
            fillLit(cr, hex(0x9aa3ad), -6, 2, 1.8);
            cairo_new_path(cr);
            circle(cr, s * 6.5, -2, 2.2);
            setColor(cr, hex(0xffa3c4));
            cairo_fill(cr);
        }
        cockpit(cr, 0, -4, 3.8, 5);
    }
    propeller(cr, 0, -29, 11, pose);
}

void pigPlane(cairo_t* cr, const Pose& pose, double light)
{
    Rgba pink = shade(hex(0xff9ec4), light), wing = shade(hex(0xffd23f), light);
    symmetric(cr, {{0, -10}, {27, -6}, {27, 3}, {0, 4}});
    fillLit(cr, wing, -10, 4, kOutline);
    symmetric(cr, {{0, 18}, {11, 21}, {11, 26}, {0, 25}});
    fillLit(cr, wing, 18, 26, kOutline);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 0.62, 1.0);
    cairo_arc(cr, 0, 0, 23, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, pink, -23, 23, kOutline);
    if (light >= 0)
    {
        for (int s : {-1, 1})
        {
            path(cr, {{s * 5.0, -16}, {s * 12.0, -20}, {s * 10.0, -11}});
            fillFlat(cr, darker(pink, 0.1), 1.8);
        }
        // The snout is the nose, the curly tail the rudder.
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, -22);
        cairo_scale(cr, 1.0, 0.7);
        cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
        cairo_restore(cr);
        fillLit(cr, hex(0xff7fae), -26, -18, 2);
        for (int s : {-1, 1})
        {
            cairo_new_path(cr);
            circle(cr, s * 2.2, -22, 1.3);
            setColor(cr, ink::outline);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, 3, 27, 3, M_PI, M_PI * 2.6);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        cockpit(cr, 0, -3, 4.2, 5.5);
    }
    propeller(cr, 0, -27, 10, pose);
}

void ufo(cairo_t* cr, const Pose& pose, double light)
{
    Rgba hull = shade(hex(0x9fb3c8), light);
    cairo_new_path(cr);
    circle(cr, 0, 0, 27);
    fillLit(cr, hull, -27, 27, kOutline);
    cairo_new_path(cr);
    circle(cr, 0, 0, 19);
    setColor(cr, withAlpha(darker(hull, 0.25), 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i)
    {
        // A full spin moves each lamp by one eighth of a circle, onto its neighbour's place. In
        // the flight loop frame 4 has also swapped which lamps are lit, so the picture equals
        // frame 1 and repeats without a jump.
        double a = i * M_PI / 4 + pose.spin * M_PI / 4;
        bool lit = (i + pose.frame) % 2 == 0;
        cairo_new_path(cr);
        circle(cr, std::cos(a) * 23, std::sin(a) * 23, 2.6);
        fillFlat(cr, lit ? ink::yellow : hex(0xb06a2a), 1.2);
    }
    cairo_new_path(cr);
    circle(cr, 0, 0, 11);
    fillLit(cr, hex(0x7df0b0), -11, 11, 2.2);
    if (light >= 0)
        gloss(cr, -3, -4, 6, 4, 0.7);
}

void apache(cairo_t* cr, const Pose& pose, double light)
{
    Rgba olive = shade(hex(0x6f8f3a), light);
    // Stub wings with rockets, the tail boom with its rotor.
    symmetric(cr, {{0, -2}, {17, -2}, {17, 4}, {0, 4}});
    fillLit(cr, olive, -2, 4, kOutline);
    for (int s : {-1, 1})
    {
        cairo_new_path(cr);
        roundRect(cr, s * 15 - 3, -6, 6, 12, 3);
        fillFlat(cr, shade(hex(0x4a5a30), light), 1.8);
    }
    symmetric(cr, {{0, 8}, {2.5, 8}, {2.5, 32}, {0, 33}});
    fillLit(cr, olive, 8, 33, 2.2);
    symmetric(cr, {{0, 28}, {8, 28}, {8, 32}, {0, 32}});
    fillLit(cr, olive, 28, 32, 2);
    symmetric(cr, {{0, -24}, {6, -18}, {7, 6}, {3, 12}, {0, 12}});
    fillLit(cr, olive, -24, 12, kOutline);
    if (light >= 0)
        cockpit(cr, 0, -12, 3.6, 7);
    // The main rotor: four blades turning an eighth of a turn a frame.
    double a = pose.spin * M_PI / 2 + pose.frame * 0.7;
    cairo_new_path(cr);
    circle(cr, 0, -4, 30);
    setColor(cr, withAlpha(ink::white, 0.18));
    cairo_fill(cr);
    // In the flight loop a frame adds pi / 6 + 0.7 radians, about 70 degrees. Saving and restoring
    // per blade keeps the quarter turns from adding up.
    for (int i = 0; i < 4; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, 0, -4);
        cairo_rotate(cr, a + i * M_PI / 2);
        cairo_new_path(cr);
        roundRect(cr, 0, -2, 30, 4, 2);
        fillFlat(cr, withAlpha(hex(0x2a2f36), 0.9), 1.2);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    circle(cr, 0, -4, 3);
    fillFlat(cr, ink::grey, 1.5);
}

void warthog(cairo_t* cr, const Pose& pose, double light)
{
    Rgba green = shade(hex(0x7c9a6a), light), dark = shade(hex(0x53694a), light);
    symmetric(cr, {{0, -6}, {30, -4}, {30, 3}, {0, 4}});
    fillLit(cr, green, -6, 4, kOutline);
    symmetric(cr, {{0, 20}, {14, 21}, {14, 26}, {0, 26}});
    fillLit(cr, green, 20, 26, kOutline);
    // The engines and their flames are painted before the fuselage, which then covers their inner
    // edges, and after the tailplane, which the flames overlap.
    for (int s : {-1, 1})
    {
        cairo_new_path(cr);
        roundRect(cr, s * 9 - 4, 8, 8, 14, 4);
        fillLit(cr, dark, 8, 22, 2);
        flame(cr, s * 9, 22, 5, pose);
    }
    symmetric(cr, {{0, -30}, {4, -26}, {5, 16}, {2, 26}, {0, 26}});
    fillLit(cr, green, -30, 26, kOutline);
    // Camouflage blots.
    setColor(cr, withAlpha(dark, 0.8));
    cairo_new_path(cr);
    circle(cr, 18, -1, 3);
    circle(cr, -22, 0, 2.5);
    circle(cr, 2, 10, 2.5);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, -34);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (light >= 0)
        cockpit(cr, 0, -16, 3.4, 6);
}

void speedboat(cairo_t* cr, const Pose& pose, double light)
{
    Rgba hull = shade(hex(0xf4f4f7), light), stripe = shade(hex(0xe8383d), light);
    symmetric(cr, {{0, -30}, {7, -20}, {12, -4}, {12, 26}, {0, 28}});
    fillLit(cr, hull, -30, 28, kOutline);
    symmetric(cr, {{0, -26}, {5, -18}, {8, -8}, {0, -9}});
    setColor(cr, stripe);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundRect(cr, -8, 0, 16, 16, 3);
    fillLit(cr, hex(0x3a4150), 0, 16, 2);
    cockpit(cr, 0, -4, 7, 3.5);
    cairo_new_path(cr);
    roundRect(cr, -6, 24, 12, 6, 2);
    fillFlat(cr, hex(0x2a2f36), 1.8);
    if (pose.thrust >= 0)
    {
        cairo_new_path(cr);
        // The foam bobs by one unit between odd and even frames and swells from a radius of 3.5
        // when cruising to 5 at full power.
        circle(cr, 0, 31 + pose.frame % 2, 3.5 + pose.thrust * 1.5);
        setColor(cr, withAlpha(ink::white, 0.85));
        cairo_fill(cr);
    }
    else
    {
        // Braking: the engine idles, a little foam churning at the stern.
        cairo_new_path(cr);
        // A cycle of three frames: frame 1 puts a 2.5 blob in the middle, frame 2 a 3 blob to the
        // right at 1.5, frame 3 a 2 blob to the left at -1.5.
        circle(cr, (pose.frame % 3 - 1) * 1.5, 30, 2 + (pose.frame % 3) * 0.5);
        setColor(cr, withAlpha(ink::white, 0.6));
        cairo_fill(cr);
    }
}

void hovercraft(cairo_t* cr, const Pose& pose, double light)
{
    Rgba skirt = shade(hex(0x2f3440), light), deck = shade(hex(0xffd23f), light);
    cairo_new_path(cr);
    roundRect(cr, -21, -26, 42, 54, 18);
    fillFlat(cr, skirt, kOutline);
    cairo_new_path(cr);
    roundRect(cr, -16, -22, 32, 40, 12);
    fillLit(cr, deck, -22, 18, 2.4);
    cockpit(cr, 0, -10, 8, 5);
    // Two fans at the back, turning.
    for (int s : {-1, 1})
    {
        double x = s * 9, y = 20;
        cairo_new_path(cr);
        circle(cr, x, y, 7.5);
        fillFlat(cr, hex(0x5d6b7a), 2);
        for (int b = 0; b < 3; ++b)
        {
            // A full spin is a third of a turn, the gap between two blades, so the loop closes.
            // The s * 0.3 term sets the two fans at different angles.
            double a = pose.spin * 2 * M_PI / 3 + b * 2 * M_PI / 3 + s * 0.3;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * 6.5, y + std::sin(a) * 6.5);
            setColor(cr, withAlpha(ink::white, 0.85));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    }
}

// Params: skin (normal, mouse, pig, ufo, ah64, a10, boat1, hover1), pose (normal, left, right, acc, deacc,
// barrel) and frame.
void drawPlayer(cairo_t* cr, const FrameContext& f)
{
    Pose pose = poseOf(f.params);
    std::string skin = f.params.str("skin", "normal");
    bool onWater = skin == "boat1" || skin == "hover1";
    cairo_translate(cr, f.width / 2.0, f.height / 2.0);
    // Skins are designed in a box of 64 by 72 units around the origin; the smaller ratio fits it
    // whole into the frame without distortion. A frame of 128 by 72 gives 1, not 2.
    double scale = std::min(f.width / 64.0, f.height / 72.0);
    cairo_scale(cr, scale, scale);
    // The shadow is drawn before applyPose so that it neither leans nor squeezes with the craft;
    // instead its width follows the roll, from 20 down to a floor of 8. The water skins get none.
    if (!onWater)
        shadowOf(cr, 20 * std::max(0.4, std::fabs(std::cos(pose.roll))), 24);
    // Keeps the lean and squeeze inside this pair. applyPose has to run before any skin, since it
    // both sets the transform and yields the light they need.
    cairo_save(cr);
    double light = applyPose(cr, pose);
    if (skin == "mouse")
        mousePlane(cr, pose, light);
    else if (skin == "pig")
        pigPlane(cr, pose, light);
    else if (skin == "ufo")
        ufo(cr, pose, light);
    else if (skin == "ah64")
        apache(cr, pose, light);
    else if (skin == "a10")
        warthog(cr, pose, light);
    else if (skin == "boat1")
        speedboat(cr, pose, light);
    else if (skin == "hover1")
        hovercraft(cr, pose, light);
    else
        jet(cr, pose, light);
    cairo_restore(cr);
}

// Registration happens as a side effect of initialising this constant at program start, so
// drawPlayer needs no other caller here. The name "player" is the key it is found by.
const bool registered = registerDrawings({{"player", drawPlayer}});

} // namespace
} // namespace art
