// The story screens' own pictures (checkered tile, caption strips, logos, the next and skip buttons) and the
// scene vocabulary that the intro and outro panels are drawn with.
#include "ArtWidgets.h"
#include "FrameRegistry.h"
#include "StoryKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art::story
{

namespace
{

// Both panel functions inset by this plus 1.5, so they must keep using the same sum, or the
// scene's clip and the border's inner edge drift apart.
constexpr double kBorder = 7.0;
constexpr double kCorner = 12.0;

} // namespace

// Appends a closed outline to the current path and leaves clearing and painting to the caller.
// That lets skipIcon gather several shapes in one path; without a cairo_new_path first, leftovers
// would be painted too.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points)
{
    bool first = true;
    for (const auto& [x, y] : points)
    {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Opens a panel: everything drawn until endPanel is clipped to the rounded inner rectangle. The
// saved state stays open on return, so each call needs its endPanel. A 200 by 100 picture yields
// an area at 8.5, 8.5 of 183 by 83.
Area beginPanel(cairo_t* cr, int width, int height)
{
    Area a{kBorder + 1.5, kBorder + 1.5, width - 2 * (kBorder + 1.5), height - 2 * (kBorder + 1.5)};
    cairo_save(cr);
    cairo_new_path(cr);
    roundRect(cr, a.x, a.y, a.w, a.h, kCorner - kBorder * 0.5);
    cairo_clip(cr);
    return a;
}

void endPanel(cairo_t* cr, int width, int height)
{
    // Undoes the save in beginPanel and with it the clip, which would otherwise hide the border. A
    // scene must have balanced its own saves by now.
    cairo_restore(cr);
    const double w = width, h = height, o = kOutline * 0.5;
    // The white comic border between two dark outlines, with the inner edge a little shaded.
    cairo_new_path(cr);
    roundRect(cr, o, o, w - 2 * o, h - 2 * o, kCorner);
    roundRect(cr, kBorder + 1.5, kBorder + 1.5, w - 2 * (kBorder + 1.5), h - 2 * (kBorder + 1.5),
              kCorner - kBorder * 0.5);
    // With two nested contours in one path, the even-odd rule fills the ring between them and
    // leaves the scene visible. The path is preserved for the stroke, and the rule is set back
    // because it would stay in force for later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, ink::cream);
    cairo_fill_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
}

// Picks one step of a story panel and draws it between beginPanel and endPanel. An empty list
// leaves the picture untouched and never opens a panel; the early return also keeps the clamp
// below from getting an upper limit under its lower one.
void drawStepPanel(cairo_t* cr, const FrameContext& f, std::initializer_list<PanelStep> steps)
{
    if (steps.size() == 0)
        return;
    const Area a = beginPanel(cr, f.width, f.height);
    const int count = static_cast<int>(steps.size());
    // Steps count from 1 and out-of-range numbers go to the nearest end: with three steps, 0 draws
    // the first and 7 the third.
    const int step = std::clamp(f.params.integer("step", 1), 1, count);
    steps.begin()[step - 1](cr, a, f.params.integer("frame", 1));
    endPanel(cr, f.width, f.height);
}

void sky(cairo_t* cr, const Area& a, const Rgba& top, const Rgba& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, a.y, 0, a.bottom());
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    // The gradient runs over the panel area; the rectangle reaches 2 further on each side, so no
    // bare edge shows along the clip. Past its ends the gradient carries on with its end colours.
    cairo_rectangle(cr, a.x - 2, a.y - 2, a.w + 4, a.h + 4);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void sun(cairo_t* cr, double x, double y, double r, const Rgba& color)
{
    for (int i = 4; i >= 1; --i)
    {
        cairo_new_path(cr);
        circle(cr, x, y, r * (1 + 0.28 * i));
        setColor(cr, withAlpha(lighter(color, 0.3), 0.09));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, x, y, r);
    fillLit(cr, color, y - r, y + r, 2.5);
    gloss(cr, x - r * 0.2, y - r * 0.45, r * 0.45, r * 0.22, 0.4);
}

void cloud(cairo_t* cr, double x, double y, double s, const Rgba& color)
{
    cairo_new_path(cr);
    circle(cr, x - s * 0.28, y + s * 0.02, s * 0.2);
    circle(cr, x - s * 0.02, y - s * 0.1, s * 0.27);
    circle(cr, x + s * 0.27, y + s * 0.03, s * 0.19);
    roundRect(cr, x - s * 0.45, y, s * 0.9, s * 0.2, s * 0.1);
    // Stroking uses up the path, so a copy is kept. The stroke goes first at double width and the
    // fill then hides its inner half, which removes the lines where the circles cross and leaves
    // one outline 2.2 thick.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2 * 2.2);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    fillLitNoStroke(cr, color, y - s * 0.37, y + s * 0.2);
    cairo_path_destroy(path);
}

void mountains(cairo_t* cr, double x0, double x1, double baseY, double height, int peaks, uint64_t seed,
               const Rgba& color, bool snow)
{
    // The seed fixes the shape, so a scene passes the same one to keep its mountains still between
    // frames. Two numbers are drawn per peak, x before height; changing that order reshapes the
    // ranges. peaks must be at least 1, as it divides the width.
    Random rnd(seed);
    std::vector<std::pair<double, double>> tops;
    const double step = (x1 - x0) / peaks;
    for (int i = 0; i < peaks; ++i)
    {
        // The shift of at most a fifth of a step keeps neighbouring peaks at least 0.6 of a step
        // apart, so the tops stay ordered from left to right and the ridge line does not cross
        // itself.
        const double px = x0 + step * (i + 0.5) + rnd.range(-0.2, 0.2) * step;
        tops.push_back({px, baseY - height * rnd.range(0.65, 1.0)});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - step, baseY + 2);
    for (const auto& [px, py] : tops)
    {
        // Shoulders on both sides of the top, 22 and 28 percent of the way down, make a peak
        // uneven. The line runs from one peak's right shoulder straight to the next one's left, so
        // valleys stay high.
        cairo_line_to(cr, px - step * 0.18, py + (baseY - py) * 0.22);
        cairo_line_to(cr, px, py);
        cairo_line_to(cr, px + step * 0.2, py + (baseY - py) * 0.28);
    }
    cairo_line_to(cr, x1 + step, baseY + 2);
    cairo_close_path(cr);
    fillLit(cr, color, baseY - height, baseY, 2.5);
    if (!snow)
        return;
    for (const auto& [px, py] : tops)
    {
        const double d = (baseY - py) * 0.3;
        cairo_new_path(cr);
        polygon(cr, {{px, py},
                     {px + d * 0.62, py + d},
                     {px + d * 0.25, py + d * 0.8},
                     {px, py + d * 1.05},
                     {px - d * 0.3, py + d * 0.78},
                     {px - d * 0.55, py + d}});
        fillFlat(cr, ink::white, 2);
    }
}

// Fills the land below a sine line. waves is the number of full periods across the width, and
// shift moves the line by parts of a period: a shift of 0.25 starts on a crest.
void hills(cairo_t* cr, double x0, double x1, double y, double bottom, double amp, double waves, double shift,
           const Rgba& color)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - 4, bottom + 4);
    const int n = 40;
    for (int i = 0; i <= n; ++i)
    {
        const double t = static_cast<double>(i) / n;
        cairo_line_to(cr, x0 - 4 + (x1 - x0 + 8) * t, y - amp * std::sin((t * waves + shift) * 2 * M_PI));
    }
    cairo_line_to(cr, x1 + 4, bottom + 4);
    cairo_close_path(cr);
    fillLit(cr, color, y - amp, bottom, 2.5);
}

// Draws a ribbon between a near and a far edge, up the left bank and back down the right, then
// ripples on top. phase must not be negative, because fmod keeps the sign; a whole unit brings the
// ripples back to the same picture.
void river(cairo_t* cr, double nearX0, double nearX1, double nearY, double farX0, double farX1, double farY,
           double phase)
{
    const double midY = (nearY + farY) * 0.5;
    const double bend = (nearX1 - nearX0) * 0.35;
    cairo_new_path(cr);
    cairo_move_to(cr, nearX0, nearY + 4);
    cairo_curve_to(cr, nearX0 + bend, midY, farX0 - bend * 0.3, midY, farX0, farY);
    cairo_line_to(cr, farX1, farY);
    cairo_curve_to(cr, farX1 - bend * 0.2, midY, nearX1 + bend, midY, nearX1, nearY + 4);
    cairo_close_path(cr);
    fillLit(cr, hex(0x3aa0e8), farY, nearY, 2.5);
    // Ripples: short light strokes that drift towards the viewer.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i)
    {
        // Seven ripples sit a seventh apart, and phase 1 moves each into the place of the next.
        // The last one wraps from the near end to the far one.
        const double t = std::fmod(i / 7.0 + phase / 7.0, 1.0);
        // Squaring t crowds the ripples at the far end, as distance would: halfway through its run
        // a ripple has covered a quarter of the height.
        const double yy = farY + (nearY - farY) * t * t;
        const double cx =
            (farX0 + farX1) * 0.5 * (1 - t) + (nearX0 + nearX1) * 0.5 * t + std::sin(t * 3.0) * bend * 0.4;
        const double half = ((farX1 - farX0) * (1 - t) + (nearX1 - nearX0) * t) * 0.18;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half, yy);
        cairo_line_to(cr, cx + half, yy);
        setColor(cr, withAlpha(ink::white, 0.55));
        cairo_set_line_width(cr, 1.5 + 2 * t);
        cairo_stroke(cr);
    }
}

