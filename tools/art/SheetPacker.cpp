/*
 * Builds a sprite sheet and its plist description, and reads such a description back. A frame is
 * first cut to its opaque part, with the source size and the cut position kept beside the pixels.
 * Packing then tries a list of sheet sizes in order of area, takes the first that holds every
 * frame, and paints the sheet. The plist text is made last, because it needs the places, the trim
 * and the sheet size.
 */
#include "SheetPacker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

namespace
{

// The packer sorts its rectangles with the C library's qsort, whose order of equal keys is not fixed; a
// stable insertion sort keeps the sheet the same on every machine.
void stableSort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*))
{
    unsigned char* b = static_cast<unsigned char*>(base);
    std::vector<unsigned char> tmp(size);
    for (size_t i = 1; i < count; ++i)
    {
        std::memcpy(tmp.data(), b + i * size, size);
        size_t j = i;
        // Moves larger elements up one place until the gap for the saved element is found. Only a
        // strictly greater one moves, so equal keys keep their order. Elements are copied as
        // bytes, which suits plain structs only.
        while (j > 0 && compare(b + (j - 1) * size, tmp.data()) > 0)
        {
            std::memcpy(b + j * size, b + (j - 1) * size, size);
            --j;
        }
        std::memcpy(b + j * size, tmp.data(), size);
    }
}

} // namespace

// Has to be defined before the include, as the library's implementation takes its sort from this
// macro.
#define STBRP_SORT stableSort
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace art
{

SheetFrame trimFrame(const std::string& name, const Image& source)
{
    return trimFrame(name, source, source.width, source.height);
}

SheetFrame trimFrame(const std::string& name, const Image& source, double sourceWidth, double sourceHeight)
{
    SheetFrame f;
    f.name = name;
    f.sourceWidth = sourceWidth;
    f.sourceHeight = sourceHeight;
    int x = 0, y = 0, w = 0, h = 0;
    // A fully transparent frame keeps one pixel at its centre, so it still gets a place in the
    // sheet: 64 x 32 gives a 1 x 1 cut at (32, 16).
    if (!opaqueBounds(source, x, y, w, h))
    {
        x = source.width / 2;
        y = source.height / 2;
        w = h = 1;
    }
    f.trimX = x;
    f.trimY = y;
    f.pixels = crop(source, x, y, w, h);
    return f;
}

namespace
{

bool tryPack(std::vector<SheetFrame>& frames, int padding, int width, int height)
{
    std::vector<stbrp_rect> rects(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
    {
        rects[i].id = static_cast<int>(i);
        rects[i].w = frames[i].pixels.width + padding;
        rects[i].h = frames[i].pixels.height + padding;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(width) + 1);
    stbrp_context ctx;
    // The area is enlarged by one padding, so the gap of the last column and row may hang over the
    // edge: with padding 2, a frame 64 wide needs 66 and fits a sheet 64 wide.
    stbrp_init_target(&ctx, width + padding, height + padding, nodes.data(), static_cast<int>(nodes.size()));
    // Places are copied only when every rectangle got one, so a failed try leaves the frames
    // unchanged.
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())))
        return false;
    for (const stbrp_rect& r : rects)
    {
        frames[static_cast<size_t>(r.id)].x = r.x;
        frames[static_cast<size_t>(r.id)].y = r.y;
    }
    return true;
}

