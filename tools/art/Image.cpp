/*
 * Converts between cairo's premultiplied pixels and straight RGBA bytes, moves such images to and
 * from disk, and cuts and combines them. Both writers fill a temporary file and rename it only
 * after it has closed without error. The scale travels with the pixels: the PNG writer stores it
 * as a pixel density that the reader turns back into a scale, and the texel writer puts it into
 * the header. An image of size zero stands for failure when reading and for an empty result when
 * cropping.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace art
{

Image::Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

Image fromSurface(cairo_surface_t* surface)
{
    // Drawing that cairo still holds back must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
        {
            // A pixel is one 32-bit word in the machine's byte order with alpha on top, so shifts
            // find the channels on any machine.
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            uint8_t* o = img.at(x, y);
            // Without coverage there is no colour to recover, and the division below needs a
            // non-zero alpha.
            if (a == 0)
            {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The limit catches a colour greater than its alpha, which would
            // overflow the byte.
            o[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
            o[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
            o[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return img;
}

cairo_surface_t* toSurface(const Image& image)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y)
    {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x)
        {
            const uint8_t* p = image.at(x, y);
            uint32_t a = p[3];
            // The reverse step, also rounded: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
            uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

bool makeDirectories(const std::string& dir)
{
    if (dir.empty())
        return true;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos)
    {
        // The search starts one past the last slash, which also steps over a leading one: "/a/b"
        // makes "/a", then "/a/b".
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty())
            continue;
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

std::string parentOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool writePng(const std::string& path, const Image& image)
{
    if (image.empty() || !makeDirectories(parentOf(path)))
        return false;
    // Write to a temporary name and rename, so that a failed run never leaves half a file in the tree.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // libpng reports an error by jumping back here, so a failure in the libpng calls below is
    // cleaned up in this block.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::remove(tmp.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (std::fabs(image.scale - 1.0) > 1e-9)
    {
        // Pixels per inch become pixels per metre: scale 2 gives 144 / 0.0254, rounded to 5669.
        // Scale 1 writes no density, which the reader takes as 1.
        const auto perMetre = static_cast<png_uint_32>(std::lround(image.scale * 72.0 / 0.0254));
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing writes out the last buffered bytes, so a full disk may show only here; the rename
    // must wait for it.
    if (std::fclose(f) != 0)
    {
        std::remove(tmp.c_str());
        return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool writeTexels(const std::string& path, const Image& image)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string tmp = path + ".tmp";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // Lowest byte first, whatever the byte order of the machine.
    auto word = [&out](uint32_t v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    out.write("HFTEXEL1", 8);
    word(static_cast<uint32_t>(image.width));
    word(static_cast<uint32_t>(image.height));
    word(static_cast<uint32_t>(std::lround(image.scale * 64.0)));
    // x * a / 255 rounded, as the game's premultiplication does it.
    auto times = [](uint32_t x, uint32_t a) {
        // Shifts stand in for the division by 255: 255 at alpha 128 gives t = 32768, then (32768 +
        // 128) >> 8 = 128.
        uint32_t t = x * a + 128;
        return static_cast<char>((t + (t >> 8)) >> 8);
    };
    std::vector<char> row(static_cast<size_t>(image.width) * 4);
    for (int y = 0; y < image.height; ++y)
    {
        const uint8_t* p = image.at(0, y);
        for (int x = 0; x < image.width; ++x, p += 4)
        {
            char* o = row.data() + static_cast<size_t>(x) * 4;
            o[0] = times(p[0], p[3]);
            o[1] = times(p[1], p[3]);
            o[2] = times(p[2], p[3]);
            o[3] = static_cast<char>(p[3]);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    // Closed before the test, so that a failed last write is caught before the rename.
    out.close();
    if (!out)
        return false;
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

namespace
{

// The scale a PNG file's pHYs chunk gives (1 without one), snapped to 1/64 as the game reads it.
double scaleOfPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8))
        return 1.0;
    auto be = [](const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; };
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8))
    {
        uint32_t length = be(chunk);
        // The density chunk has to stand before the image data, so the search can end there. The
        // length limit bounds the buffer below.
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0 || length > (1u << 24))
            break;
        // Four more bytes take in the chunk's checksum, so the next read starts at the next chunk.
        std::vector<unsigned char> data(length + 4);
        if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
            break;
        // Counts only when the unit is the metre and both axes agree: 5669 * 0.0254 / 72 is about
        // 1.9999, which snaps to 2.
        if (std::memcmp(chunk + 4, "pHYs", 4) == 0 && length == 9 && data[8] == 1 && be(data.data()) == be(data.data() + 4))
            return std::round(be(data.data()) * 0.0254 / 72.0 * 64.0) / 64.0;
    }
    return 1.0;
}

} // namespace

Image readPng(const std::string& path)
{
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str()))
        return Image();
    img.format = PNG_FORMAT_RGBA;
    if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384)
    {
        png_image_free(&img);
        return Image();
    }
    Image out(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr))
    {
        png_image_free(&img);
        return Image();
    }
    // png_image does not carry the density, so the file is opened again for it.
    out.scale = scaleOfPng(path);
    return out;
}

void blit(Image& dst, const Image& src, int x, int y)
{
    for (int sy = 0; sy < src.height; ++sy)
    {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.height)
            continue;
        // The visible columns of src: x = -3 starts at column 3, which lands on column 0 of dst.
        int x0 = std::max(0, -x), x1 = std::min(src.width, dst.width - x);
        if (x1 <= x0)
            continue;
        std::memcpy(dst.at(x + x0, dy), src.at(x0, sy), static_cast<size_t>(x1 - x0) * 4);
    }
}

void blend(Image& dst, const Image& src, int x, int y)
{
    for (int sy = 0; sy < src.height; ++sy)
    {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.height)
            continue;
        for (int sx = 0; sx < src.width; ++sx)
        {
            int dx = x + sx;
            if (dx < 0 || dx >= dst.width)
                continue;
            const uint8_t* s = src.at(sx, sy);
            uint8_t* d = dst.at(dx, dy);
            double sa = s[3] / 255.0, da = d[3] / 255.0;
            // Coverage of both layers together. Straight colours have to be weighted by their
            // alpha and divided by this sum: white at alpha 128 over opaque black gives 128.
            double oa = sa + da * (1 - sa);
            if (oa <= 0)
            {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * sa + d[c] * da * (1 - sa)) / oa + 0.5);
            d[3] = static_cast<uint8_t>(oa * 255 + 0.5);
        }
    }
}

Image crop(const Image& src, int x, int y, int w, int h)
{
    x = std::max(0, x);
    y = std::max(0, y);
    w = std::min(w, src.width - x);
    h = std::min(h, src.height - y);
    if (w <= 0 || h <= 0)
        return Image();
    Image out(w, h);
    for (int r = 0; r < h; ++r)
        std::memcpy(out.at(0, r), src.at(x, y + r), static_cast<size_t>(w) * 4);
    return out;
}

bool opaqueBounds(const Image& image, int& x, int& y, int& w, int& h)
{
    // Starting values outside the image: maxX still at -1 means that no pixel was found, and the
    // results are then left unset.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px)
            if (image.at(px, py)[3] != 0)
            {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
    if (maxX < 0)
        return false;
    x = minX;
    y = minY;
    // Both bounds are inclusive, so columns 3 to 5 make a width of 3.
    w = maxX - minX + 1;
    h = maxY - minY + 1;
    return true;
}

} // namespace art