void water(cairo_t* cr, double x0, double x1, double y, double bottom, double phase, const Rgba& color)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - 4, bottom + 4);
    const int n = 48;
    for (int i = 0; i <= n; ++i)
    {
        const double x = x0 - 4 + (x1 - x0 + 8) * i / n;
        cairo_line_to(cr, x, y + 2.2 * std::sin(x * 0.09 + phase * 2 * M_PI));
    }
    cairo_line_to(cr, x1 + 4, bottom + 4);
    cairo_close_path(cr);
    fillLit(cr, color, y, bottom, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, withAlpha(ink::white, 0.5));
    cairo_set_line_width(cr, 2);
    for (int row = 0; row < 4; ++row)
    {
        const double yy = y + (bottom - y) * (0.22 + 0.2 * row);
        for (int k = 0; k < 6; ++k)
        {
            // Strokes drift right by 40 per unit of phase and wrap in a span 30 wider than the
            // water, so the jump happens beyond its edges. For a width of 300, k 5, row 3 and
            // phase 0.5 give 403.7, which wraps to 73.7 and lands at x0 + 58.7.
            const double xx = x0 + std::fmod(k * (x1 - x0) / 5.5 + row * 37 + phase * 40, x1 - x0 + 30) - 15;
            cairo_new_path(cr);
            cairo_move_to(cr, xx, yy);
            cairo_curve_to(cr, xx + 4, yy - 3, xx + 8, yy - 3, xx + 12, yy);
            cairo_stroke(cr);
        }
    }
}

