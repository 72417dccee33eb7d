// The vocabulary of the story panels: the comic frame, landscapes, the river, the craft and the people, all
// seen from the side and drawn in the house style (flat bright colours, soft top light, dark outlines).
#pragma once

#include "ArtKit.h"
#include "FrameRegistry.h"

#include <initializer_list>
#include <utility>

namespace art::story
{

/// The inner picture area of a panel, in frame coordinates.
struct Area
{
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    /// A point by fractions of the area.
    double px(double fx) const { return x + w * fx; }
    double py(double fy) const { return y + h * fy; }
};

/// Adds a closed polygon through `points` to the path.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

/// Starts a comic panel filling the frame: returns the picture area and clips drawing to it. Close it with
/// `endPanel`, which draws the panel's border over the picture.
Area beginPanel(cairo_t* cr, int width, int height);
void endPanel(cairo_t* cr, int width, int height);

/// Draws one step's picture in the area of a panel, at `frame` (1-based) of its animation.
using PanelStep = void (*)(cairo_t* cr, const Area& a, int frame);
/// A whole story panel: the frame's params "step" (1-based, the last step past the end) and "frame" pick
/// the picture from `steps`.
void drawStepPanel(cairo_t* cr, const FrameContext& f, std::initializer_list<PanelStep> steps);

/// A vertical gradient filling the area from `top` to `bottom`.
void sky(cairo_t* cr, const Area& a, const Rgba& top, const Rgba& bottom);
/// A sun (or moon) disc with a soft glow.
void sun(cairo_t* cr, double x, double y, double r, const Rgba& color);
/// A puffy cloud of width `s`.
void cloud(cairo_t* cr, double x, double y, double s, const Rgba& color = ink::white);
/// A range of peaks along `baseY`, from `x0` to `x1`, `height` tall, snow caps when `snow`.
void mountains(cairo_t* cr, double x0, double x1, double baseY, double height, int peaks, uint64_t seed,
               const Rgba& color, bool snow);
/// Rolling ground from `y` down to `bottom`, waving by `amp`.
void hills(cairo_t* cr, double x0, double x1, double y, double bottom, double amp, double waves, double shift,
           const Rgba& color);
/// The river seen towards the horizon: `nearX0..nearX1` at the bottom narrowing to `farX0..farX1` at `farY`.
void river(cairo_t* cr, double nearX0, double nearX1, double nearY, double farX0, double farX1, double farY,
           double phase);
/// A band of water from `y` to `bottom`, with ripples moving by `phase` (0..1).
void water(cairo_t* cr, double x0, double x1, double y, double bottom, double phase, const Rgba& color = hex(0x2f8fd8));
/// A round tree standing at (x, y) (its foot), size `s`.
void tree(cairo_t* cr, double x, double y, double s, const Rgba& color = hex(0x3fae4f));
/// A pine standing at (x, y), size `s`.
void pine(cairo_t* cr, double x, double y, double s, const Rgba& color = hex(0x2e8f5a), bool snow = false);
/// A cottage standing at (x, y), width `s`; `smoke` (0..1 phase, < 0 none) puffs from its chimney.
void house(cairo_t* cr, double x, double y, double s, const Rgba& wall, const Rgba& roof, double smoke = -1);
/// Smoke puffs rising from (x, y), size `s`, moved by `phase`.
void smoke(cairo_t* cr, double x, double y, double s, double phase, const Rgba& color = hex(0x8a8f99));
/// A burst: `phase` 0 a flash, growing to a fireball and fading into smoke at 1.
void explosion(cairo_t* cr, double x, double y, double r, double phase);
/// Flames licking up from (x, y), width `s`, flickering with `phase`.
void fire(cairo_t* cr, double x, double y, double s, double phase);

/// The player's orange jet from the side, nose right, centred at (x, y), length `s`, pitched by `angle`
/// (radians, positive climbs); `flame` 0 none to 1 full afterburner.
void jet(cairo_t* cr, double x, double y, double s, double angle, double flame, bool pilot = true);
/// An enemy helicopter from the side, nose right, centred at (x, y), length `s`; `phase` turns the rotor.
void heli(cairo_t* cr, double x, double y, double s, double phase, bool mirror = false);
/// A grey gunboat of the Iron Baron on the waterline at (x, y), length `s`; `tilt` (radians) and `sink`
/// (0..1 of its height under water) for sinking; `flag` waves by phase.
void gunboat(cairo_t* cr, double x, double y, double s, double flag, double tilt = 0, bool mirror = false);
/// A supply boat (green hull, crates and fuel barrels) on the waterline at (x, y), length `s`.
void supplyBoat(cairo_t* cr, double x, double y, double s, double bob);
/// A tank on the ground at (x, y), length `s`.
void tank(cairo_t* cr, double x, double y, double s, bool mirror = false);
/// The Baron's black flag with its iron cross on a pole standing at (x, y), pole height `s`.
void baronFlag(cairo_t* cr, double x, double y, double s, double phase);
/// A spinning coin at (x, y), radius r; `phase` turns it (0 full face, 0.25 edge on).
void coin(cairo_t* cr, double x, double y, double r, double phase);

/// How a person stands: arm angles in radians from hanging down (positive lifts the arm sideways and up).
struct Figure
{
    Rgba shirt = hex(0x3f7fd8);
    Rgba trousers = hex(0x39465c);
    Rgba skin = hex(0xf2c29b);
    Rgba hair = hex(0x5a3a22);
    double leftArm = 0.15;
    double rightArm = 0.15;
    double rightForearm = 0; ///< extra bend at the right elbow
    bool helmet = false;     ///< a pilot's helmet and goggles
    bool baron = false;      ///< the Iron Baron: spiked iron helmet and moustache
    bool cheer = false;      ///< open mouth
};
/// A person standing at (x, y) (the feet), height `s`.
void person(cairo_t* cr, double x, double y, double s, const Figure& figure);

/// Speed lines behind something moving right, across `length` at height `y`.
void speedLines(cairo_t* cr, double x, double y, double length, double spread, int count, double alpha = 0.6);

} // namespace art::story
