// A picture on a texture: its rectangle, whether it is stored turned, and how it sat in the untrimmed original.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

#include <string>

namespace engine
{

/// A rectangle of a texture shown as one picture.
/// - rect: where the picture lies in the texture, in points from the top-left (texels divided by the texture's
///   content scale); its size is that of the upright
///   picture even when `rotated` (the texture then holds it turned 90 degrees clockwise, height by width).
/// - offset: how far the centre of the trimmed picture sits from the centre of the original, in points, y up.
/// - originalSize: the size of the picture before its transparent border was trimmed.
class SpriteFrame : public Ref
{
public:
    /// A frame of the image file `filename` (through TextureCache); null when the file cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    /// A frame of `texture` (retained); null when the texture is null.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    /// The rectangle in texels of the texture (getRect times its content scale).
    Rect getRectInPixels() const
    {
        const float k = _texture ? _texture->getContentScale() : 1.0f;
        return Rect(_rect.origin.x * k, _rect.origin.y * k, _rect.size.width * k, _rect.size.height * k);
    }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }
    /// A copy (autoreleased).
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