// x, y is the foot of the trunk and s is roughly the height: the crown tops out at 1.04 s. It is
// painted after the trunk and hides its upper end.
void tree(cairo_t* cr, double x, double y, double s, const Rgba& color)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x - s * 0.07, y - s * 0.45, s * 0.14, s * 0.45);
    fillFlat(cr, hex(0x8a5a32), 2);
    cairo_new_path(cr);
    circle(cr, x, y - s * 0.7, s * 0.34);
    circle(cr, x - s * 0.22, y - s * 0.52, s * 0.22);
    circle(cr, x + s * 0.22, y - s * 0.52, s * 0.22);
    fillLit(cr, color, y - s * 1.04, y - s * 0.3, 2.2);
}

void pine(cairo_t* cr, double x, double y, double s, const Rgba& color, bool snow)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x - s * 0.05, y - s * 0.2, s * 0.1, s * 0.2);
    fillFlat(cr, hex(0x7a4a2a), 2);
    cairo_new_path(cr);
    polygon(cr, {{x, y - s},
                 {x + s * 0.22, y - s * 0.62},
                 {x + s * 0.12, y - s * 0.62},
                 {x + s * 0.32, y - s * 0.2},
                 {x - s * 0.32, y - s * 0.2},
                 {x - s * 0.12, y - s * 0.62},
                 {x - s * 0.22, y - s * 0.62}});
    fillLit(cr, color, y - s, y - s * 0.2, 2.2);
    if (snow)
    {
        cairo_new_path(cr);
        polygon(cr, {{x, y - s}, {x + s * 0.12, y - s * 0.78}, {x, y - s * 0.74}, {x - s * 0.12, y - s * 0.78}});
        fillFlat(cr, ink::white, 1.5);
    }
}

// A negative smokePhase means a cold chimney. Parts are painted back to front: the smoke starts
// behind the chimney's mouth, the roof hides the chimney's foot, and the roof overlaps the top of
// the wall.
void house(cairo_t* cr, double x, double y, double s, const Rgba& wall, const Rgba& roof, double smokePhase)
{
    if (smokePhase >= 0)
        smoke(cr, x + s * 0.26, y - s * 0.98, s * 0.35, smokePhase);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + s * 0.18, y - s * 1.0, s * 0.14, s * 0.3);
    fillFlat(cr, hex(0x9a5a42), 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - s * 0.4, y - s * 0.6, s * 0.8, s * 0.6);
    fillLit(cr, wall, y - s * 0.6, y, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{x - s * 0.52, y - s * 0.56}, {x, y - s * 1.02}, {x + s * 0.52, y - s * 0.56}});
    fillLit(cr, roof, y - s * 1.02, y - s * 0.56, 2.5);
    cairo_new_path(cr);
    roundRect(cr, x - s * 0.1, y - s * 0.32, s * 0.2, s * 0.32, 2);
    fillFlat(cr, hex(0x7a4a2a), 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - s * 0.32, y - s * 0.46, s * 0.15, s * 0.14);
    cairo_rectangle(cr, x + s * 0.17, y - s * 0.46, s * 0.15, s * 0.14);
    fillFlat(cr, hex(0xffe27a), 1.8);
}

