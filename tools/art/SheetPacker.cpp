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
        while (j > 0 && compare(b + (j - 1) * size, tmp.data()) > 0)
        {
            std::memcpy(b + j * size, b + (j - 1) * size, size);
            --j;
        }
        std::memcpy(b + j * size, tmp.data(), size);
    }
}

} // namespace

#define STBRP_SORT stableSort
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace art
{

SheetFrame trimFrame(const std::string& name, const Image& source)
{
    SheetFrame f;
    f.name = name;
    f.sourceWidth = source.width;
    f.sourceHeight = source.height;
    int x = 0, y = 0, w = 0, h = 0;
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
    stbrp_init_target(&ctx, width + padding, height + padding, nodes.data(), static_cast<int>(nodes.size()));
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
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s)
    {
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
    for (int side = 64; side <= 4096; side *= 2)
        for (int height : {side / 2, side})
        {
            if (height < 64 || static_cast<long long>(side) * height < area)
                continue;
            if (!tryPack(frames, padding, side, height))
                continue;
            sheet.image = Image(side, height);
            for (const SheetFrame& f : frames)
                blit(sheet.image, f.pixels, f.x, f.y);
            sheet.frames = std::move(frames);
            return true;
        }
    error = "the frames do not fit into a 4096 x 4096 sheet";
    return false;
}

std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const SheetFrame& f : sheet.frames)
    {
        int w = f.pixels.width, h = f.pixels.height;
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
          << "            <key>sourceSize</key>\n            <string>{" << f.sourceWidth << "," << f.sourceHeight
          << "}</string>\n        </dict>\n";
    }
    o << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << "        <key>realTextureFileName</key>\n        <string>" << xmlEscape(textureFileName) << "</string>\n"
      << "        <key>size</key>\n        <string>{" << sheet.image.width << "," << sheet.image.height
      << "}</string>\n"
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
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.text().get(), key) == 0)
            return k.next_sibling();
    return pugi::xml_node();
}

} // namespace

bool readSheetPlist(const std::string& path, std::vector<PlistFrame>& frames, std::string& textureFileName,
                    int& sheetWidth, int& sheetHeight, std::string& error)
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
    frames.clear();
    for (pugi::xml_node k = framesDict.child("key"); k; k = k.next_sibling("key"))
    {
        PlistFrame f;
        f.name = k.text().get();
        pugi::xml_node d = k.next_sibling();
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
        f.rotated = std::strcmp(valueOf(d, "rotated").name(), "true") == 0;
        f.srcX = static_cast<int>(src[0]);
        f.srcY = static_cast<int>(src[1]);
        f.srcW = static_cast<int>(src[2]);
        f.srcH = static_cast<int>(src[3]);
        f.sourceW = static_cast<int>(size[0]);
        f.sourceH = static_cast<int>(size[1]);
        frames.push_back(f);
    }
    return true;
}

} // namespace art
