// hf-view: renders what the asset build made to a PNG, for looking at it. --crop x,y,w,h keeps a part of
// the output (in output pixels); --bg RRGGBB shows frames on that colour instead of a checkerboard.
//   hf-view [--assets DIR] [--scale N] frame <name> <out.png>   one sheet frame at its source size (or an image)
//   hf-view [--assets DIR] [--scale N] frames <prefix> <out.png> every frame or image file starting with prefix
//   hf-view [--assets DIR] [--scale N] sheet <out.png>          the whole sheet on a checkerboard, frames outlined
//   hf-view [--assets DIR] [--scale N] tiles <out.png> [first last]   the tile set with a grid and the ids
//   hf-view [--assets DIR] [--scale N] map <file.tmx> ... <out.png>   fragments with their objects marked, stacked
//                                                                     as a map stacks them (the first lowest)
// DIR defaults to $HF_ASSETS, else the current directory.
#include "ArtKit.h"
#include "Image.h"
#include "SheetPacker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Root that the sheet, image and tile set paths are joined to with a slash. main sets it from
// HF_ASSETS first and from --assets afterwards, so the option wins over the environment.
std::string gAssets = ".";
// Whole enlargement factor. main clamps it to 1..16, and present relies on it being at least 1,
// since it divides by it.
int gScale = 1;
int gCrop[4] = {0, 0, 0, 0}; // x, y, width, height of the output to keep; width 0 keeps all

// The views write their result through here after scaling, so a crop is counted in enlarged
// pixels: with --scale 2, a detail at 10,5 of the unscaled picture starts at 20,10.
bool save(const std::string& path, const art::Image& image)
{
    // Both sizes must be positive for a crop. "--crop 10,20,300" sets only three of the numbers,
    // the height stays 0 and the whole image is written.
    if (gCrop[2] > 0 && gCrop[3] > 0)
        return art::writePng(path, art::crop(image, gCrop[0], gCrop[1], gCrop[2], gCrop[3]));
    return art::writePng(path, image);
}

// Returns 1 so that a view can end with "return fail(...)" and main can hand that on as the exit
// code.
int fail(const std::string& message)
{
    std::fprintf(stderr, "hf-view: %s\n", message.c_str());
    return 1;
}

// A solid background colour (--bg RRGGBB) in place of the checkerboard, to judge frames on the river's water.
int gBackground = -1;

// Scales by a whole factor with nearest pixels, over a checkerboard so that transparency shows.
art::Image present(const art::Image& src, int scale, bool checker)
{
    art::Image out(src.width * scale, src.height * scale);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
        {
            // Integer division repeats each source pixel: at scale 3 the output columns 3, 4 and 5
            // all read source column 1.
            const uint8_t* s = src.at(x / scale, y / scale);
            uint8_t* d = out.at(x, y);
            // The squares are 8 output pixels wide whatever the scale. At x 8, y 0 the sum is 1,
            // which gives the dark 200; at x 8, y 8 it is 2, which gives the light 240.
            uint8_t bg = checker ? (((x / 8) + (y / 8)) % 2 ? 200 : 240) : 0;
            double a = s[3] / 255.0;
            for (int c = 0; c < 3; ++c)
            {
                // The shift picks red, green and blue in turn: for 3366cc it is 16, 8 and 0,
                // giving 0x33, 0x66 and 0xcc. Without the checker flag the background option has
                // no effect.
                const uint8_t under =
                    checker && gBackground >= 0 ? static_cast<uint8_t>((gBackground >> (16 - 8 * c)) & 0xff) : bg;
                // The 0.5 rounds to nearest, because the cast cuts off the fraction. A value of
                // 100 with alpha 128 over 240 gives 50.2 + 119.5 + 0.5, stored as 170.
                d[c] = static_cast<uint8_t>(s[c] * a + under * (1 - a) + 0.5);
            }
            // Once the background is mixed in, the pixel must be opaque; otherwise the source
            // alpha is kept.
            d[3] = checker ? 255 : s[3];
        }
    return out;
}

// Reads the property list first, because it names the texture, which is looked up in the same
// folder. When only the texture fails, `frames` may already be filled, so callers must go by the
// return value and not by whether the list is empty.
bool loadSheet(std::vector<art::PlistFrame>& frames, art::Image& sheet, std::string& error)
{
    std::string texture;
    int w = 0, h = 0;
    std::string dir = gAssets + "/gfx/sheets/";
    if (!art::readSheetPlist(dir + "main_sheet.plist", frames, texture, w, h, error))
        return false;
    sheet = art::readPng(dir + texture);
    if (sheet.empty())
    {
        error = "cannot read " + dir + texture;
        return false;
    }
    return true;
}