// Four puffs share one cycle a quarter apart, so as one fades at the top another starts at the
// bottom. phase must not be negative, and a whole unit repeats the picture.
void smoke(cairo_t* cr, double x, double y, double s, double phase, const Rgba& color)
{
    for (int i = 0; i < 4; ++i)
    {
        // t is the puff's age from 0 to 1. With phase 0.5 the last puff gets 1.25, which wraps to
        // 0.25: it has risen 0.55 s and its radius is 0.2875 s.
        const double t = std::fmod(phase + i / 4.0, 1.0);
        const double r = s * (0.2 + 0.35 * t);
        cairo_new_path(cr);
        circle(cr, x + s * 0.5 * t + std::sin(t * 5 + i) * s * 0.12, y - s * 2.2 * t, r);
        setColor(cr, withAlpha(color, 0.85 * (1 - t) + 0.1));
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(ink::outline, 0.5 * (1 - t)));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void explosion(cairo_t* cr, double x, double y, double r, double phase)
{
    phase = std::clamp(phase, 0.0, 1.0);
    // Smoke grows from the middle of the burst on.
    if (phase > 0.3)
    {
        // Stretches the rest of the burst onto 0 to 1: phase 0.65 gives 0.5. The puffs spread,
        // rise and thin out with it, and lie behind the fireball because they are painted first.
        const double t = (phase - 0.3) / 0.7;
        for (int i = 0; i < 6; ++i)
        {
            const double a = i * M_PI / 3 + 0.4;
            cairo_new_path(cr);
            circle(cr, x + std::cos(a) * r * 0.55 * (0.6 + t), y + std::sin(a) * r * 0.4 * (0.6 + t) - r * t * 0.6,
                   r * (0.32 + 0.25 * t));
            setColor(cr, withAlpha(hex(0x6a6470), 0.9 - 0.4 * t));
            cairo_fill_preserve(cr);
            setColor(cr, withAlpha(ink::outline, 0.7 - 0.4 * t));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // The fireball swells from half size to full at phase 0.2, where both formulas give 1, and
    // then shrinks slowly: 0.56 at phase 0.6 and 0.12 at the end.
    const double fireball = phase < 0.2 ? 0.5 + 2.5 * phase : std::max(0.0, 1.0 - (phase - 0.2) * 1.1);
    if (fireball <= 0.02)
        return;
    const double rr = r * fireball;
    cairo_new_path(cr);
    star(cr, x, y, rr, rr * 0.62, 11, phase * 2);
    fillLit(cr, ink::orange, y - rr, y + rr, 2.5);
    cairo_new_path(cr);
    star(cr, x, y, rr * 0.7, rr * 0.45, 9, phase * 3 + 0.3);
    fillFlat(cr, ink::yellow, 0);
    cairo_new_path(cr);
    circle(cr, x, y, rr * 0.3);
    setColor(cr, withAlpha(ink::white, 0.9));
    cairo_fill(cr);
}

void fire(cairo_t* cr, double x, double y, double s, double phase)
{
    for (int layer = 0; layer < 2; ++layer)
    {
        const double k = layer == 0 ? 1.0 : 0.6;
        cairo_new_path(cr);
        cairo_move_to(cr, x - s * 0.5 * k, y);
        const int tongues = 4;
        for (int i = 0; i < tongues; ++i)
        {
            const double t0 = static_cast<double>(i) / tongues, t1 = (i + 1.0) / tongues;
            // The 1.9 offset puts the tongues out of step so they do not rise together. A tip
            // moves between 0.35 and 1.05 of the layer's size, and a whole phase closes the loop.
            const double tip = s * k * (0.7 + 0.35 * std::sin(phase * 2 * M_PI + i * 1.9));
            const double xa = x - s * 0.5 * k + s * k * t0, xb = x - s * 0.5 * k + s * k * t1;
            cairo_curve_to(cr, xa, y - tip * 0.4, (xa + xb) * 0.5 - s * 0.05, y - tip, (xa + xb) * 0.5, y - tip);
            cairo_curve_to(cr, (xa + xb) * 0.5 + s * 0.03, y - tip * 0.6, xb, y - tip * 0.3, xb, y);
        }
        cairo_close_path(cr);
        if (layer == 0)
            fillLit(cr, ink::orange, y - s, y, 2);
        else
            fillFlat(cr, ink::yellow, 0);
    }
}

// Side view with the nose to the right, designed in units where 100 equals s. The saved state
// keeps the move, turn and scale away from the caller.
void jet(cairo_t* cr, double x, double y, double s, double angle, double flame, bool pilot)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Cairo turns clockwise for positive angles when y points down, so the minus sign makes a
    // positive angle lift the nose.
    cairo_rotate(cr, -angle);
    cairo_scale(cr, s / 100.0, s / 100.0);
    if (flame > 0)
    {
        const double len = 14 + 26 * flame;
        cairo_new_path(cr);
        cairo_move_to(cr, -44, -6);
        cairo_curve_to(cr, -44 - len * 0.5, -7, -44 - len, -2, -44 - len, 0);
        cairo_curve_to(cr, -44 - len, 2, -44 - len * 0.5, 7, -44, 6);
        cairo_close_path(cr);
        setColor(cr, withAlpha(ink::orange, 0.95));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -44, -3);
        cairo_curve_to(cr, -44 - len * 0.3, -3, -44 - len * 0.6, 0, -44 - len * 0.6, 0);
        cairo_curve_to(cr, -44 - len * 0.6, 0, -44 - len * 0.3, 3, -44, 3);
        cairo_close_path(cr);
        setColor(cr, ink::yellow);
        cairo_fill(cr);
    }
    // Tail fin, far wing, body, near wing, canopy.
    cairo_new_path(cr);
    polygon(cr, {{-30, -6}, {-44, -30}, {-34, -30}, {-16, -6}});
    fillLit(cr, hex(0xf2f2f6), -30, -6, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{-36, -11}, {-33, -24}, {-29, -24}, {-28, -11}});
    setColor(cr, withAlpha(ink::red, 0.9));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 2);
    cairo_curve_to(cr, 40, -6, 22, -9, 5, -9);
    cairo_line_to(cr, -40, -8);
    cairo_line_to(cr, -45, -5);
    cairo_line_to(cr, -45, 6);
    cairo_line_to(cr, -38, 9);
    cairo_line_to(cr, 20, 9);
    cairo_curve_to(cr, 36, 9, 46, 6, 50, 2);
    cairo_close_path(cr);
    fillLit(cr, ink::orange, -9, 9, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{10, 3}, {-20, 22}, {-30, 22}, {-16, 3}});
    fillLit(cr, hex(0xf2f2f6), 3, 22, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{-4, 8}, {-18, 17}, {-22, 17}, {-12, 8}});
    setColor(cr, withAlpha(ink::red, 0.9));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, -7);
    cairo_curve_to(cr, 24, -19, 6, -20, 0, -8);
    cairo_close_path(cr);
    fillLit(cr, hex(0x6fd3ff), -19, -7, 2.2);
    // The pilot goes on top of the canopy and the gloss follows on top of both, which makes the
    // head appear to sit behind the glass.
    if (pilot)
    {
        cairo_new_path(cr);
        circle(cr, 12, -12, 4.5);
        fillFlat(cr, hex(0xf7f7f7), 1.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, 13, -14, 5, 2.5);
        setColor(cr, hex(0x1f2a5c));
        cairo_fill(cr);
    }
    gloss(cr, 18, -15, 7, 2.5, 0.6);
    gloss(cr, 10, -5, 26, 2.5, 0.3);
    cairo_restore(cr);
}

