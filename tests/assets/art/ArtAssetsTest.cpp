/*
 * Checks drawn art against the list in the source tree. A fixture loads the sheet's frame table
 * and pixels anew for each test, and the tests compare names, rectangles, texel bytes, nine-patch
 * borders and numbered frames with that state; requiredNames supplies the expected names to two of
 * them. One test needs no fixture: it runs the art tool twice into two temporary directories,
 * reads both trees back and compares them byte for byte.
 */
#include "FrameSource.h"
#include "Image.h"
#include "SheetPacker.h"

#include <cmath>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

const std::string kAssets = HF_TEST_ASSET_DIR;
const std::string kSource = HF_TEST_SOURCE_DIR;

struct Required
{
    std::string kind; // "frame" or "image"
    std::string name;
};

// Skips blank lines and lines whose first word starts with #, and expands the pattern in the
// second word into one entry per name. The checks are EXPECT because gtest's ASSERT macros need a
// function returning void; a file that can't be opened therefore gives an empty list, which
// EveryRequiredNameExists rejects.
std::vector<Required> requiredNames()
{
    std::vector<Required> out;
    std::ifstream in(kSource + "/assets/art/required.txt");
    EXPECT_TRUE(in.good()) << "assets/art/required.txt";
    std::string line;
    while (std::getline(in, line))
    {
        std::stringstream ss(line);
        std::string kind, pattern;
        if (!(ss >> kind) || kind[0] == '#')
            continue;
        ss >> pattern;
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> values;
        EXPECT_TRUE(art::expandPattern(pattern, names, values)) << line;
        for (const std::string& n : names)
            out.push_back({kind, n});
    }
    return out;
}

class ArtAssets : public ::testing::Test
{
protected:
    // The texture name comes from the plist, so the image opened is the one the frame table refers
    // to. A fatal failure here makes gtest skip the test body, so no fixture test runs on an empty
    // sheet.
    void SetUp() override
    {
        std::string error, texture;
        ASSERT_TRUE(art::readSheetPlist(kAssets + "/gfx/sheets/main_sheet.plist", frames, texture, width, height,
                                        error))
            << error;
        EXPECT_EQ(texture, "main_sheet.png");
        sheet = art::readPng(kAssets + "/gfx/sheets/" + texture);
        ASSERT_FALSE(sheet.empty());
        for (const art::PlistFrame& f : frames)
            byName[f.name] = f;
    }

    std::vector<art::PlistFrame> frames;
    std::map<std::string, art::PlistFrame> byName;
    art::Image sheet;
    int width = 0, height = 0;
};

TEST_F(ArtAssets, EveryRequiredNameExists)
{
    std::vector<Required> required = requiredNames();
    ASSERT_FALSE(required.empty());
    for (const Required& r : required)
    {
        if (r.kind == "frame")
        {
            EXPECT_EQ(byName.count(r.name), 1u) << "sheet frame " << r.name;
            continue;
        }
        ASSERT_EQ(r.kind, "image") << r.name;
        art::Image img = art::readPng(kAssets + "/" + r.name);
        EXPECT_FALSE(img.empty()) << "image " << r.name;
        int x, y, w, h;
        EXPECT_TRUE(art::opaqueBounds(img, x, y, w, h)) << r.name << " is blank";
    }
}

TEST_F(ArtAssets, SheetFramesLieInsideTheSheetApartFromEachOther)
{
    EXPECT_EQ(width, sheet.width);
    EXPECT_EQ(height, sheet.height);
    for (size_t i = 0; i < frames.size(); ++i)
    {
        const art::PlistFrame& f = frames[i];
        EXPECT_FALSE(f.rotated);
        EXPECT_GE(f.x, 0);
        EXPECT_GE(f.y, 0);
        EXPECT_LE(f.x + f.w, sheet.width) << f.name;
        EXPECT_LE(f.y + f.h, sheet.height) << f.name;
        // The source size is the frame's points times the sheet's scale; its last texel may be partly covered.
        EXPECT_LE(f.srcX + f.srcW, std::ceil(f.sourceW)) << f.name;
        EXPECT_LE(f.srcY + f.srcH, std::ceil(f.sourceH)) << f.name;
        EXPECT_EQ(f.srcW, f.w);
        EXPECT_EQ(f.srcH, f.h);
        for (size_t j = i + 1; j < frames.size(); ++j)
        {
            const art::PlistFrame& g = frames[j];
            // Touching edges count as apart: a frame at x 0 with width 10 and one at x 10 pass,
            // since 0 + 10 <= 10, while one at x 9 has to be clear vertically instead.
            bool apart = f.x + f.w <= g.x || g.x + g.w <= f.x || f.y + f.h <= g.y || g.y + g.h <= f.y;
            EXPECT_TRUE(apart) << f.name << " overlaps " << g.name;
        }
        int x, y, w, h;
        EXPECT_TRUE(art::opaqueBounds(art::crop(sheet, f.x, f.y, f.w, f.h), x, y, w, h)) << f.name << " is blank";
    }
}

