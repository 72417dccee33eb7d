/*
 * Reads the text description of a tile set and answers questions about its ids. load sorts each
 * line by its first word into sets, animations, rain frames, classes, characters, stamps and
 * looks; only after the last line does it work out which ids are frames of which base. It ends
 * with validate, which relies on that frame table through look() and compares the class of each id
 * with the sets it belongs to. The queries therefore make sense only after load has returned true.
 */
#include "TileSet.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace maps
{

// Turns a list such as "4,7-9" into 4, 7, 8, 9, appended to what `out` already holds. On failure
// the ids read before the bad part stay in it, so callers drop the list.
bool parseIdList(const std::string& text, std::vector<int>& out)
{
    if (text.empty())
        return false;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ','))
    {
        if (part.empty() || part.find_first_not_of("0123456789-") != std::string::npos)
            return false;
        size_t dash = part.find('-');
        if (dash == std::string::npos)
        {
            out.push_back(std::atoi(part.c_str()));
            continue;
        }
        int a = std::atoi(part.substr(0, dash).c_str()), b = std::atoi(part.substr(dash + 1).c_str());
        // Refuses "-3", "5-", a range that runs backwards such as "9-7", and one so wide that it
        // would flood the list.
        if (dash == 0 || dash + 1 >= part.size() || b < a || b - a > 100000)
            return false;
        for (int i = a; i <= b; ++i)
            out.push_back(i);
    }
    return true;
}

std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> out;
    // A lone "-" stands for an empty list, which keeps the field present on lines split at blanks.
    // Empty parts are dropped, so "n,,e" gives n and e.
    if (text == "-")
        return out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ','))
        if (!part.empty())
            out.push_back(part);
    return out;
}

bool TileSet::load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = path + ": cannot read";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        // Sets the message with path and line number and returns false, so a branch can report and
        // leave load in one statement.
        auto bad = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::stringstream ss(line);
        std::string word;
        if (!(ss >> word) || word[0] == '#')
            continue;
        if (word == "size")
        {
            ss >> _tileSize >> _columns >> _count;
            if (!ss || _tileSize <= 0 || _columns <= 0 || _count <= 0 || _count > 100000)
                return bad("size <tile pixels> <columns> <count>");
        }
        else if (word == "set")
        {
            std::string name, list;
            ss >> name >> list;
            std::vector<int> ids;
            if (name.empty() || !parseIdList(list, ids))
                return bad("set <name> <ids>");
            _sets[name].insert(ids.begin(), ids.end());
        }
        else if (word == "anim")
        {
            TileAnimation a;
            ss >> a.base >> a.frameTime;
            int f = 0;
            // The frame ids run to the end of the line or to the first word that is not a number.
            while (ss >> f)
                a.frames.push_back(f);
            if (a.base <= 0 || a.frameTime <= 0 || a.frames.empty())
                return bad("anim <base> <seconds> <frame ids>");
            _animations.push_back(a);
        }
        else if (word == "rain")
        {
            int base = 0, f0 = 0, f1 = 0, f2 = 0;
            ss >> base >> f0 >> f1 >> f2;
            if (!ss || base <= 0)
                return bad("rain <base> <three frame ids>");
            _rain[base] = {f0, f1, f2};
        }
        else if (word == "tile")
        {
            std::string list;
            TileClass c;
            ss >> list >> c.name;
            std::vector<int> ids;
            if (c.name.empty() || !parseIdList(list, ids))
                return bad("tile <ids> <class> [key=value ...]");
            std::string kv;
            while (ss >> kv)
            {
                size_t eq = kv.find('=');
                if (eq == std::string::npos || eq == 0)
                    return bad("parameter '" + kv + "' is not key=value");
                c.params.set(kv.substr(0, eq), kv.substr(eq + 1));
            }
            for (int id : ids)
            {
                // Earlier tile lines count as well as repeats within this list, so an id can never
                // have its class replaced silently.
                if (_classes.count(id))
                    return bad("id " + std::to_string(id) + " has two classes");
                _classes[id] = c;
            }
        }
        else if (word == "char")
        {
            GridChar g;
            std::string sym, classes;
            ss >> sym >> g.material >> classes;
            if (sym.size() != 1 || g.material.empty() || classes.empty())
                return bad("char <c> <material> <classes>");
            g.symbol = sym[0];
            g.classes = splitList(classes);
            _chars[g.symbol] = g;
        }
        else if (word == "stamp")
        {
            Stamp s;
            std::string sym, size;
            ss >> sym >> s.material >> s.className >> size;
            // A size of "3x2" gives width 3 and height 2. Text that is not a number becomes 0 and
            // is refused by the check below.
            size_t x = size.find('x');
            if (sym.size() != 1 || s.className.empty() || x == std::string::npos)
                return bad("stamp <c> <material> <class> <w>x<h>");
            s.symbol = sym[0];
            s.width = std::atoi(size.substr(0, x).c_str());
            s.height = std::atoi(size.substr(x + 1).c_str());
            if (s.width <= 0 || s.height <= 0)
                return bad("bad stamp size");
            _stamps[s.symbol] = s;
        }
        else if (word == "look")
        {
            TileSetLook l;
            ss >> l.name >> l.image;
            // This is the member findLook, which searches the looks read so far. The name is
            // tested for emptiness first, because an empty name would return the first look.
            if (l.name.empty() || l.image.empty() || findLook(l.name))
                return bad("look <name> <image>, once per name");
            _looks.push_back(l);
        }
        else
            return bad("unknown line '" + word + "'");
    }
    // A description without look lines still gets one look, so findLook has a default to return.
    if (_looks.empty())
        _looks.push_back(TileSetLook{"valley", "tiles.png"});
    for (const TileAnimation& a : _animations)
    {
        // The base itself is frame 0, hence the extra one: base 10 with frames 11 and 12 has 3
        // frames, and 11 and 12 become frames 1 and 2. This waits until all lines are read, so
        // their order in the description does not matter.
        int n = static_cast<int>(a.frames.size()) + 1;
        for (int k = 0; k < static_cast<int>(a.frames.size()); ++k)
            _frameOf[a.frames[k]] = TileLook{a.base, k + 1, n, false};
    }
    // Rain has four frames, the dry base and three wet ones. It is entered after the animations,
    // so an id listed in both ends up as a rain frame.
    for (const auto& [base, frames] : _rain)
        for (int k = 0; k < 3; ++k)
            _frameOf[frames[k]] = TileLook{base, k + 1, 4, true};
    return validate(error);
}

