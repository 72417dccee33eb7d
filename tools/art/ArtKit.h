// Shared drawing vocabulary of the art tools: colours, shapes and the house style (flat, bright, thick outlines).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace art
{

/// A straight (not premultiplied) colour, components 0..1.
struct Rgba
{
    double r = 0, g = 0, b = 0, a = 1;
};

/// Colour from 0xRRGGBB and an alpha.
Rgba hex(uint32_t rgb, double a = 1.0);
/// Mix of two colours, t = 0 gives `a`, t = 1 gives `b`.
Rgba mix(const Rgba& a, const Rgba& b, double t);
/// Towards white by t (0..1).
Rgba lighter(const Rgba& c, double t);
/// Towards black by t (0..1).
Rgba darker(const Rgba& c, double t);
/// The same colour with another alpha.
Rgba withAlpha(const Rgba& c, double a);

/// The house palette: every family draws from it so that the look stays one.
namespace ink
{
extern const Rgba outline;   ///< the dark outline around every shape
extern const Rgba shadow;    ///< drop shadows on the ground
extern const Rgba white;
extern const Rgba cream;
extern const Rgba red;
extern const Rgba orange;
extern const Rgba yellow;
extern const Rgba gold;
extern const Rgba green;
extern const Rgba lime;
extern const Rgba teal;
extern const Rgba sky;
extern const Rgba blue;
extern const Rgba navy;
extern const Rgba purple;
extern const Rgba grey;
extern const Rgba steel;
extern const Rgba menuText;  ///< the green of menu texts, (121, 248, 157)
} // namespace ink

/// Thickness of the house outline at 1 point = 1 pixel.
constexpr double kOutline = 3.0;

void setColor(cairo_t* cr, const Rgba& c);

/// Adds a rounded rectangle to the current path.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Adds a circle to the current path.
void circle(cairo_t* cr, double cx, double cy, double r);
/// Adds a regular star (n points) to the current path.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0.0);

/// Fills the current path with `base` under a soft top light (lighter at the top of [y0, y1], darker at the
/// bottom), then strokes it with the house outline of `outline` width. The path is consumed.
void fillLit(cairo_t* cr, const Rgba& base, double y0, double y1, double outline = kOutline);
/// Like fillLit without the stroke; the path is consumed.
void fillLitNoStroke(cairo_t* cr, const Rgba& base, double y0, double y1);
/// Fills the current path flat and strokes it with the outline colour; the path is consumed.
void fillFlat(cairo_t* cr, const Rgba& base, double outline = kOutline);
/// A glossy highlight: a translucent white ellipse across the top part of a shape.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
/// A soft, blurred-looking elliptic shadow on the ground (concentric translucent ellipses).
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);

/// Fonts of the art, loaded from files named on the command line (never from the system's font lookup,
/// so that the output does not depend on the machine's font configuration).
enum class Font
{
    Display, ///< tall condensed capitals for logos and titles
    Bold,    ///< heavy sans for labels and digits
};
/// Registers the file of a font; false when FreeType cannot read it.
bool loadFont(Font font, const std::string& path);
/// True when the font was loaded.
bool hasFont(Font font);
/// Selects the font at a size on the context (falls back to cairo's own sans face when not loaded).
void useFont(cairo_t* cr, Font font, double size);
/// Adds the outline of a text to the path, centred on (cx, cy) (the middle of the capital height).
void textPath(cairo_t* cr, const std::string& text, double cx, double cy);
/// Width of a text in the current font.
double textWidth(cairo_t* cr, const std::string& text);

/// Deterministic pseudo random numbers for textures and scatter (a small xorshift, seeded by a name).
class Random
{
public:
    explicit Random(uint64_t seed);
    explicit Random(const std::string& seed);
    /// Uniform in [0, 1).
    double next();
    /// Uniform in [a, b).
    double range(double a, double b);
    /// Uniform integer in [0, n).
    int below(int n);

private:
    uint64_t _s;
};

/// A stable 64-bit hash of a text (FNV-1a), for seeds.
uint64_t hashText(const std::string& text);

} // namespace art