TEST_F(ArtAssets, TheTexelFileHoldsTheSheetPremultipliedAtItsScale)
{
    std::ifstream in(kAssets + "/gfx/sheets/main_sheet.texels", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 20u);
    // Reads four bytes with the lowest first, whatever the host's byte order: 0, 1, 0, 0 gives
    // 256. The casts keep the shift by 24 unsigned. The size check above covers the header words
    // at 8, 12 and 16.
    auto word = [&](size_t at) {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "HFTEXEL1");
    ASSERT_EQ(word(8), static_cast<uint32_t>(sheet.width));
    ASSERT_EQ(word(12), static_cast<uint32_t>(sheet.height));
    // The scale is stored in 64ths, so 1.5 is written as 96.
    EXPECT_EQ(word(16), static_cast<uint32_t>(std::lround(sheet.scale * 64)));
    // A 20-byte header, then four bytes per texel. This has to be fatal, since the loop below
    // indexes bytes by the sheet's size.
    ASSERT_EQ(bytes.size(), 20u + static_cast<size_t>(sheet.width) * sheet.height * 4);
    // Every texel is the image's, times its alpha (x * a / 255, rounded).
    size_t wrong = 0;
    // Looks at one texel in seven and counts the mismatches, so a bad file gives one failure
    // instead of thousands.
    for (size_t i = 0; i < static_cast<size_t>(sheet.width) * sheet.height; i += 7)
    {
        const uint8_t* p = sheet.pixels.data() + i * 4;
        const unsigned char* t = bytes.data() + 20 + i * 4;
        // Colour is scaled while alpha is stored as it is: a channel of 200 at alpha 128 gives
        // 100.39, so 100 is expected.
        for (int c = 0; c < 3; ++c)
            wrong += std::lround(p[c] * p[3] / 255.0) != t[c];
        wrong += p[3] != t[3];
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(ArtAssets, NinePatchesCarryTheirStretchBorder)
{
    for (const Required& r : requiredNames())
    {
        if (r.name.size() < 6 || r.name.compare(r.name.size() - 6, 6, ".9.png") != 0)
            continue;
        art::Image img = art::readPng(kAssets + "/" + r.name);
        ASSERT_FALSE(img.empty()) << r.name;
        int top = 0, left = 0;
        for (int x = 0; x < img.width; ++x)
        {
            const uint8_t* p = img.at(x, 0);
            EXPECT_TRUE(p[3] == 0 || (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0)) << r.name << " x " << x;
            top += p[3] == 255;
        }
        for (int y = 0; y < img.height; ++y)
        {
            const uint8_t* p = img.at(0, y);
            EXPECT_TRUE(p[3] == 0 || (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0)) << r.name << " y " << y;
            left += p[3] == 255;
        }
        EXPECT_GT(top, 0) << r.name;
        EXPECT_GT(left, 0) << r.name;
        // The corner belongs to both the top row and the left column, so it has to stay clear.
        EXPECT_EQ(img.at(0, 0)[3], 0) << r.name;
    }
}

// Reads every file under a directory into a map of relative path to bytes.
std::map<std::string, std::string> readTree(const fs::path& root)
{
    // Paths relative to root let trees under different directories be compared by key.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
        {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            out[fs::relative(e.path(), root).string()] = ss.str();
        }
    return out;
}

TEST(ArtBuild, DrawingTwiceGivesTheSameBytes)
{
    std::string lists = HF_ART_LISTS;
    for (char& c : lists)
        if (c == '|')
            c = ' ';
    fs::path base = fs::temp_directory_path() / ("hf_art_" + std::to_string(::getpid()));
    std::vector<std::map<std::string, std::string>> runs;
    for (int run = 0; run < 2; ++run)
    {
        fs::path dir = base / std::to_string(run);
        fs::create_directories(dir);
        std::string cmd = std::string(HF_ART_TOOL) + " --out " + dir.string() + " " + HF_ART_FONT_ARGS + " " + lists;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        runs.push_back(readTree(dir));
    }
    fs::remove_all(base);
    // Two empty runs would compare as equal, hence this check.
    ASSERT_FALSE(runs[0].empty());
    // Equal counts plus a match for each file of the first run also rule out extra files in the
    // second.
    EXPECT_EQ(runs[0].size(), runs[1].size());
    for (const auto& [name, bytes] : runs[0])
        EXPECT_TRUE(runs[1].count(name) && runs[1].at(name) == bytes) << name << " differs between two runs";
}

} // namespace

// Frames named alike but for a trailing number form a loop (or a set) the game steps through: an animation
// whose frames are all the same texels does not move on screen.
TEST_F(ArtAssets, NumberedFramesOfOneNameAreNotAllTheSame)
{
    std::map<std::string, std::vector<const art::PlistFrame*>> loops;
    for (const art::PlistFrame& f : frames)
    {
        const std::string& n = f.name;
        if (n.size() < 5 || n.compare(n.size() - 4, 4, ".png") != 0)
            continue;
        // For blade12.png, end is 7 and start walks back to 5, so the key is blade; a name with no
        // digits leaves start equal to end and joins no group.
        size_t end = n.size() - 4, start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(n[start - 1])))
            --start;
        if (start < end)
            loops[n.substr(0, start)].push_back(&f);
    }
    ASSERT_FALSE(loops.empty());
    for (const auto& [prefix, members] : loops)
    {
        if (members.size() < 2)
            continue;
        const art::PlistFrame& a = *members.front();
        const art::Image first = art::crop(sheet, a.x, a.y, a.w, a.h);
        bool moves = false;
        // Comparing with the first member is enough: if none differs from it, all are the same.
        for (size_t i = 1; i < members.size() && !moves; ++i)
        {
            const art::PlistFrame& b = *members[i];
            // A changed size or trim offset counts as movement too, because equal texels placed
            // elsewhere look different on screen. The crop comes last, so it is made only when
            // those match.
            moves = b.w != a.w || b.h != a.h || b.srcX != a.srcX || b.srcY != a.srcY ||
                    art::crop(sheet, b.x, b.y, b.w, b.h).pixels != first.pixels;
        }
        EXPECT_TRUE(moves) << prefix << "N.png: all " << members.size() << " frames are the same";
    }
}
