// Reusable pieces of the menu art: buttons, panels and white icons, all in the house style.
#pragma once

#include "ArtKit.h"

#include <string>

namespace art
{

/// A round button filling a circle of radius r at (cx, cy): outline, lit body, rim and gloss. A pressed
/// button is darker and sits lower, without gloss.
void roundButton(cairo_t* cr, double cx, double cy, double r, const Rgba& color, bool pressed);
/// A rounded rectangular button (pill when `radius` is half the height) inside the rectangle.
void pillButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& color,
                bool pressed);
/// A panel: rounded rectangle with the house outline, a flat body and a thin light inner rim.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& body,
           const Rgba& rim);

/// Icons, centred on (cx, cy) and fitting a square of side s. They add their shapes to the path; call
/// `fillIcon` to paint the path white with the house outline.
void iconPlay(cairo_t* cr, double cx, double cy, double s);
void iconGear(cairo_t* cr, double cx, double cy, double s);
void iconHouse(cairo_t* cr, double cx, double cy, double s);
void iconQuestion(cairo_t* cr, double cx, double cy, double s);
void iconThumb(cairo_t* cr, double cx, double cy, double s);
void iconStar(cairo_t* cr, double cx, double cy, double s);
void iconShare(cairo_t* cr, double cx, double cy, double s);
void iconSpeaker(cairo_t* cr, double cx, double cy, double s, bool on);
void iconNote(cairo_t* cr, double cx, double cy, double s);
void iconCheck(cairo_t* cr, double cx, double cy, double s);
void iconArrow(cairo_t* cr, double cx, double cy, double s, double angle);
/// Paints the path as an icon: outline stroked wide first, then the fill, so that thin parts stay readable.
void fillIcon(cairo_t* cr, const Rgba& fill = ink::white, double outline = kOutline);
/// A red "off" slash across a square of side s.
void offSlash(cairo_t* cr, double cx, double cy, double s);

} // namespace art
