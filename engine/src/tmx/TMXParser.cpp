/*
 * Reads a TMX map from XML into a TMXMapInfo and gives up at the first structural value it can't
 * accept. The create functions load the text and pass it to a TMXParser, which fills the map by
 * reference; after a failure the half-filled map is dropped and the caller gets null. Tilesets are
 * read and sorted before the layers, because each non-empty tile is checked against them. Vertical
 * positions are turned from TMX's downward axis to an upward one on the way in. The gid functions
 * at the end serve the parser as well as TMXLayer.
 */
#include "engine/FileUtils.h"
#include "engine/TMXMapInfo.h"

#include "io/Base64.h"
#include "tmx/TileData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine
{
namespace
{

constexpr int kMaxTilesPerSide = 4096;
// Tighter than the side limit alone: 4096 by 4096 would be 16777216 tiles, four times this cap, so
// width and height are checked both singly and as a product.
constexpr size_t kMaxTilesPerLayer = size_t(4) << 20;
constexpr int kMaxTilePixels = 4096;
constexpr int kMaxLayers = 256;

std::string directoryOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    // The slash is kept: "maps/a.tmx" gives "maps/", and a bare file name gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string joinPath(const std::string& dir, const std::string& rel)
{
    // An empty relative path stays empty, so an image without a source does not turn into the name
    // of a directory.
    if (rel.empty() || rel[0] == '/' || dir.empty())
        return rel;
    return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

// False for an absent attribute as well as a bad one, with out untouched. Callers with an optional
// attribute therefore test for it first and keep their default.
bool readInt(const pugi::xml_node& n, const char* name, int& out, int lo, int hi)
{
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        return false;
    long long v = 0;
    // The range is tested on the wide value, before the cast to int could change it.
    if (!parseInteger(a.value(), v) || v < lo || v > hi)
        return false;
    out = static_cast<int>(v);
    return true;
}

/// Optional numeric attribute; false only when present and not a finite number.
bool readFloat(const pugi::xml_node& n, const char* name, float& out)
{
    pugi::xml_attribute a = n.attribute(name);
    // Absent means out keeps the caller's initial value, which serves as the default.
    if (!a)
        return true;
    double v = 0.0;
    if (!parseDouble(a.value(), v) || !std::isfinite(v) || std::fabs(v) > 1e9)
        return false;
    out = static_cast<float>(v);
    return true;
}

// Unlike the attributes read above, a malformed number here does not fail the map: it becomes 0. A
// type other than int, object, float or bool is kept as text.
Value typedProperty(const pugi::xml_node& p)
{
    std::string type = p.attribute("type").value();
    // Multi-line string properties keep their text in the element body.
    std::string text = p.attribute("value") ? p.attribute("value").value() : p.text().get();
    if (type == "int" || type == "object")
    {
        long long v = 0;
        if (parseInteger(text, v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return Value(static_cast<int>(v));
        return Value(0);
    }
    if (type == "float")
    {
        double v = 0.0;
        return Value(parseDouble(text, v) && std::isfinite(v) ? static_cast<float>(v) : 0.0f);
    }
    if (type == "bool")
        return Value(text == "true" || text == "1");
    return Value(text);
}

void readProperties(const pugi::xml_node& owner, ValueMap& out)
{
    for (pugi::xml_node p : owner.child("properties").children("property"))
    {
        std::string name = p.attribute("name").value();
        // A later property of the same name replaces the earlier one, as well as a key already
        // present in out.
        if (!name.empty())
            out[name] = typedProperty(p);
    }
}

bool readOpacity(const pugi::xml_node& n, uint8_t& out)
{
    float o = 1.0f;
    if (!readFloat(n, "opacity", o))
        return false;
    // Values outside 0 to 1 are clamped and the result is rounded: 0.5 gives 127.5, stored as 128.
    // An absent opacity gives 255.
    out = static_cast<uint8_t>(std::lround(std::clamp(o, 0.0f, 1.0f) * 255.0f));
    return true;
}

} // namespace

/// Walks the XML of a map; every read is bounds-checked and every refusal returns false.
class TMXParser
{
public:
    TMXParser(TMXMapInfo& map, std::string resourcePath) : _map(map), _dir(std::move(resourcePath)) {}

    bool parse(const std::string& xml)
    {
        pugi::xml_document doc;
        if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
            return false;
        pugi::xml_node m = doc.child("map");
        if (!m)
            return false;
        std::string orientation = m.attribute("orientation").value();
        // A map that names no orientation is taken as orthogonal.
        if (!orientation.empty() && orientation != "orthogonal")
            return false;
        if (m.attribute("infinite").as_int(0) != 0)
            return false;
        int w = 0, h = 0, tw = 0, th = 0;
        if (!readInt(m, "width", w, 1, kMaxTilesPerSide) || !readInt(m, "height", h, 1, kMaxTilesPerSide) ||
            !readInt(m, "tilewidth", tw, 1, kMaxTilePixels) || !readInt(m, "tileheight", th, 1, kMaxTilePixels))
            return false;
        if (static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxTilesPerLayer)
            return false;
        _map._mapSize = Size(static_cast<float>(w), static_cast<float>(h));
        _map._tileSize = Size(static_cast<float>(tw), static_cast<float>(th));
        readProperties(m, _map._properties);

        for (pugi::xml_node ts : m.children("tileset"))
            if (!parseTileset(ts))
                return false;
        // The backward scans in getTilesetForGID and TMXLayer::tilesetIndexFor depend on this
        // order, so it must be set before any layer is parsed; the tilesets may appear in the XML
        // in any order.
        std::sort(_map._tilesets.begin(), _map._tilesets.end(),
                  [](const TMXTilesetInfo& a, const TMXTilesetInfo& b) { return a.firstGid < b.firstGid; });
        // Two tilesets with one firstGid would leave the owner of a gid undecided. After the sort
        // equal values are adjacent, so comparing neighbours finds them.
        for (size_t i = 1; i < _map._tilesets.size(); ++i)
            if (_map._tilesets[i].firstGid == _map._tilesets[i - 1].firstGid)
                return false;
        return parseLayers(m, Vec2(), true, 0);
    }

private:
    // Flattens nested groups: layers are appended in document order, each with the sum of its
    // ancestors' offsets, and a hidden group hides everything inside it. Tags other than the three
    // handled here are skipped.
    bool parseLayers(const pugi::xml_node& parent, Vec2 offset, bool visible, int depth)
    {
        // Bounds the recursion. The map itself is depth 0, so sixteen groups may be nested and a
        // seventeenth fails the map.
        if (depth > 16)
            return false;
        for (pugi::xml_node n : parent.children())
        {
            std::string tag = n.name();
            if (tag == "layer")
            {
                if (!parseLayer(n, offset, visible))
                    return false;
            }
            else if (tag == "objectgroup")
            {
                if (!parseObjectGroup(n, offset, visible))
                    return false;
            }
            else if (tag == "group")
            {
                Vec2 o;
                if (!readFloat(n, "offsetx", o.x) || !readFloat(n, "offsety", o.y))
                    return false;
                // The group's own y offset is negated before it is added: an offset of (10, 5)
                // moves its content by (10, -5).
                if (!parseLayers(n, offset + Vec2(o.x, -o.y), visible && n.attribute("visible").as_int(1) != 0,
                                 depth + 1))
                    return false;
            }
        }
        return true;
    }

    // The firstgid comes from the map's own node; everything else comes from def, which is either
    // that node or the root of an external tileset file.
    bool parseTileset(const pugi::xml_node& node)
    {
        TMXTilesetInfo ts;
        long long first = 0;
        // Starts at 1, since gid 0 marks an empty cell.
        if (!parseInteger(node.attribute("firstgid").value(), first) || first < 1 ||
            first > static_cast<long long>(kTMXFlippedMask))
            return false;
        ts.firstGid = static_cast<uint32_t>(first);
        pugi::xml_node def = node;
        std::string dir = _dir;
        // Declared at function level because def points into this document's tree and is used
        // until the end.
        pugi::xml_document external;
        if (node.attribute("source"))
        {
            std::string path = joinPath(_dir, node.attribute("source").value());
            std::string text = FileUtils::getInstance()->getStringFromFile(path);
            if (text.empty() || !external.load_buffer(text.data(), text.size()))
                return false;
            def = external.child("tileset");
            if (!def)
                return false;
            // Image paths in an external tileset are relative to that file, not to the map: for
            // "maps/sets/t.tsx", the image "t.png" becomes "maps/sets/t.png".
            dir = directoryOf(path);
        }
        ts.name = def.attribute("name").value();
        int tw = 0, th = 0;
        if (!readInt(def, "tilewidth", tw, 1, kMaxTilePixels) || !readInt(def, "tileheight", th, 1, kMaxTilePixels))
            return false;
        ts.tileSize = Size(static_cast<float>(tw), static_cast<float>(th));
        // This and the next three keep the default when absent, but fail the map when present and
        // malformed or out of range.
        if (def.attribute("spacing") && !readInt(def, "spacing", ts.spacing, 0, kMaxTilePixels))
            return false;
        if (def.attribute("margin") && !readInt(def, "margin", ts.margin, 0, kMaxTilePixels))
            return false;
        if (def.attribute("tilecount") && !readInt(def, "tilecount", ts.tileCount, 0, 1 << 24))
            return false;
        if (def.attribute("columns") && !readInt(def, "columns", ts.columns, 0, 1 << 16))
            return false;
        if (pugi::xml_node off = def.child("tileoffset"))
        {
            Vec2 o;
            if (!readFloat(off, "x", o.x) || !readFloat(off, "y", o.y))
                return false;
            // Negated for the upward axis: a tile shifted down by 4 in the file gets an offset of
            // -4.
            ts.tileOffset = Vec2(o.x, -o.y);
        }
        if (pugi::xml_node img = def.child("image"))
        {
            ts.sourceImage = joinPath(dir, img.attribute("source").value());
            int iw = 0, ih = 0;
            if (img.attribute("width") && !readInt(img, "width", iw, 0, 1 << 16))
                return false;
            if (img.attribute("height") && !readInt(img, "height", ih, 0, 1 << 16))
                return false;
            ts.imageSize = Size(static_cast<float>(iw), static_cast<float>(ih));
            const int step = tw + ts.spacing;
            const int stepY = th + ts.spacing;
            // One spacing is added back because the last column has no gap after it. An image 265
            // wide with margin 1, spacing 1 and tiles of 32 gives (265 - 2 + 1) / 33 = 8 columns.
            int fitCols = iw > 0 ? (iw - 2 * ts.margin + ts.spacing) / step : 0;
            int fitRows = ih > 0 ? (ih - 2 * ts.margin + ts.spacing) / stepY : 0;
            // Explicit columns and tilecount win over the values fitted to the image. A margin too
            // large for the image makes the fit negative, hence the clamp to 0.
            if (ts.columns == 0)
                ts.columns = std::max(fitCols, 0);
            if (ts.tileCount == 0)
                ts.tileCount = std::max(fitCols, 0) * std::max(fitRows, 0);
        }
        // Highest local id mentioned by a tile or an animation frame; it supplies a missing tile
        // count and is checked against a given one.
        int maxLocalId = -1;
        for (pugi::xml_node tile : def.children("tile"))
        {
            int id = 0;
            if (!readInt(tile, "id", id, 0, (1 << 24) - 1))
                return false;
            maxLocalId = std::max(maxLocalId, id);
            // Properties and animations are keyed by global id, so a lookup needs no conversion.
            uint32_t gid = ts.firstGid + static_cast<uint32_t>(id);
            ValueMap props;
            readProperties(tile, props);
            if (!props.empty())
                ts.tileProperties[gid] = std::move(props);
            std::vector<TMXTileAnimationFrame> frames;
            for (pugi::xml_node f : tile.child("animation").children("frame"))
            {
                int fid = 0, ms = 0;
                if (!readInt(f, "tileid", fid, 0, (1 << 24) - 1) || !readInt(f, "duration", ms, 0, 1 << 30))
                    return false;
                maxLocalId = std::max(maxLocalId, fid);
                // Durations are given in milliseconds and kept in seconds: 250 becomes 0.25.
                frames.push_back({ts.firstGid + static_cast<uint32_t>(fid), static_cast<float>(ms) / 1000.0f});
            }
            if (!frames.empty())
                ts.animations[gid] = std::move(frames);
        }
        // Neither the attribute nor the image gave a count, so the ids decide: a highest id of 5
        // means 6 tiles, and no ids at all leave 0, a tileset that contains no gid.
        if (ts.tileCount == 0)
            ts.tileCount = maxLocalId + 1;
        // Puts all tiles in one row, and keeps columns at 1 or more for the division in
        // getRectForGID.
        if (ts.columns <= 0)
            ts.columns = std::max(ts.tileCount, 1);
        // Ids start at 0, so with 64 tiles the highest valid one is 63.
        if (maxLocalId >= ts.tileCount)
            return false;
        // The whole range of gids has to stay below the flip bits. The sum is made in 64 bits so
        // that it can't wrap.
        if (static_cast<uint64_t>(ts.firstGid) + static_cast<uint64_t>(ts.tileCount) > kTMXFlippedMask)
            return false;
        _map._tilesets.push_back(std::move(ts));
        return true;
    }

    // Succeeds only with exactly count values. They are raw gids with the flip bits still in them;
    // parseLayer takes those apart.
    bool decodeData(const pugi::xml_node& data, size_t count, std::vector<uint32_t>& tiles)
    {
        std::string encoding = data.attribute("encoding").value();
        std::string compression = data.attribute("compression").value();
        // Chunks belong to infinite maps, which parse turns away too.
        if (data.child("chunk"))
            return false;
        if (encoding.empty())
        {
            if (!compression.empty())
                return false;
            tiles.clear();
            tiles.reserve(count);
            for (pugi::xml_node t : data.children("tile"))
            {
                // Tested before the push, so surplus elements end the parse instead of growing the
                // vector past count.
                if (tiles.size() == count)
                    return false;
                long long gid = 0;
                // A tile element without a gid stays 0, an empty cell.
                if (t.attribute("gid") &&
                    (!parseInteger(t.attribute("gid").value(), gid) || gid < 0 || gid > 0xFFFFFFFFll))
                    return false;
                tiles.push_back(static_cast<uint32_t>(gid));
            }
            return tiles.size() == count;
        }
        if (encoding == "csv")
            return compression.empty() && tmx::parseCsv(data.text().get(), count, tiles);
        if (encoding != "base64")
            return false;
        tmx::Compression c;
        if (compression.empty())
            c = tmx::Compression::NONE;
        else if (compression == "zlib")
            c = tmx::Compression::ZLIB;
        else if (compression == "gzip")
            c = tmx::Compression::GZIP;
        else
            return false;
        std::vector<uint8_t> packed, raw;
        // Each stage runs only if the one before it succeeded: text to bytes, bytes to exactly
        // four per tile, then bytes to words. A 10 by 10 layer must unpack to 400 bytes.
        // Uncompressed data takes the same route, as Compression::NONE.
        return decodeBase64(data.text().get(), packed) && tmx::inflateExact(packed, c, count * 4, raw) &&
               tmx::wordsFromBytes(raw, count, tiles);
    }

    bool parseLayer(const pugi::xml_node& node, Vec2 offset, bool parentVisible)
    {
        // Counted over the whole map, since layers inside groups land in the same list.
        if (_map._layers.size() >= kMaxLayers)
            return false;
        TMXLayerInfo layer;
        layer.name = node.attribute("name").value();
        // The map's size is the default; a layer may state its own, and its data must then match
        // that one.
        int w = static_cast<int>(_map._mapSize.width), h = static_cast<int>(_map._mapSize.height);
        if (node.attribute("width") && !readInt(node, "width", w, 1, kMaxTilesPerSide))
            return false;
        if (node.attribute("height") && !readInt(node, "height", h, 1, kMaxTilesPerSide))
            return false;
        const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
        // Checked before decodeData sets aside memory for count tiles.
        if (count > kMaxTilesPerLayer)
            return false;
        layer.layerSize = Size(static_cast<float>(w), static_cast<float>(h));
        layer.visible = parentVisible && node.attribute("visible").as_int(1) != 0;
        if (!readOpacity(node, layer.opacity))
            return false;
        Vec2 o;
        if (!readFloat(node, "offsetx", o.x) || !readFloat(node, "offsety", o.y))
            return false;
        layer.offset = offset + Vec2(o.x, -o.y);
        readProperties(node, layer.properties);
        pugi::xml_node data = node.child("data");
        if (!data || !decodeData(data, count, layer.tiles))
            return false;
        layer.flips.resize(count);
        for (size_t i = 0; i < count; ++i)
        {
            // The flip bits have to be taken before the next line masks them off: 0x80000005
            // leaves a flip byte of 8.
            layer.flips[i] = static_cast<uint8_t>(layer.tiles[i] >> 28);
            layer.tiles[i] &= kTMXFlippedMask;
            // A tile that no tileset covers fails the map, the same rule TMXLayer::setTileGID
            // applies to later edits.
            if (layer.tiles[i] != 0 && !_map.getTilesetForGID(layer.tiles[i]))
                return false;
        }
        _map._layers.push_back(std::move(layer));
        return true;
    }

    bool parseObjectGroup(const pugi::xml_node& node, Vec2 offset, bool parentVisible)
    {
        // Held here so that the group is released if one of the checks below returns early.
        RefPtr<TMXObjectGroup> group(TMXObjectGroup::create());
        group->setGroupName(node.attribute("name").value());
        group->setVisible(parentVisible && node.attribute("visible").as_int(1) != 0);
        Vec2 o;
        if (!readFloat(node, "offsetx", o.x) || !readFloat(node, "offsety", o.y))
            return false;
        group->setPositionOffset(offset + Vec2(o.x, -o.y));
        readProperties(node, group->getProperties());
        const float mapHeight = _map._mapSize.height * _map._tileSize.height;
        for (pugi::xml_node obj : node.children("object"))
        {
            ValueMap m;
            float x = 0, y = 0, w = 0, h = 0, rot = 0;
            if (!readFloat(obj, "x", x) || !readFloat(obj, "y", y) || !readFloat(obj, "width", w) ||
                !readFloat(obj, "height", h) || !readFloat(obj, "rotation", rot))
                return false;
            m["name"] = Value(obj.attribute("name").value());
            std::string type = obj.attribute("type").value();
            // The class attribute is consulted only when type is absent; an empty type stays
            // empty.
            if (!obj.attribute("type"))
                type = obj.attribute("class").value();
            m["type"] = Value(type);
            m["id"] = Value(obj.attribute("id").as_int(0));
            m["x"] = Value(x);
            // Turns a top edge measured downward into a bottom edge measured upward: in a map 320
            // high, y = 32 and height 16 give 272.
            m["y"] = Value(mapHeight - y - h);
            m["width"] = Value(w);
            m["height"] = Value(h);
            m["rotation"] = Value(rot);
            m["visible"] = Value(obj.attribute("visible").as_int(1) != 0);
            if (obj.attribute("gid"))
            {
                long long gid = 0;
                if (!parseInteger(obj.attribute("gid").value(), gid) || gid < 0 || gid > 0xFFFFFFFFll)
                    return false;
                // Only the id is stored; the flip bits are masked off.
                m["gid"] = Value(static_cast<int>(static_cast<uint32_t>(gid) & kTMXFlippedMask));
            }
            for (const char* shape : {"polygon", "polyline"})
            {
                pugi::xml_node poly = obj.child(shape);
                if (!poly)
                    continue;
                ValueVector points;
                if (!parsePoints(poly.attribute("points").value(), points))
                    return false;
                // A polygon is stored under "points" and a polyline under "polylinePoints", so
                // readers can tell a closed shape from an open one.
                m[std::strcmp(shape, "polygon") == 0 ? "points" : "polylinePoints"] = Value(std::move(points));
            }
            // Read last, into the same map as the built-in fields, so a custom property named "x"
            // replaces the position.
            readProperties(obj, m);
            group->getObjects().push_back(Value(std::move(m)));
        }
        _map._objectGroups.push_back(group);
        return true;
    }

    // Splits pairs on spaces and negates y: "10,20 30,-5" gives (10, -20) and (30, 5). Extra
    // spaces are skipped and empty text gives an empty list, but one malformed or non-finite pair
    // fails the map.
    static bool parsePoints(const std::string& text, ValueVector& out)
    {
        size_t i = 0;
        while (i < text.size())
        {
            while (i < text.size() && text[i] == ' ')
                ++i;
            if (i == text.size())
                break;
            size_t end = text.find(' ', i);
            std::string pair = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? text.size() : end;
            auto comma = pair.find(',');
            double px = 0, py = 0;
            if (comma == std::string::npos || !parseDouble(std::string_view(pair).substr(0, comma), px) ||
                !parseDouble(std::string_view(pair).substr(comma + 1), py) || !std::isfinite(px) || !std::isfinite(py))
                return false;
            ValueMap p;
            p["x"] = Value(static_cast<float>(px));
            p["y"] = Value(static_cast<float>(-py));
            out.push_back(Value(std::move(p)));
        }
        return true;
    }

    // Borrowed, not owned: the caller's map has to outlive the parser.
    TMXMapInfo& _map;
    std::string _dir;
};

// The resource path is the directory against which external tilesets and images are resolved; it
// may be empty, which leaves their paths as written.
std::unique_ptr<TMXMapInfo> TMXMapInfo::createWithXML(const std::string& xml, const std::string& resourcePath)
{
    std::unique_ptr<TMXMapInfo> map(new TMXMapInfo());
    TMXParser parser(*map, resourcePath);
    if (!parser.parse(xml))
        return nullptr;
    return map;
}

std::unique_ptr<TMXMapInfo> TMXMapInfo::create(const std::string& tmxFile)
{
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(tmxFile);
    if (full.empty())
        return nullptr;
    std::string xml = fu->getStringFromFile(full);
    // An empty file is treated like one that can't be found.
    if (xml.empty())
        return nullptr;
    // Uses the directory of the resolved path, not of the name passed in, so relative sources are
    // looked up next to the map that was loaded.
    return createWithXML(xml, directoryOf(full));
}

// Flip bits are ignored. The last tileset starting at or below the gid decides, and a gid in the
// gap after its end gives null instead of trying an earlier one. The pointer refers into _tilesets
// and holds only while that vector is unchanged.
const TMXTilesetInfo* TMXMapInfo::getTilesetForGID(uint32_t gid) const
{
    gid &= kTMXFlippedMask;
    for (auto it = _tilesets.rbegin(); it != _tilesets.rend(); ++it)
        if (gid >= it->firstGid)
            return it->containsGID(gid) ? &*it : nullptr;
    return nullptr;
}

bool TMXTilesetInfo::containsGID(uint32_t gid) const
{
    gid &= kTMXFlippedMask;
    // The first test keeps the unsigned subtraction from wrapping. With firstGid 101 and 50 tiles,
    // gids 101 to 150 belong to the set.
    return gid >= firstGid && gid - firstGid < static_cast<uint32_t>(tileCount);
}

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const
{
    // A gid outside the tileset gives an empty rectangle, and the test on columns guards the
    // divisions below.
    if (!containsGID(gid) || columns <= 0)
        return Rect();
    uint32_t local = (gid & kTMXFlippedMask) - firstGid;
    int col = static_cast<int>(local % static_cast<uint32_t>(columns));
    int row = static_cast<int>(local / static_cast<uint32_t>(columns));
    // Texels from the image's top-left corner. With firstGid 1, 8 columns, tiles of 32, margin 1
    // and spacing 1, gid 11 is local id 10, column 2, row 1, at x = 1 + 2 * 33 = 67 and y = 34.
    float x = static_cast<float>(margin + col * (static_cast<int>(tileSize.width) + spacing));
    float y = static_cast<float>(margin + row * (static_cast<int>(tileSize.height) + spacing));
    return Rect(x, y, tileSize.width, tileSize.height);
}

} // namespace engine
