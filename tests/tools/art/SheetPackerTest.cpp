/*
 * Checks how source images become a sprite sheet with its property list. Frames are first trimmed
 * to their opaque part, remembering where it sat, then packed with padding into one image, and the
 * list written from that sheet must describe it well enough to be read back. The frames are
 * generated from simple arithmetic, so each run sees the same input.
 */
#include "Image.h"
#include "SheetPacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace
{

// A source image with an opaque block at (x, y, w, h), its colour taken from the seed.
art::Image block(int sw, int sh, int x, int y, int w, int h, uint8_t seed)
{
    art::Image img(sw, sh);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
        {
            uint8_t* p = img.at(px, py);
            p[0] = seed;
            // Green depends on the position, so a block copied from a shifted place does not
            // compare equal. The sum is meant to wrap at 256.
            p[1] = static_cast<uint8_t>(px * 7 + py);
            p[2] = static_cast<uint8_t>(255 - seed);
            p[3] = 255;
        }
    return img;
}

std::vector<art::SheetFrame> someFrames()
{
    std::vector<art::SheetFrame> frames;
    for (int i = 0; i < 40; ++i)
    {
        // Widths fall in 8..57 and heights in 6..45: frame 0 is 8 x 6 and frame 1 is 21 x 35. The
        // source is 10 wider and 6 taller than the block, which sits at (3, 2), so trimming always
        // has something to remove. The seed i * 5 stays below 256, so it differs for each frame.
        int w = 8 + (i * 13) % 50, h = 6 + (i * 29) % 40;
        frames.push_back(art::trimFrame("gfx/f_" + std::to_string(i) + ".png",
                                        block(w + 10, h + 6, 3, 2, w, h, static_cast<uint8_t>(i * 5))));
    }
    return frames;
}

TEST(SheetPacker, TrimsTransparentBordersAndRecordsTheOffset)
{
    // 100 x 60 source, opaque block at x 10..29, y 5..14 (y down).
    art::SheetFrame f = art::trimFrame("a", block(100, 60, 10, 5, 20, 10, 1));
    EXPECT_EQ(f.pixels.width, 20);
    EXPECT_EQ(f.pixels.height, 10);
    EXPECT_EQ(f.trimX, 10);
    EXPECT_EQ(f.trimY, 5);
    art::Sheet sheet;
    std::string error;
    ASSERT_TRUE(art::packSheet({f}, 2, sheet, error)) << error;
    std::string plist = art::sheetPlist(sheet, "s.png");
    // Offset: centre of the trimmed rect minus centre of the source, y up: (20 - 50, 30 - 10).
    EXPECT_NE(plist.find("<string>{-30,20}</string>"), std::string::npos) << plist;
    // This rectangle is the trimmed part within the source, with y running down, unlike the offset
    // above, where y runs up.
    EXPECT_NE(plist.find("<string>{{10,5},{20,10}}</string>"), std::string::npos);
    EXPECT_NE(plist.find("<string>{100,60}</string>"), std::string::npos);
}

TEST(SheetPacker, FullyTransparentFrameKeepsOnePixel)
{
    art::SheetFrame f = art::trimFrame("empty", art::Image(9, 7));
    EXPECT_EQ(f.pixels.width, 1);
    EXPECT_EQ(f.pixels.height, 1);
    // With nothing opaque to keep, the single pixel is taken from the middle, 9 / 2 = 4 and 7 / 2
    // = 3, so the frame still has a valid size and position.
    EXPECT_EQ(f.trimX, 4);
    EXPECT_EQ(f.trimY, 3);
}

TEST(SheetPacker, FramesDoNotOverlapAndKeepThePadding)
{
    art::Sheet sheet;
    std::string error;
    ASSERT_TRUE(art::packSheet(someFrames(), 2, sheet, error)) << error;
    const auto& fr = sheet.frames;
    for (size_t i = 0; i < fr.size(); ++i)
    {
        EXPECT_LE(fr[i].x + fr[i].pixels.width, sheet.image.width);
        EXPECT_LE(fr[i].y + fr[i].pixels.height, sheet.image.height);
        for (size_t j = i + 1; j < fr.size(); ++j)
        {
            // Two rectangles are apart when at least one axis has a gap of 2 or more pixels
            // between them. Sharing columns is fine if the rows are separated, so the four
            // conditions are joined with "or".
            bool apart = fr[i].x + fr[i].pixels.width + 2 <= fr[j].x || fr[j].x + fr[j].pixels.width + 2 <= fr[i].x ||
                         fr[i].y + fr[i].pixels.height + 2 <= fr[j].y || fr[j].y + fr[j].pixels.height + 2 <= fr[i].y;
            EXPECT_TRUE(apart) << fr[i].name << " and " << fr[j].name;
        }
        // The sheet holds the frame's pixels where the list says.
        art::Image back = art::crop(sheet.image, fr[i].x, fr[i].y, fr[i].pixels.width, fr[i].pixels.height);
        EXPECT_EQ(back.pixels, fr[i].pixels.pixels) << fr[i].name;
    }
}

TEST(SheetPacker, SameFramesInAnyOrderGiveTheSameSheet)
{
    std::vector<art::SheetFrame> a = someFrames(), b = someFrames();
    std::reverse(b.begin(), b.end());
    // Reversing and then rotating by 7 gives the order 32..0, 39..33, which is neither the
    // original order nor its plain reverse.
    std::rotate(b.begin(), b.begin() + 7, b.end());
    art::Sheet sa, sb;
    std::string error;
    ASSERT_TRUE(art::packSheet(a, 2, sa, error)) << error;
    ASSERT_TRUE(art::packSheet(b, 2, sb, error)) << error;
    EXPECT_EQ(sa.image.width, sb.image.width);
    EXPECT_EQ(sa.image.height, sb.image.height);
    EXPECT_EQ(sa.image.pixels, sb.image.pixels);
    // The lists must match as text too, so the order of frames in the output may not follow the
    // order of the input.
    EXPECT_EQ(art::sheetPlist(sa, "s.png"), art::sheetPlist(sb, "s.png"));
}

TEST(SheetPacker, RefusesTwoFramesOfOneName)
{
    // The two images have different colours, so they are not harmless copies of one frame: a name
    // could stand for only one of them.
    std::vector<art::SheetFrame> frames = {art::trimFrame("x", block(4, 4, 0, 0, 4, 4, 1)),
                                           art::trimFrame("x", block(4, 4, 0, 0, 4, 4, 2))};
    art::Sheet sheet;
    std::string error;
    EXPECT_FALSE(art::packSheet(frames, 2, sheet, error));
    EXPECT_NE(error.find("'x'"), std::string::npos);
}

TEST(SheetPacker, PropertyListReadsBack)
{
    art::Sheet sheet;
    std::string error;
    ASSERT_TRUE(art::packSheet(someFrames(), 2, sheet, error)) << error;
    // The process id keeps test processes running at the same time from writing to one another's
    // file.
    std::string path = "/tmp/hf_sheet_test_" + std::to_string(::getpid()) + ".plist";
    std::ofstream(path) << art::sheetPlist(sheet, "main_sheet.png");
    std::vector<art::PlistFrame> frames;
    std::string texture;
    int w = 0, h = 0;
    ASSERT_TRUE(art::readSheetPlist(path, frames, texture, w, h, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(texture, "main_sheet.png");
    EXPECT_EQ(w, sheet.image.width);
    EXPECT_EQ(h, sheet.image.height);
    // The loop below compares by index, so the sizes must match first, and the reader has to
    // return frames in the sheet's order.
    ASSERT_EQ(frames.size(), sheet.frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
    {
        const art::SheetFrame& s = sheet.frames[i];
        EXPECT_EQ(frames[i].name, s.name);
        EXPECT_EQ(frames[i].x, s.x);
        EXPECT_EQ(frames[i].w, s.pixels.width);
        EXPECT_EQ(frames[i].srcX, s.trimX);
        EXPECT_EQ(frames[i].sourceH, s.sourceHeight);
        EXPECT_FALSE(frames[i].rotated);
        // This is the source centre minus the centre of the trimmed part, both measured downwards,
        // which gives an offset with y up. For these frames it is (h + 6) / 2 - (2 + h / 2) = 1.
        // Halves are exact in a double.
        EXPECT_DOUBLE_EQ(frames[i].offsetY, s.sourceHeight * 0.5 - (s.trimY + s.pixels.height * 0.5));
    }
}

} // namespace
