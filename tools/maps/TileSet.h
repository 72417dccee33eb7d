// The tile set definition (assets/maps/tiles.txt): collision sets, animations, the class of every id and the
// grid characters of the fragment sources.
#pragma once

#include "FrameSource.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace maps
{

/// The class of a base id and its parameters ("bank open=n,e").
struct TileClass
{
    std::string name;
    art::Params params;
};

/// An animated tile: its base id, the time of one frame and the ids of frames 1..n-1.
struct TileAnimation
{
    int base = 0;
    double frameTime = 0;
    std::vector<int> frames;
};

/// What an id shows: the class of its base id and which frame of that base it is.
struct TileLook
{
    int base = 0;        ///< the base id whose class draws it
    int frame = 0;       ///< 0 for the base itself
    int frameCount = 1;  ///< frames of the base's animation (1 when still)
    bool rain = false;   ///< a frame of the weather's water animation (frame 1..3 of a rain id)
};

/// A grid character of the fragment sources.
struct GridChar
{
    char symbol = ' ';
    std::string material;             ///< water, land, sand, ledge, shoal, shallows, crag, rapids
    std::vector<std::string> classes; ///< the classes a cell of this character picks from
};

/// A stamp: a block of one character that becomes a fixed group of ids.
struct Stamp
{
    char symbol = ' ';
    std::string material;
    std::string className; ///< the class whose "part" ids fill the block
    int width = 1;
    int height = 1;
};

/// A look of the tile set: the same ids with the same classes, drawn for another land into an image of its own.
struct TileSetLook
{
    std::string name;  ///< "valley", "forest", "north"
    std::string image; ///< the image file beside the maps ("tiles_forest.png")
};

/// The parsed definition.
class TileSet
{
public:
    /// Reads a definition; false (with `error`) on a malformed line or a failed check (see `validate`).
    bool load(const std::string& path, std::string& error);

    int tileSize() const { return _tileSize; }
    int columns() const { return _columns; }
    int count() const { return _count; }
    int rows() const { return (_count + _columns - 1) / _columns; }

    /// True when the id is in the named collision set ("ground", "cliffs", "surface", "water", "edges").
    bool inSet(const std::string& set, int id) const;
    /// The look of an id (1..count); base 0 when the id has no class.
    TileLook look(int id) const;
    /// The class of a base id, or null.
    const TileClass* classOf(int base) const;
    /// Every base id of a class, ascending.
    std::vector<int> idsOf(const std::string& className) const;
    const std::vector<TileAnimation>& animations() const { return _animations; }
    /// The rain frames of a rain base (1 and 75), empty for other ids.
    std::vector<int> rainFrames(int base) const;
    const std::map<char, GridChar>& chars() const { return _chars; }
    const std::map<char, Stamp>& stamps() const { return _stamps; }
    /// The looks in definition order; the first is the default of a fragment that names none. A definition
    /// without 'look' lines has the one look "valley" drawn into "tiles.png".
    const std::vector<TileSetLook>& looks() const { return _looks; }
    /// The look of that name (the default for an empty name), or null.
    const TileSetLook* findLook(const std::string& name) const;

private:
    bool validate(std::string& error) const;

    int _tileSize = 32;
    int _columns = 20;
    int _count = 0;
    std::map<std::string, std::set<int>> _sets;
    std::vector<TileAnimation> _animations;
    std::map<int, std::vector<int>> _rain;
    std::map<int, TileClass> _classes;
    std::map<int, TileLook> _frameOf;
    std::map<char, GridChar> _chars;
    std::map<char, Stamp> _stamps;
    std::vector<TileSetLook> _looks;
};

/// Parses "1-5,8,10-12" into ids; false when malformed.
bool parseIdList(const std::string& text, std::vector<int>& out);
/// Splits "n,e,s" into words (a lone "-" gives none).
std::vector<std::string> splitList(const std::string& text);

} // namespace maps