bool TileSet::inSet(const std::string& set, int id) const
{
    auto it = _sets.find(set);
    return it != _sets.end() && it->second.count(id) != 0;
}

TileLook TileSet::look(int id) const
{
    // Frames are looked up first, so an id that also has a class of its own still resolves to its
    // base.
    auto f = _frameOf.find(id);
    if (f != _frameOf.end())
        return f->second;
    // Base 0 tells callers that the id is neither a frame nor has a class.
    if (_classes.count(id) == 0)
        return TileLook{0, 0, 1, false};
    for (const TileAnimation& a : _animations)
        if (a.base == id)
            return TileLook{id, 0, static_cast<int>(a.frames.size()) + 1, false};
    // A base that only has rain frames ends here too, with a frame count of 1; its rain frames
    // report 4.
    return TileLook{id, 0, 1, false};
}

const TileClass* TileSet::classOf(int base) const
{
    auto it = _classes.find(base);
    return it == _classes.end() ? nullptr : &it->second;
}

std::vector<int> TileSet::idsOf(const std::string& className) const
{
    std::vector<int> out;
    // Frames are left out even if they have this class, so only ids that stand for themselves are
    // returned.
    for (const auto& [id, c] : _classes)
        if (c.name == className && _frameOf.count(id) == 0)
            out.push_back(id);
    return out;
}

const TileSetLook* TileSet::findLook(const std::string& name) const
{
    // An empty name asks for the default, the first look in the description.
    if (name.empty())
        return _looks.empty() ? nullptr : &_looks.front();
    for (const TileSetLook& l : _looks)
        if (l.name == name)
            return &l;
    return nullptr;
}

std::vector<int> TileSet::rainFrames(int base) const
{
    auto it = _rain.find(base);
    return it == _rain.end() ? std::vector<int>() : it->second;
}

namespace
{

// The groups overlap on purpose of the checks below: "crag" is surface and cliff, "shoal" surface
// and water, "shallows" ground and water. A class in none of them must stay out of the surface,
// ground and cliffs sets.
const std::set<std::string> kSurfaceClasses = {"bank", "bank_road", "road", "grass", "tree", "tree_sway", "forest",
                                                "house", "house_smoke", "field", "wheat", "flowers", "pad",
                                                "campfire", "windmill", "factory", "runway", "beacon", "shoal",
                                                "crag"};
const std::set<std::string> kGroundClasses = {"sand", "shallows"};
const std::set<std::string> kCliffClasses = {"ledge", "cascade", "waterfall", "crag"};
const std::set<std::string> kWaterClasses = {"water", "foam", "ripple", "whirlpool", "lily", "still", "shoal",
                                              "shallows"};

} // namespace

bool TileSet::validate(std::string& error) const
{
    // Frames are checked under their own id but with the class of their base, so each frame has to
    // be in the same sets as its base. The first mismatch ends the check.
    for (int id = 1; id <= _count; ++id)
    {
        TileLook l = look(id);
        const TileClass* c = l.base ? classOf(l.base) : nullptr;
        if (!c)
        {
            error = "id " + std::to_string(id) + " has no class and is no frame";
            return false;
        }
        // Tiles that are never placed may break the rule (their frames leave the sets they need).
        if (c->params.flag("avoid"))
            continue;
        // Fails in both directions, on a missing id and on one too many. If 12 is a frame of the
        // house 10 but not listed, the message reads "id 12 (class house, a frame of 10) is not in
        // the surface set".
        auto check = [&](const char* set, bool wanted) {
            if (inSet(set, id) == wanted)
                return true;
            error = "id " + std::to_string(id) + " (class " + c->name + (l.frame ? ", a frame of " +
                    std::to_string(l.base) : std::string()) + ") is " + (wanted ? "not " : "") + "in the " +
                    set + " set";
            return false;
        };
        if (!check("surface", kSurfaceClasses.count(c->name) != 0) ||
            !check("ground", kGroundClasses.count(c->name) != 0) ||
            !check("cliffs", kCliffClasses.count(c->name) != 0))
            return false;
        // Checked one way only: water classes must be in the water set, but other classes may be
        // in it too.
        if (kWaterClasses.count(c->name) && !check("water", true))
            return false;
    }
    return true;
}

} // namespace maps
