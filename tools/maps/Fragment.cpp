/*
 * Turns a text fragment, a character grid plus a list of objects, into tile ids and then into a
 * Tiled map. readFragment parses the text, compileTiles picks a tile for each cell, and writeTmx
 * combines those ids with the objects of the same source. Tile choice needs passes in order:
 * classify the cells, claim the stamp blocks, then choose tiles by looking at neighbouring
 * materials. Functions that can fail return false, or an id of 0, and pass a message up through
 * `error`.
 */
#include "Fragment.h"

#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace maps
{

// Walks the file line by line with a current section that decides how a line is read. On failure
// `out` may hold the part read so far.
bool readFragment(const std::string& path, FragmentSource& out, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = path + ": cannot read";
        return false;
    }
    // Clears what an earlier read left, since rows and objects are appended below.
    out = FragmentSource();
    out.path = path;
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // "maps/bend.txt" gives "bend"; a name without a dot stays whole. The name also feeds the
    // variant choice in Compiler::pick.
    out.name = base.substr(0, base.find_last_of('.'));
    // A file starts in the header; the lines "grid" and "objects" switch section, and returning to
    // a section adds to what it already holds.
    enum { Header, Grid, Objects } section = Header;
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        // Counted before any line is skipped, so messages show the real line number.
        ++number;
        // Files with CRLF line ends leave a '\r' that would otherwise count as a cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string trimmed = line;
        size_t first = trimmed.find_first_not_of(" \t");
        // Blanks at both ends go, in grid rows too, so a row can't begin or end with a space cell.
        trimmed = first == std::string::npos ? "" : trimmed.substr(first);
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
            trimmed.pop_back();
        if (trimmed == "grid" || trimmed == "objects")
        {
            section = trimmed == "grid" ? Grid : Objects;
            continue;
        }
        // Inside the grid '#' is a cell symbol, so comment lines exist just in the other sections.
        if (trimmed.empty() || (trimmed[0] == '#' && section != Grid))
            continue;
        std::string where = path + ":" + std::to_string(number) + ": ";
        if (section == Header)
        {
            std::stringstream ss(trimmed);
            std::string word, name, rest;
            ss >> word >> name;
            // Exactly two words: the attempt to read a third one must fail.
            if (word != "look" || name.empty() || (ss >> rest))
            {
                error = where + "expected 'look <name>', 'grid' or 'objects'";
                return false;
            }
            out.look = name;
        }
        else if (section == Grid)
        {
            // Equal widths matter later: Compiler indexes each row by a column count shared by the
            // whole grid.
            if (!out.rows.empty() && trimmed.size() != out.rows[0].size())
            {
                error = where + "row of " + std::to_string(trimmed.size()) + " cells, the first has " +
                        std::to_string(out.rows[0].size());
                return false;
            }
            out.rows.push_back(trimmed);
        }
        else
        {
            std::stringstream ss(trimmed);
            FragmentObject o;
            o.line = number;
            ss >> o.type;
            std::string kv;
            while (ss >> kv)
            {
                // Splits at the first '=', so "a=b=c" is key "a" with value "b=c". The value may
                // be empty but the key may not, and blanks end a value.
                size_t eq = kv.find('=');
                if (eq == std::string::npos || eq == 0)
                {
                    error = where + "'" + kv + "' is not key=value";
                    return false;
                }
                o.properties.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
            }
            out.objects.push_back(o);
        }
    }
    if (out.rows.empty())
    {
        error = path + ": no grid";
        return false;
    }
    return true;
}

