// Tiles of the land: banks, grass, roads, trees, fields, houses and the animated buildings.
#include "ArtKit.h"
#include "TileArt.h"
#include "TilePaint.h"

#include <cmath>
#include <string>

using art::Rgba;

namespace maps
{
namespace
{

// Together with kBankWidth this sets where the layers of a bank end: the shore is drawn 7 pixels
// in and the grass 7 + 4 = 11, so changing either one moves the grass edge. drawBankRoad also uses
// this value to cut the road and place the abutment.
const double kShoreInset = 7;   // the strip of water a bank keeps at the border, in pixels
const double kBankWidth = 4;    // the sandy band between the water and the grass

// Lays grass over the part of the tile that is inset from the open sides, then draws a dark rim
// along its edge. It expects the water and sand to be there already, because it paints only inside
// its own shape and leaves the rest visible.
void grassInside(cairo_t* cr, const Sides& open, double size)
{
    cairo_save(cr);
    // Clipping follows the current fill rule, so the rule has to be set before the clip below.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    shapePath(cr, open, size, kShoreInset + kBankWidth, 8);
    // cairo_clip consumes the current path, so a copy is kept for stroking the same outline
    // afterwards.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_clip(cr);
    paintGrass(cr, size);
    // The grass clip would cut away the outer half of the 1.6 pixel rim, so it is swapped for the
    // whole tile. This also drops a clip set by the caller until the restore at the end.
    cairo_reset_clip(cr);
    cairo_rectangle(cr, 0, 0, size, size);
    cairo_clip(cr);
    cairo_append_path(cr, path);
    art::setColor(cr, art::withAlpha(look().grassDark, 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// Works from the bottom up: water over the whole tile, sand from 7 pixels in, grass from 11. Each
// layer covers the middle of the one before, so the order decides which strips stay visible at the
// open sides.
void drawBank(cairo_t* cr, const TileContext& t)
{
    paintWater(cr, t.size);
    Sides open = parseSides(t.cls.params.str("open"));
    paintShore(cr, open, t.size, kShoreInset, 12, look().sand, true);
    grassInside(cr, open, t.size);
}

// A road band from the centre to the middle of a side; sides join the neighbour's band.
void roadArm(cairo_t* cr, double size, double dx, double dy)
{
    // Expects one of dx and dy to be zero. With size 32 the east arm spans x 16 to 33 and y 9 to
    // 23: it starts at the centre, so it overlaps the middle square, and ends a pixel past the
    // border, so no road edge shows at the join. It only adds to the path; paintRoad draws it.
    double c = size / 2, hw = 7;
    double x0 = dx < 0 ? -1 : (dx > 0 ? c : c - hw), x1 = dx > 0 ? size + 1 : (dx < 0 ? c : c + hw);
    double y0 = dy < 0 ? -1 : (dy > 0 ? c : c - hw), y1 = dy > 0 ? size + 1 : (dy < 0 ? c : c + hw);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
}

// Joins a 14 pixel middle square and one arm for each linked side into a single path, which serves
// for both verge and surface. Without links only the square is drawn, with no centre line or ruts.
void paintRoad(cairo_t* cr, double size, const Sides& links, double stopEast = 0, double stopWest = 0)
{
    double c = size / 2, hw = 7;
    // The save also covers the dash pattern, line width and fill rule set below, so they do not
    // leak into what is drawn next on the same context.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, c - hw, c - hw, 2 * hw, 2 * hw);
    if (links.n) roadArm(cr, size, 0, -1);
    if (links.s) roadArm(cr, size, 0, 1);
    if (links.e) roadArm(cr, size, 1, 0);
    if (links.w) roadArm(cr, size, -1, 0);
    // The arms overlap the middle square. All rectangles run in the same direction, so the winding
    // rule fills the overlaps, where even-odd would leave holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_path_t* path = cairo_copy_path(cr);
    // Verge, then the asphalt.
    art::setColor(cr, look().verge);
    // The stroke is centred on the outlines, so 2 of its 4 pixels lie outside the road. The fill
    // that follows hides the inner half and the lines where the rectangles cross; in the reverse
    // order they would show on the surface.
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    art::setColor(cr, look().road);
    cairo_fill(cr);
    cairo_path_destroy(path);
    if (!look().conifers)
    {
        // Dashes on the middle line: 4 on, 4 off, in step with the grid so that they continue next door.
        cairo_set_line_width(cr, 1.6);
        art::setColor(cr, art::ink::yellow);
        double dash[] = {4, 4};
        // The offset of 2 starts each line in the middle of a dash. A period is 8 pixels, so a 32
        // pixel tile ends at the same point of the pattern and the dash on the border is half in
        // each tile. A line that starts at the centre, 16 pixels in, keeps step as well.
        cairo_set_dash(cr, dash, 2, 2);
        if (links.e || links.w)
        {
            // A side without a link ends the line at the centre. With links on both sides the line
            // crosses the whole tile in one piece.
            cairo_move_to(cr, links.w ? 0 : c, c);
            cairo_line_to(cr, links.e ? size - stopEast : c, c);
        }
        if (links.n || links.s)
        {
            cairo_move_to(cr, c, links.n ? 0 : c);
            cairo_line_to(cr, c, links.s ? size : c);
        }
        cairo_stroke(cr);
    }
    else
    {
        // A track of two wheel ruts, in snow or in the dirt of the woods.
        cairo_set_line_width(cr, 1.4);
        // Snow takes its ruts from the dark ground colour, other land from a darker shade of the
        // road itself.
        art::setColor(cr, art::withAlpha(look().snow ? look().grassDark : art::darker(look().road, 0.3), 0.9));
        // The ruts lie 3 pixels either side of the middle, at 13 and 19 in a 32 pixel tile. On a
        // straight road they run from border to border and so meet those of the next tile.
        for (double off : {-3.0, 3.0})
        {
            if (links.e || links.w)
            {
                cairo_move_to(cr, links.w ? 0 : c + off, c + off);
                cairo_line_to(cr, links.e ? size - stopEast : c - off, c + off);
            }
            if (links.n || links.s)
            {
                cairo_move_to(cr, c + off, links.n ? 0 : c + off);
                cairo_line_to(cr, c + off, links.s ? size : c - off);
            }
        }
        cairo_stroke(cr);
    }
    (void)stopWest;
    cairo_restore(cr);
}

void drawRoad(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    paintRoad(cr, t.size, parseSides(t.cls.params.str("links")));
}

// A bank where a road meets the river (the start of a bridge): the road runs to the shore onto a concrete
// abutment.
void drawBankRoad(cairo_t* cr, const TileContext& t)
{
    // A missing side counts as east, and a value other than "e" gives a bank open to the west.
    bool east = t.cls.params.str("side", "e") == "e";
    Sides open;
    open.e = east;
    open.w = !east;
    paintWater(cr, t.size);
    paintShore(cr, open, t.size, kShoreInset, 12, look().sand, true);
    grassInside(cr, open, t.size);
    double S = t.size, c = S / 2;
    Sides links;
    links.e = east;
    links.w = !east;
    cairo_save(cr);
    // Clip the road to the land.
    cairo_rectangle(cr, east ? -1 : kShoreInset, 0, S - kShoreInset + 1, S);
    // With size 32 the clip keeps x from -1 to 25 for an east bank and from 7 to 33 for a west
    // one, so the road stops where the water strip begins.
    cairo_clip(cr);
    paintRoad(cr, S, links);
    cairo_restore(cr);
    // The abutment lies just inside the shore line, at x 19 to 25 for east or 7 to 13 for west. It
    // is 20 pixels high against 18 for the road with its verge, so it covers the cut end
    // completely.
    double ax = east ? S - kShoreInset - 6 : kShoreInset;
    cairo_new_path(cr);
    cairo_rectangle(cr, ax, c - 10, 6, 20);
    art::fillLit(cr, art::hex(0xb9bcc6), c - 10, c + 10, 2);
}

// Paints plain grass and adds one decoration chosen by "look"; a name not handled below leaves the
// grass bare. The random positions follow from the tile's seed and the order of the draws, so an
// extra call to rnd shifts everything drawn after it.
void drawGrass(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    std::string kind = t.cls.params.str("look", "plain");
    art::Random rnd(t.seed());
    if (kind == "tuft")
    {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        double x = rnd.range(9, 23), y = rnd.range(11, 23);
        for (int i = -2; i <= 2; ++i)
        {
            // Five blades fan out from a narrow foot: bases are 1.5 pixels apart and tips 2.4. The
            // middle blade is 5 pixels high and the outer ones 3, since std::abs(i) lowers the
            // tip.
            cairo_move_to(cr, x + i * 1.5, y);
            cairo_line_to(cr, x + i * 2.4, y - 5 + std::abs(i));
        }
        art::setColor(cr, look().grassDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    else if (kind == "pebbles" || kind == "stones")
    {
        // Stones are few and large, pebbles more and smaller. Each boulder gets its own seed,
        // t.seed() + i.
        int n = kind == "stones" ? 2 : 4;
        for (int i = 0; i < n; ++i)
        {
            double r = kind == "stones" ? rnd.range(2.8, 4) : rnd.range(1.2, 2);
            boulder(cr, rnd.range(8, 24), rnd.range(8, 24), r, t.seed() + i);
        }
    }
    else if (kind == "bush")
        lookTree(cr, rnd.range(12, 20), rnd.range(12, 20), 5.5, art::lighter(look().leaves, 0.08));
    else if (kind == "daisies" && look().ground == Look::Ground::Moss)
        // Toadstools: red caps with white spots.
        for (int i = 0; i < 3; ++i)
        {
            double x = rnd.range(7, 25), y = rnd.range(7, 25);
            cairo_new_path(cr);
            art::circle(cr, x, y, 2.4);
            art::fillFlat(cr, art::hex(0xd8352e), 1.0);
            art::setColor(cr, art::ink::white);
            cairo_new_path(cr);
            cairo_arc(cr, x - 0.8, y - 0.6, 0.55, 0, 2 * M_PI);
            cairo_arc(cr, x + 0.9, y + 0.5, 0.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    else if (kind == "daisies" && look().ground == Look::Ground::Snow)
        // Tracks of a fox across the snow.
        for (int i = 0; i < 5; ++i)
        {
            // The prints use fixed positions instead of random ones, so they read as one trail.
            // They climb to the right, and every odd print sits 2.2 pixels lower, giving two
            // staggered rows: (7, 20), (11.5, 19.7), (16, 15).
            double x = 7 + i * 4.5, y = 20 - i * 2.5 + (i % 2 ? 2.2 : 0);
            art::setColor(cr, art::withAlpha(look().grassDark, 0.95));
            cairo_new_path(cr);
            // The scale flattens the circle into an oval. Cairo transforms points as they are
            // added, so the path keeps its shape when the matrix is restored before the fill.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.7);
            cairo_arc(cr, 0, 0, 1.2, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
    else if (kind == "daisies")
        for (int i = 0; i < 6; ++i)
        {
            // A margin of 5 pixels keeps the petals, 1.3 in radius, inside a 32 pixel tile, so no
            // flower is cut at the border.
            double x = rnd.range(5, 27), y = rnd.range(5, 27);
            art::setColor(cr, art::ink::white);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
            cairo_fill(cr);
            art::setColor(cr, art::ink::yellow);
            cairo_arc(cr, x, y, 0.6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
}

// Serves both the still and the swaying class. Variant 3 is a pair of smaller trees; other
// variants draw one tree whose radius grows with v, for example 10.2 for v = 2.
void drawTree(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    art::Random rnd(t.seed());
    int v = t.cls.params.integer("v");
    // t.look holds the frame data of this tile, while look() gives the colours of the land. A tile
    // with one frame gets no sway; otherwise the sine makes one full swing per loop, reaching 0.9
    // at phase 0.25.
    double sway = t.look.frameCount > 1 ? std::sin(t.phase() * 2 * M_PI) * 0.9 : 0.0;
    Rgba green = (v % 2) ? look().leavesAlt : look().leaves;
    if (v == 3)
    {
        lookTree(cr, 10, 11, 6, green, sway);
        // The opposite sign makes the two trees lean in different directions at the same moment.
        lookTree(cr, 21, 20, 7, art::darker(look().leaves, 0.12), -sway);
    }
    else
        lookTree(cr, rnd.range(14, 18), rnd.range(14, 18), 9 + v * 0.6, green, sway);
}

void drawForest(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    art::Random rnd(t.seed());
    // Fixed spots spread the five crowns over the tile, and the random shift of up to a pixel only
    // breaks the regularity. Later crowns are painted over earlier ones where they overlap.
    const double spots[][2] = {{9, 9}, {23, 8}, {16, 17}, {8, 24}, {24, 24}};
    for (const auto& s : spots)
    {
        double r = rnd.range(6.0, 7.2);
        Rgba g = art::mix(art::darker(look().leaves, 0.12), art::lighter(look().leaves, 0.1), rnd.next());
        lookTree(cr, s[0] + rnd.range(-1, 1), s[1] + rnd.range(-1, 1), r, g);
    }
}

// A house seen from above: a hipped roof whose faces take the light from the top-left, and a chimney.
void paintHouse(cairo_t* cr, double size, const Rgba& roof)
{
    // The measures are fixed for a 32 pixel tile and do not follow size. The roof covers x 6 to 26
    // and y 8 to 24, and half its height, 8, sets how far the ridge stays from each end: it runs
    // from (14, 16) to (18, 16).
    double x = 6, y = 8, w = 20, h = 16, r = h / 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 3, y + 3, w, h);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.55));
    cairo_fill(cr);
    double ax = x + r, bx = x + w - r, ry = y + r;
    auto face = [&](std::initializer_list<std::pair<double, double>> pts, const Rgba& c) {
        cairo_new_path(cr);
        bool first = true;
        for (const auto& [px, py] : pts)
        {
            if (first)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
            first = false;
        }
        cairo_close_path(cr);
        art::setColor(cr, c);
        cairo_fill(cr);
    };
    // Four faces share the ridge ends and the corners, so they cover the rectangle without gaps.
    // Brightness falls from the top face through left and right to the bottom one.
    face({{x, y}, {x + w, y}, {bx, ry}, {ax, ry}}, art::lighter(roof, 0.25));
    face({{x, y}, {ax, ry}, {x, y + h}}, art::lighter(roof, 0.05));
    face({{x + w, y}, {x + w, y + h}, {bx, ry}}, art::darker(roof, 0.15));
    face({{x, y + h}, {ax, ry}, {bx, ry}, {x + w, y + h}}, art::darker(roof, 0.3));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ax, ry);
    cairo_line_to(cr, bx, ry);
    cairo_line_to(cr, x + w, y);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, ax, ry);
    cairo_move_to(cr, bx, ry);
    cairo_line_to(cr, x + w, y + h);
    art::setColor(cr, art::withAlpha(art::ink::outline, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Snow goes over the faces and their seams but before the outline and chimney, which therefore
    // stay sharp. Its faces are slightly inset, so a rim of the roof colour remains.
    if (look().snow)
    {
        // Snow on the roof: thick on the top face, a crust along the ridge and the eaves.
        face({{x + 1, y + 1}, {x + w - 1, y + 1}, {bx, ry}, {ax, ry}}, art::withAlpha(art::hex(0xf6fbff), 0.95));
        face({{x + 1, y + 2}, {ax, ry}, {x + 1, y + h - 2}}, art::withAlpha(art::hex(0xe6eef8), 0.8));
        face({{x + w - 1, y + 2}, {x + w - 1, y + h - 2}, {bx, ry}}, art::withAlpha(art::hex(0xc8d6e6), 0.7));
        cairo_new_path(cr);
        cairo_move_to(cr, ax, ry);
        cairo_line_to(cr, bx, ry);
        art::setColor(cr, art::hex(0xffffff));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    art::setColor(cr, art::ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + w - 7, y + 2.5, 4, 4);
    art::fillFlat(cr, art::hex(0xa35a3c), 1.4);
    (void)size;
}

// A name that is not listed, "red" among them, gets the last colour of its group. The mossy ground
// has its own set under the same names, so the tile definition need not change between lands.
Rgba roofColor(const std::string& name)
{
    if (look().ground == Look::Ground::Moss)
    {
        // Log cabins and sawmill sheds: shingles of wood, moss and slate.
        if (name == "blue") return art::hex(0x5a6a7a);
        if (name == "orange") return art::hex(0xa8643a);
        if (name == "green") return art::hex(0x4e7a44);
        return art::hex(0x8e4a32);
    }
    if (name == "blue") return art::hex(0x3b7be8);
    if (name == "orange") return art::hex(0xff9a2e);
    if (name == "green") return art::hex(0x2fb58c);
    return art::hex(0xe8483d);
}

void drawHouse(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    paintHouse(cr, t.size, roofColor(t.cls.params.str("roof", "red")));
}

void smokePuffs(cairo_t* cr, double x, double y, double phase)
{
    // The three puffs are a third of a loop apart: at phase 0.5 they are at 0.5, 0.83 and 0.17 of
    // their way. Each grows from radius 1.6 to 4.6, drifts up and right and fades to nothing at p
    // = 1, so its jump back to the start is invisible. The phase must not be negative, or fmod
    // would return a negative p.
    for (int k = 0; k < 3; ++k)
    {
        double p = std::fmod(phase + k / 3.0, 1.0);
        double r = 1.6 + p * 3.0;
        art::setColor(cr, art::withAlpha(art::hex(0xe8ecf2), 0.85 * (1 - p)));
        cairo_new_path(cr);
        cairo_arc(cr, x + p * 5, y - p * 6, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void drawHouseSmoke(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    paintHouse(cr, t.size, roofColor("blue"));
    // The smoke starts at x 21, the middle of the chimney that paintHouse draws from 19 to 23, so
    // the two must move together.
    smokePuffs(cr, 21, 8, t.phase());
}

// A crop that is not handled below leaves a bare patch of soil inside a 2 pixel border of grass.
void drawField(cairo_t* cr, const TileContext& t)
{
    std::string crop = t.cls.params.str("crop", "furrows");
    paintGrass(cr, t.size);
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, 2, t.size - 4, t.size - 4);
    art::setColor(cr, crop == "orchard" ? look().grassLight : look().soil);
    cairo_fill(cr);
    if (crop == "furrows" || crop == "cabbage")
    {
        // In a 32 pixel tile the furrows lie at y 5, 10, 15, 20 and 25. The cabbages start at 7.5
        // with the same step, so they stand between the furrows, five in each of five rows.
        for (double y = 5; y < t.size - 3; y += 5)
        {
            cairo_move_to(cr, 3, y);
            cairo_line_to(cr, t.size - 3, y);
        }
        art::setColor(cr, look().soilDark);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    if (crop == "cabbage")
        for (double y = 7.5; y < t.size - 3; y += 5)
            for (double x = 5; x < t.size - 3; x += 5)
            {
                cairo_new_path(cr);
                cairo_arc(cr, x, y, 1.7, 0, 2 * M_PI);
                art::setColor(cr, look().snow ? look().leaves : art::hex(0x6fd44f));
                cairo_fill(cr);
            }
    if (crop == "orchard")
        for (double y = 9; y < t.size; y += 14)
            for (double x = 9; x < t.size; x += 14)
                lookTree(cr, x, y, 4.5, look().leaves);
}

// Wheat moved by the wind: a light band runs across the rows once per loop.
void drawWheat(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    double S = t.size;
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, 2, S - 4, S - 4);
    art::setColor(cr, look().crop);
    cairo_fill(cr);
    for (double y = 4; y < S - 2; y += 4)
        for (double x = 3; x < S - 3; x += 2)
        {
            // The wave maps the sine to 0..1 for the colour mix. One period fits the tile width,
            // so the band continues in a field to the left or right. Each row, 4 pixels down,
            // moves the crest 2 pixels left, which makes the band slant. A whole loop carries it
            // one tile to the right, back to the first picture.
            double wave = 0.5 + 0.5 * std::sin(2 * M_PI * (x / S + y / (2 * S) - t.phase()));
            art::setColor(cr, art::mix(look().cropDark, look().cropLight, wave));
            cairo_new_path(cr);
            cairo_rectangle(cr, x, y, 1.6, 2.4);
            cairo_fill(cr);
        }
}

void drawFlowers(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    art::Random rnd(t.seed());
    // All flowers share one sway, added to x after the random draw, so it does not disturb the
    // random sequence.
    double sway = std::sin(t.phase() * 2 * M_PI) * 0.7;
    const Rgba valley[] = {art::hex(0xff5d8f), art::hex(0xffd23f), art::hex(0xffffff), art::hex(0xb784ff)};
    const Rgba berries[] = {art::hex(0xd8352e), art::hex(0x4a5ad0), art::hex(0xf2f2e0), art::hex(0x8a3ab0)};
    const Rgba frost[] = {art::hex(0x9fd0ff), art::hex(0xffffff), art::hex(0xc8a8ff), art::hex(0x6fb0e8)};
    // Snow is tested first, so a snowy land with conifers gets the frost colours. Each palette
    // needs four entries, because the index below is drawn with rnd.below(4).
    const Rgba* colors = look().snow ? frost : look().conifers ? berries : valley;
    for (int i = 0; i < 7; ++i)
    {
        double x = rnd.range(5, 27) + sway, y = rnd.range(5, 27);
        art::setColor(cr, colors[rnd.below(4)]);
        cairo_new_path(cr);
        art::star(cr, x, y, 2.2, 1.1, 5, rnd.range(0, 1));
        cairo_fill(cr);
    }
}

void drawPad(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    cairo_new_path(cr);
    art::circle(cr, 16, 16, 13);
    art::fillFlat(cr, art::hex(0xb9bcc6), 2);
    art::setColor(cr, art::ink::white);
    cairo_set_line_width(cr, 2.4);
    cairo_move_to(cr, 11, 10);
    cairo_line_to(cr, 11, 22);
    cairo_move_to(cr, 21, 10);
    cairo_line_to(cr, 21, 22);
    cairo_move_to(cr, 11, 16);
    cairo_line_to(cr, 21, 16);
    cairo_stroke(cr);
}

void drawCampfire(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    for (int i = 0; i < 7; ++i)
    {
        double a = i * 2 * M_PI / 7;
        // The stones stand on a slightly flattened ring around (16, 17). Their seed is the index
        // and not the tile's seed, so the ring does not vary with the tile.
        boulder(cr, 16 + std::cos(a) * 8, 17 + std::sin(a) * 7, 2.3, i);
    }
    // The two flames move against each other: at phase 0.25 the outer tip rises from 9 to 8 while
    // the inner one sinks from 13 to 13.5. Their feet stay fixed.
    double flick = std::sin(t.phase() * 2 * M_PI);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 9 - flick);
    cairo_curve_to(cr, 21, 14, 20, 21, 16, 21);
    cairo_curve_to(cr, 12, 21, 11, 14, 16, 9 - flick);
    art::fillFlat(cr, art::ink::orange, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 13 + flick * 0.5);
    cairo_curve_to(cr, 18.5, 16, 18, 20, 16, 20);
    cairo_curve_to(cr, 14, 20, 13.5, 16, 16, 13 + flick * 0.5);
    art::setColor(cr, art::ink::yellow);
    cairo_fill(cr);
}

// A windmill of two by two tiles: the tower in the middle, four sails a third of a quarter turn per frame.
void drawWindmill(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    int part = t.cls.params.integer("part");
    double S = t.size;
    cairo_save(cr);
    // Each tile draws the complete mill, shifted so that its own quarter lands on the tile. Parts
    // count along the rows: part 1 is top right, part 2 bottom left, and part 3 shifts by a full
    // tile both ways. Nothing is clipped here, so confining the drawing to the tile is up to the
    // caller.
    cairo_translate(cr, -(part % 2) * S, -(part / 2) * S);
    double c = S;
    cairo_new_path(cr);
    art::circle(cr, c + 3, c + 4, 13);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);
    art::circle(cr, c, c, 13);
    art::fillLit(cr, art::hex(0xf1e3c8), c - 13, c + 13, 2.2);
    cairo_new_path(cr);
    art::circle(cr, c, c, 8);
    art::fillLit(cr, art::hex(0xc8503c), c - 8, c + 8, 2);
    // Four equal sails look the same after a quarter turn, so a loop needs only that much and
    // still closes. At phase 1/3 the sails have turned 30 degrees.
    double turn = t.phase() * M_PI / 2;
    for (int i = 0; i < 4; ++i)
    {
        double a = turn + i * M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        // The sail ends 28 pixels from the hub, within the 32 from the centre of the block to its
        // edge, so it stays inside at every angle.
        cairo_rectangle(cr, 4, -3.5, 24, 7);
        art::fillFlat(cr, art::hex(0xfaf6ee), 1.8);
        cairo_move_to(cr, 4, 0);
        cairo_line_to(cr, 28, 0);
        art::setColor(cr, art::hex(0x8a6a4a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    art::circle(cr, c, c, 3);
    art::fillFlat(cr, art::hex(0x6b4a2e), 1.4);
    cairo_restore(cr);
}

// A factory of two by two tiles with two smoking stacks.
void drawFactory(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    int part = t.cls.params.integer("part");
    double S = t.size;
    cairo_save(cr);
    // The parts are numbered and shifted as in drawWindmill; the coordinates below refer to the
    // whole 64 pixel block.
    cairo_translate(cr, -(part % 2) * S, -(part / 2) * S);
    cairo_new_path(cr);
    cairo_rectangle(cr, 9, 19, 50, 38);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 6, 16, 50, 38);
    art::fillFlat(cr, art::hex(0x8d99ab), 2.2);
    for (int i = 0; i < 4; ++i)
    {
        cairo_new_path(cr);
        // Strips 10 wide at steps of 12 leave 2 pixel gaps in which the darker hall shows: they
        // start at 8, 20, 32 and 44.
        cairo_rectangle(cr, 8 + i * 12, 18, 10, 34);
        art::fillLit(cr, art::hex(0xa8b3c2), 18, 52, 1.4);
    }
    for (int k = 0; k < 2; ++k)
    {
        double x = 18 + k * 24, y = 12;
        cairo_new_path(cr);
        art::circle(cr, x, y, 5);
        art::fillLit(cr, art::hex(0xc8503c), y - 5, y + 5, 2);
        cairo_new_path(cr);
        art::circle(cr, x, y, 2.4);
        art::setColor(cr, art::ink::outline);
        cairo_fill(cr);
        // The second stack runs half a loop later. As puffs follow each other every third of a
        // loop, its puffs fall midway between those of the first.
        smokePuffs(cr, x + 1, y - 2, std::fmod(t.phase() + k * 0.5, 1.0));
    }
    cairo_restore(cr);
}

// A strip of airfield three tiles wide with lights that run along it.
void drawRunway(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    int part = t.cls.params.integer("part");
    double S = t.size;
    cairo_save(cr);
    // Here the parts lie in one row, so only x shifts: part 2 shows x 64 to 96 of the strip.
    cairo_translate(cr, -part * S, 0);
    double W = 3 * S;
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, 6, W - 4, 20);
    art::fillFlat(cr, look().road, 2);
    double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 6, 16);
    cairo_line_to(cr, W - 6, 16);
    art::setColor(cr, art::ink::white);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dashes are switched off again, or the outlines of the lamps would be broken too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Adding 0.5 rounds to the nearest lamp, so a phase of 1/3 that computes to just under 2 still
    // gives lamp 2. The remainder turns 6 back into 0 near the end of the loop.
    int lit = static_cast<int>(t.phase() * 6 + 0.5) % 6;
    for (int i = 0; i < 6; ++i)
    {
        // For a strip of 96 the lamps are 16 apart, from 8 to 88, which puts two pairs on each
        // tile. Both lamps of a pair light together.
        double x = 8 + i * (W - 16) / 5;
        for (double y : {4.0, 28.0})
        {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
            art::fillFlat(cr, i == lit ? art::ink::yellow : art::hex(0x9a7a2a), 1.2);
        }
    }
    cairo_restore(cr);
}

// A mast with a blinking light (these ids are never placed on a map).
void drawBeacon(cairo_t* cr, const TileContext& t)
{
    paintGrass(cr, t.size);
    cairo_new_path(cr);
    art::circle(cr, 16, 16, 4);
    art::fillFlat(cr, look().rock, 1.5);
    cairo_new_path(cr);
    art::circle(cr, 16, 16, 2.2);
    // The light is on in frame 0 only, so it depends on the frame number and not on the phase.
    art::setColor(cr, t.look.frame == 0 ? art::ink::red : art::hex(0x6a2a2a));
    cairo_fill(cr);
}

// The initializer registers the drawings before they are looked up by class name, so nothing here
// has to be called by hand. The names must match the classes in the tile definition, and a new
// drawing needs an entry here.
const bool registered = registerTileDrawings({
    {"bank", drawBank}, {"bank_road", drawBankRoad}, {"road", drawRoad}, {"grass", drawGrass},
    {"tree", drawTree}, {"tree_sway", drawTree}, {"forest", drawForest}, {"house", drawHouse},
    {"house_smoke", drawHouseSmoke}, {"field", drawField}, {"wheat", drawWheat}, {"flowers", drawFlowers},
    {"pad", drawPad}, {"campfire", drawCampfire}, {"windmill", drawWindmill}, {"factory", drawFactory},
    {"runway", drawRunway}, {"beacon", drawBeacon},
});

} // namespace
} // namespace maps
