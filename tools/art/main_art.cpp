// hf-art: draws every frame of the art source lists and writes the sheet, its property list and the images.
//   hf-art --out <asset dir> [--scale S] [--jobs N] [--texels-area A] [--font display=<file>] [--font bold=<file>]
//          <list.txt> ...
// --scale draws at S texels a point (the frame lists and the drawing functions stay in points); --jobs draws on
// N threads (the output does not depend on it); --texels-area also writes a texel file (the game loads it without a
// decode) beside every image of at least A square points (0, the default: none but the sheet's).
#include "ArtBuild.h"
#include "ArtKit.h"
#include "FrameSource.h"
#include "SheetPacker.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

const char* const kSheetImage = "gfx/sheets/main_sheet.png";
const char* const kSheetTexels = "gfx/sheets/main_sheet.texels";
const char* const kSheetPlist = "gfx/sheets/main_sheet.plist";

bool writeText(const std::string& path, const std::string& text)
{
    if (!art::makeDirectories(art::parentOf(path)))
        return false;
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out)
            return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "hf-art: %s\n", message.c_str());
    return 1;
}

// "a/b.png" -> "a/b.texels": the texel file beside an image, where the game looks for it.
std::string texelsNameOf(const std::string& png)
{
    const size_t dot = png.find_last_of('.');
    return (dot == std::string::npos ? png : png.substr(0, dot)) + ".texels";
}

} // namespace

int main(int argc, char** argv)
{
    std::string outDir;
    std::vector<std::string> lists;
    double scale = 1.0;
    double texelsArea = 0.0;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (a == "--scale" && i + 1 < argc)
        {
            scale = std::atof(argv[++i]);
            if (!(scale >= 0.25 && scale <= 8.0))
                return fail("the scale must lie between 0.25 and 8");
        }
        else if (a == "--texels-area" && i + 1 < argc)
            texelsArea = std::atof(argv[++i]);
        else if (a == "--jobs" && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--font" && i + 1 < argc)
        {
            std::string fontArg = argv[++i];
            size_t eq = fontArg.find('=');
            std::string kind = fontArg.substr(0, eq == std::string::npos ? 0 : eq);
            std::string file = eq == std::string::npos ? "" : fontArg.substr(eq + 1);
            art::Font f = kind == "display" ? art::Font::Display : art::Font::Bold;
            if ((kind != "display" && kind != "bold") || !art::loadFont(f, file))
                return fail("cannot load font '" + fontArg + "'");
        }
        else
            lists.push_back(a);
    }
    if (outDir.empty() || lists.empty())
        return fail("usage: hf-art --out <dir> [--scale S] [--jobs N] [--texels-area A] [--font display=<file>] [--font bold=<file>] "
                    "<list.txt> ...");

    std::vector<art::FrameEntry> entries;
    std::string error;
    for (const std::string& list : lists)
        if (!art::readFrameList(list, entries, error))
            return fail(error);

    // Every frame is drawn on its own surface, so the frames are shared out among threads; an image file is
    // written by the thread that drew it (its file name is its own), and the sheet's frames are packed in list
    // order, so the output is the same whatever the number of threads.
    std::vector<art::Image> drawn(entries.size());
    std::vector<std::string> errors(entries.size());
    std::atomic<size_t> next{0};
    auto drawSome = [&] {
        for (size_t i = next++; i < entries.size(); i = next++)
        {
            const art::FrameEntry& e = entries[i];
            if (!art::drawFrame(e, scale, drawn[i], errors[i]))
            {
                if (errors[i].empty())
                    errors[i] = e.origin + ": drawing failed";
                continue;
            }
            if (e.kind == art::FrameKind::Sheet)
                continue;
            const bool written = e.kind == art::FrameKind::NinePatch
                                     ? art::writePng(outDir + "/" + e.name, art::addNinePatchBorder(drawn[i], e.params))
                                     : art::writePng(outDir + "/" + e.name, drawn[i]);
            if (!written)
                errors[i] = "cannot write " + e.name;
            else if (e.kind == art::FrameKind::Image && texelsArea > 0 &&
                     static_cast<double>(e.width) * e.height >= texelsArea &&
                     !art::writeTexels(outDir + "/" + texelsNameOf(e.name), drawn[i]))
                errors[i] = "cannot write " + texelsNameOf(e.name);
            drawn[i] = art::Image();
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min<int>(jobs, static_cast<int>(entries.size())); ++t)
        threads.emplace_back(drawSome);
    drawSome();
    for (std::thread& t : threads)
        t.join();

    std::vector<art::SheetFrame> sheetFrames;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const art::FrameEntry& e = entries[i];
        if (!errors[i].empty())
            return fail(errors[i]);
        art::Image& img = drawn[i];
        if (e.kind == art::FrameKind::Sheet)
            sheetFrames.push_back(art::trimFrame(e.name, img, e.width * scale, e.height * scale));
        img = art::Image();
    }
    art::Sheet sheet;
    sheet.image.scale = scale;
    if (!art::packSheet(std::move(sheetFrames), 2, sheet, error))
        return fail(error);
    if (!art::writePng(outDir + "/" + kSheetImage, sheet.image))
        return fail(std::string("cannot write ") + kSheetImage);
    if (!art::writeTexels(outDir + "/" + kSheetTexels, sheet.image))
        return fail(std::string("cannot write ") + kSheetTexels);
    if (!writeText(outDir + "/" + kSheetPlist, art::sheetPlist(sheet, "main_sheet.png", "main_sheet.texels")))
        return fail(std::string("cannot write ") + kSheetPlist);
    return 0;
}
