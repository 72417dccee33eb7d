// Helpers shared by the renderer tests: generated textures, y-up pixel reads, temporary fixture folders.
#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace rendertest
{

using engine::Color4B;

/// Straight-alpha RGBA8 pixels from a function of (x, y), row 0 at the top.
inline std::vector<uint8_t> pixels(int w, int h, const std::function<Color4B(int, int)>& f)
{
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            Color4B c = f(x, y);
            uint8_t* p = out.data() + (static_cast<size_t>(y) * w + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return out;
}

/// A texture from straight-alpha pixels; nearest filtering unless `smooth`.
inline engine::RefPtr<engine::Texture2D> texture(int w, int h, const std::function<Color4B(int, int)>& f,
                                                 bool smooth = false)
{
    auto t = engine::makeRef<engine::Texture2D>();
    std::vector<uint8_t> p = pixels(w, h, f);
    t->initWithRGBA(p.data(), w, h, false);
    if (smooth)
        t->setAntiAliasTexParameters();
    else
        t->setAliasTexParameters();
    return t;
}

/// A frame pixel addressed with y up from the bottom row, as drawing addresses it.
inline Color4B at(const engine::Renderer& r, int x, int yUp) { return r.pixelAt(x, r.height() - 1 - yUp); }

/// Writes a PNG of straight-alpha pixels; true on success.
inline bool writePng(const std::string& path, int w, int h, const std::function<Color4B(int, int)>& f)
{
    auto img = engine::makeRef<engine::Image>();
    std::vector<uint8_t> p = pixels(w, h, f);
    return img->initWithRawData(p.data(), w, h) && img->saveToFile(path);
}

/// A fresh empty folder under the system's temporary directory.
inline std::filesystem::path freshDir(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("hf-render-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline bool near(Color4B a, Color4B b, int tolerance)
{
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance &&
           d(a.a, b.a) <= tolerance;
}

} // namespace rendertest

namespace engine
{
inline std::ostream& operator<<(std::ostream& os, const Color4B& c)
{
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine
