// A map fragment's source: a grid of terrain characters and a list of objects, compiled into a TMX tile map.
#pragma once

#include "TileSet.h"

#include <string>
#include <vector>

namespace maps
{

/// One object of a fragment source: "boat at=8,20 direction=left speedx=40".
struct FragmentObject
{
    std::string type;
    std::vector<std::pair<std::string, std::string>> properties; ///< in source order
    int line = 0;
};

/// A parsed fragment source. Grammar (blank lines and lines starting with '#' are skipped outside the grid):
///   look <name>        (optional, before the grid) the look of the tile set the fragment is drawn in
///   grid               then one line per tile row, top row first, one character per tile
///   objects            then one object per line: <type> at=<column>,<row> [span=<columns>] [dx=..] [dy=..]
///                      [key=value ...]
struct FragmentSource
{
    std::string name; ///< the file's name without its extension: the TMX is <name>.tmx
    std::string look; ///< the tile set's look it names, empty for the default
    std::vector<std::string> rows;
    std::vector<FragmentObject> objects;
    std::string path;

    int columns() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int rowCount() const { return static_cast<int>(rows.size()); }
};

/// Reads a fragment source; false (with `error`) when it is malformed.
bool readFragment(const std::string& path, FragmentSource& out, std::string& error);

/// The compiled tile ids, row by row from the top.
struct FragmentTiles
{
    int columns = 0;
    int rows = 0;
    std::vector<int> ids;
};

/// Turns the grid into tile ids: banks and foam where land meets water, sandbars, weirs and roads joined to
/// their neighbours, stamps, and a variant for every other cell chosen from its position (the same source
/// gives the same ids). Cells beyond the grid count as copies of the nearest edge cell. False (with `error`
/// naming the cell) when a cell cannot be tiled.
bool compileTiles(const TileSet& set, const FragmentSource& source, FragmentTiles& out, std::string& error);

/// The TMX text of a compiled fragment: one orthogonal map with the tile set (first id 1, image
/// `tilesetImage`), the tile layer "background" as CSV and the object group "objects". False (with `error`)
/// on a bad object.
bool writeTmx(const TileSet& set, const FragmentSource& source, const FragmentTiles& tiles,
              const std::string& tilesetImage, std::string& text, std::string& error);

} // namespace maps
