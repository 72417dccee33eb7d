/*
 * Draws a rectangle of a texture, or a plain coloured one when there is no texture, as a single
 * quad. Initialisers and setters store the texture, source rectangle, rotation and frame offset,
 * and setTextureRect turns these into the content size and the position of the visible part within
 * it. Draw culls on that local rectangle, then getQuad assembles the quad from the current state.
 * The sprite frame is a cache of this state: changing the texture or rectangle drops it, and
 * getSpriteFrame rebuilds it on demand.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "render/White.h"

namespace engine
{

namespace
{

// Two-phase creation's second half: an object whose init failed is deleted.
Sprite* finish(Sprite* s, bool ok)
{
    if (!ok)
    {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

} // namespace

Sprite* Sprite::create()
{
    auto* s = new Sprite();
    return finish(s, s->init());
}

Sprite* Sprite::create(const std::string& filename)
{
    auto* s = new Sprite();
    return finish(s, s->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    auto* s = new Sprite();
    return finish(s, s->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    auto* s = new Sprite();
    return finish(s, s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    auto* s = new Sprite();
    return finish(s, s->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* s = new Sprite();
    return finish(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    auto* s = new Sprite();
    return finish(s, s->initWithSpriteFrameName(name));
}

Sprite::~Sprite() = default;

// Sets up a sprite without a texture. Its rectangle is empty, so draw emits nothing until a
// rectangle with area is set.
bool Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    updateBlendFunc();
    setTextureRect(Rect());
    return true;
}

// Tries the name as an image file first and as a cached sprite frame second;
// initWithSpriteFrameName tries them the other way round.
bool Sprite::initWithFile(const std::string& filename)
{
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename))
        return initWithTexture(texture);
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(filename))
        return initWithSpriteFrame(frame);
    return false;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (!texture)
        return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture || !Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _texture = texture;
    // Depends on _texture being assigned already, because its presence decides the blend function.
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    // The call above has prepared the node and the blend function but treats the rectangle as
    // untrimmed. This one adds the frame's trim offset and original size and remembers the frame
    // itself.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return initWithSpriteFrame(frame);
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name))
        return initWithTexture(texture);
    return false;
}

// Sets the blend function and the colour handling together, since they must agree: premultiplied
// blending needs colour channels already scaled by opacity, which getQuadColor does when
// _opacityModifyRGB is set.
void Sprite::updateBlendFunc()
{
    // Our textures are premultiplied; the white stand-in of a texture-less sprite takes straight colour.
    if (_texture)
    {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
        _opacityModifyRGB = true;
    }
    else
    {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        _opacityModifyRGB = false;
    }
}

// Swaps the texture but keeps the source rectangle and content size, so a texture of another size
// also needs setTextureRect. An actual change resets a custom blend function to the default.
void Sprite::setTexture(Texture2D* texture)
{
    if (_texture.get() == texture)
        return;
    _texture = texture;
    _spriteFrame.reset();
    updateBlendFunc();
}

// Unlike the pointer overload, this also selects the whole new texture. If loading yields nothing,
// the sprite stays as it was.
void Sprite::setTexture(const std::string& filename)
{
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename))
    {
        setTexture(texture);
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
    }
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The rectangle is the visible part in points, and untrimmedSize the size before transparent edges
// were cut away, which becomes the content size. The stored frame is dropped because it may no
// longer match.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rectRotated = rotated;
    _rect = rect;
    _spriteFrame.reset();
    setContentSize(untrimmedSize);
    // Runs last because it reads both the rectangle and the content size set above.
    updateOffsetPosition();
}

void Sprite::updateOffsetPosition()
{
    Vec2 relative = _unflippedOffsetPositionFromCenter;
    if (_flippedX)
        relative.x = -relative.x;
    if (_flippedY)
        relative.y = -relative.y;
    // Converts an offset between centres to the lower left corner of the visible part. With
    // content 100 wide, a visible part of 60 and an offset of 5, x is 5 + 20 = 25; flipped
    // horizontally it is -5 + 20 = 15.
    _offsetPosition.x = relative.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = relative.y + (_contentSize.height - _rect.size.height) / 2;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // The sprite may hold the last reference to this very frame, and setTextureRect releases it;
    // the extra reference keeps the frame alive until it is stored again at the end.
    RefPtr<SpriteFrame> keep(frame);
    // Must be stored before setTextureRect, which computes the final position from it.
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    bool hadTexture = static_cast<bool>(_texture);
    _texture = frame->getTexture();
    // A custom blend function survives frame changes; a sprite that had no texture takes the texture's default.
    if (!hadTexture)
        updateBlendFunc();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Has to come after setTextureRect, which clears the field.
    _spriteFrame = frame;
}

void Sprite::setSpriteFrame(const std::string& name)
{
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        setSpriteFrame(frame);
}

// Builds the frame on first request from the current state and keeps it for later calls. The
// offset passed on is the unflipped one, so flipping is not baked into the frame. Returns null for
// a sprite with neither a frame nor a texture.
SpriteFrame* Sprite::getSpriteFrame() const
{
    if (!_spriteFrame && _texture)
    {
        Vec2 offset = _unflippedOffsetPositionFromCenter;
        if (SpriteFrame* f = SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, offset, _contentSize))
            _spriteFrame = f;
    }
    return _spriteFrame.get();
}

// Compares texture, rectangle and rotation rather than object identity, so a clone of the
// displayed frame matches too. Offset and original size are not considered.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect &&
           frame->isRotated() == _rectRotated;
}

void Sprite::setFlippedX(bool flipped)
{
    if (_flippedX == flipped)
        return;
    _flippedX = flipped;
    // Flipping mirrors the trim offset as well as the picture; otherwise a trimmed sprite would
    // shift within its content box.
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped)
{
    if (_flippedY == flipped)
        return;
    _flippedY = flipped;
    updateOffsetPosition();
}

void Sprite::setGLProgramState(GLProgramState* state) { _programState = state; }

// Passing null removes the program state.
void Sprite::setGLProgram(GLProgram* program)
{
    _programState = program ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr;
}

Color4B Sprite::getQuadColor() const
{
    uint8_t o = _displayedOpacity;
    const Color3B& c = _displayedColor;
    if (!_opacityModifyRGB)
        return {c.r, c.g, c.b, o};
    // Adding 127 before dividing rounds to nearest: 100 at opacity 128 gives 12927 / 255 = 50. The
    // product is computed as int, so it does not overflow a byte.
    auto mul = [o](uint8_t v) { return static_cast<uint8_t>((v * o + 127) / 255); };
    return {mul(c.r), mul(c.g), mul(c.b), o};
}

// The quad is rebuilt from current state on every call, so setters have no cached vertices to
// refresh. Without a texture, a one by one area of the white texture is stretched over the
// rectangle and the colour alone shows.
TexturedQuad Sprite::getQuad() const
{
    Rect local(_offsetPosition, _rect.size);
    TexturedQuad q;
    if (_texture)
    {
        // The rectangle is in points; the texture holds getContentScale() texels a point.
        const float k = _texture->getContentScale();
        const Rect texels(_rect.origin.x * k, _rect.origin.y * k, _rect.size.width * k, _rect.size.height * k);
        q = TexturedQuad::forRect(_texture.get(), texels, local, _rectRotated, _flippedX, _flippedY);
    }
    else
        q = TexturedQuad::forRect(render::whiteTexture(), Rect(0, 0, 1, 1), local);
    q.color = getQuadColor();
    q.blend = _blendFunc;
    q.program = _programState.get();
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (_rect.size.width <= 0 || _rect.size.height <= 0)
        return;
    // Culling tests the visible part rather than the whole content box, so trimmed-away edges do
    // not keep an offscreen sprite drawn.
    Rect local(_offsetPosition, _rect.size);
    if (!renderer.isVisible(local, transform))
    {
        renderer.countCulled();
        return;
    }
    renderer.drawQuad(getQuad(), transform);
}

void Sprite::setSpriteFrameForAnimation(Ref* frame)
{
    // The cast filters the generic animation object: null or an object of another type leaves the
    // current frame in place.
    if (auto* f = dynamic_cast<SpriteFrame*>(frame))
        setSpriteFrame(f);
}

Ref* Sprite::getSpriteFrameForAnimation() const { return getSpriteFrame(); }

} // namespace engine
