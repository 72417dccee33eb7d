// Painting helpers shared by the tile drawings: the periodic water and grass, shore shapes, rain rings.
#pragma once

#include "ArtKit.h"

#include <cairo.h>

#include <string>

namespace maps
{

/// The sides and corners of a cell that face another material, from a list such as "n,e,ne".
struct Sides
{
    bool n = false, e = false, s = false, w = false;
    bool ne = false, se = false, sw = false, nw = false;
};
Sides parseSides(const std::string& list);

/// One look of the tile set: the colours and the vegetation of a land. Every look draws the same ids with the
/// same classes (so the same collisions), each into its own image.
struct Look
{
    enum class Ground
    {
        Grass, ///< meadow: blades and tufts
        Moss,  ///< forest floor: moss, needles and twigs
        Snow,  ///< snow with soft drifts and glints
    };

    std::string name;
    art::Rgba water, waterLight, waterDeep;
    art::Rgba shallow; ///< the lighter water along the banks
    art::Rgba foam;
    art::Rgba grass, grassDark, grassLight;
    art::Rgba sand, sandWet; ///< the banks' band and the sandbars
    art::Rgba rock, rockDark, rockLight;
    art::Rgba road, verge;
    art::Rgba shoal;            ///< the reef's glow under the water
    art::Rgba leaves, leavesAlt; ///< tree crowns
    art::Rgba soil, soilDark;   ///< fields
    art::Rgba crop, cropDark, cropLight; ///< wheat
    art::Rgba lily, lilyFlower;
    Ground ground = Ground::Grass;
    bool conifers = false; ///< trees are firs seen from above
    bool snow = false;     ///< snow lies on roofs, trees and reefs (the reef is an ice floe)
};

/// The look of that name ("valley", "forest", "north"), or null.
const Look* findLook(const std::string& name);
/// The look the drawings use: the valley until `setLook`.
const Look& look();
void setLook(const Look& look);

/// Water over the whole tile; the pattern repeats with the tile, so water tiles join without seams.
void paintWater(cairo_t* cr, double size);
/// Grass over the whole tile (the current clip limits it); periodic like the water.
void paintGrass(cairo_t* cr, double size);
/// Adds the outline of a raised shape to the path: the whole cell, pulled in by `inset` on the sides that
/// face water, rounded by `round` at corners where two such sides meet, and cut by a quarter disk of radius
/// `inset` at corners whose diagonal neighbour is water. Sides that do not face water reach past the tile, so
/// that neighbouring cells join; fill with the even-odd rule.
void shapePath(cairo_t* cr, const Sides& sides, double size, double inset, double round);
/// Paints a shore on the water already painted: foam around the shape, its outline, and the shape in `body`.
/// With `shallowGlow`, light water along the shore that fades out before the tile's border (so that any
/// water tile joins it).
void paintShore(cairo_t* cr, const Sides& sides, double size, double inset, double round, const art::Rgba& body,
                bool shallowGlow);
/// Rings of rain drops on water for frame 1..3 of the weather's water animation (0 draws nothing).
void paintRain(cairo_t* cr, double size, int frame, uint64_t seed);
/// A rounded boulder seen from above with its shadow and outline.
void boulder(cairo_t* cr, double cx, double cy, double r, uint64_t seed);
/// A round tree crown seen from above (shadow, crown, light).
void treeCrown(cairo_t* cr, double cx, double cy, double r, const art::Rgba& color, double sway = 0.0);
/// A fir seen from above: a star of drooping boughs in rings.
void firCrown(cairo_t* cr, double cx, double cy, double r, const art::Rgba& color, double sway = 0.0);
/// A fir standing in the snow, seen from above: a soft star of boughs under a heavy cap of snow that leaves a
/// green rim and green ridges, the foot of its trunk below it and a long shadow across the snow, so that it
/// reads as a tree and not as a mine.
void snowyFir(cairo_t* cr, double cx, double cy, double r, const art::Rgba& color, double sway = 0.0);
/// The look's tree: a round crown, or a fir where the look has conifers (a snowy one where it has snow).
void lookTree(cairo_t* cr, double cx, double cy, double r, const art::Rgba& color, double sway = 0.0);
/// Alpha that fades from 1 in the middle of the tile to 0 at its borders (for features that must not meet
/// the borders).
double borderFade(double x, double y, double size, double margin);

} // namespace maps