namespace
{

// What the compiler knows about one grid cell before it picks a tile.
struct Cell
{
    char symbol = ' ';
    std::string material;
    // Points into the tile set, which must outlive the cell; null for a plain symbol.
    const Stamp* stamp = nullptr;
    // Index within the stamp, row by row from the top left; -1 until placeStamps claims the cell.
    int part = -1;
};

// The eight directions run clockwise from north, with y growing downwards. Even indices are the
// sides and odd ones the corners, so corner d lies between sides d - 1 and (d + 1) % 8. The loops
// that step by 2 rely on this order.
const char* const kDirs[] = {"n", "ne", "e", "se", "s", "sw", "w", "nw"};
const int kDx[] = {0, 1, 1, 1, 0, -1, -1, -1};
const int kDy[] = {-1, -1, 0, 1, 1, 1, 0, -1};

// Lists the set directions in kDirs order: north and east give "n,e", none gives "-". These
// strings are the keys that findBy compares.
std::string joinDirs(const bool on[8], bool orthogonalOnly)
{
    std::string out;
    for (int d = 0; d < 8; ++d)
        if (on[d] && (!orthogonalOnly || d % 2 == 0))
            out += (out.empty() ? "" : ",") + std::string(kDirs[d]);
    return out.empty() ? "-" : out;
}

// The canonical spelling of a side list, so that "e,n" finds "n,e".
std::string canonical(const std::string& list)
{
    // Order and repeats vanish in the set, and words that are no direction are dropped, so a list
    // without any direction becomes "-".
    std::set<std::string> words;
    for (const std::string& w : splitList(list))
        words.insert(w);
    bool on[8] = {};
    for (int d = 0; d < 8; ++d)
        on[d] = words.count(kDirs[d]) != 0;
    return joinDirs(on, false);
}

// Compiles one fragment against a tile set; it keeps references to both, so they must outlive it.
class Compiler
{
public:
    Compiler(const TileSet& set, const FragmentSource& src) : _set(set), _src(src) {}

    // All cells are classified and all stamps claimed before the first tile is chosen, because a
    // tile depends on neighbours on every side, including those further down.
    bool run(FragmentTiles& out, std::string& error)
    {
        _w = _src.columns();
        _h = _src.rowCount();
        _cells.assign(static_cast<size_t>(_w) * _h, Cell());
        if (!classifyCells(error) || !placeStamps(error))
            return false;
        out.columns = _w;
        out.rows = _h;
        out.ids.assign(_cells.size(), 0);
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x)
            {
                int id = tileAt(x, y, error);
                // Valid ids are positive. The message set by tileAt is wrapped with the cell's
                // position and symbol; ids after the failing cell stay 0.
                if (id <= 0)
                {
                    error = _src.path + ": cell (" + std::to_string(x) + ", " + std::to_string(y) + ") '" +
                            std::string(1, cell(x, y).symbol) + "': " + error;
                    return false;
                }
                out.ids[static_cast<size_t>(y) * _w + x] = id;
            }
        return true;
    }

private:
    // Positions outside the grid read the nearest edge cell: in a grid 5 wide, cell(5, 2) is
    // cell(4, 2). Land at the border thus sees land beyond it and gets no bank there.
    const Cell& cell(int x, int y) const
    {
        x = std::clamp(x, 0, _w - 1);
        y = std::clamp(y, 0, _h - 1);
        return _cells[static_cast<size_t>(y) * _w + x];
    }
    // Unlike cell(), this doesn't clamp, so x and y must lie inside the grid.
    Cell& cellRef(int x, int y) { return _cells[static_cast<size_t>(y) * _w + x]; }

