/*
 * Holds a grid of tile ids with their flip bits and draws it, either tile by tile or from a cached
 * picture of the whole layer. Lookups and edits address cells from the top row down through
 * indexOf, while drawing counts rows from the bottom. setTileGID notes the cells changed while
 * caching is on, and the next cached draw repaints them. draw works out the visible cells and the
 * colour, tries drawCached, and falls back to drawTiles, which also paints the cached picture.
 */
#include "engine/TMXLayer.h"

#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine
{

TMXLayer* TMXLayer::create(const TMXLayerInfo& info, const Size& mapTileSize,
                           const std::vector<TMXTilesetInfo>& tilesets, const std::vector<RefPtr<Texture2D>>& textures)
{
    auto* layer = new TMXLayer();
    if (!layer->initWithInfo(info, mapTileSize, tilesets, textures))
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TMXLayer::initWithInfo(const TMXLayerInfo& info, const Size& mapTileSize,
                            const std::vector<TMXTilesetInfo>& tilesets, const std::vector<RefPtr<Texture2D>>& textures)
{
    if (!Node::init())
        return false;
    const size_t count = static_cast<size_t>(info.layerSize.width) * static_cast<size_t>(info.layerSize.height);
    // One tile per cell, flips for all cells or for none, and one texture per tileset at the same
    // index. The negated comparisons also turn away NaN tile sizes.
    if (count == 0 || info.tiles.size() != count || (!info.flips.empty() && info.flips.size() != count) ||
        tilesets.size() != textures.size() || !(mapTileSize.width > 0) || !(mapTileSize.height > 0))
        return false;
    _name = info.name;
    _layerSize = info.layerSize;
    _tileSize = mapTileSize;
    _tiles = info.tiles;
    // Filled with zeros when absent, so _flips can be indexed like _tiles without a check.
    _flips = info.flips.empty() ? std::vector<uint8_t>(count, 0) : info.flips;
    _tilesets = tilesets;
    _textures = textures;
    _properties = info.properties;
    _layerOpacity = info.opacity;
    setVisible(info.visible);
    setPosition(info.offset);
    setContentSize(Size(_layerSize.width * _tileSize.width, _layerSize.height * _tileSize.height));
    return true;
}

bool TMXLayer::indexOf(const Vec2& c, size_t& index) const
{
    // Negative, fractional-out-of-range and NaN coordinates all fall out here.
    if (!(c.x >= 0.0f && c.y >= 0.0f && c.x < _layerSize.width && c.y < _layerSize.height))
        return false;
    // Row-major, with fractions cut off: in a layer 10 wide, (3.7, 2) gives 2 * 10 + 3 = 23.
    index = static_cast<size_t>(c.y) * static_cast<size_t>(_layerSize.width) + static_cast<size_t>(c.x);
    return true;
}

int TMXLayer::tilesetIndexFor(uint32_t gid) const
{
    // Relies on the tilesets being in ascending firstGid order. The last one starting at or below
    // the gid is the sole candidate: with starts 1 and 101, gid 50 belongs to index 0, and a gid
    // past the end of its candidate gives -1.
    for (int i = static_cast<int>(_tilesets.size()) - 1; i >= 0; --i)
        if (gid >= _tilesets[static_cast<size_t>(i)].firstGid)
            return _tilesets[static_cast<size_t>(i)].containsGID(gid) ? i : -1;
    return -1;
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate) const
{
    return getTileGIDAt(tileCoordinate, nullptr);
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags) const
{
    size_t i = 0;
    if (!indexOf(tileCoordinate, i))
    {
        if (flags)
            *flags = 0;
        return 0;
    }
    // The flip bits are kept in the low bits of a byte; the shift returns them to their place in a
    // raw gid, so 0x8 becomes 0x80000000.
    if (flags)
        *flags = static_cast<uint32_t>(_flips[i]) << 28;
    return _tiles[i];
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tileCoordinate)
{
    // Splits a raw gid, flip bits included, into the id and the flags the other overload expects.
    setTileGID(gid & kTMXFlippedMask, tileCoordinate, gid & ~kTMXFlippedMask);
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tileCoordinate, uint32_t flags)
{
    size_t i = 0;
    gid &= kTMXFlippedMask;
    // An id that no tileset covers leaves the cell as it was; 0 is let through because it empties
    // the cell.
    if (!indexOf(tileCoordinate, i) || (gid != 0 && tilesetIndexFor(gid) < 0))
        return;
    const uint8_t flip = static_cast<uint8_t>((flags & ~kTMXFlippedMask) >> 28);
    if (_tiles[i] == gid && _flips[i] == flip)
        return;
    _tiles[i] = gid;
    _flips[i] = flip;
    // Once a whole redraw is due, single cells need no noting. In a layer of 100 cells the list
    // grows to 25 entries and the next change switches to a whole redraw; a cell changed twice
    // counts twice.
    if (_cached && !_cacheWhole)
    {
        // Past a quarter of the layer the whole picture is drawn again, at the cost of one cell each.
        if (_changedCells.size() * 4 >= _tiles.size())
            _cacheWhole = true;
        else
            _changedCells.push_back(i);
    }
}

void TMXLayer::setCached(bool cached)
{
    if (cached == _cached)
        return;
    _cached = cached;
    // Switching either way drops the picture and the pending cells, so caching starts again from a
    // full redraw.
    _cache = nullptr;
    _cacheScale = 0.0f;
    _cacheWhole = true;
    _changedCells.clear();
    _cacheBuilds = 0;
}

void TMXLayer::setCopyProgramState(GLProgramState* state)
{
    _copyProgram = state;
}

void TMXLayer::removeTileAt(const Vec2& tileCoordinate)
{
    setTileGID(0, tileCoordinate, 0);
}

Vec2 TMXLayer::getPositionAt(const Vec2& c) const
{
    // The bottom-left corner of the cell in node space, without a range check. With 10 rows of
    // height 32, row 0 lies at y = 288 and row 9 at y = 0.
    return Vec2(c.x * _tileSize.width, (_layerSize.height - 1.0f - c.y) * _tileSize.height);
}

Value TMXLayer::getProperty(const std::string& name) const
{
    auto it = _properties.find(name);
    return it == _properties.end() ? Value::Null : it->second;
}

void TMXLayer::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    const int cols = static_cast<int>(_layerSize.width);
    const int rows = static_cast<int>(_layerSize.height);
    const float tw = _tileSize.width, th = _tileSize.height;
    // The node's and the layer's opacity multiply in integers: 128 and 128 give 16384 / 255 = 64.
    const unsigned alpha = static_cast<unsigned>(getDisplayedOpacity()) * _layerOpacity / 255u;
    // A transform with determinant zero has no inverse, and the clip could not be brought back
    // below.
    if (alpha == 0 || transform.determinant() == 0.0f)
        return;

    // The part of the layer that can reach the target: the clip brought back into node space. Tiles taller or
    // wider than the map's grid hang over their cell, so one extra cell is kept on each side.
    Rect clip = renderer.getClipRect();
    Rect local = transform.inverted().applyToRect(clip);
    // With tiles 32 wide and a local span from 70 to 200, the columns run from 2 - 1 = 1 to 6 + 1
    // = 7.
    int c0 = std::max(0, static_cast<int>(std::floor(local.getMinX() / tw)) - 1);
    int c1 = std::min(cols - 1, static_cast<int>(std::floor(local.getMaxX() / tw)) + 1);
    int rowBottom = std::max(0, static_cast<int>(std::floor(local.getMinY() / th)) - 1);
    int rowTop = std::min(rows - 1, static_cast<int>(std::floor(local.getMaxY() / th)) + 1);
    if (c0 > c1 || rowBottom > rowTop)
        return;

    const Color3B col = getDisplayedColor();
    // The colour is premultiplied by alpha: a channel of 200 at alpha 128 becomes 100.
    const Color4B color(static_cast<uint8_t>(col.r * alpha / 255u), static_cast<uint8_t>(col.g * alpha / 255u),
                        static_cast<uint8_t>(col.b * alpha / 255u), static_cast<uint8_t>(alpha));

    if (_cached && drawCached(renderer, transform, color))
        return;
    drawTiles(renderer, transform, c0, c1, rowBottom, rowTop, color);
}

void TMXLayer::drawTiles(Renderer& renderer, const AffineTransform& transform, int c0, int c1, int rowBottom,
                         int rowTop, Color4B color)
{
    const int cols = static_cast<int>(_layerSize.width);
    const int rows = static_cast<int>(_layerSize.height);
    const float tw = _tileSize.width, th = _tileSize.height;
    // drawCached asks for the neighbours of a changed cell, which at the layer's edge lie outside
    // the grid.
    c0 = std::max(c0, 0);
    c1 = std::min(c1, cols - 1);
    rowBottom = std::max(rowBottom, 0);
    rowTop = std::min(rowTop, rows - 1);
    // Rows counted from the bottom in node space; the file counts them from the top.
    for (int yb = rowBottom; yb <= rowTop; ++yb)
    {
        const int r = rows - 1 - yb;
        for (int c = c0; c <= c1; ++c)
        {
            const size_t i = static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c);
            const uint32_t gid = _tiles[i];
            if (gid == 0)
                continue;
            int ts = tilesetIndexFor(gid);
            if (ts < 0 || !_textures[static_cast<size_t>(ts)])
                continue;
            const TMXTilesetInfo& set = _tilesets[static_cast<size_t>(ts)];
            const Rect tex = set.getRectForGID(gid);
            const float w = tex.size.width, h = tex.size.height;
            // The size comes from the tile, not the grid, so a tile 64 high on a grid 32 high
            // rises over the cell above.
            const Rect cell(c * tw + set.tileOffset.x, yb * th + set.tileOffset.y, w, h);

            // Node point -> texel: u right and v down inside the tile, then the file's flips undone (vertical,
            // horizontal, then the diagonal swap, the inverse of the order Tiled applies them in).
            const uint8_t f = _flips[i];
            // Here u = x - minX and v = maxY - y, which puts (0, 0) at the tile's top-left corner.
            AffineTransform m{1, 0, 0, -1, -cell.getMinX(), cell.getMaxY()};
            if (f & (kTMXTileVerticalFlag >> 28))
                m = AffineTransform{1, 0, 0, -1, 0, h} * m;
            if (f & (kTMXTileHorizontalFlag >> 28))
                m = AffineTransform{-1, 0, 0, 1, w, 0} * m;
            if (f & (kTMXTileDiagonalFlag >> 28))
                m = AffineTransform{0, 1, 1, 0, 0, 0} * m;
            // Added last, because the flips above work on coordinates that start at 0 within the
            // tile.
            m = AffineTransform::translation(tex.getMinX(), tex.getMinY()) * m;

            TexturedQuad quad;
            quad.texture = _textures[static_cast<size_t>(ts)].get();
            quad.local = cell;
            quad.localToTexel = m;
            quad.texels = tex;
            quad.color = color;
            renderer.drawQuad(quad, transform);
        }
    }
}