// Nose to the right unless mirror flips x. A whole unit of phase brings both rotors back to the
// same picture: the main one turns once, the four-armed tail rotor half a turn.
void heli(cairo_t* cr, double x, double y, double s, double phase, bool mirror)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, (mirror ? -1 : 1) * s / 100.0, s / 100.0);
    const Rgba body = hex(0x5e6b4a);
    // Tail boom and tail rotor.
    cairo_new_path(cr);
    polygon(cr, {{-10, -6}, {-52, -10}, {-52, -3}, {-10, 6}});
    fillLit(cr, body, -10, 6, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{-48, -10}, {-58, -24}, {-52, -24}, {-44, -8}});
    fillLit(cr, body, -24, -8, 2.2);
    cairo_save(cr);
    cairo_translate(cr, -54, -9);
    cairo_rotate(cr, phase * 2 * M_PI * 0.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -10, -1.5, 20, 3);
    cairo_rectangle(cr, -1.5, -10, 3, 20);
    setColor(cr, withAlpha(ink::outline, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    // Cabin.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 4);
    cairo_curve_to(cr, 38, -14, 22, -20, 4, -20);
    cairo_line_to(cr, -16, -18);
    cairo_curve_to(cr, -24, -14, -24, 10, -14, 14);
    cairo_line_to(cr, 24, 14);
    cairo_curve_to(cr, 32, 14, 38, 10, 38, 4);
    cairo_close_path(cr);
    fillLit(cr, body, -20, 14, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 0);
    cairo_curve_to(cr, 34, -12, 24, -16, 14, -16);
    cairo_line_to(cr, 14, 0);
    cairo_close_path(cr);
    fillLit(cr, hex(0x9fd6ee), -16, 0, 2);
    // The Baron's mark: a black disc with an iron cross.
    cairo_new_path(cr);
    circle(cr, -4, -2, 6);
    fillFlat(cr, hex(0x25212b), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -5.2, -6, 2.4, 8);
    cairo_rectangle(cr, -8, -3.2, 8, 2.4);
    setColor(cr, ink::white);
    cairo_fill(cr);
    // Skids, mast and the main rotor seen edge on: the blades sweep as the phase turns.
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 14);
    cairo_line_to(cr, -18, 22);
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 22, 22);
    cairo_move_to(cr, -26, 22);
    cairo_line_to(cr, 32, 22);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, -27, 6, 8);
    fillFlat(cr, hex(0x3a4150), 2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 5, -28);
    cairo_scale(cr, 1, 0.12);
    circle(cr, 0, 0, 56);
    cairo_restore(cr);
    setColor(cr, withAlpha(ink::white, 0.28));
    cairo_fill(cr);
    for (int blade = 0; blade < 2; ++blade)
    {
        // Blades lie half a turn apart. The cosine is the length seen from the side, the sine a
        // slight tilt for depth: at phase 0 the tips stand 56 out on both sides, at 0.25 they
        // shrink to the hub, 3.5 above and below it.
        const double a = phase * 2 * M_PI + blade * M_PI;
        const double tip = 56 * std::cos(a);
        const double depth = 3.5 * std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, 5, -28);
        cairo_line_to(cr, 5 + tip, -28 + depth);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circle(cr, 5, -28, 3);
    fillFlat(cr, hex(0x3a4150), 1.5);
    cairo_restore(cr);
}

