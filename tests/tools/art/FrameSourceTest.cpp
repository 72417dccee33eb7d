/*
 * Checks the path from a frame list on disk to finished pixels. Brace patterns are expanded into
 * names, list lines become entries whose parameters can refer back to the parts chosen in those
 * braces, and an entry then names the function that draws it. The list tests go through real
 * temporary files, because the reader takes a path. The last test checks the border added round a
 * nine-patch, using an image built in memory.
 */
#include "ArtBuild.h"
#include "FrameSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace
{

// mkstemp replaces the X characters in place, so the name has to be a writable array. Only the
// unique name is needed, so the descriptor is closed and the file reopened as a stream. That
// stream is a temporary, closed at the end of its statement, so the text is on disk before the
// name is returned. The caller removes the file.
std::string writeTemp(const std::string& text)
{
    char name[] = "/tmp/hf_frames_XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(name) << text;
    return name;
}

TEST(FrameSource, ExpandsBraceGroups)
{
    struct Case
    {
        std::string pattern;
        std::vector<std::string> names;
    };
    // A leading zero in the range sets the width, so 08..10 gives 08, 09, 10. With two groups the
    // rightmost varies fastest: left_1, left_2, then right_1.
    const Case cases[] = {
        {"gfx/a.png", {"gfx/a.png"}},
        {"a_{0..2}.png", {"a_0.png", "a_1.png", "a_2.png"}},
        {"a_{08..10}.png", {"a_08.png", "a_09.png", "a_10.png"}},
        {"b_{left,right}_{1..2}", {"b_left_1", "b_left_2", "b_right_1", "b_right_2"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> values;
        ASSERT_TRUE(art::expandPattern(c.pattern, names, values)) << c.pattern;
        EXPECT_EQ(names, c.names) << c.pattern;
        // Each name has its own list of chosen parts, at the same index.
        EXPECT_EQ(values.size(), names.size());
    }
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> values;
    for (const char* bad : {"a_{0..", "a_{2..1}", "a_}", "a_{x..3}"})
        EXPECT_FALSE(art::expandPattern(bad, names, values)) << bad;
}

TEST(FrameSource, ReadsLinesAndSubstitutesTheChosenParts)
{
    std::string path = writeTemp("# comment\n"
                                 "\n"
                                 "sheet gfx/b_{left,right}_{1..2}.png 64x32 bridge side=$1 frame=$2 tag=x$\n"
                                 "image gfx/loader/gate.png 400x800 gate\r\n"
                                 "nine gfx/p.9.png 30x30 panel stretch=10,10,10,10\n");
    std::vector<art::FrameEntry> entries;
    std::string error;
    ASSERT_TRUE(art::readFrameList(path, entries, error)) << error;
    // The sheet line yields 2 x 2 = 4 entries, and the image and nine-patch lines one each. Entry
    // 3 is therefore the last combination, right and 2.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].name, "gfx/b_left_1.png");
    EXPECT_EQ(entries[0].params.str("side"), "left");
    EXPECT_EQ(entries[0].params.integer("frame"), 1);
    EXPECT_EQ(entries[3].params.str("side"), "right");
    EXPECT_EQ(entries[3].params.integer("frame"), 2);
    EXPECT_EQ(entries[3].params.str("tag"), "xright");
    EXPECT_EQ(entries[4].kind, art::FrameKind::Image);
    // This line ends in a carriage return as well as a newline, which must not become part of the
    // function name.
    EXPECT_EQ(entries[4].function, "gate");
    EXPECT_EQ(entries[4].height, 800);
    EXPECT_EQ(entries[5].kind, art::FrameKind::NinePatch);
    EXPECT_EQ(entries[5].params.numbers("stretch"), (std::vector<double>{10, 10, 10, 10}));
    std::remove(path.c_str());
}

TEST(FrameSource, RefusesMalformedLinesNamingTheLine)
{
    const char* bad[] = {
        "sprite gfx/a.png 10x10 f\n",   // unknown kind
        "sheet gfx/a.png 10 f\n",       // no size
        "sheet gfx/a.png 0x10 f\n",     // empty size
        "sheet gfx/a.png 10x10\n",      // no function
        "sheet gfx/a.png 10x10 f key\n" // parameter without a value
    };
    for (const char* text : bad)
    {
        std::string path = writeTemp(std::string("# first\n") + text);
        std::vector<art::FrameEntry> entries;
        std::string error;
        EXPECT_FALSE(art::readFrameList(path, entries, error)) << text;
        EXPECT_NE(error.find(":2:"), std::string::npos) << error;
        std::remove(path.c_str());
    }
}

TEST(FrameSource, UnknownDrawingFunctionIsAnError)
{
    art::FrameEntry e;
    e.name = "gfx/x.png";
    e.width = e.height = 8;
    e.function = "no_such_drawing";
    // The origin is filled in by hand here. The error has to repeat it, so that a failed drawing
    // leads back to its list line.
    e.origin = "list:3";
    art::Image img;
    std::string error;
    EXPECT_FALSE(art::drawFrame(e, img, error));
    EXPECT_NE(error.find("list:3"), std::string::npos);
}

TEST(NinePatch, BorderMarksTheStretchableRowsAndColumns)
{
    art::Image content(10, 8);
    // Every byte becomes 200, alpha included, so no content pixel can pass for an opaque black
    // marker.
    for (size_t i = 0; i < content.pixels.size(); ++i)
        content.pixels[i] = 200;
    art::Params p;
    // The insets run left, top, right, bottom. The rows left over are 8 - 2 - 1 = 5, content rows
    // 2..6, which the one-pixel border moves to output rows 3..7.
    p.set("stretch", "3,2,4,1");
    art::Image out = art::addNinePatchBorder(content, p);
    ASSERT_EQ(out.width, 12);
    ASSERT_EQ(out.height, 10);
    auto black = [&](int x, int y) { return out.at(x, y)[3] == 255 && out.at(x, y)[0] == 0; };
    // Top row: columns 3..5 of the content (10 - 3 - 4 = 3 columns) are stretchable.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(black(x, 0), x >= 4 && x <= 6) << x;
    // Left column: rows 2..6 of the content.
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(black(0, y), y >= 3 && y <= 7) << y;
    // The right column and bottom row stay empty; the content sits inside the border.
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(out.at(11, y)[3], 0);
    EXPECT_EQ(out.at(1, 1)[0], 200);
}

} // namespace
