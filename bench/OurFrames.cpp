/*
 * Draws the benchmark's plain-data frames with the engine's own nodes and renderer. The
 * constructors build textures and node trees once, and each draw call visits those trees between
 * `beginFrame` and `endFrame`. `OurPlay` shows its map in one of two ways: through an off-screen
 * picture darkened as a whole, or straight to the frame with the darkness applied to the tile
 * layer and each object. Only the rain's geometry is rebuilt for every frame.
 */
#include "OurFrames.h"

#include "NightShade.h"

#include "engine/AutoreleasePool.h"
#include "engine/GLProgram.h"
#include "engine/TMXLayer.h"
#include "engine/Texture2D.h"

namespace bench
{

using namespace engine;

namespace
{

RefPtr<Texture2D> textureOf(const Picture& p, bool smooth)
{
    auto* t = new Texture2D();
    // The handle takes its own reference before the one from `new` is released; the other order
    // would destroy the texture.
    RefPtr<Texture2D> handle(t);
    t->release();
    t->initWithRGBA(p.rgba.data(), p.width, p.height, false);
    if (smooth)
        t->setAntiAliasTexParameters();
    else
        t->setAliasTexParameters();
    return handle;
}

Rect rectOf(const Cell& c) { return Rect(float(c.x), float(c.y), float(c.w), float(c.h)); }

// The sprite comes back autoreleased, so it needs a parent before the pool is next cleared.
Sprite* spriteOf(Texture2D* texture, const Cell& cell, const SpriteInstance& s)
{
    Sprite* sprite = Sprite::createWithTexture(texture, rectOf(cell));
    sprite->setPosition(s.x, s.y);
    sprite->setRotation(s.degrees);
    sprite->setScale(s.scale);
    sprite->setOpacity(s.opacity);
    return sprite;
}

// A tile layer drawn like the tile-map node draws its cells: one quad per tile.
class TileLayer : public Node
{
public:
    static TileLayer* create(const PlayFrame& frame, Texture2D* tileset)
    {
        auto* layer = new TileLayer(frame, tileset);
        layer->init();
        layer->autorelease();
        return layer;
    }
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t) override
    {
        for (int row = 0; row < _frame.rows; ++row)
            for (int col = 0; col < _frame.columns; ++col)
            {
                const Cell& cell = _frame.tileCells[_frame.tiles[row * _frame.columns + col]];
                // Rows count from the top but y points up: with 26 rows, row 0 sits at y = 800 and
                // row 25 at y = 0.
                Rect local(col * 32.0f, (_frame.rows - 1 - row) * 32.0f, 32, 32);
                renderer.drawQuad(TexturedQuad::forRect(_tileset, rectOf(cell), local), transform);
            }
    }

private:
    TileLayer(const PlayFrame& frame, Texture2D* tileset) : _frame(frame), _tileset(tileset) {}
    // Held by reference, and the tileset as a bare pointer: the caller's frame must outlive this
    // layer, and `OurPlay` keeps the texture in `_textures`.
    const PlayFrame& _frame;
    Texture2D* _tileset;
};

} // namespace

OurStress::OurStress(const StressFrame& frame)
{
    _sheet = textureOf(frame.sheet, true);
    _root = Node::create();
    for (const SpriteInstance& s : frame.sprites)
        _root->addChild(spriteOf(_sheet.get(), frame.cells[s.cell], s));
    // Drops the pool's references now, leaving the sprites to their parent and no clean-up to the
    // timed draws.
    AutoreleasePool::getInstance().clear();
}

void OurStress::draw()
{
    _renderer.beginFrame(kWidth, kHeight, Color4B{0, 0, 0, 255});
    _root->visit(_renderer, AffineTransform::identity(), 0);
    _renderer.endFrame();
}