    bool classifyCells(std::string& error)
    {
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x)
            {
                char c = _src.rows[y][x];
                Cell& cl = cellRef(x, y);
                cl.symbol = c;
                auto g = _set.chars().find(c);
                auto s = _set.stamps().find(c);
                // A symbol found in both tables counts as a plain character.
                if (g != _set.chars().end())
                    cl.material = g->second.material;
                else if (s != _set.stamps().end())
                {
                    cl.material = s->second.material;
                    cl.stamp = &s->second;
                }
                else
                {
                    error = _src.path + ": unknown character '" + std::string(1, c) + "' at (" +
                            std::to_string(x) + ", " + std::to_string(y) + ")";
                    return false;
                }
            }
        return true;
    }

    // Stamps are read left to right, top to bottom; each must be a whole block of its size.
    bool placeStamps(std::string& error)
    {
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x)
            {
                Cell& c = cellRef(x, y);
                // In this scan the first unclaimed cell of a stamp is its top left corner. For a 2
                // x 2 stamp T, the row "TTTT" starts one block at column 0 and the next at column
                // 2.
                if (!c.stamp || c.part >= 0)
                    continue;
                const Stamp& s = *c.stamp;
                for (int j = 0; j < s.height; ++j)
                    for (int i = 0; i < s.width; ++i)
                    {
                        // The bounds are tested first, as the row lookup after them would
                        // otherwise read outside the grid. The `part` test refuses overlapping
                        // blocks.
                        if (x + i >= _w || y + j >= _h || _src.rows[y + j][x + i] != s.symbol ||
                            cellRef(x + i, y + j).part >= 0)
                        {
                            error = _src.path + ": the " + s.className + " at (" + std::to_string(x) + ", " +
                                    std::to_string(y) + ") is not a whole " + std::to_string(s.width) + "x" +
                                    std::to_string(s.height) + " block";
                            return false;
                        }
                        // A 2 x 2 block gets parts 0 and 1 in its top row, 2 and 3 below.
                        cellRef(x + i, y + j).part = j * s.width + i;
                    }
            }
        return true;
    }

    // The ids of a class (optionally narrowed "class/value" to those whose first distinguishing parameter has
    // that value), without the ids that are never placed.
    std::vector<int> candidates(const std::string& wanted) const
    {
        std::string cls = wanted, value;
        size_t slash = wanted.find('/');
        if (slash != std::string::npos)
        {
            cls = wanted.substr(0, slash);
            value = wanted.substr(slash + 1);
        }
        std::vector<int> out;
        for (int id : _set.idsOf(cls))
        {
            const TileClass* c = _set.classOf(id);
            if (c->params.flag("avoid"))
                continue;
            if (!value.empty())
            {
                // The value may match any parameter of the tile, whatever its key.
                bool match = false;
                for (const auto& [k, v] : c->params.all())
                    if (v == value)
                        match = true;
                if (!match)
                    continue;
            }
            out.push_back(id);
        }
        return out;
    }

    // The first placeable tile whose side list equals `value`, or 0. The tile's list is put in
    // canonical order here but `value` is not, so pass what joinDirs returned.
    int findBy(const std::string& cls, const std::string& key, const std::string& value) const
    {
        for (int id : candidates(cls))
            if (canonical(_set.classOf(id)->params.str(key)) == value)
                return id;
        return 0;
    }

    // A variant picked by the cell's position and the fragment's name, weighted by "weight".
    int pick(const std::vector<int>& ids, int x, int y) const
    {
        if (ids.empty())
            return 0;
        int total = 0;
        // A negative weight counts as 0, and a tile without one as 1.
        for (int id : ids)
            total += std::max(0, _set.classOf(id)->params.integer("weight", 1));
        // Hashing name and position instead of drawing random numbers gives the same tiles on each
        // compile. The shift then mixes high bits into the low ones.
        uint64_t h = art::hashText(_src.name + ":" + std::to_string(x) + "," + std::to_string(y));
        h ^= h >> 29;
        int r = total > 0 ? static_cast<int>(h % static_cast<uint64_t>(total)) : 0;
        // With weights 3 and 1, r runs from 0 to 3: values 0 to 2 go below zero at the first tile,
        // 3 at the second.
        for (int id : ids)
        {
            r -= std::max(0, _set.classOf(id)->params.integer("weight", 1));
            if (r < 0)
                return id;
        }
        // Reached when all weights are 0, as r then stays at 0.
        return ids.front();
    }

    // Whether the neighbour in direction d has the material; beyond the border that is an edge
    // cell's own material.
    bool is(int x, int y, int d, const std::string& material) const
    {
        return cell(x + kDx[d], y + kDy[d]).material == material;
    }

    // Searches idsOf directly rather than candidates(), so parts flagged "avoid" are found too.
    int stampPart(const Cell& c, std::string& error) const
    {
        std::vector<int> ids = _set.idsOf(c.stamp->className);
        for (int id : ids)
            if (_set.classOf(id)->params.integer("part", -1) == c.part)
                return id;
        error = "the tile set has no part " + std::to_string(c.part) + " of " + c.stamp->className;
        return 0;
    }

    // Land is tested before stamps because landTile must refuse a stamp that touches another
    // material; stamps on other materials need no such check.
    int tileAt(int x, int y, std::string& error) const
    {
        const Cell& c = cell(x, y);
        if (c.material == "land")
            return landTile(x, y, c, error);
        if (c.stamp)
            return stampPart(c, error);
        if (c.material == "water")
            return waterTile(x, y, c, error);
        if (c.material == "sand")
            return sandTile(x, y, error);
        if (c.material == "ledge")
            return ledgeTile(x, y, error);
        return classTile(x, y, c.symbol, error);
    }

    // Pools the tiles of all the symbol's classes into one weighted choice. The symbol must be in
    // chars(), as at() throws otherwise; stamp symbols are handled before this point.
    int classTile(int x, int y, char symbol, std::string& error) const
    {
        std::vector<int> ids;
        for (const std::string& cls : _set.chars().at(symbol).classes)
        {
            std::vector<int> more = candidates(cls);
            ids.insert(ids.end(), more.begin(), more.end());
        }
        int id = pick(ids, x, y);
        if (!id)
            error = "the tile set has no tile of its classes";
        return id;
    }

    // Picks a bank when some neighbour isn't land, otherwise a stamp part, a road or plain ground.
    int landTile(int x, int y, const Cell& c, std::string& error) const
    {
        bool open[8] = {};
        bool any = false;
        for (int d = 0; d < 8; d += 2)
            open[d] = !is(x, y, d, "land");
        // A corner counts just when both sides next to it are land, so the sides must be filled in
        // first. Water to the north and north-east gives "n"; water to the north-east alone gives
        // "ne".
        for (int d = 1; d < 8; d += 2)
            open[d] = !is(x, y, d, "land") && !open[d - 1] && !open[(d + 1) % 8];
        for (bool o : open)
            any = any || o;
        if (!any)
        {
            if (c.stamp)
                return stampPart(c, error);
            if (c.symbol == '=')
            {
                bool links[8] = {};
                // At the border the clamped neighbour is the road cell itself, so a road there
                // links outwards and runs off the map.
                for (int d = 0; d < 8; d += 2)
                    links[d] = cell(x + kDx[d], y + kDy[d]).symbol == '=';
                std::string l = joinDirs(links, true);
                // A road cell with no road beside it is drawn as '#' ground.
                if (l == "-")
                    return classTile(x, y, '#', error);
                int id = findBy("road", "links", l);
                if (!id)
                    error = "no road joining " + l;
                return id;
            }
            return classTile(x, y, c.symbol, error);
        }
        if (c.stamp)
        {
            error = "a " + c.stamp->className + " must stand inland, with land all round";
            return 0;
        }
        std::string o = joinDirs(open, false);
        // A road reaching a bank that is open just to the east or west has its own tile; with
        // other openings the usual bank is used.
        if (c.symbol == '=' && (o == "e" || o == "w"))
            return findBy("bank_road", "side", o);
        int id = findBy("bank", "open", o);
        if (!id)
            error = "no bank open to " + o;
        return id;
    }

    // Mirrors landTile: the same side and corner rule, but collecting where land touches the
    // water.
    int waterTile(int x, int y, const Cell& c, std::string& error) const
    {
        bool land[8] = {};
        bool any = false;
        for (int d = 0; d < 8; d += 2)
            land[d] = is(x, y, d, "land");
        for (int d = 1; d < 8; d += 2)
            land[d] = is(x, y, d, "land") && !land[d - 1] && !land[(d + 1) % 8];
        for (bool l : land)
            any = any || l;
        if (!any)
            return classTile(x, y, c.symbol, error);
        // The surf whose land sides are the largest part of the cell's.
        int best = 0;
        size_t bestCount = 0;
        // With land to the north and east, foam for "n" and for "n,e" both fit and the second wins
        // with two sides; foam for "s" doesn't fit. On a tie the earlier id stays, and foam that
        // lists no side is not chosen.
        for (int id : candidates("foam"))
        {
            std::vector<std::string> sides = splitList(_set.classOf(id)->params.str("land"));
            bool fits = true;
            for (const std::string& s : sides)
                for (int d = 0; d < 8; ++d)
                    if (s == kDirs[d] && !land[d])
                        fits = false;
            if (fits && sides.size() > bestCount)
            {
                best = id;
                bestCount = sides.size();
            }
        }
        // Where no foam fits, the cell falls back to plain water.
        return best ? best : classTile(x, y, c.symbol, error);
    }

    int sandTile(int x, int y, std::string& error) const
    {
        bool open[8] = {};
        for (int d = 0; d < 8; d += 2)
            open[d] = !is(x, y, d, "sand");
        std::string o = joinDirs(open, true);
        // All eight neighbours are checked, so land touching a mere corner is refused too.
        for (int d = 0; d < 8; ++d)
            if (is(x, y, d, "land"))
            {
                error = "a sandbar must lie in the water, away from the banks";
                return 0;
            }
        // A lone cell amid water looks for "n,e,s,w", a cell inside a large block for "-".
        int id = findBy("sand", "open", o);
        if (!id)
            error = "a sandbar is a single cell or a block of at least 2 x 2 (no sand open to " + o + ")";
        return id;
    }

    int ledgeTile(int x, int y, std::string& error) const
    {
        bool links[8] = {};
        int count = 0;
        for (int d = 0; d < 8; d += 2)
        {
            const std::string& m = cell(x + kDx[d], y + kDy[d]).material;
            // Ledges, land and crags all count as something to join to.
            links[d] = m == "ledge" || m == "land" || m == "crag";
            count += links[d];
        }
        std::string l = joinDirs(links, true);
        // Two or more links that don't form a straight line use the crossing tile: "n,e" becomes
        // "n,e,s,w". One link or none keeps its own key.
        if (count > 1 && l != "e,w" && l != "n,s")
            l = "n,e,s,w";
        int id = findBy("ledge", "links", l);
        if (!id)
            error = "no weir joining " + l;
        return id;
    }

    const TileSet& _set;
    const FragmentSource& _src;
    int _w = 0, _h = 0;
    std::vector<Cell> _cells;
};

