// The animated header pictures of the result dialogs: a won level and a lost one, six frames each that loop.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>

namespace art
{
namespace
{

constexpr int kFrames = 6;

// The framed window both pictures are painted in; `scene` draws inside the clip.
template <class F> void framedPicture(cairo_t* cr, double w, double h, F&& scene)
{
    const double inset = 3, r = 22;
    cairo_save(cr);
    roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    cairo_clip(cr);
    scene();
    cairo_restore(cr);
    cairo_new_path(cr);
    roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, kOutline + 1);
    cairo_stroke(cr);
    roundRect(cr, inset + 5, inset + 5, w - 2 * inset - 10, h - 2 * inset - 10, r - 5);
    setColor(cr, hex(0x8f7ad6, 0.8));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void verticalGradient(cairo_t* cr, double w, double y0, double y1, const Rgba& top, const Rgba& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A four-pointed twinkle.
void twinkle(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    cairo_new_path(cr);
    star(cr, cx, cy, r, r * 0.28, 4);
    setColor(cr, withAlpha(ink::white, alpha));
    cairo_fill(cr);
}

// Rolling green hills and the river winding between them, seen from the side.
void hills(cairo_t* cr, double w, double h, const Rgba& near, const Rgba& far)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 10)
        cairo_line_to(cr, x, h * 0.72 - 14 * std::sin(x / w * 5.2 + 0.6) - 8 * std::sin(x / w * 11.0));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColor(cr, far);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 10)
        cairo_line_to(cr, x, h * 0.84 - 10 * std::sin(x / w * 4.0 + 2.0));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColor(cr, near);
    cairo_fill(cr);
}

// The won level: a gold star medal on a ribbon in a sunny sky, its rays turning and sparkles winking.
void drawHeaderComplete(cairo_t* cr, const FrameContext& f)
{
    const double w = f.width, h = f.height;
    const int frame = f.params.integer("frame", 0) % kFrames;
    const double cx = w * 0.5, cy = h * 0.47;
    framedPicture(cr, w, h,
                  [&]
                  {
                      verticalGradient(cr, w, 0, h, hex(0x3aa0ff), hex(0xaee6ff));
                      // Twelve rays: a turn of 30 degrees repeats them, five degrees a frame loops.
                      const double turn = frame * (M_PI / 6) / kFrames;
                      for (int i = 0; i < 12; ++i)
                      {
                          double a = turn + i * M_PI / 6;
                          cairo_new_path(cr);
                          cairo_move_to(cr, cx, cy);
                          cairo_arc(cr, cx, cy, w, a - 0.11, a + 0.11);
                          cairo_close_path(cr);
                          setColor(cr, withAlpha(ink::white, 0.22));
                          cairo_fill(cr);
                      }
                      hills(cr, w, h, hex(0x3f9f3f), hex(0x7cc95a));
                  });

    // The ribbon's tails behind the medal.
    for (int side : {-1, 1})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 14, cy + 20);
        cairo_line_to(cr, cx + side * 44, cy + 74);
        cairo_line_to(cr, cx + side * 30, cy + 70);
        cairo_line_to(cr, cx + side * 24, cy + 84);
        cairo_line_to(cr, cx + side * 2, cy + 30);
        cairo_close_path(cr);
        fillLit(cr, side < 0 ? ink::red : hex(0xc42b30), cy + 20, cy + 84, kOutline);
    }
    // The medal: a gold disc with a star, a rim and the shine.
    const double r = h * 0.3;
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    fillLit(cr, ink::gold, cy - r, cy + r, kOutline + 1);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.8);
    setColor(cr, withAlpha(darker(ink::gold, 0.3), 0.9));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_new_path(cr);
    star(cr, cx, cy + 2, r * 0.62, r * 0.27, 5);
    fillLit(cr, ink::yellow, cy - r * 0.6, cy + r * 0.6, 2.5);
    gloss(cr, cx - r * 0.1, cy - r * 0.5, r * 0.55, r * 0.25, 0.5);

    // Sparkles around it, each winking in its own turn.
    const double spots[][2] = {{0.22, 0.25}, {0.78, 0.22}, {0.3, 0.62}, {0.7, 0.6}, {0.14, 0.45}, {0.86, 0.42}};
    for (int i = 0; i < 6; ++i)
    {
        double phase = std::fmod(frame + i * 2.0, kFrames) / kFrames; // 0..1
        double glow = 0.5 - 0.5 * std::cos(phase * 2 * M_PI);
        twinkle(cr, spots[i][0] * w, spots[i][1] * h, 5 + 9 * glow, 0.25 + 0.75 * glow);
    }
}