OurPlay::OurPlay(const PlayFrame& frame, bool cachedMap) : _frame(frame), _cachedMap(cachedMap)
{
    RefPtr<Texture2D> tileset = textureOf(frame.tileset, true);
    RefPtr<Texture2D> objects = textureOf(frame.objects, true);
    RefPtr<Texture2D> flake = textureOf(frame.flake, true);
    RefPtr<Texture2D> glyphs = textureOf(frame.glyphs, false);
    _textures = {tileset, objects, flake, glyphs};

    _map = RenderTexture::create(kWidth, kHeight);
    _mapRoot = Node::create();
    // Tiles and objects share this parent, so one offset scrolls them together.
    _mapRoot->setPosition(0, frame.scrollY);
    _darkness = GLProgramState::create(NightShade::getProgram()); // the game's own darkening
    _darkness->setUniformFloat("f_value", frame.darkValue);
    _darkness->setUniformFloat("f_light", frame.light);
    if (cachedMap)
    {
        // The same tiles as one tile-map layer: tile k of the set is gid k + 1.
        TMXTilesetInfo set;
        // Starting at 1 matters because gid 0 means an empty cell in a tile map.
        set.firstGid = 1;
        set.tileSize = Size(32, 32);
        set.tileCount = 64;
        set.columns = 8;
        set.imageSize = Size(256, 256);
        TMXLayerInfo info;
        info.name = "background";
        info.layerSize = Size(static_cast<float>(frame.columns), static_cast<float>(frame.rows));
        for (int t : frame.tiles)
            info.tiles.push_back(static_cast<uint32_t>(t) + 1);
        info.flips.assign(info.tiles.size(), 0);
        TMXLayer* layer = TMXLayer::create(info, Size(32, 32), {set}, {tileset});
        layer->setCached(true);
        // This path has no darkening pass over the finished map, so the layer and the objects
        // below each carry the darkness themselves.
        layer->setCopyProgramState(_darkness.get());
        _mapRoot->addChild(layer);
    }
    else
        _mapRoot->addChild(TileLayer::create(frame, tileset.get()));
    for (const SpriteInstance& s : frame.sprites)
    {
        Sprite* object = spriteOf(objects.get(), frame.objectCells[s.cell], s);
        // Left out on the off-screen path, where `_mapSprite` darkens everything and the objects
        // would be darkened twice.
        if (cachedMap)
            object->setGLProgramState(_darkness.get());
        _mapRoot->addChild(object);
    }
    _mapSprite = Sprite::createWithTexture(_map->getTexture());
    _mapSprite->setAnchorPoint(Vec2(0, 0));
    // The flip turns the off-screen picture upright when it is shown.
    _mapSprite->setFlippedY(true);
    _mapSprite->setGLProgramState(_darkness.get());

    _rain = DrawNode::create(1.0f);
    _snow = Node::create();
    _snow->setBatchedDrawing(true); // as the game's snow view draws its flakes
    for (const SpriteInstance& s : frame.snow)
        _snow->addChild(spriteOf(flake.get(), Cell{0, 0, 16, 16}, s));
    _text = Node::create();
    for (const SpriteInstance& s : frame.text)
    {
        // Built here and not by `spriteOf`, since text positions are lower-left corners and need
        // the anchor moved there.
        Sprite* glyph = Sprite::createWithTexture(glyphs.get(), rectOf(frame.glyphCells[s.cell]));
        glyph->setAnchorPoint(Vec2(0, 0));
        glyph->setPosition(s.x, s.y);
        _text->addChild(glyph);
    }
    AutoreleasePool::getInstance().clear();
}

// Layers are visited from back to front: map, rain, snow, text.
void OurPlay::draw()
{
    _renderer.beginFrame(kWidth, kHeight, Color4B{0, 0, 0, 255});
    if (_cachedMap)
        _mapRoot->visit(_renderer, AffineTransform::identity(), 0);
    else
    {
        // Between `begin` and `end` the drawing goes into `_map`, which must be complete before
        // `_mapSprite` shows it.
        _map->begin(_renderer);
        _mapRoot->visit(_renderer, AffineTransform::identity(), 0);
        _map->end(_renderer);
        _mapSprite->visit(_renderer, AffineTransform::identity(), 0);
    }
    refillRain();
    _rain->visit(_renderer, AffineTransform::identity(), 0);
    _snow->visit(_renderer, AffineTransform::identity(), 0);
    _text->visit(_renderer, AffineTransform::identity(), 0);
    _renderer.endFrame();
}

void OurPlay::refillRain()
{
    // The rain node is cleared and refilled every frame, as the game view does.
    _rain->clear();
    for (const Line& l : _frame.rain)
        _rain->drawLine({l.x0, l.y0}, {l.x1, l.y1}, Color4F(Color4B{l.r, l.g, l.b, l.a}));
}

// Rain alone in a frame of its own, with the cost of refilling the node included.
void OurPlay::drawRain()
{
    _renderer.beginFrame(kWidth, kHeight, Color4B{0, 0, 0, 255});
    refillRain();
    _rain->visit(_renderer, AffineTransform::identity(), 0);
    _renderer.endFrame();
}

// Only the clear and the frame's fixed cost, a baseline for the single-layer draws.
void OurPlay::drawEmpty()
{
    _renderer.beginFrame(kWidth, kHeight, Color4B{0, 0, 0, 255});
    _renderer.endFrame();
}

// Snow alone; unlike the rain, its nodes are reused as built.
void OurPlay::drawSnow()
{
    _renderer.beginFrame(kWidth, kHeight, Color4B{0, 0, 0, 255});
    _snow->visit(_renderer, AffineTransform::identity(), 0);
    _renderer.endFrame();
}

} // namespace bench