bool TMXLayer::drawCached(Renderer& renderer, const AffineTransform& transform, Color4B color)
{
    // Upright, one scale across and down: the picture's texels then fall on the target's pixels.
    const float k = transform.a;
    // Rotated, skewed, mirrored or unevenly scaled layers are left to drawTiles.
    if (transform.b != 0.0f || transform.c != 0.0f || !(k > 0.0f) || std::fabs(transform.d - k) > 1e-5f * k)
        return false;
    const int cols = static_cast<int>(_layerSize.width);
    const int rows = static_cast<int>(_layerSize.height);
    const float w = _layerSize.width * _tileSize.width, h = _layerSize.height * _tileSize.height;
    // The small subtraction keeps rounding noise from adding a texel: 320.0005 stays 320. A real
    // fraction rounds up, so 50.5 gives 51, and the quad below is sized from the texels to keep
    // them unstretched.
    const int texW = std::max(1, static_cast<int>(std::ceil(w * k - 1e-3f)));
    const int texH = std::max(1, static_cast<int>(std::ceil(h * k - 1e-3f)));
    if (cols <= 0 || rows <= 0 || static_cast<long>(texW) * texH > kMaxCachedTexels)
        return false;
    // The picture fits one scale only, so a change of zoom makes a new texture and a full redraw.
    if (!_cache || _cacheScale != k || _cache->getPixelsWide() != texW || _cache->getPixelsHigh() != texH)
    {
        _cache = makeRef<Texture2D>();
        if (!_cache->initEmpty(texW, texH))
        {
            _cache = nullptr;
            return false;
        }
        _cache->setContentScale(k);
        _cacheScale = k;
        _cacheWhole = true;
    }
    // Painted in white so that a change of colour or opacity touches only the final quad, not the
    // picture.
    const Color4B white(255, 255, 255, 255);
    const AffineTransform toCache{k, 0.0f, 0.0f, k, 0.0f, 0.0f};
    if (_cacheWhole || !_changedCells.empty())
    {
        renderer.pushTarget(_cache.get());
        if (_cacheWhole)
        {
            renderer.clearTarget(Color4B(0, 0, 0, 0));
            drawTiles(renderer, toCache, 0, cols - 1, 0, rows - 1, white);
            ++_cacheBuilds;
        }
        else
            for (size_t i : _changedCells)
            {
                // The cell is cleared and drawn again with its neighbours, whose tiles may hang over it, in the
                // order the whole picture is drawn in.
                const int c = static_cast<int>(i % static_cast<size_t>(cols));
                const int yb = rows - 1 - static_cast<int>(i / static_cast<size_t>(cols));
                // The clip confines both the clear and the neighbours' tiles to this one cell;
                // without it the clear would wipe the rest of the picture.
                renderer.pushClipRect(Rect(c * _tileSize.width * k, yb * _tileSize.height * k, _tileSize.width * k,
                                           _tileSize.height * k));
                renderer.clearTarget(Color4B(0, 0, 0, 0));
                drawTiles(renderer, toCache, c - 1, c + 1, yb - 1, yb + 1, white);
                renderer.popClipRect();
            }
        // The caller's target must be back in place before the picture itself is drawn.
        renderer.popTarget();
        _cacheWhole = false;
        _changedCells.clear();
    }
    // The picture's row 0 is its bottom row, as for any render target.
    TexturedQuad quad = TexturedQuad::forRect(_cache.get(), Rect(0, 0, static_cast<float>(texW), static_cast<float>(texH)),
                                              Rect(0, 0, texW / k, texH / k), false, false, true);
    quad.color = color;
    quad.program = _copyProgram.get();
    renderer.drawQuad(quad, transform);
    return true;
}

} // namespace engine