// A sheet frame takes precedence over an image file of the same name. A sheet that cannot be
// loaded is not fatal here: the file is still shown if there is one, and the sheet's error only
// appears in the final message.
int viewFrame(const std::string& name, const std::string& out)
{
    art::Image file = art::readPng(gAssets + "/" + name);
    std::vector<art::PlistFrame> frames;
    art::Image sheet;
    std::string error;
    if (loadSheet(frames, sheet, error))
        for (const art::PlistFrame& f : frames)
            if (f.name == name)
            {
                // Rebuilds the untrimmed picture: the packed rectangle goes back to its offset
                // inside the source size, so the transparent margins show again.
                art::Image src(static_cast<int>(std::ceil(f.sourceW)), static_cast<int>(std::ceil(f.sourceH)));
                art::blit(src, art::crop(sheet, f.x, f.y, f.w, f.h), f.srcX, f.srcY);
                return save(out, present(src, gScale, true)) ? 0 : fail("cannot write " + out);
            }
    if (!file.empty())
        return save(out, present(file, gScale, true)) ? 0 : fail("cannot write " + out);
    return fail("no frame or image '" + name + "'" + (error.empty() ? "" : " (" + error + ")"));
}

void outline(art::Image& img, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    auto put = [&](int px, int py)
    {
        // Frames may touch or cross the image border, and writing there would leave the pixel
        // buffer, so such points are dropped.
        if (px < 0 || py < 0 || px >= img.width || py >= img.height)
            return;
        uint8_t* p = img.at(px, py);
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = 255;
    };
    for (int i = 0; i < w; ++i)
    {
        put(x + i, y);
        put(x + i, y + h - 1);
    }
    for (int i = 0; i < h; ++i)
    {
        put(x, y + i);
        put(x + w - 1, y + i);
    }
}

// Every sheet frame and every image file whose name starts with `prefix`, at its source size, in name order,
// as many to a row as fit about 1800 pixels (at most eight).
int viewFrames(const std::string& prefix, const std::string& out)
{
    std::vector<art::PlistFrame> frames;
    art::Image sheet;
    std::string error;
    // A missing sheet is remembered rather than reported, since the prefix may still match image
    // files on disk.
    const bool haveSheet = loadSheet(frames, sheet, error);
    struct Cell
    {
        std::string name;
        art::Image image;
    };
    std::vector<Cell> cells;
    int cellW = 1, cellH = 1;
    if (haveSheet)
        for (const art::PlistFrame& f : frames)
            if (f.name.compare(0, prefix.size(), prefix) == 0)
            {
                art::Image src(f.sourceW, f.sourceH);
                art::blit(src, art::crop(sheet, f.x, f.y, f.w, f.h), f.srcX, f.srcY);
                cells.push_back({f.name, std::move(src)});
            }
    // Image files of their own (the story panels, the loader's pictures) under the prefix's folder.
    std::error_code ec;
    const std::filesystem::path root(gAssets);
    // Only the folder part of the prefix is searched: "gfx/story/p" walks gfx/story and its
    // subfolders, while a prefix without a slash walks the whole asset root.
    const std::filesystem::path folder = (root / prefix).parent_path();
    if (std::filesystem::is_directory(folder, ec))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        {
            // Made relative to the root with forward slashes, so that it compares with the prefix
            // and sorts together with the sheet's frame names.
            const std::string name = entry.path().lexically_relative(root).generic_string();
            // The packed sheet is left out because its frames are already listed one by one. A
            // picture that cannot be read is skipped without an error.
            if (entry.is_regular_file() && entry.path().extension() == ".png" &&
                name.compare(0, prefix.size(), prefix) == 0 && name != "gfx/sheets/main_sheet.png")
                if (art::Image img = art::readPng(entry.path().string()); !img.empty())
                    cells.push_back({name, std::move(img)});
        }
    if (cells.empty())
        return fail("no frame starts with '" + prefix + "'" + (haveSheet ? "" : " (" + error + ")"));
    // Merges sheet frames and files into one order. The comparison is by character, so "a_10.png"
    // comes before "a_2.png".
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.name < b.name; });
    for (const Cell& c : cells)
    {
        cellW = std::max(cellW, c.image.width);
        cellH = std::max(cellH, c.image.height);
    }
    const int gap = 4;
    // Cells share the largest width and height found. A width of 500 gives 1800 / 504 = 3 to a
    // row; a width of 2000 gives 0, which the clamp raises to 1.
    const int perRow = std::clamp(1800 / (cellW + gap), 1, 8);
    // Rounds up so that a partly filled last row gets its space: 10 cells at 3 to a row make (10 +
    // 2) / 3 = 4 rows.
    int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    int cols = std::min(perRow, static_cast<int>(cells.size()));
    art::Image all(cols * (cellW + gap), rows * (cellH + gap));
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const art::Image& img = cells[i].image;
        int x = static_cast<int>(i % perRow) * (cellW + gap), y = static_cast<int>(i / perRow) * (cellH + gap);
        // Centres smaller pictures in their cell; the gap stays free on the right and below.
        art::blit(all, img, x + (cellW - img.width) / 2, y + (cellH - img.height) / 2);
    }
    return save(out, present(all, gScale, true)) ? 0 : fail("cannot write " + out);
}

