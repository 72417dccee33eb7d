// A decoded picture: straight-alpha RGBA8 pixels, loaded from PNG files or memory and saved as PNG.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// Pixels are RGBA8 with straight (not premultiplied) alpha, row 0 at the top. Made with `new` (count 1).
class Image : public Ref
{
public:
    Image() = default;

    /// Loads a PNG file, found through FileUtils (search paths). False when it is missing or not a PNG.
    bool initWithImageFile(const std::string& path);
    /// Decodes PNG bytes. False when they are not a readable PNG.
    bool initWithImageData(const uint8_t* data, size_t size);
    /// Copies `width` x `height` RGBA8 pixels. False when the size is not positive or `rgba` is null.
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    /// Texels per design point the picture was made for, from its PNG's pixel density (72 pixels an inch is
    /// one texel a point); 1 when the file gives none.
    float getContentScale() const { return _contentScale; }
    void setContentScale(float scale) { _contentScale = scale > 0.0f ? scale : 1.0f; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// The pixels, 4 bytes per pixel, row after row from the top.
    const uint8_t* getData() const { return _data.data(); }
    uint8_t* getMutableData() { return _data.data(); }
    /// Number of bytes of pixels (width * height * 4).
    size_t getDataLen() const { return _data.size(); }
    /// The pixel at (x, y), row 0 at the top; transparent black outside the image.
    Color4B getPixel(int x, int y) const;

    /// Writes the picture as a PNG file at the full path `path`. False on failure.
    bool saveToFile(const std::string& path) const;
    /// Encodes the picture as PNG bytes; empty on failure.
    std::vector<uint8_t> encodePng() const;
    /// Encodes any RGBA8 pixels (row 0 at the top) as PNG bytes; empty on failure.
    static std::vector<uint8_t> encodePng(const uint8_t* rgba, int width, int height);

private:
    std::vector<uint8_t> _data;
    int _width = 0;
    int _height = 0;
    float _contentScale = 1.0f;
};

} // namespace engine
