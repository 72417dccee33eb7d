/*
 * Keeps a picture as premultiplied 32-bit pixels, either in the texture's own vector or in shared
 * memory that a keeper holds alive. While the shared pointer is set the vector is empty; asking
 * for writable pixels copies the shared ones into it first, so updates do not write to the shared
 * memory. The shared one-texel white texture is also made here.
 */
#include "engine/Texture2D.h"

#include <algorithm>

#include "engine/Image.h"
#include "render/Pixel.h"

namespace engine
{

bool Texture2D::initWithImage(const Image* image)
{
    // Image pixels are passed on as not yet premultiplied. The scale is taken over only after the
    // pixels have been accepted.
    if (!image || !initWithRGBA(image->getData(), image->getWidth(), image->getHeight(), false))
        return false;
    _contentScale = image->getContentScale();
    return true;
}

bool Texture2D::initWithRGBA(const uint8_t* rgba, int width, int height, bool premultiplied)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    // Any shared memory is let go first, since the pixels now come from the vector.
    dropShared();
    _width = width;
    _height = height;
    _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    size_t n = _pixels.size();
    for (size_t i = 0; i < n; ++i)
    {
        const uint8_t* p = rgba + i * 4;
        uint32_t c = render::pack(p[0], p[1], p[2], p[3]);
        _pixels[i] = premultiplied ? c : render::premultiply(c);
    }
    return true;
}

bool Texture2D::initWithTexels(std::vector<uint32_t>&& texels, int width, int height, float contentScale)
{
    // The vector must hold exactly one word a pixel; on a mismatch it is not moved from and the
    // texture stays as it was.
    if (width <= 0 || height <= 0 || texels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    dropShared();
    _width = width;
    _height = height;
    _pixels = std::move(texels);
    setContentScale(contentScale);
    return true;
}

bool Texture2D::initWithSharedTexels(std::shared_ptr<const void> keeper, const uint32_t* texels, int width, int height,
                                     float contentScale)
{
    if (!texels || width <= 0 || height <= 0)
        return false;
    _pixels.clear();
    // clear() alone would keep the old storage allocated beside the shared texels.
    _pixels.shrink_to_fit();
    _shared = texels;
    _keeper = std::move(keeper);
    _width = width;
    _height = height;
    setContentScale(contentScale);
    return true;
}

uint32_t* Texture2D::getMutablePixels()
{
    if (_shared)
    {
        // The copy must come before dropShared, which may release the memory being copied from.
        _pixels.assign(_shared, _shared + static_cast<size_t>(_width) * static_cast<size_t>(_height));
        dropShared();
    }
    return _pixels.data();
}

void Texture2D::dropShared()
{
    _shared = nullptr;
    _keeper.reset();
}

bool Texture2D::initEmpty(int width, int height)
{
    dropShared();
    if (width <= 0 || height <= 0)
        return false;
    _width = width;
    _height = height;
    // A zero word is a fully transparent pixel.
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    return true;
}

Color4B Texture2D::getPixel(int x, int y) const
{
    // Outside the picture the answer is transparent black, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {0, 0, 0, 0};
    return render::unpack(getPixels()[static_cast<size_t>(y) * _width + x]);
}

bool Texture2D::updateWithRGBA(const uint8_t* rgba, int width, int height)
{
    // An update has to match the current size; it replaces the pixels and cannot resize the
    // texture.
    if (!rgba || width != _width || height != _height || width <= 0)
        return false;
    return initWithRGBA(rgba, width, height, false);
}

bool Texture2D::updateRegionWithRGBA(const uint8_t* rgba, int width, int height, int x, int y, int w, int h)
{
    // `rgba` is the whole picture and `width` and `height` are its sides, not those of the region,
    // so source and target share one index.
    if (!rgba || width != _width || height != _height || width <= 0)
        return false;
    // The region is clipped to the picture: x = -2 with w = 5 leaves columns 0 to 2. A region
    // fully outside leaves nothing to loop over.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    uint32_t* texels = getMutablePixels();
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
        {
            const size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
            const uint8_t* p = rgba + i * 4;
            texels[i] = render::premultiply(render::pack(p[0], p[1], p[2], p[3]));
        }
    return true;
}

} // namespace engine

#include "render/White.h"

namespace engine::render
{

const Texture2D* whiteTexture()
{
    static const RefPtr<Texture2D> white = [] {
        auto* t = new Texture2D();
        const uint8_t texel[4] = {255, 255, 255, 255};
        t->initWithRGBA(texel, 1, 1, true);
        t->setAliasTexParameters();
        // The handle adds its own count and release() drops the one from creation, which leaves
        // the static handle as the owner.
        RefPtr<Texture2D> handle(t);
        t->release();
        return handle;
    }();
    return white.get();
}

} // namespace engine::render