int viewSheet(const std::string& out)
{
    std::vector<art::PlistFrame> frames;
    art::Image sheet;
    std::string error;
    if (!loadSheet(frames, sheet, error))
        return fail(error);
    // Scaling comes before outlining, so the frame lines stay one output pixel thick at any scale.
    // The frame rectangles have to be multiplied by the same factor to match.
    art::Image img = present(sheet, gScale, true);
    for (const art::PlistFrame& f : frames)
        outline(img, f.x * gScale, f.y * gScale, f.w * gScale, f.h * gScale, 255, 0, 160);
    return save(out, img) ? 0 : fail("cannot write " + out);
}

// Labels for ids and object types.
void label(cairo_t* cr, double x, double y, const std::string& text, double size)
{
    // The dark stroke goes first and keeps the path, then the light fill covers its inner half,
    // which leaves a rim that reads on any background. x and y give the start of the text's
    // baseline.
    art::useFont(cr, art::Font::Bold, size);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 0.6);
    cairo_fill(cr);
}

// Tile ids count from 1, left to right and then down. A `last` of 0 or less means up to the final
// tile, which is how main asks for the whole set.
int viewTiles(const std::string& out, int first, int last)
{
    art::Image tiles = art::readPng(gAssets + "/maps/tiles.png");
    if (tiles.empty())
        return fail("cannot read maps/tiles.png");
    const int size = 32, columns = tiles.width / size;
    int count = columns * (tiles.height / size);
    first = std::max(1, first);
    last = std::min(count, last <= 0 ? count : last);
    // The range is widened to whole rows: with 20 columns, 25 to 45 covers rows 1 and 2, so ids 21
    // to 60 are shown.
    int rows0 = (first - 1) / columns, rows1 = (last - 1) / columns;
    art::Image part = art::crop(tiles, 0, rows0 * size, tiles.width, (rows1 - rows0 + 1) * size);
    art::Image img = present(part, gScale, false);
    cairo_surface_t* s = art::toSurface(img);
    cairo_t* cr = cairo_create(s);
    double k = size * gScale;
    for (int id = (rows0 * columns) + 1; id <= (rows1 + 1) * columns && id <= count; ++id)
    {
        int index = id - 1;
        // The row is counted from the first one shown. With 20 columns, rows0 1 and scale 2, id 45
        // has index 44 and lands at x 4 * 64 = 256, y (2 - 1) * 64 = 64.
        double x = (index % columns) * k, y = (index / columns - rows0) * k;
        // The half pixel centres the one-pixel line on a pixel row or column; on whole coordinates
        // it would smear over two.
        cairo_rectangle(cr, x + 0.5, y + 0.5, k - 1, k - 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // At scale 1 only the grid is drawn, without ids.
        if (gScale >= 2)
            label(cr, x + 2, y + 10 + gScale, std::to_string(id), 7 + gScale * 2);
    }
    cairo_destroy(cr);
    // The pixels must be read back before the surface is destroyed.
    art::Image result = art::fromSurface(s);
    cairo_surface_destroy(s);
    return save(out, result) ? 0 : fail("cannot write " + out);
}

// The look of a map object in previews: the first frame of its type, or null when the sheet has none.
const art::PlistFrame* objectFrame(const std::vector<art::PlistFrame>& frames, const std::string& type)
{
    std::vector<std::string> names = {"gfx/objects/" + type + "/" + type + "_1.png",
                                      "gfx/objects/" + type + "/" + type + "_0.png",
                                      "gfx/objects/rock/" + type + ".png"};
    if (type == "rocket")
        names.insert(names.begin(), "gfx/objects/rocket/rocket_1.png");
    // Names are the outer loop, so an earlier name wins wherever its frame stands in the sheet.
    // The result points into `frames` and is valid only while that vector lives unchanged.
    for (const std::string& n : names)
        for (const art::PlistFrame& f : frames)
            if (f.name == n)
                return &f;
    return nullptr;
}

// The untrimmed picture of a sheet frame.
art::Image framePicture(const art::Image& sheet, const art::PlistFrame& f)
{
    art::Image src(f.sourceW, f.sourceH);
    art::blit(src, art::crop(sheet, f.x, f.y, f.w, f.h), f.srcX, f.srcY);
    return src;
}

// Renders one fragment (tiles, and its objects drawn with their first frame or marked) at scale 1.
bool renderMap(const std::string& tmx, art::Image& result, std::string& error)
{
    // Works in three passes over one image: tile layers, then object pictures, then marks for the
    // objects without a picture. A file, tile set or map size that cannot be read fails; a missing
    // sheet does not, and every object is then marked.
    pugi::xml_document doc;
    if (!doc.load_file(tmx.c_str()))
    {
        error = "cannot read " + tmx;
        return false;
    }
    pugi::xml_node map = doc.child("map");
    int cols = map.attribute("width").as_int(), rows = map.attribute("height").as_int();
    int tw = map.attribute("tilewidth").as_int(32), th = map.attribute("tileheight").as_int(32);
    pugi::xml_node ts = map.child("tileset");
    int firstGid = ts.attribute("firstgid").as_int(1);
    int tsCols = ts.attribute("columns").as_int(20);
    std::string dir = art::parentOf(tmx);
    // The image path is taken relative to the map file's own folder, not to the asset root.
    art::Image tiles = art::readPng((dir.empty() ? "" : dir + "/") + ts.child("image").attribute("source").value());
    if (tiles.empty() || cols <= 0 || rows <= 0)
    {
        error = "cannot read the tile set or the map size of " + tmx;
        return false;
    }
    art::Image img(cols * tw, rows * th);
    for (pugi::xml_node layer : map.children("layer"))
    {
        std::stringstream ss(layer.child("data").text().get());
        std::string cell;
        int i = 0;
        while (std::getline(ss, cell, ',') && i < cols * rows)
        {
            // Cell values are offset by the tile set's first id, and 0 means an empty cell, which
            // turns negative here. With a first id of 1 and 20 columns, 45 becomes 44: column 4,
            // row 2 of the tile set.
            int gid = std::atoi(cell.c_str()) - firstGid;
            if (gid >= 0)
                art::blend(img, art::crop(tiles, (gid % tsCols) * tw, (gid / tsCols) * th, tw, th), (i % cols) * tw,
                           (i / cols) * th);
            // Counts empty cells too, since the position in the map comes from this index alone.
            ++i;
        }
    }
    std::vector<art::PlistFrame> frames;
    art::Image sheet;
    std::string sheetError;
    bool haveSheet = loadSheet(frames, sheet, sheetError);
    for (pugi::xml_node group : map.children("objectgroup"))
        for (pugi::xml_node o : group.children("object"))
        {
            if (!haveSheet)
                break;
            double x = o.attribute("x").as_double(), y = o.attribute("y").as_double();
            double w = o.attribute("width").as_double(), h = o.attribute("height").as_double();
            std::string type = o.attribute("type").value();
            if (type == "bridge" || type == "bridge_const")
            {
                std::string prefix = "gfx/objects/" + type + "/" + type + "_";
                const art::PlistFrame* seg[3] = {nullptr, nullptr, nullptr};
                const char* parts[3] = {"left_1.png", "middle_1.png", "right_1.png"};
                for (int k = 0; k < 3; ++k)
                    for (const art::PlistFrame& f : frames)
                        if (f.name == prefix + parts[k])
                            seg[k] = &f;
                if (!seg[0] || !seg[1] || !seg[2])
                    continue;
                // Only whole segments are laid: a width of 200 with segments of 64 gives 3, a
                // left, a middle and a right one, and the remaining 8 pixels stay bare.
                int n = static_cast<int>(w / seg[0]->sourceW);
                for (int i = 0; i < n; ++i)
                {
                    const art::PlistFrame* f = i == 0 ? seg[0] : (i == n - 1 ? seg[2] : seg[1]);
                    art::Image pic = framePicture(sheet, *f);
                    // A bridge starts at the object's left edge and is centred on its height,
                    // whereas other objects are centred on their x, y point.
                    art::blend(img, pic, static_cast<int>(x) + i * seg[0]->sourceW,
                               static_cast<int>(y + h / 2 - pic.height / 2.0));
                }
                continue;
            }
            if (const art::PlistFrame* f = objectFrame(frames, type))
            {
                art::Image pic = framePicture(sheet, *f);
                art::blend(img, pic, static_cast<int>(x - pic.width / 2.0), static_cast<int>(y - pic.height / 2.0));
            }
        }
    // Marks are drawn after all pictures are blended in, so that no picture covers a mark or its
    // label.
    cairo_surface_t* s = art::toSurface(img);
    cairo_t* cr = cairo_create(s);
    for (pugi::xml_node group : map.children("objectgroup"))
        for (pugi::xml_node o : group.children("object"))
        {
            double x = o.attribute("x").as_double(), y = o.attribute("y").as_double();
            double w = o.attribute("width").as_double(), h = o.attribute("height").as_double();
            std::string type = o.attribute("type").value();
            // Skips the types the picture pass handles; a type given its own drawing there has to
            // be added here as well, or it is marked on top of its picture.
            if (haveSheet && (objectFrame(frames, type) || type == "bridge" || type == "bridge_const"))
                continue;
            // An object with an area is marked by its rectangle, one without by a circle of radius
            // 7 around its point.
            if (w > 0 && h > 0)
                cairo_rectangle(cr, x, y, w, h);
            else
                cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 0.1, 0.5, 0.35);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 1, 0.1, 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            label(cr, x + 8, y + 4, type, 11);
        }
    cairo_destroy(cr);
    result = art::fromSurface(s);
    cairo_surface_destroy(s);
    return true;
}