void gunboat(cairo_t* cr, double x, double y, double s, double flag, double tilt, bool mirror)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The tilt comes before the mirror, so it turns the same way on screen whichever way the boat
    // faces: a positive tilt lowers the right-hand end, which is the stern when mirrored.
    cairo_rotate(cr, tilt);
    cairo_scale(cr, (mirror ? -1 : 1) * s / 100.0, s / 100.0);
    const Rgba hull = hex(0x55657a);
    baronFlag(cr, -36, -26, 30, flag);
    // Cabin, gun turret, hull.
    cairo_new_path(cr);
    roundRect(cr, -26, -28, 30, 22, 3);
    fillLit(cr, hex(0xd7dde6), -28, -6, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -20, -23, 7, 6);
    cairo_rectangle(cr, -9, -23, 7, 6);
    fillFlat(cr, hex(0x6fd3ff), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 20, -19, 26, 4);
    fillFlat(cr, hex(0x2a2f36), 2);
    cairo_new_path(cr);
    cairo_arc(cr, 20, -10, 10, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLit(cr, hex(0x3a4150), -20, -10, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -48, -10);
    cairo_line_to(cr, 54, -10);
    cairo_curve_to(cr, 46, 0, 36, 8, 26, 8);
    cairo_line_to(cr, -40, 8);
    cairo_close_path(cr);
    fillLit(cr, hull, -10, 8, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -44, -4, 88, 3);
    setColor(cr, withAlpha(ink::orange, 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
}

void supplyBoat(cairo_t* cr, double x, double y, double s, double bob)
{
    cairo_save(cr);
    // The bob is added before the scale, hence the factor s: it moves the boat by 1.5 percent of
    // its size, or 3 for an s of 200, and repeats with each whole unit.
    cairo_translate(cr, x, y + std::sin(bob * 2 * M_PI) * s * 0.015);
    cairo_scale(cr, s / 100.0, s / 100.0);
    // Crates and a red fuel barrel stacked on deck, a little wheelhouse at the back.
    cairo_new_path(cr);
    roundRect(cr, -40, -32, 22, 24, 3);
    fillLit(cr, ink::cream, -32, -8, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -36, -28, 14, 8);
    fillFlat(cr, hex(0x6fd3ff), 1.5);
    for (int i = 0; i < 3; ++i)
    {
        cairo_new_path(cr);
        cairo_rectangle(cr, -12 + i * 16, -22, 15, 14);
        fillLit(cr, hex(0xc98a4b), -22, -8, 2);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, -34, 15, 12);
    fillLit(cr, hex(0xc98a4b), -34, -22, 2);
    cairo_new_path(cr);
    roundRect(cr, 16, -36, 12, 14, 3);
    fillLit(cr, ink::red, -36, -22, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, -48, -8);
    cairo_line_to(cr, 50, -8);
    cairo_curve_to(cr, 44, 2, 34, 8, 24, 8);
    cairo_line_to(cr, -42, 8);
    cairo_close_path(cr);
    fillLit(cr, hex(0x3fa860), -8, 8, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -44, -3, 88, 3);
    setColor(cr, withAlpha(ink::white, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
}

// y is about the ground line, with the tracks ending 1 unit below it. The order is gun, turret,
// hull, tracks, wheels, so that later parts cover the joints of earlier ones.
void tank(cairo_t* cr, double x, double y, double s, bool mirror)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, (mirror ? -1 : 1) * s / 100.0, s / 100.0);
    const Rgba body = hex(0x6b7048);
    cairo_new_path(cr);
    cairo_rectangle(cr, 10, -31, 44, 6);
    fillFlat(cr, hex(0x3a3d2a), 2);
    cairo_new_path(cr);
    roundRect(cr, -22, -38, 40, 18, 8);
    fillLit(cr, body, -38, -20, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{-44, -22}, {44, -22}, {50, -12}, {-50, -12}});
    fillLit(cr, body, -22, -12, 2.5);
    cairo_new_path(cr);
    roundRect(cr, -50, -13, 100, 14, 7);
    fillLit(cr, hex(0x3a3d2a), -13, 1, 2.5);
    for (int i = 0; i < 6; ++i)
    {
        cairo_new_path(cr);
        circle(cr, -38 + i * 15.2, -6, 4.2);
        fillFlat(cr, hex(0x8a8f6a), 1.5);
    }
    cairo_restore(cr);
}

void baronFlag(cairo_t* cr, double x, double y, double s, double phase)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - s);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double fw = s * 0.75, fh = s * 0.45, top = y - s;
    // Sine and cosine are a quarter period apart, so the two bends of the cloth swell in turn and
    // the flag seems to ripple. Neither exceeds 18 percent of the cloth's height.
    const double w1 = std::sin(phase * 2 * M_PI) * fh * 0.18, w2 = std::cos(phase * 2 * M_PI) * fh * 0.18;
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + fw * 0.33, top + w1, x + fw * 0.66, top - w2, x + fw, top + w1 * 0.5);
    cairo_line_to(cr, x + fw, top + fh + w1 * 0.5);
    cairo_curve_to(cr, x + fw * 0.66, top + fh - w2, x + fw * 0.33, top + fh + w1, x, top + fh);
    cairo_close_path(cr);
    fillLit(cr, hex(0x2a2530), top, top + fh, 2);
    const double cx = x + fw * 0.5, cy = top + fh * 0.5 + (w1 - w2) * 0.25;
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - fh * 0.09, cy - fh * 0.32, fh * 0.18, fh * 0.64);
    cairo_rectangle(cr, cx - fh * 0.32, cy - fh * 0.09, fh * 0.64, fh * 0.18);
    setColor(cr, ink::red);
    cairo_fill(cr);
}

void coin(cairo_t* cr, double x, double y, double r, double phase)
{
    // The width follows the cosine of the turn, and half a unit of phase repeats it. The 0.12
    // floor leaves a thin edge at phase 0.25 and avoids a zero scale, which cairo rejects.
    const double squeeze = std::max(0.12, std::fabs(std::cos(phase * 2 * M_PI)));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, squeeze, 1);
    cairo_new_path(cr);
    circle(cr, 0, 0, r);
    cairo_restore(cr);
    fillLit(cr, ink::gold, y - r, y + r, 2.5);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, squeeze, 1);
    cairo_new_path(cr);
    circle(cr, 0, 0, r * 0.68);
    cairo_restore(cr);
    setColor(cr, darker(ink::gold, 0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Near edge on, the star would be squeezed to a sliver, so it is left out: phase 0.1 gives
    // 0.81 and shows it, phase 0.2 gives 0.31 and does not.
    if (squeeze > 0.45)
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, squeeze, 1);
        cairo_new_path(cr);
        star(cr, 0, 0, r * 0.45, r * 0.2, 5);
        cairo_restore(cr);
        setColor(cr, lighter(ink::yellow, 0.4));
        cairo_fill(cr);
    }
    gloss(cr, x - r * 0.15 * squeeze, y - r * 0.45, r * 0.5 * squeeze, r * 0.2, 0.5);
}

