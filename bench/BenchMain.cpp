// harrowfell-bench: times our renderer against SDL2's software renderer and against what the machine can do, on
// generated frames and on the game's own screens, and prints one line per frame kind:
//
//   stress  many rotated, scaled, blended sprites: ours, SDL2's, the ratio
//   limit   a plain source-over blend of as many pixels as the stress frame blends (no sampling at all)
//   play    a scrolling map through the darkness program with rain, snow and text: ours, SDL2's, the ratio
//   game    the play world's own frame (see GameFrame.h)
//   native  the main menu at 1080 x 1920, as a large phone shows it
//   launch  the longest frame from the start to the main menu at 1080 x 1920, and the sheet's load
//
// Each of our lines also gives the heap allocations a frame makes. Times are medians over the frames.
//
//   harrowfell-bench [--frames N] [--threads N] [--png DIR] [--ours-only] [--only LINE[,LINE...]]
//
// --png writes each renderer's picture of each frame kind, to compare them by eye; --ours-only skips SDL2
// (for profiling our side); --only runs the named lines alone (and implies --ours-only).
#include "Allocations.h"
#include "BenchScene.h"
#include "GameFrame.h"
#include "Limit.h"
#include "OurFrames.h"
#include "SdlFrames.h"

#include "engine/Image.h"
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct Timing
{
    double ms = 0;            // median wall time of one frame
    double allocations = 0;   // heap allocations a frame, over the timed frames
    int quietFrames = 0;      // timed frames that allocated nothing
    int frames = 0;

    /// "allocs 0.0 a frame", with the frames that allocated nothing when some did.
    std::string allocs() const
    {
        char text[96];
        if (quietFrames == frames)
            std::snprintf(text, sizeof text, "allocs %.1f a frame", allocations);
        else
            std::snprintf(text, sizeof text, "allocs %.1f a frame (none in %d of %d frames)", allocations,
                          quietFrames, frames);
        return text;
    }
};

// Median wall time of one call after a few warm-up calls, and the allocations the timed calls made.
Timing measure(const std::function<void()>& draw, int frames)
{
    for (int i = 0; i < 3; ++i)
        draw();
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    const long before = bench::allocationCount();
    int quiet = 0;
    for (int i = 0; i < frames; ++i)
    {
        const long start = bench::allocationCount();
        auto t0 = std::chrono::steady_clock::now();
        draw();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        quiet += bench::allocationCount() == start ? 1 : 0;
    }
    const long after = bench::allocationCount();
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], static_cast<double>(after - before) / frames, quiet, frames};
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

void savePng(const std::string& dir, const engine::Renderer& r, const char* name)
{
    if (!dir.empty() && r.width() > 0)
        savePng(dir + "/" + name, reinterpret_cast<const uint8_t*>(r.pixels()), r.width(), r.height(),
                r.width() * 4);
}

void savePng(const std::string& dir, SDL_Surface* s, const char* name)
{
    if (!dir.empty())
        savePng(dir + "/" + name, static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch);
}

void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

struct Options
{
    int frames = 30;
    std::string pngDir;
    bool oursOnly = false;
    std::vector<std::string> only;