// The tail of a downed aircraft, tilted, its fuselage end in the water at (wx, wy).
void wreck(cairo_t* cr, double wx, double wy)
{
    cairo_save(cr);
    cairo_translate(cr, wx, wy);
    cairo_rotate(cr, -0.38);
    cairo_new_path(cr);
    cairo_move_to(cr, -34, 20);
    cairo_line_to(cr, -30, -24);
    cairo_line_to(cr, 26, -30);
    cairo_line_to(cr, 36, 20);
    cairo_close_path(cr);
    fillLit(cr, hex(0x6f8296), -30, 20, kOutline);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, -26);
    cairo_line_to(cr, 8, -78);
    cairo_line_to(cr, 26, -80);
    cairo_line_to(cr, 24, -28);
    cairo_close_path(cr);
    fillLit(cr, hex(0x8295a8), -80, -26, kOutline);
    // The roundel, and a scorch mark.
    cairo_new_path(cr);
    circle(cr, 14, -50, 8);
    fillFlat(cr, ink::red, 2);
    cairo_new_path(cr);
    circle(cr, 14, -50, 3.5);
    setColor(cr, ink::white);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, -14, -12, 8);
    setColor(cr, withAlpha(ink::outline, 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A flat ring on the water around (cx, cy).
void waterRing(cairo_t* cr, double cx, double cy, double r, double alpha, double width)
{
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.22);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, withAlpha(hex(0xbfe3ff), alpha));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The lost level: the tail of a downed aircraft sticking out of a dusky river, smoke rising from it and
// rings spreading on the water.
void drawHeaderGameOver(cairo_t* cr, const FrameContext& f)
{
    const double w = f.width, h = f.height;
    const int frame = f.params.integer("frame", 0) % kFrames;
    const double t = static_cast<double>(frame) / kFrames;
    const double wx = w * 0.52, wy = h * 0.8; // where the wreck meets the water
    framedPicture(cr, w, h,
                  [&]
                  {
                      verticalGradient(cr, w, 0, h * 0.72, hex(0x3b2458), hex(0xe0704a));
                      cairo_new_path(cr);
                      cairo_move_to(cr, 0, h * 0.74);
                      for (double x = 0; x <= w; x += 10)
                          cairo_line_to(cr, x, h * 0.66 - 12 * std::sin(x / w * 6.0 + 1.0));
                      cairo_line_to(cr, w, h * 0.74);
                      cairo_close_path(cr);
                      setColor(cr, hex(0x2a1c3c));
                      cairo_fill(cr);
                      verticalGradient(cr, w, h * 0.72, h, hex(0x35507a), hex(0x1d2c4a));
                      wreck(cr, wx, wy);
                      // What lies under the water line shows only dimly through it.
                      verticalGradient(cr, w, wy + 2, h, hex(0x2c4468, 0.8), hex(0x1d2c4a, 0.95));
                      waterRing(cr, wx, wy + 2, 40, 0.8, 3.0);
                      // Rings spreading out and fading; two a loop keep it even.
                      for (int i = 0; i < 2; ++i)
                      {
                          double p = std::fmod(t + i * 0.5, 1.0);
                          waterRing(cr, wx, wy + 4, 48 + 90 * p, 0.5 * (1 - p), 2.5);
                      }
                      // Smoke: puffs that rise from the wreck, grow and thin out; four a loop, so the
                      // column never breaks.
                      for (int i = 3; i >= 0; --i)
                      {
                          double p = std::fmod(t + i * 0.25, 1.0);
                          double px = wx - 4 + 30 * p + 6 * std::sin(p * 6.0);
                          double py = wy - 70 - 80 * p;
                          double pr = 11 + 18 * p;
                          cairo_new_path(cr);
                          circle(cr, px, py, pr);
                          setColor(cr, withAlpha(mix(hex(0x2e2a38), hex(0x77707f), p), 0.92 * (1 - p * p)));
                          cairo_fill(cr);
                      }
                      // Embers drifting up beside the smoke.
                      for (int i = 0; i < 3; ++i)
                      {
                          double p = std::fmod(t + i / 3.0, 1.0);
                          cairo_new_path(cr);
                          circle(cr, wx + 14 + 10 * i - 8 * p, wy - 60 - 70 * p, 2.5);
                          setColor(cr, withAlpha(ink::orange, 1 - p));
                          cairo_fill(cr);
                      }
                  });
}

const bool registered =
    registerDrawings({{"header_complete", drawHeaderComplete}, {"header_gameover", drawHeaderGameOver}});

} // namespace
} // namespace art
