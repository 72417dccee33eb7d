/*
 * Paints the building blocks of a tile with cairo: water, ground, shores, rain, boulders and
 * trees. The colours come from the current look, one shared pointer that setLook changes and the
 * helpers read through look() while they paint, so it has to be set first. A shore is built in
 * layers: paintWater fills the tile, then paintShore lays the outline made by shapePath over it.
 * The water and ground patterns are laid out on a 32-unit grid and scaled to the tile.
 */
#include "TilePaint.h"

#include "TileSet.h"

#include <algorithm>
#include <cmath>

using art::Rgba;

namespace maps
{

// Unknown words are skipped without an error, and "-" gives no sides at all because splitList
// returns an empty list for it.
Sides parseSides(const std::string& list)
{
    Sides s;
    for (const std::string& d : splitList(list))
    {
        if (d == "n") s.n = true;
        else if (d == "e") s.e = true;
        else if (d == "s") s.s = true;
        else if (d == "w") s.w = true;
        else if (d == "ne") s.ne = true;
        else if (d == "se") s.se = true;
        else if (d == "sw") s.sw = true;
        else if (d == "nw") s.nw = true;
    }
    return s;
}

namespace
{

// The base of the other looks, which copy it and override fields. The ground and the two
// vegetation flags keep their defaults here: grass, no conifers, no snow.
Look valleyLook()
{
    Look l;
    l.name = "valley";
    l.water = art::hex(0x2b8be3);
    l.waterLight = art::hex(0x6cc0ff);
    l.waterDeep = art::hex(0x1d6cc2);
    l.shallow = art::hex(0x56b8f4);
    l.foam = art::hex(0xf4fbff);
    l.grass = art::hex(0x5cc24a);
    l.grassDark = art::hex(0x3e9c37);
    l.grassLight = art::hex(0x86db63);
    l.sand = art::hex(0xf4d88e);
    l.sandWet = art::hex(0xd8b569);
    l.rock = art::hex(0x8e95a3);
    l.rockDark = art::hex(0x5b6172);
    l.rockLight = art::hex(0xc3c9d4);
    l.road = art::hex(0x5a5c68);
    l.verge = art::hex(0xcfb27a);
    l.shoal = art::hex(0x3fd6c9);
    l.leaves = art::hex(0x38b24a);
    l.leavesAlt = art::hex(0x2f9e44);
    l.soil = art::hex(0xb07a45);
    l.soilDark = art::hex(0x8a5a30);
    l.crop = art::hex(0xe9b93c);
    l.cropDark = art::hex(0xc98f22);
    l.cropLight = art::hex(0xfff0a0);
    l.lily = art::hex(0x49b83d);
    l.lilyFlower = art::hex(0xff8fc8);
    return l;
}

// Deep woods: dark, mossy ground under firs, peaty green water, loam banks and dirt roads.
Look forestLook()
{
    // Starting from the valley fills every field; the three rock colours are not overridden below,
    // so a change to them in the valley also changes the forest.
    Look l = valleyLook();
    l.name = "forest";
    l.water = art::hex(0x1f7f86);
    l.waterLight = art::hex(0x5fc0b2);
    l.waterDeep = art::hex(0x135a66);
    l.shallow = art::hex(0x3ea39a);
    l.foam = art::hex(0xe8f6ee);
    l.grass = art::hex(0x37803a);
    l.grassDark = art::hex(0x245c2a);
    l.grassLight = art::hex(0x5c9e4a);
    l.sand = art::hex(0xc7a26a);
    l.sandWet = art::hex(0xa07c4a);
    l.road = art::hex(0x7a5a3c);
    l.verge = art::hex(0xa58558);
    l.shoal = art::hex(0x6a9a6a);
    l.leaves = art::hex(0x1f7a3c);
    l.leavesAlt = art::hex(0x17663a);
    l.soil = art::hex(0x7a5434);
    l.soilDark = art::hex(0x5a3a22);
    l.crop = art::hex(0xc07a2e);
    l.cropDark = art::hex(0x8e5020);
    l.cropLight = art::hex(0xe8b060);
    l.lily = art::hex(0x3a9a38);
    l.lilyFlower = art::hex(0xfff3a0);
    l.ground = Look::Ground::Moss;
    l.conifers = true;
    return l;
}

// The far north: snowfields, cold slate water, shingle banks, ice floes for reefs and snow on every roof.
Look northLook()
{
    Look l = valleyLook();
    l.name = "north";
    l.water = art::hex(0x2f6fa8);
    l.waterLight = art::hex(0x8cc4ea);
    l.waterDeep = art::hex(0x1f4f82);
    l.shallow = art::hex(0x5e9ccc);
    l.foam = art::hex(0xffffff);
    // The grass colours serve as snow here: paintGrass fills with the first, and snowDrifts takes
    // the dark one for the drifts and the light one for their lips.
    l.grass = art::hex(0xe9f1f8);
    l.grassDark = art::hex(0xb9cadb);
    l.grassLight = art::hex(0xffffff);
    l.sand = art::hex(0xb4bac4);
    l.sandWet = art::hex(0x8b93a1);
    l.rock = art::hex(0x7d8798);
    l.rockDark = art::hex(0x4d5566);
    l.rockLight = art::hex(0xd9e2ee);
    l.road = art::hex(0x7c8494);
    l.verge = art::hex(0xd2dbe6);
    l.shoal = art::hex(0xd6ecfa);
    l.leaves = art::hex(0x2b6e4c);
    l.leavesAlt = art::hex(0x24603f);
    l.soil = art::hex(0xcdd8e4);
    l.soilDark = art::hex(0x9fb0c4);
    l.crop = art::hex(0xd8c690);
    l.cropDark = art::hex(0xb09a60);
    l.cropLight = art::hex(0xf4ecd0);
    l.lily = art::hex(0xe4f2fc);
    l.lilyFlower = art::hex(0xbfe3ff);
    l.ground = Look::Ground::Snow;
    l.conifers = true;
    l.snow = true;
    return l;
}

// The array is built on the first call and lives until the program ends, so references and
// pointers to its entries stay valid. The index is not checked and must be 0 to 2; entry 0 is the
// default look.
const Look& looks(int k)
{
    static const Look all[] = {valleyLook(), forestLook(), northLook()};
    return all[k];
}

// Null until setLook is called; look() then falls back to the valley.
const Look* gLook = nullptr;

} // namespace

const Look* findLook(const std::string& name)
{
    // The bound has to match the number of entries in looks().
    for (int k = 0; k < 3; ++k)
        if (looks(k).name == name)
            return &looks(k);
    return nullptr;
}

const Look& look()
{
    return gLook ? *gLook : looks(0);
}

void setLook(const Look& l)
{
    // Keeps the address, not a copy, so the look passed in must outlive all painting done with it.
    // The entries returned by findLook do.
    gLook = &l;
}

namespace
{

// Marks at fixed places inside one tile: the same on every tile, so the texture repeats with the grid.
void wavelet(cairo_t* cr, double x, double y, double len)
{
    // Only adds a curve to the path, so several wavelets can share one stroke. The control points
    // lie a quarter of the length above the ends, which lifts the crest by three quarters of that:
    // 1.5 units for a length of 8.
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - len * 0.25, x + len * 0.7, y - len * 0.25, x + len, y);
}

} // namespace

