/*
 * Decodes PNG bytes into rows of four-byte RGBA pixels, or copies raw ones, and encodes them back
 * to PNG. Loading from a file goes through initWithImageData, which also walks the PNG chunks
 * itself to find the content scale. Members change only after decoding has succeeded, so a failed
 * load leaves the earlier picture in place.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"

#include <png.h>

#include <cmath>
#include <cstring>

namespace engine
{

namespace
{

uint32_t bigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The texels a point of a PNG's pHYs chunk (pixels a metre, 72 an inch being one a point), snapped to 1/64;
// 1 without the chunk, with another unit, or with different densities across and down.
float contentScaleOf(const uint8_t* data, size_t size)
{
    // Chunks start after the 8-byte signature, and each adds 12 bytes to its data: length, type
    // and CRC.
    for (size_t at = 8; at + 12 <= size;)
    {
        const uint32_t length = bigEndian(data + at);
        const uint8_t* type = data + at + 4;
        // Compared by subtraction, which the loop condition keeps from wrapping, so a huge length
        // cannot carry the walk past the data.
        if (length > size - at - 12)
            break;
        // pHYs has to come before the image data, so the search can stop here.
        if (std::memcmp(type, "IDAT", 4) == 0)
            break;
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9)
        {
            const uint8_t* d = data + at + 8;
            const uint32_t x = bigEndian(d), y = bigEndian(d + 4);
            if (d[8] != 1 || x != y || x == 0)
                return 1.0f;
            // For 5669 pixels a metre this gives about 1.9999, times 64 about 127.99, rounded to
            // 128, so the scale is exactly 2.
            const double perPoint = x * 0.0254 / 72.0;
            const double snapped = std::round(perPoint * 64.0) / 64.0;
            return snapped >= 1.0 / 64 && snapped <= 64 ? static_cast<float>(snapped) : 1.0f;
        }
        at += 12 + length;
    }
    return 1.0f;
}

} // namespace

bool Image::initWithImageFile(const std::string& path)
{
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.empty())
        return false;
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const uint8_t* data, size_t size)
{
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return false;
    // Set after the header is read, since that step fills in the file's own format; libpng then
    // converts to RGBA while decoding.
    image.format = PNG_FORMAT_RGBA;
    // Checked before allocating: the largest size accepted still takes 16384 * 16384 * 4 bytes, 1
    // GiB.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384)
    {
        png_image_free(&image);
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _data = std::move(pixels);
    _contentScale = contentScaleOf(data, size);
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    _width = width;
    _height = height;
    _data.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return true;
}

Color4B Image::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {0, 0, 0, 0};
    const uint8_t* p = _data.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> Image::encodePng(const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second one writes, and size then
    // holds the bytes really used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> Image::encodePng() const { return encodePng(_data.data(), _width, _height); }

bool Image::saveToFile(const std::string& path) const
{
    std::vector<uint8_t> bytes = encodePng();
    if (bytes.empty())
        return false;
    return FileUtils::getInstance()->writeDataToFile(bytes.data(), bytes.size(), path);
}

} // namespace engine