std::string num(double v)
{
    if (std::fabs(v - std::round(v)) < 1e-9)
        return std::to_string(static_cast<long long>(std::round(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string text = buf;
    // Zeros are cut from the end and then a bare point: 0.5000 becomes 0.5, and 2.00001 goes from
    // 2.0000 to 2. The point stops the loop before whole digits are reached.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s)
    {
        // Quotes can stay, as the text is only put between tags and not into attributes.
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

bool packSheet(std::vector<SheetFrame> frames, int padding, Sheet& sheet, std::string& error)
{
    // Sorting brings equal names together for the test below and makes the packing independent of
    // the caller's order.
    std::sort(frames.begin(), frames.end(), [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].name == frames[i - 1].name)
        {
            error = "frame '" + frames[i].name + "' is defined twice";
            return false;
        }
    long long area = 0;
    for (const SheetFrame& f : frames)
        area += static_cast<long long>(f.pixels.width + padding) * (f.pixels.height + padding);
    // Candidate sizes, smallest first: power-of-two widths, heights in eighths of the width (a big sheet at a
    // high scale wastes less than between powers of two).
    std::vector<std::pair<int, int>> sizes;
    // Width 128 gives heights 64, 80, 96, 112 and 128; flatter ones are left out by the lower
    // limit of 64.
    for (int side = 64; side <= 16384; side *= 2)
        for (int eighths = 1; eighths <= 8; ++eighths)
            if (side * eighths / 8 >= 64)
                sizes.push_back({side, side * eighths / 8});
    // Equal areas keep the order above, so 128 x 128 is tried before 256 x 64.
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        return static_cast<long long>(a.first) * a.second < static_cast<long long>(b.first) * b.second;
    });
    for (const auto& [side, height] : sizes)
    {
        if (static_cast<long long>(side) * height < area)
            continue;
        if (!tryPack(frames, padding, side, height))
            continue;
        // A scale already set in the sheet has to survive, as a new image starts at 1.
        const double scale = sheet.image.scale;
        sheet.image = Image(side, height);
        sheet.image.scale = scale;
        for (const SheetFrame& f : frames)
            blit(sheet.image, f.pixels, f.x, f.y);
        sheet.frames = std::move(frames);
        return true;
    }
    error = "the frames do not fit into a 16384 x 16384 sheet";
    return false;
}

std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName)
{
    return sheetPlist(sheet, textureFileName, std::string());
}

std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName, const std::string& texelsFileName)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const SheetFrame& f : sheet.frames)
    {
        int w = f.pixels.width, h = f.pixels.height;
        // From the centre of the source to the centre of the cut, with y pointing up: in a 100 x
        // 100 source, a 40 x 40 cut at (10, 10) gives (-20, 20).
        double offsetX = (f.trimX + w * 0.5) - f.sourceWidth * 0.5;
        double offsetY = f.sourceHeight * 0.5 - (f.trimY + h * 0.5);
        o << "        <key>" << xmlEscape(f.name) << "</key>\n        <dict>\n"
          << "            <key>frame</key>\n            <string>{{" << f.x << "," << f.y << "},{" << w << "," << h
          << "}}</string>\n"
          << "            <key>offset</key>\n            <string>{" << num(offsetX) << "," << num(offsetY)
          << "}</string>\n"
          << "            <key>rotated</key>\n            <false/>\n"
          << "            <key>sourceColorRect</key>\n            <string>{{" << f.trimX << "," << f.trimY << "},{"
          << w << "," << h << "}}</string>\n"
          << "            <key>sourceSize</key>\n            <string>{" << num(f.sourceWidth) << "," << num(f.sourceHeight)
          << "}</string>\n        </dict>\n";
    }
    // The scale is written only when it is not 1 and the texel file name only when there is one;
    // the reader takes a missing scale as 1.
    o << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << (std::fabs(sheet.image.scale - 1.0) > 1e-9
              ? "        <key>scale</key>\n        <real>" + num(sheet.image.scale) + "</real>\n"
              : std::string())
      << "        <key>realTextureFileName</key>\n        <string>" << xmlEscape(textureFileName) << "</string>\n"
      << "        <key>size</key>\n        <string>{" << sheet.image.width << "," << sheet.image.height
      << "}</string>\n"
      << (texelsFileName.empty()
              ? std::string()
              : "        <key>texelsFileName</key>\n        <string>" + xmlEscape(texelsFileName) + "</string>\n")
      << "        <key>textureFileName</key>\n        <string>" << xmlEscape(textureFileName) << "</string>\n"
      << "    </dict>\n</dict>\n</plist>\n";
    return o.str();
}