void paintWater(cairo_t* cr, double size)
{
    art::setColor(cr, look().water);
    // Reaches one unit past each border so that the border pixels are fully covered.
    cairo_rectangle(cr, -1, -1, size + 2, size + 2);
    cairo_fill(cr);
    // The marks below use coordinates from 0 to 32. For a tile of 64 pixels the scale is 2, so the
    // wavelet at (4, 8) with length 7 starts at (8, 16) and is 14 pixels long; line widths grow
    // with it.
    double k = size / 32.0;
    cairo_save(cr);
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::setColor(cr, art::withAlpha(look().waterLight, 0.4));
    cairo_set_line_width(cr, 1.5);
    wavelet(cr, 4, 8, 7);
    wavelet(cr, 19, 15, 8);
    wavelet(cr, 8, 25, 6);
    cairo_stroke(cr);
    art::setColor(cr, art::withAlpha(look().waterDeep, 0.25));
    cairo_set_line_width(cr, 1.3);
    wavelet(cr, 22, 27, 5);
    wavelet(cr, 13, 5, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

namespace
{

// Meadow: tufts of two short blades, darker, with a light one beside.
void grassBlades(cairo_t* cr)
{
    // Each pair is the foot of a tuft, from which the blades rise towards smaller y. The round
    // line caps come from paintGrass.
    const double tufts[][2] = {{5, 6}, {20, 4}, {13, 14}, {27, 17}, {6, 23}, {18, 26}, {28, 29}};
    art::setColor(cr, art::withAlpha(look().grassDark, 0.8));
    cairo_set_line_width(cr, 1.2);
    for (const auto& t : tufts)
    {
        cairo_move_to(cr, t[0], t[1]);
        cairo_line_to(cr, t[0] - 1.2, t[1] - 2.6);
        cairo_move_to(cr, t[0] + 1.5, t[1]);
        cairo_line_to(cr, t[0] + 2.2, t[1] - 2.4);
    }
    // One stroke for all the blades, so the translucent colour does not build up where they touch.
    cairo_stroke(cr);
    art::setColor(cr, art::withAlpha(look().grassLight, 0.9));
    for (const auto& t : tufts)
    {
        cairo_move_to(cr, t[0] + 0.5, t[1] + 0.4);
        cairo_line_to(cr, t[0] + 0.4, t[1] - 2.0);
    }
    cairo_stroke(cr);
}

// Forest floor: cushions of moss and fallen needles.
void mossAndNeedles(cairo_t* cr)
{
    const double cushions[][3] = {{8, 9, 4.5}, {23, 7, 3.5}, {16, 20, 5}, {6, 26, 3}, {27, 25, 3.8}};
    for (const auto& c : cushions)
    {
        cairo_new_path(cr);
        art::circle(cr, c[0], c[1], c[2]);
        art::setColor(cr, art::withAlpha(look().grassDark, 0.45));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The highlight sits up and to the left, matching the shadows that boulders and tree
        // crowns cast to the lower right.
        art::circle(cr, c[0] - c[2] * 0.3, c[1] - c[2] * 0.3, c[2] * 0.45);
        art::setColor(cr, art::withAlpha(look().grassLight, 0.35));
        cairo_fill(cr);
    }
    // Start point and offset of each needle: {12, 4, 3, 1.5} runs from (12, 4) to (15, 5.5).
    const double needles[][4] = {{12, 4, 3, 1.5}, {3, 15, 2.5, -2}, {26, 14, -3, 1.5}, {20, 28, 3, -1},
                                 {11, 29, -2.5, -1.5}, {29, 4, -2, 2.5}};
    art::setColor(cr, art::withAlpha(art::hex(0x8a6a3a), 0.75));
    cairo_set_line_width(cr, 0.9);
    for (const auto& n : needles)
    {
        cairo_move_to(cr, n[0], n[1]);
        cairo_line_to(cr, n[0] + n[2], n[1] + n[3]);
    }
    cairo_stroke(cr);
}

// Snow: soft blue drifts under a lip of light, and a few glints.
void snowDrifts(cairo_t* cr)
{
    const double drifts[][3] = {{9, 8, 6}, {24, 15, 5}, {12, 24, 7}, {27, 28, 3.5}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& d : drifts)
    {
        cairo_new_path(cr);
        // With y pointing down, the angles from 0.15 pi to 0.85 pi sweep through the lowest point
        // of the circle, so each drift is a shallow bowl. The lip drawn next is shorter and sits
        // 1.2 units higher.
        cairo_arc(cr, d[0], d[1], d[2], M_PI * 0.15, M_PI * 0.85);
        art::setColor(cr, art::withAlpha(look().grassDark, 0.7));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, d[0], d[1] - 1.2, d[2], M_PI * 0.2, M_PI * 0.8);
        art::setColor(cr, look().grassLight);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    const double glints[][2] = {{4, 16}, {18, 5}, {21, 22}, {29, 9}};
    art::setColor(cr, art::withAlpha(art::hex(0x9fc8f0), 0.9));
    for (const auto& g : glints)
    {
        cairo_new_path(cr);
        art::star(cr, g[0], g[1], 1.6, 0.5, 4);
        cairo_fill(cr);
    }
}

} // namespace

void paintGrass(cairo_t* cr, double size)
{
    art::setColor(cr, look().grass);
    cairo_rectangle(cr, -1, -1, size + 2, size + 2);
    cairo_fill(cr);
    double k = size / 32.0;
    cairo_save(cr);
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each pattern draws in the scaled 32-unit grid set up above; the restore after the switch
    // undoes the scale, line cap and widths they leave behind.
    switch (look().ground)
    {
    case Look::Ground::Grass: grassBlades(cr); break;
    case Look::Ground::Moss: mossAndNeedles(cr); break;
    case Look::Ground::Snow: snowDrifts(cr); break;
    }
    cairo_restore(cr);
}

void shapePath(cairo_t* cr, const Sides& s, double size, double inset, double round)
{
    // How far open sides run past the tile. It has to exceed the inset plus the strokes paintShore
    // adds, or their outlines would show along the joins between neighbouring cells.
    const double out = 14;
    // With size 32, inset 6 and water to the north and west, the left and top edges lie at 6, the
    // right and bottom ones at 46, and only the north-west corner is rounded.
    double l = s.w ? inset : -out, r = s.e ? size - inset : size + out;
    double t = s.n ? inset : -out, b = s.s ? size - inset : size + out;
    double rnw = (s.n && s.w) ? round : 0, rne = (s.n && s.e) ? round : 0;
    double rse = (s.s && s.e) ? round : 0, rsw = (s.s && s.w) ? round : 0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l + rnw, t);
    cairo_line_to(cr, r - rne, t);
    // Arcs are added only for rounded corners; elsewhere the radius is 0 and the two straight
    // edges meet at the corner itself.
    if (rne > 0)
        cairo_arc(cr, r - rne, t + rne, rne, -M_PI / 2, 0);
    cairo_line_to(cr, r, b - rse);
    if (rse > 0)
        cairo_arc(cr, r - rse, b - rse, rse, 0, M_PI / 2);
    cairo_line_to(cr, l + rsw, b);
    if (rsw > 0)
        cairo_arc(cr, l + rsw, b - rsw, rsw, M_PI / 2, M_PI);
    cairo_line_to(cr, l, t + rnw);
    if (rnw > 0)
        cairo_arc(cr, l + rnw, t + rnw, rnw, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    // Inner corners: the water of the diagonal cell bites a quarter disk out of the corner.
    auto notch = [&](double cx, double cy) {
        // A new sub-path keeps cairo from drawing a line from the outline to the circle. The whole
        // circle lies inside the outline, since that runs past the tile here, so the even-odd rule
        // makes it a hole of which the tile shows one quarter.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, inset, 0, 2 * M_PI);
        cairo_close_path(cr);
    };
    // A diagonal counts only when both sides next to it are land; otherwise the pulled-in edge
    // already leaves that corner to the water.
    if (s.ne && !s.n && !s.e)
        notch(size, 0);
    if (s.se && !s.s && !s.e)
        notch(size, size);
    if (s.sw && !s.s && !s.w)
        notch(0, size);
    if (s.nw && !s.n && !s.w)
        notch(0, 0);
}

void paintShore(cairo_t* cr, const Sides& sides, double size, double inset, double round, const Rgba& body,
                bool shallowGlow)
{
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    shapePath(cr, sides, size, inset, round);
    // Stroking and filling use up the current path, so a copy is kept and appended again for each
    // layer. It must be destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    if (shallowGlow)
    {
        // Light water along the shore, fading out before the border so that any water tile can lie next door.
        double reach = inset - 1.5;
        // Strokes are centred on the outline, so a width of twice the reach extends one reach into
        // the water. With inset 6 the reach is 4.5 and the widths run 9, 7.2, 5.4, 3.6 and 1.8.
        // The layers add up towards the shore: the outer band has one coat of 0.28, while next to
        // the outline five coats cover about 0.81.
        for (int i = 5; i >= 1; --i)
        {
            cairo_append_path(cr, path);
            art::setColor(cr, art::withAlpha(look().shallow, 0.28));
            cairo_set_line_width(cr, 2 * reach * i / 5.0);
            cairo_stroke(cr);
        }
    }
    cairo_append_path(cr, path);
    art::setColor(cr, art::withAlpha(look().foam, 0.95));
    // Wider than the outline painted next, so that foam still shows beyond it: with inset 6 the
    // foam reaches 2.4 into the water and the outline 1.5.
    cairo_set_line_width(cr, inset * 0.8);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    art::setColor(cr, art::ink::outline);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    // The body goes on last because it hides the inner halves of the strokes, leaving foam and
    // outline only on the water side.
    art::setColor(cr, body);
    cairo_fill(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

void paintRain(cairo_t* cr, double size, int frame, uint64_t seed)
{
    if (frame <= 0)
        return;
    // The seed does not include the frame and the same numbers are drawn on every frame, so each
    // drop keeps its place while its ring grows. A random call that depended on the frame would
    // make the drops jump.
    art::Random rnd(seed * 7919 + 17);
    cairo_save(cr);
    cairo_set_line_width(cr, 0.9);
    // Every water tile shows the same frame at once, so the drops are few, faint and spread one to each third of
    // the tile's width: a river of identical tiles then reads as rain on water, not as a printed pattern. Each
    // drop is a ring that grows over the three frames, and the three drops start on different frames.
    const int first = rnd.below(3);
    for (int i = 0; i < 3; ++i)
    {
        double x = (i + rnd.range(0.25, 0.75)) * size / 3.0;
        double y = rnd.range(5, size - 5);
        int start = (first + i) % 3;
        // Adding 3 keeps the remainder from going negative. With first = 1 the drops start on 1, 2
        // and 0, so in frame 1 their ages are 2, 1 and 0; each frame shows one drop of each age,
        // with radii of 1, 2.4 and 3.8.
        int age = (frame - 1 - start + 3) % 3;
        double r = 1.0 + age * 1.4;
        double a = 0.5 - age * 0.15;
        art::setColor(cr, art::withAlpha(look().foam, a));
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, 0.7);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        // The scale is undone before the stroke, so the ring is flattened but its line keeps an
        // even width.
        cairo_restore(cr);
        cairo_stroke(cr);
        if (age == 0)
        {
            cairo_arc(cr, x, y, 0.6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void boulder(cairo_t* cr, double cx, double cy, double r, uint64_t seed)
{
    // The outline depends only on the seed, so an animated tile that passes the same seed on every
    // frame keeps the same boulder.
    art::Random rnd(seed);
    cairo_save(cr);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.4));
    cairo_new_path(cr);
    art::circle(cr, cx + r * 0.25, cy + r * 0.3, r);
    cairo_fill(cr);
    cairo_new_path(cr);
    int n = 7;
    for (int i = 0; i < n; ++i)
    {
        double a = i * 2 * M_PI / n;
        // Each of the seven corners gets its own distance from the centre, between 0.82 and 1.05
        // of the radius, which makes the stone uneven.
        double rr = r * rnd.range(0.82, 1.05);
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    art::fillLit(cr, look().rock, cy - r, cy + r, 1.8);
    art::setColor(cr, art::withAlpha(look().rockLight, 0.8));
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.25, cy - r * 0.3, r * 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void treeCrown(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double sway)
{
    cairo_save(cr);
    cairo_new_path(cr);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.45));
    art::circle(cr, cx + r * 0.35, cy + r * 0.4, r);
    cairo_fill(cr);
    // Only the crown moves with the sway; the shadow above was painted at the unshifted centre.
    double x = cx + sway;
    cairo_new_path(cr);
    // A lumpy crown: a ring of small arcs.
    int lobes = 7;
    for (int i = 0; i < lobes; ++i)
    {
        double a0 = i * 2 * M_PI / lobes, a1 = (i + 1) * 2 * M_PI / lobes;
        double mx = x + std::cos((a0 + a1) / 2) * r * 0.78, my = cy + std::sin((a0 + a1) / 2) * r * 0.78;
        // Each arc runs 0.6 radians past its seventh of the circle at both ends, and cairo links
        // it to the previous one by a line, so the lobes form one closed outline. They reach 0.78
        // + 0.36 = 1.14 of the radius, a little more than the shadow.
        cairo_arc(cr, mx, my, r * 0.36, a0 - 0.6, a1 + 0.6);
    }
    cairo_close_path(cr);
    art::fillLit(cr, color, cy - r, cy + r, 1.6);
    art::setColor(cr, art::withAlpha(art::lighter(color, 0.45), 0.85));
    cairo_new_path(cr);
    cairo_arc(cr, x - r * 0.3, cy - r * 0.32, r * 0.32, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void firCrown(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double sway)
{
    cairo_save(cr);
    cairo_new_path(cr);
    art::setColor(cr, art::withAlpha(art::ink::shadow, 0.45));
    art::star(cr, cx + r * 0.35, cy + r * 0.4, r, r * 0.74, 9, 0.2);
    cairo_fill(cr);
    double x = cx + sway;
    // Three tiers of boughs, each a smaller star turned half a point, lighter towards the top.
    for (int ring = 0; ring < 3; ++ring)
    {
        // The tiers shrink by 0.3 of the radius each: for a radius of 10 they measure 10, 7 and 4.
        // They are painted from the largest up, so the smaller ones stay visible.
        double rr = r * (1.0 - ring * 0.3);
        Rgba c = art::lighter(color, ring * 0.16);
        cairo_new_path(cr);
        art::star(cr, x - ring * 0.4, cy - ring * 0.4, rr, rr * 0.74, 9, ring * 0.35);
        if (ring == 0)
            art::fillLit(cr, c, cy - rr, cy + rr, 1.6);
        else
            art::fillLitNoStroke(cr, c, cy - rr, cy + rr);
    }
    cairo_restore(cr);
}

void snowyFir(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double sway)
{
    cairo_save(cr);
    // The fir stands up: its shadow falls long across the snow to the lower right, and the foot of the
    // trunk shows below the crown.
    cairo_save(cr);
    // The circle is turned by 45 degrees and squeezed, giving an ellipse 1.1 radii long towards
    // the lower right and about 0.6 across. The path survives the restore, so the fill happens in
    // plain tile coordinates.
    cairo_translate(cr, cx + r * 0.75, cy + r * 0.8);
    cairo_rotate(cr, M_PI / 4);
    cairo_scale(cr, 1.0, 0.55);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 1.1, 0, 2 * M_PI);
    cairo_restore(cr);
    art::setColor(cr, art::withAlpha(art::hex(0x4a5f82), 0.7));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The trunk runs from 0.55 to 1.15 radii below the centre and is painted before the crown,
    // which covers its upper part. It does not sway.
    cairo_rectangle(cr, cx - r * 0.15, cy + r * 0.55, r * 0.3, r * 0.6);
    art::setColor(cr, art::hex(0x6b4526));
    cairo_fill_preserve(cr);
    art::setColor(cr, art::hex(0x3e2816));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // The crown: a soft star of boughs with a green rim at the lower right, under a heavy cap of snow that
    // leaves the boughs' ridges showing as green spokes.
    const double x = cx + sway, y = cy - r * 0.05;
    const Rgba green = art::lighter(color, 0.1);
    cairo_new_path(cr);
    art::star(cr, x, y, r, r * 0.78, 7, 0.2);
    art::fillLitNoStroke(cr, green, y - r, y + r);
    cairo_new_path(cr);
    art::star(cr, x, y, r, r * 0.78, 7, 0.2);
    art::setColor(cr, art::darker(color, 0.4));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Shifted up and to the left and only 0.72 as large, the cap leaves the widest green band at
    // the lower right.
    art::star(cr, x - r * 0.16, y - r * 0.18, r * 0.72, r * 0.56, 7, 0.2);
    art::setColor(cr, art::hex(0xfbfdff));
    cairo_fill(cr);
    art::setColor(cr, art::withAlpha(green, 0.75));
    cairo_set_line_width(cr, r * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i)
    {
        // The count of seven and the turn of 0.2 repeat those of the stars above and have to
        // change together with them. The spokes are centred on the crown, not on the shifted cap.
        const double angle = 0.2 + i * 2 * M_PI / 7 - M_PI / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x + std::cos(angle) * r * 0.28, y + std::sin(angle) * r * 0.28);
        cairo_line_to(cr, x + std::cos(angle) * r * 0.72, y + std::sin(angle) * r * 0.72);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void lookTree(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double sway)
{
    // Snow matters only together with conifers; a look with snow but no conifers still gets round
    // crowns.
    if (look().conifers && look().snow)
        snowyFir(cr, cx, cy, r, color, sway);
    else if (look().conifers)
        firCrown(cr, cx, cy, r, color, sway);
    else
        treeCrown(cr, cx, cy, r, color, sway);
}

double borderFade(double x, double y, double size, double margin)
{
    // The distance to the nearest border decides. With size 32 and margin 4, the point (2, 16) is
    // 2 from the left border and gives 0.5; from 4 inwards the result is 1, and points outside the
    // tile give 0. The margin must be above 0.
    double d = std::min(std::min(x, size - x), std::min(y, size - y));
    return std::clamp(d / margin, 0.0, 1.0);
}

} // namespace maps
