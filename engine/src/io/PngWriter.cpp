/*
 * Encodes the frame to PNG bytes in memory first and writes the file only once that has succeeded.
 */
#include "io/PngWriter.h"

#include "engine/FileUtils.h"

#include <png.h>

#include <vector>

namespace engine
{

bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer libpng just works out the encoded size; stride 0 means tightly packed rows.
    if (!png_image_write_get_memory_size(image, size, 0, rgba, 0, nullptr))
        return false;
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, 0, nullptr))
        return false;
    return FileUtils::getInstance()->writeDataToFile(bytes.data(), size, path);
}

} // namespace engine
