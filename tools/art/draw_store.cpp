// The store's piles of riches: coins, gold bars and money, drawn a little from above, lit from the top-left.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cmath>
#include <string>

namespace art
{
namespace
{

const Rgba kNote = hex(0x5cb85c);
const Rgba kBand = hex(0xf2e6c2);

// One coin lying flat: its rim, then its face, an ellipse rx wide and flattened by the view.
void flatCoin(cairo_t* cr, double cx, double cy, double rx)
{
    const double ry = rx * 0.42, t = rx * 0.22;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + t);
    cairo_scale(cr, 1.0, ry / rx);
    cairo_arc(cr, 0, 0, rx, 0, M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, cx - rx, cy);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, ry / rx);
    cairo_arc_negative(cr, 0, 0, rx, M_PI, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillLit(cr, darker(ink::gold, 0.25), cy, cy + t + ry, 2.2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, ry / rx);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLit(cr, ink::gold, cy - ry, cy + ry, 2.2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, ry / rx);
    cairo_arc(cr, 0, 0, rx * 0.68, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, withAlpha(darker(ink::gold, 0.3), 0.85));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    gloss(cr, cx - rx * 0.2, cy - ry * 0.35, rx * 0.42, ry * 0.3, 0.55);
}

// A column of `n` coins whose lowest face sits at `bottom`.
void coinStack(cairo_t* cr, double cx, double bottom, double rx, int n)
{
    const double step = rx * 0.22;
    for (int i = 0; i < n; ++i)
        flatCoin(cr, cx + ((i * 7) % 3 - 1) * 1.2, bottom - i * step, rx);
}

// A gold bar lying along x, seen from the front and a little from above. (x, y) is the top face's
// back-left corner.
void goldBar(cairo_t* cr, double x, double y, double len, double depth, double height)
{
    const double slant = height * 0.45;
    // Front face.
    cairo_new_path(cr);
    cairo_move_to(cr, x - slant, y + depth);
    cairo_line_to(cr, x + len + slant, y + depth);
    cairo_line_to(cr, x + len + slant * 1.6, y + depth + height);
    cairo_line_to(cr, x - slant * 1.6, y + depth + height);
    cairo_close_path(cr);
    fillLit(cr, darker(ink::gold, 0.12), y + depth, y + depth + height, 2.4);
    // Top face.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_line_to(cr, x + len + slant, y + depth);
    cairo_line_to(cr, x - slant, y + depth);
    cairo_close_path(cr);
    fillLit(cr, lighter(ink::gold, 0.15), y, y + depth, 2.4);
    // A stamp on the top and a shine.
    cairo_new_path(cr);
    roundRect(cr, x + len * 0.3, y + depth * 0.25, len * 0.4, depth * 0.5, 2);
    setColor(cr, withAlpha(darker(ink::gold, 0.35), 0.7));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    gloss(cr, x + len * 0.3, y + depth * 0.3, len * 0.22, depth * 0.18, 0.6);
}

// A banknote lying flat, turned by `angle` about its centre.
void banknote(cairo_t* cr, double cx, double cy, double w, double h, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    roundRect(cr, -w / 2, -h / 2, w, h, 3);
    fillLit(cr, kNote, -h / 2, h / 2, 2.2);
    cairo_new_path(cr);
    roundRect(cr, -w / 2 + 4, -h / 2 + 4, w - 8, h - 8, 2);
    setColor(cr, withAlpha(darker(kNote, 0.35), 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.7);
    cairo_arc(cr, 0, 0, h * 0.42, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, lighter(kNote, 0.45));
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, 0, 0, h * 0.2);
    setColor(cr, withAlpha(darker(kNote, 0.4), 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A bundle of notes with a paper band: the stack's edges, then the top note.
void noteBundle(cairo_t* cr, double cx, double cy, double w, double h, double thick)
{
    cairo_new_path(cr);
    roundRect(cr, cx - w / 2, cy - h / 2, w, h + thick, 3);
    fillLit(cr, darker(kNote, 0.3), cy - h / 2, cy + h / 2 + thick, 2.2);
    for (double y = cy + h / 2 + 3; y < cy + h / 2 + thick; y += 3)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w / 2 + 2, y);
        cairo_line_to(cr, cx + w / 2 - 2, y);
        setColor(cr, withAlpha(lighter(kNote, 0.3), 0.6));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    banknote(cr, cx, cy, w, h, 0.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w * 0.1, cy - h / 2 - 1, w * 0.2, h + thick + 2);
    fillLit(cr, kBand, cy - h / 2, cy + h / 2 + thick, 1.6);
}

// A tied sack of money with a coin sign on its belly.
void moneyBag(cairo_t* cr, double w, double h)
{
    const double cx = w * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.12, h * 0.28);
    cairo_curve_to(cr, cx - w * 0.48, h * 0.42, cx - w * 0.46, h * 0.95, cx, h * 0.94);
    cairo_curve_to(cr, cx + w * 0.46, h * 0.95, cx + w * 0.48, h * 0.42, cx + w * 0.12, h * 0.28);
    cairo_close_path(cr);
    fillLit(cr, hex(0xc99a5b), h * 0.28, h * 0.94, kOutline);
    // The neck, tied, and its flaps.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.12, h * 0.28);
    cairo_line_to(cr, cx - w * 0.22, h * 0.08);
    cairo_line_to(cr, cx, h * 0.16);
    cairo_line_to(cr, cx + w * 0.22, h * 0.08);
    cairo_line_to(cr, cx + w * 0.12, h * 0.28);
    cairo_close_path(cr);
    fillLit(cr, hex(0xd8ad70), h * 0.08, h * 0.28, kOutline);
    cairo_new_path(cr);
    roundRect(cr, cx - w * 0.16, h * 0.25, w * 0.32, h * 0.07, 3);
    fillLit(cr, ink::red, h * 0.25, h * 0.32, 2.0);
    cairo_new_path(cr);
    circle(cr, cx, h * 0.64, w * 0.17);
    fillLit(cr, ink::gold, h * 0.64 - w * 0.17, h * 0.64 + w * 0.17, 2.2);
    cairo_new_path(cr);
    star(cr, cx, h * 0.645, w * 0.1, w * 0.045, 5);
    setColor(cr, lighter(ink::gold, 0.5));
    cairo_fill(cr);
    gloss(cr, cx - w * 0.14, h * 0.5, w * 0.1, h * 0.12, 0.35);
}

// Params: kind = coins_1, coins_2, gold_1, gold_2, money_1 ... money_6.
void drawStorePile(cairo_t* cr, const FrameContext& f)
{
    const double w = f.width, h = f.height;
    const std::string kind = f.params.str("kind");
    if (kind == "coins_1")
    {
        // A small heap: three coins, two on them, one on top.
        const double r = w * 0.2;
        for (double x : {0.24, 0.5, 0.76})
            flatCoin(cr, w * x, h * 0.72, r);
        for (double x : {0.37, 0.63})
            flatCoin(cr, w * x, h * 0.56, r);
        flatCoin(cr, w * 0.5, h * 0.4, r);
    }
    else if (kind == "coins_2")
    {
        // Three columns, the back one tallest.
        const double r = w * 0.17;
        coinStack(cr, w * 0.5, h * 0.62, r, 8);
        coinStack(cr, w * 0.25, h * 0.8, r, 5);
        coinStack(cr, w * 0.74, h * 0.82, r, 6);
    }
    else if (kind == "gold_1")
    {
        goldBar(cr, w * 0.24, h * 0.22, w * 0.52, h * 0.3, h * 0.3);
    }
    else if (kind == "gold_2")
    {
        // A little pyramid: two bars, one on them.
        const double len = w * 0.36, depth = h * 0.18, height = h * 0.2;
        goldBar(cr, w * 0.1, h * 0.5, len, depth, height);
        goldBar(cr, w * 0.54, h * 0.5, len, depth, height);
        goldBar(cr, w * 0.32, h * 0.14, len, depth, height);
    }
    else if (kind == "money_1")
    {
        banknote(cr, w * 0.5, h * 0.5, w * 0.8, h * 0.6, -0.12);
    }
    else if (kind == "money_2")
    {
        noteBundle(cr, w * 0.5, h * 0.38, w * 0.78, h * 0.42, h * 0.22);
    }
    else if (kind == "money_3")
    {
        noteBundle(cr, w * 0.52, h * 0.58, w * 0.72, h * 0.28, h * 0.14);
        noteBundle(cr, w * 0.46, h * 0.3, w * 0.72, h * 0.28, h * 0.14);
    }
    else if (kind == "money_4")
    {
        // A fan of notes.
        for (int i = 0; i < 4; ++i)
            banknote(cr, w * (0.36 + 0.09 * i), h * (0.52 - 0.03 * i), w * 0.6, h * 0.42, -0.5 + 0.3 * i);
    }
    else if (kind == "money_5")
    {
        moneyBag(cr, w, h);
    }
    else if (kind == "money_6")
    {
        // A stack of three bundles with coins spilled before it.
        noteBundle(cr, w * 0.5, h * 0.6, w * 0.7, h * 0.2, h * 0.1);
        noteBundle(cr, w * 0.47, h * 0.4, w * 0.7, h * 0.2, h * 0.1);
        noteBundle(cr, w * 0.52, h * 0.2, w * 0.7, h * 0.2, h * 0.1);
        flatCoin(cr, w * 0.2, h * 0.86, w * 0.12);
        flatCoin(cr, w * 0.82, h * 0.84, w * 0.12);
    }
}

const bool registered = registerDrawings({{"store_pile", drawStorePile}});

} // namespace
} // namespace art