// Several fragments are stacked as the map stacks them: the first at the bottom.
int viewMaps(const std::vector<std::string>& files, const std::string& out)
{
    std::vector<art::Image> parts;
    int width = 0, height = 0;
    for (const std::string& f : files)
    {
        art::Image img;
        std::string error;
        if (!renderMap(f, img, error))
            return fail(error);
        width = std::max(width, img.width);
        height += img.height;
        parts.push_back(std::move(img));
    }
    art::Image all(width, height);
    // Filled from the bottom up: heights 320 and 640 make 960, so the first fragment goes to y 640
    // and the second to y 0. Narrower fragments stay at the left.
    int y = height;
    for (const art::Image& p : parts)
    {
        y -= p.height;
        art::blit(all, p, 0, y);
    }
    return save(out, present(all, gScale, false)) ? 0 : fail("cannot write " + out);
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* env = std::getenv("HF_ASSETS"))
        gAssets = env;
#ifdef HF_VIEW_FONT
    art::loadFont(art::Font::Bold, HF_VIEW_FONT);
#endif
    // What is not an option with its value collects here in order, so options may stand before,
    // between or after the view's arguments. An option at the very end without its value also
    // lands here.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc)
            gAssets = argv[++i];
        else if (a == "--crop" && i + 1 < argc)
            std::sscanf(argv[++i], "%d,%d,%d,%d", &gCrop[0], &gCrop[1], &gCrop[2], &gCrop[3]);
        else if (a == "--bg" && i + 1 < argc)
            gBackground = static_cast<int>(std::strtol(argv[++i], nullptr, 16));
        else if (a == "--scale" && i + 1 < argc)
            gScale = std::clamp(std::atoi(argv[++i]), 1, 16);
        else
            args.push_back(a);
    }
    if (args.size() == 3 && args[0] == "frame")
        return viewFrame(args[1], args[2]);
    if (args.size() == 3 && args[0] == "frames")
        return viewFrames(args[1], args[2]);
    if (args.size() == 2 && args[0] == "sheet")
        return viewSheet(args[1]);
    // Both ids or neither: a single one matches no view and ends in the usage message.
    if ((args.size() == 2 || args.size() == 4) && args[0] == "tiles")
        return viewTiles(args[1], args.size() == 4 ? std::atoi(args[2].c_str()) : 1,
                         args.size() == 4 ? std::atoi(args[3].c_str()) : 0);
    // The last argument is the output file and those between are the maps, so at least one map is
    // required.
    if (args.size() >= 3 && args[0] == "map")
        return viewMaps(std::vector<std::string>(args.begin() + 1, args.end() - 1), args.back());
    return fail("usage: hf-view [--assets DIR] [--scale N] frame <name> <out.png> | frames <prefix> <out.png> | "
                "sheet <out.png> | "
                "tiles <out.png> [first last] | map <file.tmx> ... <out.png>");
}