namespace
{

// Reads "{a,b}" or "{{a,b},{c,d}}" into numbers.
bool numbersOf(const std::string& text, std::vector<double>& out)
{
    out.clear();
    std::string cleaned;
    // Braces only group, so they become spaces, which strtod skips: "{{2,4},{8,6}}" gives 2, 4, 8,
    // 6. An empty text gives no numbers and still returns true, so callers test the count.
    for (char c : text)
        cleaned += (c == '{' || c == '}') ? ' ' : c;
    std::stringstream ss(cleaned);
    std::string part;
    while (std::getline(ss, part, ','))
    {
        char* end = nullptr;
        double v = std::strtod(part.c_str(), &end);
        if (end == part.c_str())
            return false;
        out.push_back(v);
    }
    return true;
}

pugi::xml_node valueOf(const pugi::xml_node& dict, const char* key)
{
    // In a plist dict each key is followed by its value as the next sibling. A missing key gives a
    // null node, on which pugixml's readers return empty or default values, so callers can chain
    // calls.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.text().get(), key) == 0)
            return k.next_sibling();
    return pugi::xml_node();
}

} // namespace

bool readSheetPlist(const std::string& path, std::vector<PlistFrame>& frames, std::string& textureFileName,
                    int& sheetWidth, int& sheetHeight, std::string& error)
{
    double scale = 1.0;
    return readSheetPlist(path, frames, textureFileName, sheetWidth, sheetHeight, scale, error);
}

bool readSheetPlist(const std::string& path, std::vector<PlistFrame>& frames, std::string& textureFileName,
                    int& sheetWidth, int& sheetHeight, double& scale, std::string& error)
{
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str()))
    {
        error = path + ": not a readable XML file";
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node framesDict = valueOf(root, "frames");
    pugi::xml_node meta = valueOf(root, "metadata");
    if (!framesDict || !meta)
    {
        error = path + ": no frames or metadata";
        return false;
    }
    // A missing format reads as 0 and fails as well.
    if (valueOf(meta, "format").text().as_int() != 2)
    {
        error = path + ": not format 2";
        return false;
    }
    textureFileName = valueOf(meta, "textureFileName").text().get();
    std::vector<double> v;
    if (!numbersOf(valueOf(meta, "size").text().get(), v) || v.size() != 2)
    {
        error = path + ": bad metadata size";
        return false;
    }
    sheetWidth = static_cast<int>(v[0]);
    sheetHeight = static_cast<int>(v[1]);
    scale = 1.0;
    if (pugi::xml_node given = valueOf(meta, "scale"))
        scale = given.text().as_double(1.0);
    // From here the list is refilled; if a frame is bad, those read before it remain, so the
    // results count only when true is returned.
    frames.clear();
    for (pugi::xml_node k = framesDict.child("key"); k; k = k.next_sibling("key"))
    {
        PlistFrame f;
        f.name = k.text().get();
        pugi::xml_node d = k.next_sibling();
        // Also catches a key with nothing after it, whose null node has an empty name.
        if (std::strcmp(d.name(), "dict") != 0)
        {
            error = path + ": frame '" + f.name + "' is not a dict";
            return false;
        }
        std::vector<double> fr, off, src, size;
        if (!numbersOf(valueOf(d, "frame").text().get(), fr) || fr.size() != 4 ||
            !numbersOf(valueOf(d, "offset").text().get(), off) || off.size() != 2 ||
            !numbersOf(valueOf(d, "sourceColorRect").text().get(), src) || src.size() != 4 ||
            !numbersOf(valueOf(d, "sourceSize").text().get(), size) || size.size() != 2)
        {
            error = path + ": frame '" + f.name + "' has a malformed rectangle";
            return false;
        }
        f.x = static_cast<int>(fr[0]);
        f.y = static_cast<int>(fr[1]);
        f.w = static_cast<int>(fr[2]);
        f.h = static_cast<int>(fr[3]);
        f.offsetX = off[0];
        f.offsetY = off[1];
        // A plist boolean is given by the name of the element itself, true or false; a missing key
        // counts as false.
        f.rotated = std::strcmp(valueOf(d, "rotated").name(), "true") == 0;
        f.srcX = static_cast<int>(src[0]);
        f.srcY = static_cast<int>(src[1]);
        f.srcW = static_cast<int>(src[2]);
        f.srcH = static_cast<int>(src[3]);
        f.sourceW = size[0];
        f.sourceH = size[1];
        frames.push_back(f);
    }
    return true;
}

} // namespace art
