/*
 * Keeps an off-screen texture that a renderer can draw into and that the node shows through a
 * sprite. Each begin call pushes the texture as the renderer's target and end pops it, so drawing
 * issued in between lands in the texture. The pixels hold premultiplied colour with the bottom row
 * first, so the sprite is flipped and blends premultiplied, and newImage converts back to straight
 * alpha. The calls without a renderer argument remember the renderer they chose, so that end
 * reaches the same one.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "render/Pixel.h"

#include <cmath>

namespace engine
{

namespace
{

Color4B premultipliedOf(float r, float g, float b, float a)
{
    uint32_t c = render::pack(render::toByte(r), render::toByte(g), render::toByte(b), render::toByte(a));
    return render::unpack(render::premultiply(c));
}

} // namespace

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height))
    {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture* RenderTexture::create(int width, int height, float contentScale)
{
    // Written as a negated comparison so that a NaN scale is refused too.
    if (!(contentScale > 0.0f) || contentScale > 8.0f || width <= 0 || height <= 0)
        return nullptr;
    // The small allowance absorbs float error in the product: 150.0005 gives 150 texels, not 151.
    // A product below it rounds to 0, which create then refuses.
    const int w = static_cast<int>(std::ceil(static_cast<float>(width) * contentScale - 1e-3f));
    const int h = static_cast<int>(std::ceil(static_cast<float>(height) * contentScale - 1e-3f));
    RenderTexture* rt = create(w, h);
    if (!rt)
        return nullptr;
    rt->_texture->setContentScale(contentScale);
    // The sprite was made at one texel a point: it shows the same texels at the size in points.
    Sprite* sprite = Sprite::createWithTexture(rt->_texture.get());
    // rt already belongs to the autorelease pool, so returning null here does not leak it.
    if (!sprite)
        return nullptr;
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    rt->_sprite = sprite;
    rt->setContentSize(rt->_texture->getContentSize());
    return rt;
}

// Maps points to texels for drawing into the texture: at a content scale of 2, point (10, 5) lands
// on texel (20, 10).
AffineTransform RenderTexture::getDrawTransform() const
{
    const float k = _texture ? _texture->getContentScale() : 1.0f;
    return AffineTransform{k, 0.0f, 0.0f, k, 0.0f, 0.0f};
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    if (!Node::init() || width <= 0 || height <= 0)
        return false;
    _texture = makeRef<Texture2D>();
    Texture2D* tex = _texture.get();
    if (!tex->initEmpty(width, height))
        return false;
    Sprite* sprite = Sprite::createWithTexture(tex);
    if (!sprite)
        return false;
    _sprite = sprite;
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    setContentSize(tex->getContentSize());
    return true;
}

void RenderTexture::begin(Renderer& renderer)
{
    renderer.pushTarget(_texture.get());
}

void RenderTexture::beginWithClear(Renderer& renderer, float r, float g, float b, float a)
{
    // The push comes first, so the clear goes to this texture under a fresh clip that covers all
    // of it.
    renderer.pushTarget(_texture.get());
    renderer.clearTarget(premultipliedOf(r, g, b, a));
}

void RenderTexture::end(Renderer& renderer)
{
    // Pops only while this texture is the current target, so an unmatched end leaves another
    // target in place.
    if (renderer.currentTarget() == _texture.get())
        renderer.popTarget();
}

Renderer* RenderTexture::defaultRenderer()
{
    if (Renderer* r = Director::getInstance()->getRenderer())
        return r;
    // Without a director's renderer, one is made on first need and kept for later calls.
    if (!_ownRenderer)
        _ownRenderer = std::make_unique<Renderer>();
    return _ownRenderer.get();
}

void RenderTexture::begin()
{
    _activeRenderer = defaultRenderer();
    begin(*_activeRenderer);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    _activeRenderer = defaultRenderer();
    beginWithClear(*_activeRenderer, r, g, b, a);
}

void RenderTexture::end()
{
    if (_activeRenderer)
        end(*_activeRenderer);
    _activeRenderer = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    Color4B c = premultipliedOf(r, g, b, a);
    // Writes the texels directly, so neither the renderer's clip nor its colour mask applies.
    uint32_t* p = _texture->getMutablePixels();
    std::fill(p, p + static_cast<size_t>(_texture->getPixelsWide()) * _texture->getPixelsHigh(), render::pack(c));
}

Color4B RenderTexture::readPixel(int x, int y) const { return _texture->getPixel(x, y); }

// The caller owns the returned image and must release it, as saveToFile does. With flipImage the
// last stored row comes first, which turns the bottom-up texels into a top-down picture.
Image* RenderTexture::newImage(bool flipImage) const
{
    const int w = _texture->getPixelsWide(), h = _texture->getPixelsHigh();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const uint32_t* src = _texture->getPixels();
    for (int y = 0; y < h; ++y)
    {
        const uint32_t* row = src + static_cast<size_t>(flipImage ? h - 1 - y : y) * w;
        for (int x = 0; x < w; ++x)
        {
            Color4B c = render::unpack(row[x]);
            // Back to straight alpha.
            if (c.a != 0 && c.a != 255)
            {
                // Rounded division by alpha: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
                // limit of 255 catches a channel larger than its alpha, which would not fit a
                // byte.
                auto un = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255, (v * 255 + c.a / 2) / c.a)); };
                c = {un(c.r), un(c.g), un(c.b), c.a};
            }
            uint8_t* d = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    }
    auto* image = new Image();
    if (!image->initWithRawData(rgba.data(), w, h))
    {
        image->release();
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) const
{
    Image* image = newImage(true);
    if (!image)
        return false;
    bool ok = image->saveToFile(path);
    image->release();
    return ok;
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
        return;
    // The node shows its sprite (not a child, so the tree does not walk it).
    AffineTransform world = parentTransform * getNodeToParentTransform();
    _sprite->visit(renderer, world, parentFlags);
}

} // namespace engine
