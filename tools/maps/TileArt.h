// Drawing of the tile set: every id drawn by the class of its base id, frame by frame.
#pragma once

#include "Image.h"
#include "TileSet.h"

#include <cairo.h>

#include <string>

namespace maps
{

/// What a tile drawing function is given.
struct TileContext
{
    const TileSet& set;
    int id;                 ///< the id being drawn
    const TileClass& cls;   ///< the class of its base
    TileLook look;          ///< which frame of the base it is
    double size;            ///< the tile's side in pixels

    /// The frame's place in its loop, 0 <= phase < 1.
    double phase() const { return look.frameCount > 1 ? static_cast<double>(look.frame) / look.frameCount : 0.0; }
    /// A stable seed for the scatter of this base (the same on every frame of an animation).
    uint64_t seed() const;
};

using TileDrawFunction = void (*)(cairo_t* cr, const TileContext& tile);

/// Adds tile drawing functions by class name (called from static initialisers of the drawing files).
bool registerTileDrawings(std::initializer_list<std::pair<const char*, TileDrawFunction>> functions);

/// Draws one id; false (with `error`) when its class has no drawing function.
bool drawTile(const TileSet& set, int id, art::Image& out, std::string& error);
/// Draws the whole set in one of the looks ("valley", "forest", "north") into one image, ids left to right and
/// top to bottom; false (with `error`) for a look without drawings.
bool drawTileSet(const TileSet& set, const std::string& look, art::Image& out, std::string& error);

} // namespace maps