// x, y is the point between the feet and s is about the height from there to the top of the head,
// before any headgear.
void person(cairo_t* cr, double x, double y, double s, const Figure& f)
{
    const double u = s / 100.0;
    auto limb = [&](double x0, double y0, double len, double angle, double width, const Rgba& color)
    {
        const double x1 = x0 + std::sin(angle) * len, y1 = y0 + std::cos(angle) * len;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, width + 5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        setColor(cr, color);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        return std::pair<double, double>(x1, y1);
    };
    // Legs, body, arms (the right one may bend at the elbow), head.
    limb(x - 8 * u, y - 40 * u, 38 * u, 0.08, 10 * u, f.trousers);
    limb(x + 8 * u, y - 40 * u, 38 * u, -0.08, 10 * u, f.trousers);
    cairo_new_path(cr);
    roundRect(cr, x - 15 * u, y - 74 * u, 30 * u, 38 * u, 9 * u);
    fillLit(cr, f.shirt, y - 74 * u, y - 36 * u, 2.5);
    // The sign is flipped so that equal positive values for leftArm and rightArm raise both arms
    // outwards.
    const auto left = limb(x - 13 * u, y - 68 * u, 30 * u, -f.leftArm, 8 * u, f.shirt);
    cairo_new_path(cr);
    circle(cr, left.first, left.second, 5 * u);
    fillFlat(cr, f.skin, 2);
    // A forearm of 0 means a straight arm of 30 units. Otherwise the arm is 17 plus 15, and the
    // forearm's angle is added to that of the upper arm: 1 and 1.5 point it at 2.5 radians, up and
    // to the right.
    auto right = limb(x + 13 * u, y - 68 * u, f.rightForearm != 0 ? 17 * u : 30 * u, f.rightArm, 8 * u, f.shirt);
    if (f.rightForearm != 0)
        right = limb(right.first, right.second, 15 * u, f.rightArm + f.rightForearm, 8 * u, f.shirt);
    cairo_new_path(cr);
    circle(cr, right.first, right.second, 5 * u);
    fillFlat(cr, f.skin, 2);
    const double hx = x, hy = y - 88 * u, hr = 15 * u;
    cairo_new_path(cr);
    circle(cr, hx, hy, hr);
    fillLit(cr, f.skin, hy - hr, hy + hr, 2.5);
    // The helmet wins when both flags are set; a figure with neither gets plain hair.
    if (f.helmet)
    {
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy - 1 * u, hr + 2 * u, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(cr);
        fillLit(cr, hex(0x8a5a32), hy - hr, hy, 2.2);
        cairo_new_path(cr);
        roundRect(cr, hx - 12 * u, hy - 10 * u, 10 * u, 7 * u, 3 * u);
        roundRect(cr, hx + 2 * u, hy - 10 * u, 10 * u, 7 * u, 3 * u);
        fillFlat(cr, hex(0x6fd3ff), 1.8);
        // The scarf, blowing to the side.
        cairo_new_path(cr);
        polygon(cr,
                {{x - 9 * u, y - 75 * u}, {x + 9 * u, y - 75 * u}, {x - 26 * u, y - 66 * u}, {x - 24 * u, y - 74 * u}});
        fillFlat(cr, ink::red, 2);
    }
    else if (f.baron)
    {
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy - 1 * u, hr + 3 * u, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillLit(cr, hex(0x5d6b7a), hy - hr, hy, 2.5);
        cairo_new_path(cr);
        polygon(cr, {{hx - 3 * u, hy - hr - 2 * u}, {hx, hy - hr - 14 * u}, {hx + 3 * u, hy - hr - 2 * u}});
        fillLit(cr, hex(0x9aa3ad), hy - hr - 14 * u, hy - hr, 2);
        // Moustache, curled up at both ends.
        cairo_new_path(cr);
        cairo_move_to(cr, hx, hy + 4 * u);
        cairo_curve_to(cr, hx - 6 * u, hy + 1 * u, hx - 14 * u, hy + 8 * u, hx - 17 * u, hy);
        cairo_curve_to(cr, hx - 13 * u, hy + 11 * u, hx - 4 * u, hy + 9 * u, hx, hy + 6 * u);
        cairo_curve_to(cr, hx + 4 * u, hy + 9 * u, hx + 13 * u, hy + 11 * u, hx + 17 * u, hy);
        cairo_curve_to(cr, hx + 14 * u, hy + 8 * u, hx + 6 * u, hy + 1 * u, hx, hy + 4 * u);
        cairo_close_path(cr);
        fillFlat(cr, hex(0x2a2530), 1.5);
    }
    else
    {
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy - 2 * u, hr, M_PI * 1.0, M_PI * 2.0);
        cairo_close_path(cr);
        fillFlat(cr, f.hair, 2);
    }
    if (!f.helmet)
    {
        cairo_new_path(cr);
        circle(cr, hx - 5 * u, hy - 2 * u, 1.8 * u);
        circle(cr, hx + 5 * u, hy - 2 * u, 1.8 * u);
        setColor(cr, ink::outline);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The same flag picks the shape here and the way it is painted below: a filled open mouth or a
    // stroked smile. The smile lies between 0.2 and 0.8 pi, which is the lower side of the circle
    // as y points down.
    if (f.cheer)
        circle(cr, hx, hy + 7 * u, 4 * u);
    else
        cairo_arc(cr, hx, hy + 3 * u, 6 * u, 0.2 * M_PI, 0.8 * M_PI);
    setColor(cr, ink::outline);
    if (f.cheer)
        cairo_fill(cr);
    else
    {
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Lines start at x and run to the left, spread evenly around y. A count of 0 draws nothing.
void speedLines(cairo_t* cr, double x, double y, double length, double spread, int count, double alpha)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i)
    {
        // A single line goes in the middle, which also avoids dividing by zero. With five lines t
        // steps through 0, 0.25, 0.5, 0.75 and 1.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
        const double yy = y - spread * 0.5 + spread * t;
        const double len = length * (0.55 + 0.45 * std::sin(i * 2.3 + 1));
        cairo_new_path(cr);
        cairo_move_to(cr, x, yy);
        cairo_line_to(cr, x - len, yy);
        setColor(cr, withAlpha(ink::white, alpha));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

namespace
{

// The picture set of one story: "intro" (blue and teal) or "outro" (wine red).
bool isOutro(const FrameContext& f)
{
    // Anything other than "outro" counts as the intro, so a missing or misspelt story still gets a
    // full palette.
    return f.params.str("story", "intro") == "outro";
}

// A square of the checkered background, lighter than the screen's ground; the screen shows it half
// transparent.
void drawTile(cairo_t* cr, const FrameContext& f)
{
    const Rgba base = isOutro(f) ? hex(0x6a3248) : hex(0x343a66);
    const double w = f.width, h = f.height;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLitNoStroke(cr, base, 0, h);
    cairo_new_path(cr);
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    setColor(cr, withAlpha(lighter(base, 0.3), 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A small star in the middle, like rivets on a hangar floor.
    cairo_new_path(cr);
    star(cr, w / 2, h / 2, w * 0.12, w * 0.05, 4);
    setColor(cr, withAlpha(lighter(base, 0.35), 0.7));
    cairo_fill(cr);
}

// The thin ornamental strips above and below the caption: a bright line fading out at both ends, with a
// diamond in the middle.
void drawCaptionEdge(cairo_t* cr, const FrameContext& f)
{
    const Rgba color = isOutro(f) ? hex(0xe06a6a) : hex(0x5fc4cf);
    const double w = f.width, h = f.height, cy = h / 2;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.25, color.r, color.g, color.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.75, color.r, color.g, color.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, cy - 1.5, w, 3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double dx : {-w * 0.12, w * 0.12})
    {
        cairo_new_path(cr);
        circle(cr, w / 2 + dx, cy, 2.5);
        setColor(cr, color);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    polygon(cr, {{w / 2, cy - h * 0.45}, {w / 2 + h * 0.45, cy}, {w / 2, cy + h * 0.45}, {w / 2 - h * 0.45, cy}});
    fillFlat(cr, color, 2);
}

// The band behind the caption: dark, a little lighter in the middle, scaled by the screen to its width.
void drawCaptionBand(cairo_t* cr, const FrameContext& f)
{
    const Rgba color = isOutro(f) ? hex(0x1c0c14) : hex(0x0e0f1f);
    const double w = f.width, h = f.height;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.5, color.r, color.g, color.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0.55);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The game's logo as the story shows it; `grey` drains its colours for the intro's first seconds.
void drawStoryLogo(cairo_t* cr, const FrameContext& f)
{
    // Looking the logo up at draw time avoids depending on the order in which source files
    // register at start-up. With no such drawing the picture stays as it was.
    DrawFunction logo = findDrawing("logo");
    if (!logo)
        return;
    Params params;
    const FrameContext inner{f.name, f.width, f.height, params};
    if (!f.params.flag("grey"))
    {
        logo(cr, inner);
        return;
    }
    logo(cr, inner);
    // Keep each pixel's lightness, drop its colour (the surface holds premultiplied ARGB).
    cairo_surface_t* target = cairo_get_target(cr);
    // Cairo must finish pending drawing before the pixels are read directly, and must be told
    // afterwards with cairo_surface_mark_dirty that they changed. The target has to be an image
    // surface with 32-bit pixels; the loop greys all of it, including whatever was there before
    // the logo.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < cairo_image_surface_get_height(target); ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < cairo_image_surface_get_width(target); ++x)
        {
            const uint32_t p = row[x];
            const uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The weights add up to 256, so the shift divides by their sum: white stays 255 and
            // pure red becomes 76. A weighted mean cannot exceed its largest channel, so the
            // result stays within the alpha and is still valid premultiplied colour.
            const uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
        }
    }
    cairo_surface_mark_dirty(target);
}

// Two chevrons pointing right and a bar: "skip to the end".
void skipIcon(cairo_t* cr, double cx, double cy, double s)
{
    // Builds the path and paints nothing: the caller clears the path before and fills it after.
    // The second chevron's tip ends at 0.14 s and the bar begins at 0.17 s, which leaves a narrow
    // gap.
    const double h = s * 0.26, w = s * 0.2;
    for (double dx : {-s * 0.22, 0.0})
    {
        cairo_new_sub_path(cr);
        polygon(cr, {{cx + dx - w * 0.5, cy - h}, {cx + dx + w * 0.7, cy}, {cx + dx - w * 0.5, cy + h}});
    }
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, cx + s * 0.17, cy - h, s * 0.08, 2 * h);
}

// Params: kind (next, skip), pressed.
void drawStoryButton(cairo_t* cr, const FrameContext& f)
{
    const bool pressed = f.params.flag("pressed");
    const double w = f.width, h = f.height;
    if (f.params.str("kind") == "skip")
    {
        const double r = std::min(w, h) * 0.5;
        roundButton(cr, w / 2, h / 2, r, ink::red, pressed);
        cairo_new_path(cr);
        skipIcon(cr, w / 2 + r * 0.04, h / 2 - (pressed ? 0 : r * 0.04), r * 1.1);
        fillIcon(cr);
        return;
    }
    pillButton(cr, 0, 0, w, h, h * 0.5, ink::green, pressed);
    // An arrow pointing on: a shaft and a broad head.
    const double cx = w / 2, cy = h / 2 - (pressed ? -1 : 2), s = h * 0.5;
    cairo_new_path(cr);
    // cy lies 2 above the middle, or 1 below it while pressed, so the arrow travels 3 down with
    // the press.
    polygon(cr, {{cx - s * 0.8, cy - s * 0.18},
                 {cx + s * 0.1, cy - s * 0.18},
                 {cx + s * 0.1, cy - s * 0.5},
                 {cx + s * 0.8, cy},
                 {cx + s * 0.1, cy + s * 0.5},
                 {cx + s * 0.1, cy + s * 0.18},
                 {cx - s * 0.8, cy + s * 0.18}});
    fillIcon(cr);
}

// The keys under which the story pictures are found at run time; initialising this constant at
// program start is what registers them. Renaming a key breaks whoever asks for the picture by it.
const bool registered = registerDrawings({{"story_tile", drawTile},
                                          {"story_caption_edge", drawCaptionEdge},
                                          {"story_caption_band", drawCaptionBand},
                                          {"story_logo", drawStoryLogo},
                                          {"story_button", drawStoryButton}});

} // namespace
} // namespace art::story
