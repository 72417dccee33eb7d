// hf-art: draws every frame of the art source lists and writes the sheet, its property list and the images.
//   hf-art --out <asset dir> [--font display=<file>] [--font bold=<file>] <list.txt> ...
#include "ArtBuild.h"
#include "ArtKit.h"
#include "FrameSource.h"
#include "SheetPacker.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

const char* const kSheetImage = "gfx/sheets/main_sheet.png";
const char* const kSheetPlist = "gfx/sheets/main_sheet.plist";
/// Drawing threads at most: the art step shares the machine with the rest of the build.
constexpr unsigned kMaxWorkers = 4;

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

} // namespace

int main(int argc, char** argv)
{
    std::string outDir;
    std::vector<std::string> lists;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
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
        return fail("usage: hf-art --out <dir> [--font display=<file>] [--font bold=<file>] <list.txt> ...");

    std::vector<art::FrameEntry> entries;
    std::string error;
    for (const std::string& list : lists)
        if (!art::readFrameList(list, entries, error))
            return fail(error);

    // Every frame is drawn on its own surface, so a few workers share the list; the sheet is packed in list
    // order afterwards, so the output does not depend on which worker drew what.
    std::vector<std::optional<art::SheetFrame>> drawn(entries.size());
    std::vector<std::string> errors(entries.size());
    std::atomic<size_t> next{0};
    auto work = [&]
    {
        for (size_t i = next++; i < entries.size(); i = next++)
        {
            const art::FrameEntry& e = entries[i];
            art::Image img;
            if (!art::drawFrame(e, img, errors[i]))
                continue;
            switch (e.kind)
            {
            case art::FrameKind::Sheet:
                drawn[i] = art::trimFrame(e.name, img);
                break;
            case art::FrameKind::Image:
                if (!art::writePng(outDir + "/" + e.name, img))
                    errors[i] = "cannot write " + e.name;
                break;
            case art::FrameKind::NinePatch:
                if (!art::writePng(outDir + "/" + e.name, art::addNinePatchBorder(img, e.params)))
                    errors[i] = "cannot write " + e.name;
                break;
            }
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    std::vector<art::SheetFrame> sheetFrames;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (!errors[i].empty())
            return fail(errors[i]);
        if (drawn[i])
            sheetFrames.push_back(std::move(*drawn[i]));
    }
    art::Sheet sheet;
    if (!art::packSheet(std::move(sheetFrames), 2, sheet, error))
        return fail(error);
    if (!art::writePng(outDir + "/" + kSheetImage, sheet.image))
        return fail(std::string("cannot write ") + kSheetImage);
    if (!writeText(outDir + "/" + kSheetPlist, art::sheetPlist(sheet, "main_sheet.png")))
        return fail(std::string("cannot write ") + kSheetPlist);
    return 0;
}
