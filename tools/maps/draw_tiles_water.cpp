// Tiles of the river: water and its animations, surf along the banks, sandbars, reefs, rocks and falls.
#include "ArtKit.h"
#include "TileArt.h"
#include "TilePaint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using art::Rgba;

namespace maps
{
namespace
{

// Lays the water base, then the rain over it. A look with rain passes its current loop frame to
// paintRain; other looks pass 0 whatever the frame is.
void drawWater(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    paintRain(cr, t.size, t.look.rain ? t.look.frame : 0, t.seed());
}

// Lays the water base alone, without the rain pass that drawWater adds on top.
void drawSpare(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
}

// Water beside a bank: flecks of foam drift away from the shore and fade.
void drawFoam(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    // The class parameter "land" tells which sides and corners touch a bank; the others get no
    // flecks.
    Sides land = parseSides(t.cls.params.str("land"));
    double S = t.size;

    // Flecks at fixed places along each land side, drifting out and fading over the loop.
    const double along[] = {3, 9, 14, 20, 25, 30};
    cairo_save(cr);
    for (int i = 0; i < 6; ++i)
    {
        // The flecks share one course but run 0.37 of a loop apart, so they do not leave the bank
        // together. At phase 0.8, fleck 1 reaches 1.17, which wraps to p = 0.17: it is 4.03 pixels
        // from the edge, about 1.3 in radius and 0.75 in alpha.
        double p = std::fmod(t.phase() + i * 0.37, 1.0);
        double d = 2.5 + p * 9;
        double r = 1.4 - p * 0.6;
        // The alpha nears 0 as p nears 1, so the jump back to the bank at the wrap is not seen.
        art::setColor(cr, art::withAlpha(look().foam, 0.9 * (1 - p)));
        // Without the new sub-path cairo_arc would draw a line from the previous fleck to this
        // one. The flecks of one i have the same colour, so a single fill below paints them all.
        auto fleck = [&](double x, double y) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        };
        double u = along[i];
        if (land.n) fleck(u, d);
        if (land.s) fleck(u, S - d);
        if (land.w) fleck(d, u);
        if (land.e) fleck(S - d, u);
        // Corner flecks sit on a quarter circle of radius d + 2 about the tile's corner, and u is
        // turned into an angle: on a 32-pixel tile, 3 becomes about 17 degrees and 30 about 84.
        // They are drawn only when neither side next to the corner is land, because the straight
        // rows already cover it there.
        double a = (u / S) * M_PI / 2;
        if (land.ne && !land.n && !land.e) fleck(S - std::sin(a) * (d + 2), std::cos(a) * (d + 2));
        if (land.nw && !land.n && !land.w) fleck(std::sin(a) * (d + 2), std::cos(a) * (d + 2));
        if (land.se && !land.s && !land.e) fleck(S - std::sin(a) * (d + 2), S - std::cos(a) * (d + 2));
        if (land.sw && !land.s && !land.w) fleck(std::sin(a) * (d + 2), S - std::cos(a) * (d + 2));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Rings spreading from a point, as if a fish had jumped.
void drawRipple(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    art::Random rnd(t.seed());
    // The centre stays between 11 and 21 and the radius grows from 2 to 11, so on a 32-pixel tile
    // the ring's path does not pass the border.
    double cx = rnd.range(11, 21), cy = rnd.range(11, 21);
    cairo_save(cr);
    cairo_set_line_width(cr, 1.4);
    // Two rings half a loop apart, so one is still wide and faint while the other starts. At phase
    // 0.25 their radii are 4.25 and 8.75 and their alphas 0.6 and 0.2.
    for (int k = 0; k < 2; ++k)
    {
        double p = std::fmod(t.phase() + k * 0.5, 1.0);
        double r = 2 + p * 9;
        art::setColor(cr, art::withAlpha(look().foam, 0.8 * (1 - p)));
        cairo_new_sub_path(cr);
        // The flattening applies only while the arc is added. cairo_restore does not discard the
        // path, so the stroke below follows an ellipse with a pen of even width; stroking inside
        // the scale would thin the line at top and bottom.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.75);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A whirlpool of two by two tiles; part k is the k-th tile of the block, left to right, top to bottom.
void drawWhirlpool(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    int part = t.cls.params.integer("part");
    double S = t.size;
    cairo_save(cr);
    // Every part draws the whole whirlpool, moved so that its own quarter falls on this tile; part
    // 3 shifts by one tile left and one up. The centre (S, S) is the corner where the four tiles
    // meet, and anything that differs between parts would show as a seam there.
    cairo_translate(cr, -(part % 2) * S, -(part / 2) * S);
    double cx = S, cy = S;
    cairo_pattern_t* deep = cairo_pattern_create_radial(cx, cy, 0, cx, cy, S * 0.95);
    cairo_pattern_add_color_stop_rgba(deep, 0, 0.07, 0.25, 0.55, 0.9);
    cairo_pattern_add_color_stop_rgba(deep, 0.5, 0.1, 0.35, 0.7, 0.5);
    cairo_pattern_add_color_stop_rgba(deep, 1, 0.1, 0.35, 0.7, 0.0);
    cairo_set_source(cr, deep);
    cairo_arc(cr, cx, cy, S * 0.95, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(deep);
    // Three spiral arms turning a third of a circle in one loop.
    double turn = t.phase() * 2 * M_PI / 3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The arms stand a third of a circle apart, which is also the turn of one loop. At the end
    // each arm lies where the next one began, so the loop closes without a jump; another number of
    // arms needs another turn.
    for (int arm = 0; arm < 3; ++arm)
    {
        for (int i = 0; i <= 40; ++i)
        {
            double u = i / 40.0;
            double a = turn + arm * 2 * M_PI / 3 + u * 3.2;
            // The radius shrinks from 0.85 S at the rim to 0.1 S near the centre while the angle
            // advances 3.2 radians, a little over half a turn. With S = 32 that is 27.2 down to
            // 3.2 pixels.
            double r = S * (0.85 - 0.75 * u);
            double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.85;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        art::setColor(cr, art::withAlpha(look().foam, 0.75));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // The dark eye comes last so that it covers the inner ends of the arms.
    cairo_arc(cr, cx, cy, 3.5, 0, 2 * M_PI);
    art::setColor(cr, art::hex(0x0b2a55));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBubbles(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    art::Random rnd(t.seed());
    cairo_save(cr);
    for (int i = 0; i < 6; ++i)
    {
        double x = rnd.range(8, t.size - 8), y = rnd.range(8, t.size - 8);
        // Each bubble has its own random start in the loop. It rises 3 pixels, grows from 0.8 to 3
        // in radius and fades from 0.9 to 0.27: halfway it is 1.5 pixels up, 1.9 in radius and
        // 0.585 in alpha. The draws from rnd must keep their order, or the bubbles move to other
        // places.
        double p = std::fmod(t.phase() + rnd.next(), 1.0);
        double r = 0.8 + p * 2.2;
        art::setColor(cr, art::withAlpha(look().foam, 0.9 * (1 - p * 0.7)));
        cairo_set_line_width(cr, 1.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - p * 3, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Draws one leaf as a disc with a wedge cut out. The arc leaves 0.45 radians open on both sides of
// rot, and closing the path runs back to the centre, which makes the notch.
void lilyPad(cairo_t* cr, double x, double y, double r, double rot)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, r, rot + 0.45, rot + 2 * M_PI - 0.45);
    cairo_close_path(cr);
    art::fillLit(cr, look().lily, y - r, y + r, 1.4);
}

void drawLily(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    art::Random rnd(t.seed());
    // One full sine wave per loop, so the sway of 0.7 pixels either way ends where it began.
    double bob = std::sin(t.phase() * 2 * M_PI) * 0.7;
    for (int i = 0; i < 3; ++i)
    {
        double x = rnd.range(8, t.size - 8), y = rnd.range(8, t.size - 8);
        // Odd pads sway against even ones, so the group does not slide as one piece.
        lilyPad(cr, x + bob * (i % 2 ? 1 : -1), y, rnd.range(3.5, 5.5), rnd.range(0, 2 * M_PI));
    }
    // Only variant 1 carries a flower; it sways in step with the odd pad.
    if (t.cls.params.integer("v") == 1)
    {
        cairo_new_path(cr);
        art::star(cr, 16 + bob, 16, 3.2, 1.4, 6);
        art::fillFlat(cr, look().lilyFlower, 1.0);
    }
}

// Still, deep water: a darker pool, or reeds.
void drawStill(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    int v = t.cls.params.integer("v");
    art::Random rnd(t.seed());
    // Variants 2 and 3 draw reeds and return; any other value falls through to the dark pool.
    if (v == 2 || v == 3)
    {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 7; ++i)
        {
            double x = rnd.range(9, 23), y = rnd.range(12, 24);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rnd.range(-2, 2), y - rnd.range(5, 8));
        }
        art::setColor(cr, art::ink::outline);
        cairo_set_line_width(cr, 3.0);
        // The path of all seven stems is kept and stroked twice: 3.0 wide in the outline colour,
        // then 1.4 wide in the reed colour, which leaves an outline of 0.8 on each side. A plain
        // stroke here would clear the path and leave nothing for the second.
        cairo_stroke_preserve(cr);
        art::setColor(cr, look().snow ? art::hex(0xc8b878) : art::hex(0x7cc84a));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        return;
    }
    double cx = rnd.range(12, 20), cy = rnd.range(12, 20);
    // Both stops have the same colour and only the alpha falls, to 0 at 13 pixels. Painting the
    // whole tile therefore leaves the water beyond that circle as it was.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 13);
    cairo_pattern_add_color_stop_rgba(p, 0, look().waterDeep.r, look().waterDeep.g, look().waterDeep.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, look().waterDeep.r, look().waterDeep.g, look().waterDeep.b, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// White water running down the river; the streaks move one spacing per loop and fade at the borders.
void drawRapids(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    // A look with a single frame has no loop, so its streaks stay at the seeded offset.
    bool still = t.look.frameCount <= 1;
    double shift = still ? 0 : t.phase() * 8;
    art::Random rnd(t.seed());
    double off = rnd.range(0, 8);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The rows start above the tile and run past its foot, so that streaks enter and leave while
    // they move. With off = 3 and shift = 6 the sum 9 wraps to 1, and the rows lie at -7, 1, 9 and
    // so on.
    for (double y = -8 + std::fmod(off + shift, 8.0); y < t.size + 8; y += 8)
        for (double x = 5; x < t.size; x += 11)
        {
            double xx = x + ((static_cast<int>((y - shift) / 8) % 2) ? 5 : 0);
            // The alpha follows borderFade with a margin of 7; streaks that would be all but
            // invisible are skipped.
            double a = borderFade(xx, y, t.size, 7);
            if (a <= 0.02)
                continue;
            art::setColor(cr, art::withAlpha(look().foam, 0.9 * a));
            cairo_set_line_width(cr, 1.8);
            // A shallow V with its tip at the bottom, pointing downstream.
            cairo_move_to(cr, xx - 3, y - 2);
            cairo_line_to(cr, xx, y);
            cairo_line_to(cr, xx + 3, y - 2);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

void drawShoal(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    double S = t.size;
    // The colour stays strong up to the 0.7 stop and then fades out. On a 32-pixel tile the outer
    // circle is 19.84: the middle of a side, 16 away, is still tinted, while the corners, 22.6
    // away, stay plain water.
    cairo_pattern_t* p = cairo_pattern_create_radial(S / 2, S / 2, 2, S / 2, S / 2, S * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, look().shoal.r, look().shoal.g, look().shoal.b, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 0.7, look().shoal.r, look().shoal.g, look().shoal.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, look().shoal.r, look().shoal.g, look().shoal.b, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    if (look().snow)
    {
        // An ice floe: a slab with a snowy top and a blue edge; it stops every craft.
        cairo_new_path(cr);
        // After cairo_new_path there is no current point, so the first cairo_line_to acts as a
        // move and the outline needs no special first step.
        const double pts[][2] = {{5, 9}, {14, 4}, {26, 7}, {28, 18}, {23, 27}, {10, 28}, {4, 20}};
        for (const auto& p : pts)
            cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        // 4 and 28 are the top and bottom of the slab's points; change them together with the
        // points.
        art::fillLit(cr, art::hex(0xbfe0f6), 4, 28, 1.8);
        cairo_new_path(cr);
        // These points lie inside the slab's outline, so the blue fill stays visible as a rim.
        const double top[][2] = {{8, 10}, {15, 6.5}, {24, 9}, {25, 17}, {20, 23}, {11, 24}, {7, 18}};
        for (const auto& p : top)
            cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        art::setColor(cr, art::hex(0xf8fcff));
        cairo_fill(cr);
    }
    else
    {
        // Coral heads and rocks breaking the surface: the reef stops every craft.
        boulder(cr, 11, 12, 4.5, t.seed());
        // Each boulder gets its own seed next to the tile's, so the three do not share one shape.
        boulder(cr, 21, 19, 5.5, t.seed() + 1);
        boulder(cr, 12, 23, 3.2, t.seed() + 2);
        cairo_new_path(cr);
        art::star(cr, 22, 9, 2.6, 1.1, 5);
        art::fillFlat(cr, look().conifers ? art::hex(0x7cc84a) : art::hex(0xff7a8a), 1.0);
    }
    // Rain is painted last so that it falls over the floe or the reef too.
    paintRain(cr, S, t.look.rain ? t.look.frame : 0, t.seed());
}

void drawShallows(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    double S = t.size;
    // The tint fades to nothing at 0.6 S, 19.2 pixels on a 32-pixel tile, so the corners stay
    // plain water.
    cairo_pattern_t* p = cairo_pattern_create_radial(S / 2, S / 2, 3, S / 2, S / 2, S * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, look().sandWet.r, look().sandWet.g, look().sandWet.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, look().sandWet.r, look().sandWet.g, look().sandWet.b, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    art::setColor(cr, art::withAlpha(look().foam, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_new_path(cr);
    // With y pointing down, the angles from 1.1 to 1.9 pi are the upper part of the circle: a
    // crest whose top is at y = 10.
    cairo_arc(cr, 16, 17, 7, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
}

void drawSand(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    Sides open = parseSides(t.cls.params.str("open"));
    // The wet sand goes down first; the dry sand painted next lies over it.
    paintShore(cr, open, t.size, 5, 10, look().sandWet, false);
    cairo_save(cr);
    // With the even-odd rule, an area that the path from shapePath encloses twice stays unfilled.
    // The restore below puts the rule back before the grains are drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    shapePath(cr, open, t.size, 8, 7);
    art::setColor(cr, look().sand);
    cairo_fill(cr);
    cairo_restore(cr);
    art::Random rnd(t.seed());
    for (int i = 0; i < 3; ++i)
    {
        // The grains keep to the middle of the tile, at least 10 pixels from the border of a
        // 32-pixel tile.
        double x = rnd.range(11, 21), y = rnd.range(11, 21);
        art::setColor(cr, art::withAlpha(look().sandWet, 0.9));
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A rock weir: boulders from the centre to every side it joins (the last one sits on the border, half in
// each cell, so that the chain continues next door).
void drawLedge(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    Sides links = parseSides(t.cls.params.str("links"));
    double S = t.size, c = S / 2;
    struct Pt { double x, y, r; };
    std::vector<Pt> rocks;
    rocks.push_back({c, c, 6.5});
    // Adds two rocks along one direction. The steps of 8 and 16 are fixed and suit a 32-pixel
    // tile: linked to the east, the rocks are at (24, 16) and (32, 16), the second exactly on the
    // border. Without links only the centre rock remains.
    auto arm = [&](double dx, double dy) {
        rocks.push_back({c + dx * 8, c + dy * 8, 5.0});
        rocks.push_back({c + dx * 16, c + dy * 16, 5.5});
    };
    if (links.n) arm(0, -1);
    if (links.s) arm(0, 1);
    if (links.e) arm(1, 0);
    if (links.w) arm(-1, 0);
    cairo_save(cr);
    art::setColor(cr, art::withAlpha(look().foam, 0.9));
    // All foam discs go into one path and one fill, so overlapping discs do not add up to brighter
    // patches. They are 2.5 wider than their rocks and lie 1 lower, and must be painted before
    // them to show as a fringe.
    for (const Pt& p : rocks)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y + 1, p.r + 2.5, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    for (size_t i = 0; i < rocks.size(); ++i)
    {
        // Rocks on a border use a seed of their position, so that both cells draw the same rock.
        uint64_t seed = art::hashText(std::to_string(static_cast<int>(rocks[i].x) % 32) + "," +
                                      std::to_string(static_cast<int>(rocks[i].y) % 32) + std::to_string(i));
        boulder(cr, rocks[i].x, rocks[i].y, rocks[i].r, seed);
    }
}

void drawCrag(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    cairo_save(cr);
    art::setColor(cr, art::withAlpha(look().foam, 0.95));
    cairo_new_path(cr);
    // The foam disc reaches from 2 to 30 across and from 3 to 31 down, so it stays inside a
    // 32-pixel tile.
    cairo_arc(cr, 16, 17, 14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    boulder(cr, 15, 17, 11, t.seed());
    boulder(cr, 21, 12, 6, t.seed() + 3);
    boulder(cr, 10, 22, 5, t.seed() + 5);
}

// A small step in the river with water pouring over it.
void drawCascade(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    // Rocks at 4, 12, 20 and 28 keep their spacing of 8 across the border to a cascade on the next
    // 32-pixel tile.
    for (int i = 0; i < 4; ++i)
        boulder(cr, 4 + i * 8, 12, 4.5, t.seed() + i);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::setColor(cr, art::withAlpha(look().foam, 0.9));
    cairo_set_line_width(cr, 1.8);
    for (int i = 0; i < 5; ++i)
    {
        // The streaks are 2.4 apart, a fifth of the 12-pixel run, and move 12 per loop, so the
        // wrap closes the loop. Their lower ends stay above 31, inside the tile.
        double y = 16 + std::fmod(t.phase() * 12 + i * 2.4, 12.0);
        cairo_move_to(cr, 3 + i * 6.5, y);
        cairo_line_to(cr, 3 + i * 6.5, y + 3);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A waterfall of three by two tiles across part of the river: a lip of rocks on the top row, falling water and
// spray on the bottom row.
void drawWaterfall(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    int part = t.cls.params.integer("part");
    double S = t.size;
    cairo_save(cr);
    // As in drawWhirlpool, each part draws the whole fall and shifts its own tile into place: part
    // 4 moves one tile left and one up, to the middle of the bottom row.
    cairo_translate(cr, -(part % 3) * S, -(part / 3) * S);
    double W = 3 * S;
    // The fall: a band of white water below the lip, moving down.
    cairo_rectangle(cr, 6, S * 0.95, W - 12, S * 0.85);
    // The gradient spans the same height as the rectangle. The top edge of the band lies under the
    // lip rocks, which are painted last.
    cairo_pattern_t* fall = cairo_pattern_create_linear(0, S * 0.95, 0, S * 1.8);
    cairo_pattern_add_color_stop_rgba(fall, 0, 0.85, 0.95, 1, 1);
    cairo_pattern_add_color_stop_rgba(fall, 1, 0.55, 0.8, 1, 0.6);
    cairo_set_source(cr, fall);
    cairo_fill(cr);
    cairo_pattern_destroy(fall);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::setColor(cr, art::withAlpha(look().waterLight, 0.9));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 12; ++i)
    {
        double x = 10 + i * (W - 20) / 11;
        // Streaks start 0, 5 or 10 pixels down and travel 16 per loop, the same as the wrap. With
        // their length of 7 they end by S + 23, within the band.
        double y = S + std::fmod(t.phase() * 16 + (i % 3) * 5, 16.0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 7);
    }
    cairo_stroke(cr);
    // Spray at the foot.
    art::Random rnd(7);
    // The generator has a fixed seed instead of the tile's, because all six parts draw the same
    // spray and a drop on a seam must match on both tiles. The lip rocks use 100 + i for the same
    // reason.
    for (int i = 0; i < 14; ++i)
    {
        double x = rnd.range(6, W - 6);
        double p = std::fmod(t.phase() + rnd.next(), 1.0);
        double y = S * 1.78 + p * 6;
        art::setColor(cr, art::withAlpha(look().foam, 0.95 * (1 - p)));
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 2 + p * 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The lip.
    for (int i = 0; i < 9; ++i)
        boulder(cr, 6 + i * (W - 12) / 8, S * 0.88, i == 0 || i == 8 ? 7 : 5, 100 + i);
    cairo_restore(cr);
}

// Initialising this constant registers the drawings by name. The functions are local to this
// source, so a new one cannot be reached from elsewhere until it is added here.
const bool registered = registerTileDrawings({
    {"water", drawWater}, {"spare", drawSpare}, {"foam", drawFoam}, {"ripple", drawRipple},
    {"whirlpool", drawWhirlpool}, {"bubbles", drawBubbles}, {"lily", drawLily}, {"still", drawStill},
    {"rapids", drawRapids}, {"shoal", drawShoal}, {"shallows", drawShallows}, {"sand", drawSand},
    {"ledge", drawLedge}, {"crag", drawCrag}, {"cascade", drawCascade}, {"waterfall", drawWaterfall},
});

} // namespace
} // namespace maps