    bool wants(const char* line) const
    {
        return only.empty() || std::find(only.begin(), only.end(), line) != only.end();
    }
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--png") && i + 1 < argc)
            o.pngDir = argv[++i];
        else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc)
            engine::Renderer::setThreadCount(std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--ours-only"))
            o.oursOnly = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
        {
            o.oursOnly = true;
            std::string list = argv[++i];
            for (size_t start = 0; start <= list.size();)
            {
                size_t comma = std::min(list.find(',', start), list.size());
                o.only.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        }
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o))
    {
        std::fprintf(stderr, "usage: %s [--frames N] [--threads N] [--png DIR] [--ours-only] [--only stress,limit,play,game,native,launch]\n",
                     argv[0]);
        return 2;
    }
    print("cores: %d (%s pixel loops; frames of %d pixels or more are drawn in bands on every core)\n",
          engine::Renderer::getThreadCount(), engine::Renderer::getKernelName(), engine::Renderer::kBandedPixels);

    bench::StressFrame stress = bench::makeStressFrame();
    double stressMs = 0;
    if (o.wants("stress"))
    {
        bench::OurStress ours(stress);
        Timing t = measure([&] { ours.draw(); }, o.frames);
        stressMs = t.ms;
        const engine::RenderStats& stats = ours.renderer().getStats();
        if (o.oursOnly)
            print("stress: ours %.2f ms, %s\n", t.ms, t.allocs().c_str());
        else
        {
            bench::SdlStress sdlCopy(stress, false), sdlGeometry(stress, true);
            if (!sdlCopy.ok() || !sdlGeometry.ok())
            {
                std::fprintf(stderr, "SDL2 software renderer unavailable: %s\n", SDL_GetError());
                return 1;
            }
            // SDL2 gets the better of its two ways to draw rotated sprites.
            double copy = measure([&] { sdlCopy.draw(); }, o.frames).ms;
            double geometry = measure([&] { sdlGeometry.draw(); }, o.frames).ms;
            double sdl = std::min(copy, geometry);
            std::fprintf(stderr, "  (sdl2 stress: RenderCopyEx %.2f ms, RenderGeometry %.2f ms)\n", copy, geometry);
            print("stress: ours %.2f ms, sdl2 %.2f ms, ratio %.1fx, %s\n", t.ms, sdl, t.ms > 0 ? sdl / t.ms : 0.0,
                  t.allocs().c_str());
            savePng(o.pngDir, sdlGeometry.surface(), "stress-sdl2.png");
        }
        std::fprintf(stderr, "  (ours stress: %d quads, %ld pixels, %.2f ns a pixel)\n", stats.quads, stats.pixels,
                     stats.pixels ? t.ms * 1e6 / static_cast<double>(stats.pixels) : 0.0);
        savePng(o.pngDir, ours.renderer(), "stress-ours.png");
    }

    if (o.wants("limit"))
    {
        bench::Limit limit(stress);
        Timing t = measure([&] { limit.draw(); }, o.frames);
        print("limit: %.2f ms, %ld pixels, %.2f ns a pixel (%s)", t.ms, limit.pixels(),
              t.ms * 1e6 / static_cast<double>(std::max(1L, limit.pixels())), limit.usesAvx2() ? "avx2" : "sse2");
        if (stressMs > 0)
            print(", stress at %.2fx the limit", stressMs / t.ms);
        print("\n");
    }

    if (o.wants("play"))
    {
        bench::PlayFrame play = bench::makePlayFrame();
        bench::OurPlay ours(play);
        Timing t = measure([&] { ours.draw(); }, o.frames);
        const engine::RenderStats& stats = ours.renderer().getStats();
        if (o.oursOnly)
            print("play: ours %.2f ms, %s\n", t.ms, t.allocs().c_str());
        else
        {
            bench::SdlPlay sdl(play);
            if (!sdl.ok())
            {
                std::fprintf(stderr, "SDL2 render target unavailable: %s\n", SDL_GetError());
                return 1;
            }
            double sdlMs = measure([&] { sdl.draw(); }, o.frames).ms;
            print("play: ours %.2f ms, sdl2 %.2f ms, ratio %.1fx, %s\n", t.ms, sdlMs, t.ms > 0 ? sdlMs / t.ms : 0.0,
                  t.allocs().c_str());
            savePng(o.pngDir, sdl.surface(), "play-sdl2.png");
        }
        std::fprintf(stderr, "  (ours play: %d quads, %d shapes, %ld pixels)\n", stats.quads, stats.triangles,
                     stats.pixels);
        savePng(o.pngDir, ours.renderer(), "play-ours.png");
        // The small primitives alone, less an empty frame: what one rain streak and one snow flake cost.
        bench::OurPlay bare(play);
        const double emptyMs = measure([&] { bare.drawEmpty(); }, o.frames).ms;
        const double rainMs = std::max(0.0, measure([&] { bare.drawRain(); }, o.frames).ms - emptyMs);
        const double snowMs = std::max(0.0, measure([&] { bare.drawSnow(); }, o.frames).ms - emptyMs);
        print("play: rain alone %.3f ms (%.2f us a streak), snow alone %.3f ms (%.2f us a flake)\n", rainMs,
              rainMs * 1000.0 / static_cast<double>(std::max<size_t>(1, play.rain.size())), snowMs,
              snowMs * 1000.0 / static_cast<double>(std::max<size_t>(1, play.snow.size())));
        // The same frame with the map layer cached and its darkness applied in the copy.
        bench::OurPlay cached(play, true);
        Timing c = measure([&] { cached.draw(); }, o.frames);
        print("play: with the map layer cached %.2f ms, %s\n", c.ms, c.allocs().c_str());
        savePng(o.pngDir, cached.renderer(), "play-cached-ours.png");
    }

    for (const char* line : {"game", "native"})
    {
        if (!o.wants(line))
            continue;
        std::string why;
        std::unique_ptr<bench::GameFrame> frame =
            std::strcmp(line, "game") == 0 ? bench::makeGameFrame(why) : bench::makeNativeFrame(why);
        if (!frame)
        {
            print("%s: not measured (%s)\n", line, why.c_str());
            continue;
        }
        Timing t = measure([&] { frame->draw(); }, o.frames);
        const engine::Renderer& r = frame->renderer();
        print("%s: ours %.2f ms, %ld pixels, %s at %d x %d, %s\n", line, t.ms, r.getStats().pixels,
              frame->describe().c_str(), r.width(), r.height(), t.allocs().c_str());
        std::fprintf(stderr, "  (ours %s: %d quads, %d shapes, %ld pixels)\n", line, r.getStats().quads,
                     r.getStats().triangles, r.getStats().pixels);
        const std::string events = frame->events();
        if (!events.empty())
            print("  %s: %s\n", line, events.c_str());
        savePng(o.pngDir, r, (std::string(line) + "-ours.png").c_str());
    }
    if (o.wants("launch"))
    {
        bench::SheetLoad sheet;
        std::vector<double> frames;
        std::string why;
        if (!bench::timeSheetLoad(sheet, why) || !bench::timeLaunch(frames, why))
            print("launch: not measured (%s)\n", why.c_str());
        else
        {
            const auto longest = std::max_element(frames.begin(), frames.end());
            std::vector<double> sorted = frames;
            std::sort(sorted.begin(), sorted.end());
            print("launch: longest frame %.1f ms (frame %d of %zu to the main menu at 1080 x 1920), median %.2f ms; "
                  "the %d x %d sheet loads in %.1f ms from its texel file, %.1f ms from its PNG\n",
                  *longest, static_cast<int>(longest - frames.begin()) + 1, frames.size(), sorted[sorted.size() / 2],
                  sheet.width, sheet.height, sheet.texelsMs, sheet.pngMs);
        }
    }
    return 0;
}
