/*
 * Describes a picture inside a texture by its rectangle, rotation, trim offset and untrimmed size.
 * The factories funnel into the full createWithTexture, which hands out an autoreleased frame, or
 * null when there is no texture.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

namespace engine
{

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    // Without trimming, the offset is zero and the original size equals the rectangle's.
    return create(filename, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    // A null texture from the cache needs no check here, since initWithTexture rejects it.
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* f = new SpriteFrame();
    if (!f->initWithTexture(texture, rect, rotated, offset, originalSize))
    {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    // Tested before the fields are written, so a failed call leaves them unchanged.
    if (!texture)
        return false;
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const
{
    // The copy is a separate frame object that refers to the same texture.
    return createWithTexture(_texture.get(), _rect, _rotated, _offset, _originalSize);
}

} // namespace engine
