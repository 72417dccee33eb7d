/*
 * Checks compiled map fragments, and the missions that string them together, and reports what
 * would spoil play as lines of text. checkFragment wraps the tile ids in a Terrain, lets Flight
 * work out where the aircraft can get to from the bottom edge, then tests the placed objects
 * against kRules, the ground and that reach. It also fills a FragmentReport with the seam, the
 * counts and the refuelling heights. checkMission works from those reports, keyed by fragment
 * name, so fragments must be checked before the missions that readMissionMap loads. Points have y
 * growing upward while grid rows count down from the top; Terrain converts between the two.
 */
#include "MapCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace maps
{
namespace
{

// What lies under a point, as the objects that stand or swim there see it.
enum class Ground
{
    Water,   // open water: boats, submarines, mines
    Shallow, // sandbars and shallows: flown over, but no boat passes
    Weir,    // rock weirs and waterfalls
    Reef,    // reefs: water that stops every craft
    Land,
};

// Where an object must stand, and what the player must be able to do to it.
enum class Place
{
    Water, // open water
    Land,  // land, or for ground vehicles a bridge's deck
    Air,   // anywhere over the fragment
};

struct TypeRule
{
    const char* type;
    Place place;
    bool touch; // the aircraft must be able to reach it (pick-ups, survivors, refuelling, mines to ram)
    bool shoot; // a plain shot from the river must be able to reach it (goal targets)
};

// A type without a row here is reported as unknown and is neither checked further nor counted, so
// a new object type needs its row first, and a branch in countObject if goals are to count it.
const TypeRule kRules[] = {
    {"bridge", Place::Air, false, false},       {"bridge_const", Place::Air, false, false},
    {"survivor", Place::Air, true, false},      {"aircraft", Place::Air, true, false},
    {"boat", Place::Water, false, true},        {"boat_big", Place::Water, false, true},
    {"heli", Place::Air, false, true},          {"heli_big", Place::Air, false, true},
    {"submarine", Place::Water, false, true},   {"submarine_big", Place::Water, false, true},
    {"airship", Place::Air, false, true},       {"airship_big", Place::Air, false, true},
    {"jet", Place::Air, false, false},          {"ufo", Place::Air, false, false},
    {"tank", Place::Land, false, true},         {"jeep", Place::Land, false, true},
    {"soldier", Place::Land, false, true},      {"rocket", Place::Land, false, true},
    {"magnetic_mine", Place::Water, true, false}, {"balloon_mine", Place::Air, false, true},
    {"radar", Place::Land, false, true},        {"kraken", Place::Water, false, true},
    {"ring", Place::Air, true, false},          {"rock", Place::Land, false, false},
    {"rock_big", Place::Land, false, false},    {"rock_water", Place::Water, false, false},
    {"rock_water_big", Place::Water, false, false}, {"coin", Place::Air, true, false},
};

// Null means the type is unknown. The pointer leads into the static table, so it stays valid for
// the whole run.
const TypeRule* ruleOf(const std::string& type)
{
    for (const TypeRule& r : kRules)
        if (type == r.type)
            return &r;
    return nullptr;
}

// The types that may also stand on a bridge's deck; other Place::Land types, such as rocket and
// radar, need real land.
bool isVehicle(const std::string& type)
{
    return type == "tank" || type == "jeep" || type == "soldier";
}

// Objects that take no patrol bounds: the fragment sets them itself (jets and UFOs cross it, rockets fly out
// of their base), or the object never travels (a soldier only marches on the spot).
bool boundsFromFragment(const std::string& type)
{
    return type == "jet" || type == "ufo" || type == "rocket" || type == "soldier";
}

// When a key is given twice the last value wins. An absent key gives no value, which callers can
// tell apart from a key with empty text.
std::optional<std::string> property(const FragmentObject& o, const std::string& key)
{
    std::optional<std::string> value;
    for (const auto& [k, v] : o.properties)
        if (k == key)
            value = v;
    return value;
}

// The fallback serves only an absent key: a value that does not start with a number reads as 0,
// whatever the fallback is.
double number(const FragmentObject& o, const std::string& key, double fallback = 0)
{
    std::optional<std::string> v = property(o, key);
    return v ? std::strtod(v->c_str(), nullptr) : fallback;
}

// The compiled fragment as the craft meets it: tile classes by position, points with y up from the bottom edge.
class Terrain
{
public:
    // Keeps references, so the tile set and the tiles must outlive this object. The sizes are
    // computed from _size, which therefore has to stay declared before _width and _height.
    Terrain(const TileSet& set, const FragmentTiles& tiles)
        : _set(set), _tiles(tiles), _size(set.tileSize()), _width(tiles.columns * _size),
          _height(tiles.rows * _size)
    {
    }

    double width() const { return _width; }
    double height() const { return _height; }

    // The id of a cell; cells beyond the grid are copies of the nearest edge cell.
    int id(int column, int row) const
    {
        // The grid must have at least one column and one row, since clamp needs its lower bound
        // not to exceed the upper one.
        column = std::clamp(column, 0, _tiles.columns - 1);
        row = std::clamp(row, 0, _tiles.rows - 1);
        return _tiles.ids[static_cast<size_t>(row) * _tiles.columns + column];
    }
    // floor rather than a plain cast keeps points left of the map out of column 0: with 32-point
    // tiles x = -1 gives column -1, where a cast would give 0.
    int column(double x) const { return static_cast<int>(std::floor(x / _size)); }
    // Flips y, as row 0 is the top. With a height of 960 and 32-point tiles, y = 959 is row 0 and
    // y = 928 is already row 1; y = 0 gives row 30, which id() brings back to the last row, 29.
    int row(double y) const { return static_cast<int>(std::floor((_height - y) / _size)); }

    bool surface(int column, int row) const { return _set.inSet("surface", id(column, row)); }

    // The order of the tests decides for tiles that are in several sets: surface comes first, so a
    // reef (surface and water) never passes as open water, and cliffs win over ground. A tile in
    // none of surface, cliffs and ground counts as open water.
    Ground groundAt(double x, double y) const
    {
        int i = id(column(x), row(y));
        bool surface = _set.inSet("surface", i), water = _set.inSet("water", i);
        if (surface)
            return water ? Ground::Reef : Ground::Land;
        if (_set.inSet("cliffs", i))
            return Ground::Weir;
        if (_set.inSet("ground", i))
            return Ground::Shallow;
        return Ground::Water;
    }

    // No land tile's centre within the terrain test's reach (and the clearance the check asks for).
    bool clear(double x, double y) const
    {
        // The distance a surface tile's centre must keep from the craft; a centre at exactly this
        // distance is still accepted.
        const double reach = flight::kSurfaceReach + flight::kClearance;
        int c0 = column(x), r0 = row(y);
        // Two cells to each side are enough while the reach is at most 2.5 tiles: the centre of a
        // cell three columns away is at least that far off. A longer reach needs a wider window.
        for (int r = r0 - 2; r <= r0 + 2; ++r)
            for (int c = c0 - 2; c <= c0 + 2; ++c)
            {
                // Reefs are in the surface set too, so they block the craft as land does. Cells
                // beyond the grid repeat the edge, so land at the rim also blocks from outside.
                if (!surface(c, r))
                    continue;
                double cx = (c + 0.5) * _size, cy = _height - (r + 0.5) * _size;
                if (std::hypot(x - cx, y - cy) < reach)
                    return false;
            }
        return true;
    }

private:
    const TileSet& _set;
    const FragmentTiles& _tiles;
    int _size;
    double _width, _height;
};

// Where the ordinary aircraft can be: a path from the bottom edge upward that never meets the terrain and never
// asks the craft to slide sideways faster than it can.
class Flight
{
public:
    // Spacing of the sample points in points: finer sideways than upward, so that the sideways
    // slide per row can be expressed in whole columns.
    static constexpr double kStepX = 2, kStepY = 4;

    // Sweeps upward one sample row at a time. A sample is reached when it is clear and some
    // reached sample in the row below lies within the sideways slide; in the bottom row being
    // clear is enough.
    explicit Flight(const Terrain& terrain) : _terrain(terrain)
    {
        // The map layer keeps the craft half its width inside the map's sides.
        _x0 = 32;
        // The 64 takes 32 off both sides, and the 1 counts both ends: a width of 640 gives 289
        // columns, at x = 32 to 608.
        _columns = static_cast<int>((terrain.width() - 64) / kStepX) + 1;
        _rows = static_cast<int>(terrain.height() / kStepY) + 1;
        _reach.assign(static_cast<size_t>(_rows), std::vector<bool>(static_cast<size_t>(_columns), false));
        // Columns the craft may shift while it climbs one row. A slope of 1.5 gives 1.5 * 4 / 2 =
        // 3; fractions are dropped, which errs towards less sideways movement.
        const int side = static_cast<int>(flight::kSideSlope * kStepY / kStepX);
        for (int j = 0; j < _rows; ++j)
        {
            bool any = false;
            for (int i = 0; i < _columns; ++i)
            {
                if (!terrain.clear(x(i), y(j)))
                    continue;
                // Starting true in row 0 also keeps the loop below from running there, where row j
                // - 1 does not exist. In higher rows the loop stops at the first reached sample it
                // finds.
                bool from = j == 0;
                for (int k = std::max(0, i - side); !from && k <= std::min(_columns - 1, i + side); ++k)
                    from = _reach[static_cast<size_t>(j - 1)][static_cast<size_t>(k)];
                _reach[static_cast<size_t>(j)][static_cast<size_t>(i)] = from;
                any = any || from;
            }
            // With nothing reached in this row no higher row can be reached either. Those rows
            // stay false, so touches finds nothing above the break.
            if (!any)
            {
                _breaksAt = y(j);
                return;
            }
        }
    }

    // The height at which no path goes on, or a negative value when the river runs through.
    double breaksAt() const { return _breaksAt; }

    // The craft's centre can come within (dx, dy) of the point.
    bool touches(double px, double py, double dx, double dy) const
    {
        // The test is a box, not a circle: dx and dy are separate limits, and its edges count as
        // inside.
        return any(px - dx, px + dx, py - dy, py + dy);
    }

    // The craft can fly somewhere below the point within `dx` of the span [x0, x1], so a shot flying straight
    // up from it meets the object.
    bool shoots(double x0, double x1, double py, double dx) const { return any(x0 - dx, x1 + dx, -1, py); }

private:
    double x(int i) const { return _x0 + i * kStepX; }
    double y(int j) const { return j * kStepY; }

    // Rounds the lower limits up to the first sample inside the box and includes the upper ones.
    // For xa = 76 and xb = 124 it looks at i = 22 to 46, which are x = 76 to 124. A box that holds
    // no sample gives false.
    bool any(double xa, double xb, double ya, double yb) const
    {
        for (int j = std::max(0, static_cast<int>(std::ceil(ya / kStepY)));
             j < _rows && y(j) <= yb; ++j)
            for (int i = std::max(0, static_cast<int>(std::ceil((xa - _x0) / kStepX)));
                 i < _columns && x(i) <= xb; ++i)
                if (_reach[static_cast<size_t>(j)][static_cast<size_t>(i)])
                    return true;
        return false;
    }

    const Terrain& _terrain;
    double _x0 = 0;
    int _columns = 0, _rows = 0;
    std::vector<std::vector<bool>> _reach;
    // Negative stands for no break, because 0 is a real height: the bottom row itself may be
    // blocked.
    double _breaksAt = -1;
};

// An object of the source as placed in the fragment.
struct Placed
{
    // Points into the source's object list, which must not change while this is in use.
    const FragmentObject* source = nullptr;
    double x = 0, y = 0;          // centre, points, y up
    bool rect = false;            // laid out over cells (bridges)
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the rectangle of a laid-out object
    // Whole numbers, used to name the object in messages; the position itself keeps any fraction
    // given in at=.
    int column = 0, row = 0;      // the cell named by at=
};

// Turns at=, dx, dy and span into points. With a height of 960 and 32-point tiles, at=8,20 gives
// the cell's centre, x = 272 and y = 304.
Placed place(const FragmentObject& o, const Terrain& t, int tileSize)
{
    Placed p;
    p.source = &o;
    double col = 0, row = 0;
    if (std::optional<std::string> at = property(o, "at"))
    {
        // Without a comma the whole text is the column and the row is 0; without at= both are 0.
        size_t comma = at->find(',');
        col = std::strtod(at->substr(0, comma).c_str(), nullptr);
        row = comma == std::string::npos ? 0 : std::strtod(at->substr(comma + 1).c_str(), nullptr);
    }
    p.column = static_cast<int>(col);
    p.row = static_cast<int>(row);
    // dy raises the object although rows count downward: dy=10 moves y from 304 to 314. rows is
    // the height of a laid-out object in tiles.
    double dx = number(o, "dx"), dy = number(o, "dy"), span = number(o, "span"), rows = number(o, "rows", 1);
    if (span > 0)
    {
        p.rect = true;
        // Here at= names the top left cell, not a centre. With the same sizes, at=4,10 span=3
        // covers x = 128 to 224 and y = 608 to 640, with its centre at 176, 624.
        p.x0 = col * tileSize + dx;
        p.x1 = p.x0 + span * tileSize;
        p.y1 = t.height() - (row * tileSize - dy);
        p.y0 = p.y1 - rows * tileSize;
        p.x = (p.x0 + p.x1) / 2;
        p.y = (p.y0 + p.y1) / 2;
    }
    else
    {
        p.x = (col + 0.5) * tileSize + dx;
        p.y = t.height() - ((row + 0.5) * tileSize - dy);
    }
    return p;
}

// Adds the object to the one total it belongs to. A balloon mine counts as an enemy while a
// magnetic mine has its own total, and rocks are in none. mover matters only for submarines and
// the kraken.
void countObject(const FragmentObject& o, bool mover, FragmentCounts& c)
{
    const std::string& t = o.type;
    if (t == "bridge" || t == "bridge_const")
        ++c.bridges;
    else if (t == "survivor")
        ++c.survivors;
    else if (t == "coin")
        ++c.coins;
    else if (t == "radar")
        ++c.radars;
    else if (t == "magnetic_mine")
        ++c.mines;
    else if (t == "aircraft")
        ++c.fuel;
    else if (t == "ring")
        ++c.rings;
    else if (t == "boat" || t == "boat_big" || t == "heli" || t == "heli_big" || t == "airship" ||
             t == "airship_big" || t == "jet" || t == "ufo" || t == "tank" || t == "jeep" || t == "soldier" ||
             t == "balloon_mine" || t == "rocket")
        ++c.enemies;
    else if ((t == "submarine" || t == "submarine_big" || t == "kraken") && mover)
        ++c.enemies; // a static submarine or kraken is scenery, not an enemy
}

std::string cellName(const Placed& p)
{
    return std::to_string(p.column) + "," + std::to_string(p.row);
}

} // namespace

// Starts the report afresh but appends to problems, so one list can gather the findings of many
// fragments. Most findings do not stop the run, so one call can report several.
void checkFragment(const TileSet& set, const FragmentSource& source, const FragmentTiles& tiles,
                   FragmentReport& out, std::vector<std::string>& problems)
{
    out = FragmentReport();
    const int ts = set.tileSize();
    Terrain terrain(set, tiles);
    out.height = terrain.height();
    auto problem = [&](int line, const std::string& what) {
        problems.push_back(source.path + ":" + (line > 0 ? std::to_string(line) + ":" : std::string()) + " " +
                           what);
    };

    // Shape and seams: every fragment can follow every other.
    if (tiles.rows < 30 || tiles.rows > 60)
        problem(0, "has " + std::to_string(tiles.rows) + " rows; fragments have 30 to 60");
    // One flag per column, true where the bottom row lets the river through. The rows below and
    // the other fragments of a mission are compared with it.
    for (int c = 0; c < tiles.columns; ++c)
        out.seam.push_back(!terrain.surface(c, tiles.rows - 1));
    // The seam holds the opposite of surface, so equal values are the mismatch. Because the top
    // rows must match the bottom row, fragments with equal seams can be stacked in any order.
    for (int r : {0, 1, tiles.rows - 2})
        for (int c = 0; c < tiles.columns; ++c)
            if (terrain.surface(c, r) == out.seam[static_cast<size_t>(c)])
            {
                problem(0, "row " + std::to_string(r) + " does not let the river through where the bottom row does");
                break;
            }

    Flight flight(terrain);
    if (flight.breaksAt() >= 0)
        problem(0, "the river breaks at row " + std::to_string(terrain.row(flight.breaksAt())) +
                       ": the ordinary aircraft cannot fly on from there");

    // All objects are placed before the first is checked, because a vehicle may stand on a bridge
    // that comes later in the source.
    std::vector<Placed> placed;
    for (const FragmentObject& o : source.objects)
        placed.push_back(place(o, terrain, ts));
    // The deck is taken 4 points taller at its top and bottom edges, but not wider.
    auto onBridge = [&](double x, double y) {
        for (const Placed& b : placed)
            if (b.rect && (b.source->type == "bridge" || b.source->type == "bridge_const") && x >= b.x0 &&
                x <= b.x1 && y >= b.y0 - 4 && y <= b.y1 + 4)
                return true;
        return false;
    };
    // Used for an object's resting place and again for the samples along its patrol, so both
    // follow the same rule.
    auto placeOk = [&](Place where, const std::string& type, double x, double y) {
        Ground g = terrain.groundAt(x, y);
        switch (where)
        {
        case Place::Water: return g == Ground::Water;
        case Place::Land: return g == Ground::Land || (isVehicle(type) && onBridge(x, y));
        case Place::Air: return true;
        }
        return false;
    };

    for (const Placed& p : placed)
    {
        const FragmentObject& o = *p.source;
        const std::string what = o.type + " at " + cellName(p);
        const TypeRule* rule = ruleOf(o.type);
        if (!rule)
        {
            problem(o.line, "unknown object type '" + o.type + "'");
            continue;
        }
        // Positions exactly on the border are inside. An object outside is skipped here and so
        // never enters the counts or the fuel stops.
        if (p.x < 0 || p.x > terrain.width() || p.y < 0 || p.y > terrain.height() ||
            (p.rect && (p.x0 < 0 || p.x1 > terrain.width() || p.y0 < 0 || p.y1 > terrain.height())))
        {
            problem(o.line, what + " lies outside the fragment");
            continue;
        }

        // Moving or standing: jets and UFOs fly unless they are told to stand, everything else stands unless
        // told to move.
        std::optional<std::string> isStatic = property(o, "static");
        bool defaultMoves = o.type == "jet" || o.type == "ufo";
        // A boat without static= stands and with static=false it moves; a jet without static=
        // moves. Any text other than false makes the object stand.
        bool mover = isStatic ? *isStatic == "false" : defaultMoves;
        if (isStatic && *isStatic != "true" && *isStatic != "false")
            problem(o.line, what + ": static must be true or false");
        std::string direction = property(o, "direction").value_or("right");
        bool sideways = direction == "left" || direction == "right";
        if (!sideways && direction != "up" && direction != "down")
            problem(o.line, what + ": unknown direction '" + direction + "'");
        double minx = number(o, "minx"), maxx = number(o, "maxx"), speed = number(o, "speedx");
        // Goes by whether the keys are there, not by their values, so even speedx=0 on a standing
        // object is reported.
        bool patrols = property(o, "minx") || property(o, "maxx") || property(o, "speedx");
        if (o.type == "bridge" || o.type == "bridge_const")
        {
            if (!p.rect || p.x1 - p.x0 < ts)
                problem(o.line, what + " is narrower than one segment (" + std::to_string(ts) + " points)");
            else
            {
                // One point inside the edges, because they usually lie on tile borders. A deck
                // from y = 608 to 640 in a height of 960 with 32-point tiles gives row 10 twice;
                // without the inset its lower edge would fall into row 11.
                int r0 = terrain.row(p.y1 - 1), r1 = terrain.row(p.y0 + 1);
                int c0 = terrain.column(p.x0 + 1), c1 = terrain.column(p.x1 - 1);
                for (int r = r0; r <= r1; ++r)
                {
                    // The cells next to both ends must be surface, and so must all others in the
                    // row outside the bridge, so no second channel leads round it. At the map's
                    // side the neighbour is the edge cell itself.
                    bool across = terrain.surface(c0 - 1, r) && terrain.surface(c1 + 1, r);
                    for (int c = 0; c < tiles.columns && across; ++c)
                        if ((c < c0 || c > c1) && !terrain.surface(c, r))
                            across = false;
                    if (!across)
                    {
                        problem(o.line, what + " does not reach from bank to bank in row " + std::to_string(r));
                        break;
                    }
                }
            }
        }
        else if (mover && !boundsFromFragment(o.type))
        {
            if (!sideways)
                problem(o.line, what + " moves " + direction +
                                    ", but placed objects only patrol sideways (nothing gives them a vertical speed)");
            if (property(o, "speedx") && speed <= 0)
                problem(o.line, what + " moves at no speed (speedx)");
            // One bound may be 0, for a patrol to one side only. Missing bounds read as 0, so
            // leaving out both is caught here too.
            if (!(minx <= 0 && maxx >= 0 && minx < maxx))
                problem(o.line, what + " moves but has no bounds (minx < 0 < maxx)");
            else
            {
                // The whole patrol stays on its ground, with room for the object's half width.
                for (double x = p.x + minx - 12; x <= p.x + maxx + 12; x += 4)
                    if (x < 0 || x > terrain.width() || !placeOk(rule->place, o.type, x, p.y))
                    {
                        // Samples lie 4 points apart and start 12 points beyond the bound: an
                        // object at 272 with minx=-40 is tested from x = 220. The first bad one is
                        // enough.
                        problem(o.line, what + " patrols off its ground at x = " + std::to_string(int(x)));
                        break;
                    }
            }
        }
        else if (mover && !sideways)
            problem(o.line, what + " must fly left or right");
        else if (!mover && patrols)
            problem(o.line, what + " has a speed or bounds but stands still (static=false makes it move)");

        // Place::Air accepts any ground, so only water and land need a message.
        if (!placeOk(rule->place, o.type, p.x, p.y))
            problem(o.line, what + (rule->place == Place::Water ? " needs open water" : " needs land to stand on"));
        // Its rule is Place::Air, which land would satisfy, so the river is asked for separately.
        if (o.type == "aircraft" && terrain.groundAt(p.x, p.y) == Ground::Land)
            problem(o.line, what + " must fly over the river");
        if (rule->touch && !flight.touches(p.x, p.y, 24, 24))
            problem(o.line, what + " is out of the aircraft's reach");
        if (rule->shoot)
        {
            // A moving target can be hit anywhere along its patrol, a standing one only near its
            // own x.
            double x0 = mover ? p.x + minx : p.x, x1 = mover ? p.x + maxx : p.x;
            if (!flight.shoots(x0, x1, p.y, 16))
                problem(o.line, what + " cannot be shot from the river");
        }
        // Reached also by objects with a finding above, so the counts hold every object of a known
        // type inside the fragment.
        countObject(o, mover, out.counts);
        if (o.type == "aircraft")
            out.fuelAt.push_back(p.y);
    }
    // checkMission measures from one stop to the next and needs them from the bottom up; the
    // source may list them in any order.
    std::sort(out.fuelAt.begin(), out.fuelAt.end());
}

// Strips the directories and the last extension: maps/river.tmx becomes river. Reports must be
// stored under this form of the name for checkMission to find them.
std::string fragmentName(const std::string& entry)
{
    size_t slash = entry.find_last_of('/');
    std::string base = slash == std::string::npos ? entry : entry.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

bool readMissionMap(const std::string& path, MissionMap& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = path + ": cannot read";
        return false;
    }
    out = MissionMap();
    out.path = path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty())
            continue; // empty lines do not count
        // The file is opened in binary mode, so the carriage return of a CRLF line end is still
        // there and would otherwise become part of goals and fragment names.
        if (line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // Lines past the end read as empty and their numbers as 0, so a file that ends early needs no
    // test at each step.
    auto at = [&](size_t k) { return k < lines.size() ? lines[k] : std::string(); };
    out.goal = at(0);
    static const std::set<std::string> counted = {"DESTROY_ALL_BRIDGES", "RESCUE_ALL_SURVIVORS", "COLLECT_COINS",
                                                  "DESTROY_ALL_ENEMIES", "DESTROY_ALL_RADARS",
                                                  "DESTROY_ALL_MAGNETIC_MINES", "TIME_RAID"};
    // Index of the weather line; the later positions count from it. A goal in the set has one more
    // line before it, so the looping flag is at 5 instead of 4 and the fragment count at 7 instead
    // of 6. TIME_RAID has that extra line too, but it is not taken as a goal count.
    size_t b = counted.count(out.goal) ? 2 : 1;
    if (b == 2 && out.goal != "TIME_RAID")
        out.goalCount = std::atoi(at(1).c_str());
    bool oneWeather = std::atoi(at(b).c_str()) != 0;
    out.looping = std::atoi(at(b + 3).c_str()) != 0;
    int count = std::atoi(at(b + 5).c_str());
    for (int k = 0; k < count; ++k)
    {
        size_t line = b + 6 + static_cast<size_t>(oneWeather ? k : 3 * k);
        if (line >= lines.size())
        {
            error = path + ": names " + std::to_string(count) + " fragments but lists " + std::to_string(k);
            return false;
        }
        out.fragments.push_back(lines[line]);
    }
    return true;
}

// Findings are appended to problems. Counts are summed over the mission's list, so a fragment
// named twice counts twice.
void checkMission(const MissionMap& m, const std::map<std::string, FragmentReport>& fragments,
                  std::vector<std::string>& problems)
{
    auto problem = [&](const std::string& what) { problems.push_back(m.path + ": " + what); };
    if (m.fragments.empty())
    {
        problem("names no fragment");
        return;
    }
    std::vector<const FragmentReport*> map;
    FragmentCounts sum;
    for (const std::string& entry : m.fragments)
    {
        auto it = fragments.find(fragmentName(entry));
        if (it == fragments.end())
        {
            problem("names " + entry + ", which no fragment source makes");
            continue;
        }
        map.push_back(&it->second);
        const FragmentCounts& c = it->second.counts;
        sum.bridges += c.bridges;
        sum.survivors += c.survivors;
        sum.coins += c.coins;
        sum.enemies += c.enemies;
        sum.radars += c.radars;
        sum.mines += c.mines;
        sum.fuel += c.fuel;
        sum.rings += c.rings;
    }
    // With an entry missing the sums would be too low, and map[k] would no longer belong to
    // m.fragments[k] in the messages below.
    if (map.size() != m.fragments.size())
        return;

    // Only goals with a number to reach are listed; for any other goal the lookup fails and the
    // count is not examined.
    const std::map<std::string, int> have = {
        {"DESTROY_ALL_BRIDGES", sum.bridges},   {"RESCUE_ALL_SURVIVORS", sum.survivors},
        {"COLLECT_COINS", sum.coins},           {"DESTROY_ALL_ENEMIES", sum.enemies},
        {"DESTROY_ALL_RADARS", sum.radars},     {"DESTROY_ALL_MAGNETIC_MINES", sum.mines}};
    auto goal = have.find(m.goal);
    if (goal != have.end())
    {
        if (m.goalCount <= 0)
            problem("asks for " + std::to_string(m.goalCount) + " (" + m.goal + ")");
        if (m.goalCount > goal->second)
            problem("asks for " + std::to_string(m.goalCount) + " (" + m.goal + ") but its fragments hold " +
                    std::to_string(goal->second));
    }
    if (m.goal == "DONT_SHOOT" && sum.bridges > 0)
        problem("forbids shooting, but its fragments hold " + std::to_string(sum.bridges) +
                " bridges that only a shot opens");
    // Two mines need no survivor and each further one needs one: 5 mines pass with 3 survivors,
    // while with 2 the test is 4 < 5 and the message asks for 3.
    if (m.goal == "DESTROY_ALL_MAGNETIC_MINES" && sum.survivors + 2 < m.goalCount)
        problem("the ordinary aircraft rams mines at a life each: " + std::to_string(m.goalCount) +
                " mines need at least " + std::to_string(m.goalCount - 2) + " survivors");

    // Comparing with the first fragment is enough, since seams equal to the same seam are equal to
    // each other.
    for (size_t k = 1; k < map.size(); ++k)
        if (map[k]->seam != map[0]->seam)
            problem(m.fragments[k] + " does not join " + m.fragments[0] + " at the seams");

    if (m.goal == "DEMO")
    {
        // The hidden aircraft behind the menus collects nothing and never refuels.
        for (size_t k = 0; k < map.size(); ++k)
        {
            const FragmentCounts& c = map[k]->counts;
            if (c.coins || c.rings || c.fuel || c.survivors)
                problem(m.fragments[k] + " holds coins, rings, refuelling aircraft or survivors; the demo holds none");
        }
        return;
    }

    // Fuel: from the start of the map to the first aircraft, between aircraft, and on to the end (or round to
    // the first again on a looping map), a full tank must always reach.
    std::vector<double> stops;
    // Height at which the current fragment starts on the whole map. After a first fragment 960
    // points high the second starts at 959, so its stop at 300 lies at 1259.
    double base = 0;
    for (const FragmentReport* f : map)
    {
        for (double y : f->fuelAt)
            stops.push_back(base + y);
        base += f->height - 1; // fragments overlap by one point
    }
    double total = base;
    if (stops.empty())
    {
        problem("has no refuelling aircraft");
        return;
    }
    // Begins with the stretch from the start of the map to the first stop, which is why at is 0.
    double worst = stops.front(), at = 0;
    for (size_t k = 1; k < stops.size(); ++k)
        if (stops[k] - stops[k - 1] > worst)
        {
            worst = stops[k] - stops[k - 1];
            at = stops[k - 1];
        }
    // With a total of 1918 and stops at 300 and 1500, the tail is 418, or 718 on a looping map,
    // where the stretch up to the first stop is added.
    double tail = m.looping ? total - stops.back() + stops.front() : total - stops.back();
    if (tail > worst)
    {
        worst = tail;
        at = stops.back();
    }
    if (worst > flight::kFuelReach)
    {
        std::ostringstream s;
        s << "leaves " << static_cast<int>(worst) << " points without a refuelling aircraft after " << static_cast<int>(at)
          << " points; a full tank reaches " << static_cast<int>(flight::kFuelReach);
        problem(s.str());
    }
}

// Adds to out without clearing it; a later row for the same fragment replaces the earlier one.
bool readPlan(const std::string& path, std::map<std::string, FragmentCounts>& out, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = path + ": cannot read";
        return false;
    }
    // Matches a table row whose first cell is a name in backquotes, followed by seven cells of
    // digits. Headings, separators and other text do not match and are skipped; further cells
    // after the seventh are ignored.
    const std::regex row(R"(^\| `([^`]+)` \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \|)");
    for (std::string line; std::getline(in, line);)
    {
        std::smatch m;
        if (!std::regex_search(line, m, row))
            continue;
        FragmentCounts c;
        // The cells follow this fixed order, and rings has no column. The pattern admits only
        // digits, so stoi can throw only on a number too large for an int.
        c.bridges = std::stoi(m[2]);
        c.survivors = std::stoi(m[3]);
        c.coins = std::stoi(m[4]);
        c.enemies = std::stoi(m[5]);
        c.radars = std::stoi(m[6]);
        c.mines = std::stoi(m[7]);
        c.fuel = std::stoi(m[8]);
        out[fragmentName(m[1])] = c;
    }
    return true;
}

} // namespace maps
