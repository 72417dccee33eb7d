// harrowfell-bench: times our renderer and SDL2's software renderer on the same frames and prints the ratio.
//
//   harrowfell-bench [--frames N] [--png DIR] [--ours-only | --only stress|play]
//
// --png writes each renderer's picture of each frame kind, to compare them by eye; --ours-only skips SDL2
// (for profiling our side).
#include "BenchScene.h"
#include "OurFrames.h"
#include "SdlFrames.h"

#include "engine/Image.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Median wall time of one call, in milliseconds, after a few warm-up calls.
double medianMs(const std::function<void()>& draw, int frames)
{
    for (int i = 0; i < 3; ++i)
        draw();
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i)
    {
        auto t0 = std::chrono::steady_clock::now();
        draw();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void savePng(const std::string& path, const uint8_t* rgba, int w, int h, int pitch)
{
    std::vector<uint8_t> packed(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(packed.data() + static_cast<size_t>(y) * w * 4, rgba + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(w) * 4);
    std::vector<uint8_t> png = engine::Image::encodePng(packed.data(), w, h);
    if (FILE* f = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
    }
}

void report(const char* name, double ours, double sdl)
{
    std::printf("%s: ours %.2f ms, sdl2 %.2f ms, ratio %.1fx\n", name, ours, sdl, ours > 0 ? sdl / ours : 0.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 30;
    std::string pngDir;
    bool oursOnly = false;
    std::string only;
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--png") && i + 1 < argc)
            pngDir = argv[++i];
        else if (!std::strcmp(argv[i], "--ours-only"))
            oursOnly = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
        {
            oursOnly = true;
            only = argv[++i];
        }
        else
        {
            std::fprintf(stderr, "usage: %s [--frames N] [--png DIR] [--ours-only | --only stress|play]\n", argv[0]);
            return 2;
        }
    }

    bench::StressFrame stress = bench::makeStressFrame();
    bench::PlayFrame play = bench::makePlayFrame();

    bench::OurStress ourStress(stress);
    bench::OurPlay ourPlay(play);
    if (oursOnly)
    {
        if (only != "play")
            std::printf("stress: ours %.2f ms\n", medianMs([&] { ourStress.draw(); }, frames));
        if (only != "stress")
            std::printf("play: ours %.2f ms\n", medianMs([&] { ourPlay.draw(); }, frames));
        return 0;
    }
    bench::SdlStress sdlCopy(stress, false), sdlGeometry(stress, true);
    if (!sdlCopy.ok() || !sdlGeometry.ok())
    {
        std::fprintf(stderr, "SDL2 software renderer unavailable: %s\n", SDL_GetError());
        return 1;
    }
    double ours = medianMs([&] { ourStress.draw(); }, frames);
    // SDL2 gets the better of its two ways to draw rotated sprites.
    double copy = medianMs([&] { sdlCopy.draw(); }, frames);
    double geometry = medianMs([&] { sdlGeometry.draw(); }, frames);
    std::fprintf(stderr, "  (sdl2 stress: RenderCopyEx %.2f ms, RenderGeometry %.2f ms)\n", copy, geometry);
    report("stress", ours, std::min(copy, geometry));
    std::fprintf(stderr, "  (ours stress: %d quads, %ld pixels)\n", ourStress.renderer().getStats().quads,
                 ourStress.renderer().getStats().pixels);

    bench::SdlPlay sdlPlay(play);
    if (!sdlPlay.ok())
    {
        std::fprintf(stderr, "SDL2 render target unavailable: %s\n", SDL_GetError());
        return 1;
    }
    double oursPlay = medianMs([&] { ourPlay.draw(); }, frames);
    double sdlPlayMs = medianMs([&] { sdlPlay.draw(); }, frames);
    report("play", oursPlay, sdlPlayMs);
    std::fprintf(stderr, "  (ours play: %d quads, %d shapes, %ld pixels)\n", ourPlay.renderer().getStats().quads,
                 ourPlay.renderer().getStats().triangles, ourPlay.renderer().getStats().pixels);

    if (!pngDir.empty())
    {
        auto ourPng = [&](const engine::Renderer& r, const char* name) {
            savePng(pngDir + "/" + name, reinterpret_cast<const uint8_t*>(r.pixels()), r.width(), r.height(),
                    r.width() * 4);
        };
        auto sdlPng = [&](SDL_Surface* s, const char* name) {
            savePng(pngDir + "/" + name, static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch);
        };
        ourPng(ourStress.renderer(), "stress-ours.png");
        sdlPng(sdlGeometry.surface(), "stress-sdl2.png");
        ourPng(ourPlay.renderer(), "play-ours.png");
        sdlPng(sdlPlay.surface(), "play-sdl2.png");
    }
    return 0;
}
