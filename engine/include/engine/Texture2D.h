// A texture: premultiplied RGBA8 texels in CPU memory, with its filtering mode.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Image;

/// Texels are kept premultiplied by their alpha, packed as uint32 values whose bytes in memory are R, G, B, A.
/// Row 0 is the top row of an image (texel coordinates: x right, y down). The texture of a render texture is
/// the exception: its row 0 is the bottom row of what was drawn, so a sprite showing it is flipped vertically.
/// Textures are made with `new` (count 1, owned by the caller) or through TextureCache.
class Texture2D : public Ref
{
public:
    Texture2D() = default;

    /// Takes the pixels of an image (straight alpha), premultiplying them. False for an empty image.
    bool initWithImage(const Image* image);
    /// Takes `width` x `height` RGBA8 pixels, row 0 at the top; `premultiplied` says whether their colour is
    /// already multiplied by alpha. False when the size is not positive or `rgba` is null.
    bool initWithRGBA(const uint8_t* rgba, int width, int height, bool premultiplied = false);
    /// A transparent black texture of the given size (render textures). False when the size is not positive.
    bool initEmpty(int width, int height);
    /// Takes `width` x `height` premultiplied texels as they are (no copy), drawn for `contentScale` texels a
    /// point. False when the sizes disagree or are not positive.
    bool initWithTexels(std::vector<uint32_t>&& texels, int width, int height, float contentScale = 1.0f);

    /// Width in texels.
    int getPixelsWide() const { return _width; }
    /// Height in texels.
    int getPixelsHigh() const { return _height; }
    /// Size in points: texels divided by the content scale.
    Size getContentSize() const
    {
        return {static_cast<float>(_width) / _contentScale, static_cast<float>(_height) / _contentScale};
    }
    /// Texels per point: what the picture was drawn for (an image's own, 1 for textures made from pixels until
    /// set). Sprites and frames keep their sizes in points, so a texture of twice the texels shows as sharp
    /// at the same size.
    float getContentScale() const { return _contentScale; }
    void setContentScale(float scale) { _contentScale = scale > 0.0f ? scale : 1.0f; }
    /// Always true: texels are stored premultiplied.
    bool hasPremultipliedAlpha() const { return true; }

    /// Nearest-texel sampling from now on (pixel art, aliased text).
    void setAliasTexParameters() { _smooth = false; }
    /// Bilinear sampling from now on (the default).
    void setAntiAliasTexParameters() { _smooth = true; }
    /// True when sampling is bilinear.
    bool isAntialiased() const { return _smooth; }

    /// Shows `width` x `height` premultiplied texels that live in memory `keeper` holds (a mapped file): no copy
    /// until something writes to the texture. False when the sizes are not positive or `texels` is null.
    bool initWithSharedTexels(std::shared_ptr<const void> keeper, const uint32_t* texels, int width, int height,
                              float contentScale = 1.0f);

    /// The premultiplied texels, row after row (width() per row).
    const uint32_t* getPixels() const { return _shared ? _shared : _pixels.data(); }
    /// The texels for writing (render targets, generated textures); shared texels are copied first.
    uint32_t* getMutablePixels();
    /// The premultiplied texel at (x, y) in texel coordinates (row 0 at the top), or transparent outside.
    Color4B getPixel(int x, int y) const;
    /// Replaces the texels with straight-alpha RGBA8 pixels of the same size; false when sizes differ.
    bool updateWithRGBA(const uint8_t* rgba, int width, int height);
    /// As updateWithRGBA for the rectangle (x, y, w, h) of the texture only (`rgba` still holds the whole
    /// image); the rectangle is clipped to the texture. False when sizes differ.
    bool updateRegionWithRGBA(const uint8_t* rgba, int width, int height, int x, int y, int w, int h);

private:
    void dropShared();

    std::vector<uint32_t> _pixels;
    const uint32_t* _shared = nullptr;     // shown in place of _pixels while set
    std::shared_ptr<const void> _keeper;   // keeps _shared alive
    int _width = 0;
    int _height = 0;
    bool _smooth = true;
    float _contentScale = 1.0f;
};

} // namespace engine