// Works on single characters, so the ampersand of an entity just added isn't escaped again.
// Apostrophes can stay, since the attributes are in double quotes.
std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s)
    {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// The whole string must be used up: "2.5" and "1e3" pass, "12px" and the empty string don't.
bool isNumber(const std::string& s)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// Default stream format: six significant digits at most and no trailing zeros, so 40.0 prints as
// "40".
std::string number(double v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

} // namespace

bool compileTiles(const TileSet& set, const FragmentSource& source, FragmentTiles& out, std::string& error)
{
    Compiler c(set, source);
    return c.run(out, error);
}

// Builds the document in a stream and assigns `text` at the very end, so a bad object leaves it
// untouched. Tile positions and sizes are multiplied by the tile size to give pixels.
bool writeTmx(const TileSet& set, const FragmentSource& source, const FragmentTiles& tiles,
              const std::string& tilesetImage, std::string& text, std::string& error)
{
    const int ts = set.tileSize();
    std::ostringstream o;
    // With firstgid 1 the tile ids go into the CSV unchanged, 0 being Tiled's empty cell. The next
    // free object id is the object count plus 1, as numbering starts at 1.
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
      << "width=\"" << tiles.columns << "\" height=\"" << tiles.rows << "\" tilewidth=\"" << ts
      << "\" tileheight=\"" << ts << "\" infinite=\"0\" nextlayerid=\"3\" nextobjectid=\""
      << source.objects.size() + 1 << "\">\n"
      << " <tileset firstgid=\"1\" name=\"river\" tilewidth=\"" << ts << "\" tileheight=\"" << ts
      << "\" tilecount=\"" << set.count() << "\" columns=\"" << set.columns() << "\">\n"
      << "  <image source=\"" << xmlEscape(tilesetImage) << "\" width=\"" << set.columns() * ts << "\" height=\""
      << set.rows() * ts << "\"/>\n"
      << " </tileset>\n"
      << " <layer id=\"1\" name=\"background\" width=\"" << tiles.columns << "\" height=\"" << tiles.rows
      << "\">\n  <data encoding=\"csv\">\n";
    for (int y = 0; y < tiles.rows; ++y)
    {
        for (int x = 0; x < tiles.columns; ++x)
        {
            o << tiles.ids[static_cast<size_t>(y) * tiles.columns + x];
            // Row ends carry a comma too; just the last cell of the map goes without.
            if (x + 1 < tiles.columns || y + 1 < tiles.rows)
                o << ",";
        }
        o << "\n";
    }
    o << "</data>\n </layer>\n <objectgroup id=\"2\" name=\"objects\">\n";
    int id = 1;
    for (const FragmentObject& obj : source.objects)
    {
        std::string where = source.path + ":" + std::to_string(obj.line) + ": ";
        // Col and row start at -1, so an object without "at" fails the range check below.
        double col = -1, row = -1, span = 0, rowsSpan = 1, dx = 0, dy = 0;
        std::vector<std::pair<std::string, std::string>> props;
        // The placement keys are used up here; the rest become the object's properties, in source
        // order.
        for (const auto& [k, v] : obj.properties)
        {
            if (k == "at")
            {
                size_t comma = v.find(',');
                if (comma == std::string::npos || !isNumber(v.substr(0, comma)) || !isNumber(v.substr(comma + 1)))
                {
                    error = where + "at=<column>,<row>";
                    return false;
                }
                col = std::strtod(v.substr(0, comma).c_str(), nullptr);
                row = std::strtod(v.substr(comma + 1).c_str(), nullptr);
            }
            else if ((k == "span" || k == "rows" || k == "dx" || k == "dy") && !isNumber(v))
            {
                // Comes before the branches that convert these keys, so they get text already
                // known to be a number.
                error = where + k + " must be a number";
                return false;
            }
            else if (k == "span")
                span = std::strtod(v.c_str(), nullptr);
            else if (k == "rows")
                rowsSpan = std::strtod(v.c_str(), nullptr);
            else if (k == "dx")
                dx = std::strtod(v.c_str(), nullptr);
            else if (k == "dy")
                dy = std::strtod(v.c_str(), nullptr);
            else
                props.emplace_back(k, v);
        }
        // Fractions are allowed: column 3.5 is inside a grid 4 wide, column 4 is not.
        if (col < 0 || row < 0 || col >= tiles.columns || row >= tiles.rows)
        {
            error = where + "the object needs at=<column>,<row> inside the grid";
            return false;
        }
        // A span makes a rectangle from the cell's top left corner, no span a point at its centre.
        // With 16-pixel tiles, at=2,3 dx=4 dy=2 gives x 36, y 46 for a rectangle and x 44, y 54
        // for a point.
        o << "  <object id=\"" << id++ << "\" type=\"" << xmlEscape(obj.type) << "\"";
        // Tiled's y runs down from the top; offsets in the source run up, as in the game.
        if (span > 0)
            o << " x=\"" << number(col * ts + dx) << "\" y=\"" << number(row * ts - dy) << "\" width=\""
              << number(span * ts) << "\" height=\"" << number(rowsSpan * ts) << "\"";
        else
            o << " x=\"" << number((col + 0.5) * ts + dx) << "\" y=\"" << number((row + 0.5) * ts - dy) << "\"";
        o << ">\n";
        if (!props.empty())
        {
            o << "   <properties>\n";
            for (const auto& [k, v] : props)
            {
                o << "    <property name=\"" << xmlEscape(k) << "\"";
                // Just these exact words are bools; whole numbers are written as floats, and
                // without a type Tiled reads a string.
                if (v == "true" || v == "false")
                    o << " type=\"bool\"";
                else if (isNumber(v))
                    o << " type=\"float\"";
                o << " value=\"" << xmlEscape(v) << "\"/>\n";
            }
            o << "   </properties>\n";
        }
        // The counterpart of the branch above that wrote no width or height; the marker tells
        // Tiled that this is a point.
        if (span <= 0)
            o << "   <point/>\n";
        o << "  </object>\n";
    }
    o << " </objectgroup>\n</map>\n";
    text = o.str();
    return true;
}

} // namespace maps
