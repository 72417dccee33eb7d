// Sprites as nodes: placement under transforms, flips, colour and opacity, texture rectangles, sheet frames,
// fallbacks, culling and the frame-animation hook.
#include "NodeFixture.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <zlib.h>

using namespace engine;
using rendertest::NodeTest;

namespace
{

const Color4B kBlack{0, 0, 0, 255};
const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// A 2 x 2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
Color4B quadrant(int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); }

using SpriteTest = NodeTest;

} // namespace

TEST_F(SpriteTest, PlacementFollowsPositionAnchorScaleRotationAndFlips)
{
    auto tex = rendertest::texture(2, 2, quadrant);
    struct Case
    {
        const char* name;
        // Null selects the case where the placement comes from a parent node, built in the loop
        // below.
        std::function<void(Sprite*)> setup;
        // The colour expected at four pixels (x, y from the bottom).
        int points[4][2];
        // Paired by index with the points, which run top-left, top-right, bottom-left,
        // bottom-right of the drawn picture.
        Color4B colors[4];
    };
    // Centred on (8, 8), the 2 x 2 picture covers pixels 7 and 8 both ways; scaled by 3 it covers
    // 5 to 10, and the points are its outer corners. A clockwise quarter turn brings the
    // bottom-left blue to the top-left and the top-left red to the top-right. Under the parent,
    // the lower-left corner is (2 + 2 x 1, 1 + 2 x 1) = (4, 3) and the side is 2 x 2 = 4, so the
    // corners are at x 4 and 7, y 3 and 6.
    const Case cases[] = {
        {"centred on its position", [](Sprite* s) { s->setPosition(8, 8); },
         {{7, 8}, {8, 8}, {7, 7}, {8, 7}}, {kRed, kGreen, kBlue, kWhite}},
        {"anchor at the lower-left", [](Sprite* s) { s->setAnchorPoint({0, 0}); s->setPosition(2, 3); },
         {{2, 4}, {3, 4}, {2, 3}, {3, 3}}, {kRed, kGreen, kBlue, kWhite}},
        {"scaled by 3", [](Sprite* s) { s->setPosition(8, 8); s->setScale(3); },
         {{5, 10}, {10, 10}, {5, 5}, {10, 5}}, {kRed, kGreen, kBlue, kWhite}},
        {"turned 90 degrees clockwise", [](Sprite* s) { s->setPosition(8, 8); s->setRotation(90); },
         {{7, 8}, {8, 8}, {7, 7}, {8, 7}}, {kBlue, kRed, kWhite, kGreen}},
        {"mirrored left-right", [](Sprite* s) { s->setPosition(8, 8); s->setFlippedX(true); },
         {{7, 8}, {8, 8}, {7, 7}, {8, 7}}, {kGreen, kRed, kWhite, kBlue}},
        {"mirrored top-bottom", [](Sprite* s) { s->setPosition(8, 8); s->setFlippedY(true); },
         {{7, 8}, {8, 8}, {7, 7}, {8, 7}}, {kBlue, kWhite, kRed, kGreen}},
        {"parent moved and scaled", nullptr, {{4, 6}, {7, 6}, {4, 3}, {7, 3}}, {kRed, kGreen, kBlue, kWhite}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new sprite for each case, so no flip, scale or anchor carries over from the case
        // before.
        Sprite* sprite = Sprite::createWithTexture(tex.get());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
        Node* root = Node::create();
        if (c.setup)
        {
            c.setup(sprite);
            root->addChild(sprite);
        }
        else
        {
            Node* parent = Node::create();
            parent->setPosition(2, 1);
            parent->setScale(2);
            // With the anchor at the corner, the parent's scale moves the sprite's position and
            // enlarges its size, and both can be read straight from the pixels.
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(1, 1);
            parent->addChild(sprite);
            root->addChild(parent);
        }
        draw(root, 16, 16);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(px(c.points[k][0], c.points[k][1]), c.colors[k]) << "point " << k;
    }
}

TEST_F(SpriteTest, ColourAndOpacityCascadeIntoTheTexels)
{
    auto tex = rendertest::texture(1, 1, [](int, int) { return Color4B{200, 200, 200, 255}; });
    Node* parent = Node::create();
    // The parent passes its opacity on to the sprite through this flag; the sprite's own opacity
    // is not set here.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    Sprite* sprite = Sprite::createWithTexture(tex.get());
    sprite->setAnchorPoint({0, 0});
    parent->addChild(sprite);
    parent->setOpacity(128);
    // The tint multiplies the texel channel by channel: 200 x 255/255 = 200, 200 x 128/255 = 100,
    // 200 x 0 = 0. Opacity 128 then halves this, and 127 of the blue behind remains. The tolerance
    // of 2 leaves room for rounding in these steps.
    sprite->setColor(Color3B{255, 128, 0});
    draw(parent, 1, 1, Color4B{0, 0, 255, 255});
    // texel (200, 100, 0) at half opacity over blue
    EXPECT_TRUE(rendertest::near(px(0, 0), Color4B{100, 50, 127, 255}, 2)) << px(0, 0);
}

TEST_F(SpriteTest, TextureRectangleShowsPartOfTheImage)
{
    // The loader's progress bar: an 8 x 2 fill image showing its left part only.
    auto tex = rendertest::texture(8, 2, [](int x, int) { return Color4B{uint8_t(x * 30), 0, 0, 255}; });
    Sprite* fill = Sprite::createWithTexture(tex.get());
    // Anchored at the middle of the left edge, the bar keeps its left end at x 0 whatever its
    // width.
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(0, 1);
    // The rectangle sets the content size as well, so the three columns are shown at their own
    // size and not stretched to 8.
    fill->setTextureRect(Rect(0, 0, 3, 2));
    EXPECT_EQ(fill->getContentSize(), Size(3, 2));
    draw(fill, 8, 2);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(px(x, 0), (x < 3 ? Color4B{uint8_t(x * 30), 0, 0, 255} : kBlack)) << x;
    // An empty rectangle draws nothing at all.
    fill->setTextureRect(Rect(0, 0, 0, 2));
    draw(fill, 8, 2);
    // The quad count shows that nothing was submitted, which a black pixel alone could not tell
    // from a quad that covers no pixel.
    EXPECT_EQ(renderer.getStats().quads, 0);
    EXPECT_EQ(px(0, 0), kBlack);
}

TEST_F(SpriteTest, SpriteWithoutTextureIsARectangleOfItsColour)
{
    Sprite* s = Sprite::create();
    // With no texture to take a size from, the rectangle alone makes the sprite 3 x 2.
    s->setTextureRect(Rect(0, 0, 3, 2));
    s->setAnchorPoint({0, 0});
    s->setColor(Color3B{0, 255, 0});
    s->setOpacity(128);
    draw(s, 4, 4, Color4B{255, 0, 0, 255});
    // Green at 128/255 over red leaves 127 red and adds 128 green. The next pixel to the right, x
    // 3, lies just outside and keeps the background.
    EXPECT_TRUE(rendertest::near(px(2, 1), Color4B{127, 128, 0, 255}, 1)) << px(2, 1);
    EXPECT_EQ(px(3, 1), (Color4B{255, 0, 0, 255}));
}

TEST_F(SpriteTest, SheetFramesPlaceTrimmedAndRotatedPictures)
{
    // Sheet image 12 x 8: "plain" 2 x 2 quadrant picture at (0, 0); "trimmed" a 4 x 2 red bar cut from an
    // 8 x 8 original, sitting 1 right and 2 down from the original's centre; "turned" the 3 x 2 picture
    // R G B / W R G stored turned clockwise as 2 x 3 at (8, 0).
    const Color4B turned[2][3] = {{kRed, kGreen, kBlue}, {kWhite, kRed, kGreen}};
    // The picture must be on disk before the sheet is loaded, since the sheet refers to it by
    // name. Areas outside the three pictures are transparent.
    ASSERT_TRUE(rendertest::writePng(path("sheet.png"), 12, 8, [&](int x, int y) -> Color4B {
        if (x < 2 && y < 2)
            return quadrant(x, y);
        if (x >= 4 && x < 8 && y < 2)
            return kRed;
        if (x >= 8 && x < 10 && y < 3)
            return turned[1 - (x - 8)][y]; // stored (sx, sy) holds upright (x = sy, y = 1 - sx)
        return {0, 0, 0, 0};
    }));
    // Builds one sheet entry. Rectangles, points and sizes are strings in braces, and the offset
    // runs from the centre of the original with y upwards.
    auto frame = [](const char* rect, const char* offset, bool rotated, const char* source) {
        ValueMap f;
        f["frame"] = rect;
        f["offset"] = offset;
        f["rotated"] = rotated;
        // All zeros, so the placements checked below have to come from offset and sourceSize.
        f["sourceColorRect"] = "{{0,0},{0,0}}";
        f["sourceSize"] = source;
        return Value(f);
    };
    ValueMap frames;
    frames["plain.png"] = frame("{{0,0},{2,2}}", "{0,0}", false, "{2,2}");
    // The original's centre is (4, 4), so the offset puts the bar's centre at (5, 2); being 4 x 2,
    // it spans x 3 to 7 and y 1 to 3.
    frames["trimmed.png"] = frame("{{4,0},{4,2}}", "{1,-2}", false, "{8,8}");
    // The size is given upright, 3 x 2, although the picture takes up 2 x 3 texels in the sheet.
    frames["turned.png"] = frame("{{8,0},{3,2}}", "{0,0}", true, "{3,2}");
    // The second pair is not numbers, so this rectangle cannot be read.
    frames["broken.png"] = frame("{{8,0},{oops}}", "{0,0}", false, "{3,2}");
    ValueMap meta;
    meta["format"] = 2;
    meta["textureFileName"] = "sheet.png";
    meta["size"] = "{12,8}";
    ValueMap root;
    root["frames"] = frames;
    root["metadata"] = meta;
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(root, path("sheet.plist")));

    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_EQ(cache->getSpriteFrameByName("broken.png"), nullptr); // a bad entry is skipped, the rest load
    ASSERT_NE(cache->getSpriteFrameByName("turned.png"), nullptr);
    EXPECT_TRUE(cache->getSpriteFrameByName("turned.png")->isRotated());

    // Trimmed: content is the original 8 x 8; the bar lies at x 3..6, y 1..2 of it (offset + centring).
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getContentSize(), Size(8, 8));
    trimmed->setAnchorPoint({0, 0});
    draw(trimmed, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(px(x, y), (x >= 3 && x < 7 && y >= 1 && y < 3) ? kRed : kBlack) << x << "," << y;
    // Mirrored, the trim offset mirrors too: the bar moves to x 1..4.
    trimmed->setFlippedX(true);
    draw(trimmed, 8, 8);
    // The mirrored offset is -1, so the bar's centre moves from x 5 to x 3 and the bar spans 1 to
    // 5, which leaves pixel 5 black.
    EXPECT_EQ(px(1, 1), kRed);
    EXPECT_EQ(px(5, 1), kBlack);

    // Rotated: drawn upright.
    Sprite* up = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getContentSize(), Size(3, 2));
    up->setAnchorPoint({0, 0});
    // Red, green, blue along the top proves that the stored turn is undone; the 3 x 2 frame has no
    // spare pixels to hide a shift.
    draw(up, 3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(px(x, 1 - y), turned[y][x]) << x << "," << y;

    // Frames are named by their sheet's paths; a file sprite falls back to a frame of that name and back.
    EXPECT_NE(Sprite::create("plain.png"), nullptr);
    // The other direction: no frame has this name, so the image file itself becomes the sprite.
    // With neither a frame nor a file, both calls below give null.
    EXPECT_NE(Sprite::createWithSpriteFrameName("sheet.png"), nullptr);
    EXPECT_EQ(Sprite::create("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);

    // Unloading must drop the frames and also the mark that the sheet is loaded.
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
}

namespace
{

// PNG bytes with a pHYs chunk of `perMetre` pixels a metre put after the header, as the art tools write it.
std::vector<uint8_t> withDensity(std::vector<uint8_t> png, uint32_t perMetre)
{
    // Appends a number with its highest byte first, the byte order PNG requires.
    auto be = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    std::vector<uint8_t> chunk;
    // The length field counts the data only: two 4-byte densities and one unit byte.
    be(chunk, 9);
    const char type[] = "pHYs";
    // Four bytes are copied, leaving out the terminating zero of the string.
    chunk.insert(chunk.end(), type, type + 4);
    be(chunk, perMetre);
    be(chunk, perMetre);
    // Unit 1 means that the densities are per metre.
    chunk.push_back(1);
    // The checksum covers the type and the data, 4 + 9 = 13 bytes, but not the length, hence the
    // start at offset 4.
    be(chunk, static_cast<uint32_t>(crc32(0, chunk.data() + 4, 13)));
    // The header must stay the first chunk and pHYs has to come before the image data, so the new
    // chunk goes right behind the header, at byte 33.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end()); // signature (8) + IHDR (25)
    return png;
}

} // namespace

TEST_F(SpriteTest, ASheetDrawnAtTwiceTheScaleKeepsItsFramesInPointsAndShowsEveryTexel)
{
    // 8 x 4 texels at 144 pixels an inch: 2 texels a point. "whole" is the left 4 x 4 texels, "part" a 2 x 2
    // piece of a 6 x 6 texel original one texel right and up of its centre.
    auto texel = [](int x, int y) { return Color4B{uint8_t(x * 30), uint8_t(y * 60), uint8_t(200 - x * 20), 255}; };
    std::vector<uint8_t> raw = rendertest::pixels(8, 4, texel);
    // 5669 pixels a metre is 143.99 an inch. At 72 points an inch that is 1.9999 texels a point,
    // so the check for 2.0 below passes only if the loader rounds the density.
    std::vector<uint8_t> png = withDensity(Image::encodePng(raw.data(), 8, 4), 5669);
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png.data(), png.size(), path("sheet2x.png")));
    auto image = makeRef<Image>();
    ASSERT_TRUE(image->initWithImageFile(path("sheet2x.png")));
    EXPECT_FLOAT_EQ(image->getContentScale(), 2.0f);

    ValueMap frames;
    // The numbers in the sheet are texels; the frames made from them are measured in points, half
    // as large here.
    auto frame = [](const char* rect, const char* offset, const char* source) {
        ValueMap f;
        f["frame"] = rect;
        f["offset"] = offset;
        f["rotated"] = false;
        f["sourceColorRect"] = "{{0,0},{0,0}}";
        f["sourceSize"] = source;
        return Value(f);
    };
    frames["whole.png"] = frame("{{0,0},{4,4}}", "{0,0}", "{4,4}");
    // In points this becomes rectangle (2, 0, 1, 1), offset (0.5, 0.5) and an original of 3 x 3.
    // The rectangle in pixels keeps the sheet's own numbers.
    frames["part.png"] = frame("{{4,0},{2,2}}", "{1,1}", "{6,6}");
    ValueMap meta;
    meta["format"] = 2;
    meta["textureFileName"] = "sheet2x.png";
    ValueMap root;
    root["frames"] = frames;
    root["metadata"] = meta;
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(root, path("sheet2x.plist")));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet2x.plist"));

    Sprite* whole = Sprite::createWithSpriteFrameName("whole.png");
    Sprite* part = Sprite::createWithSpriteFrameName("part.png");
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(2, 2));
    EXPECT_EQ(part->getContentSize(), Size(3, 3));
    EXPECT_EQ(part->getSpriteFrame()->getRect(), Rect(2, 0, 1, 1));
    EXPECT_EQ(part->getSpriteFrame()->getRectInPixels(), Rect(4, 0, 2, 2));
    EXPECT_EQ(part->getSpriteFrame()->getOffset(), Vec2(0.5f, 0.5f));

    // At two pixels a point every texel of the frame shows as one pixel.
    whole->setAnchorPoint({0, 0});
    // A separate renderer lets the test pass its own root transform: scaled by 2, the sprite's 2 x
    // 2 points fill the 4 x 4 frame exactly.
    Renderer r;
    r.beginFrame(4, 4, Color4B{0, 0, 0, 255});
    whole->visit(r, AffineTransform{2, 0, 0, 2, 0, 0}, FLAGS_TRANSFORM_DIRTY);
    r.endFrame();
    // pixelAt counts rows from the top, as the image does, so texel(x, y) needs no flip here,
    // unlike the checks that go through px.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(r.pixelAt(x, y), texel(x, y)) << x << "," << y;
    // The cache is a shared instance, so the sheet is taken out again before the test ends.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet2x.plist");
}

TEST_F(SpriteTest, ASheetLoadsItsTexelFileAndFallsBackToItsImage)
{
    // A 2 x 2 sheet as a PNG (straight alpha) and as a texel file (premultiplied, 3 texels a point).
    const std::vector<uint8_t> raw = {200, 100, 50, 255, 255, 0, 0, 128, 0, 0, 0, 0, 10, 20, 30, 255};
    std::vector<uint8_t> png = Image::encodePng(raw.data(), 2, 2);
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png.data(), png.size(), path("tx.png")));
    // Appends a 32-bit number with its lowest byte first, the opposite of the PNG order above.
    auto word = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    // The file is an 8-byte tag, three 4-byte words and 4 bytes for each texel: 8 + 12 + 16 = 36
    // bytes for this sheet.
    std::vector<uint8_t> texels = {'H', 'F', 'T', 'E', 'X', 'E', 'L', '1'};
    // Width and height, both 2.
    word(texels, 2);
    word(texels, 2);
    // The scale is stored in 64ths: 192 is read back as 3.0.
    word(texels, 3 * 64);
    // Only the second texel differs from the straight form: red 255 at alpha 128 becomes 128. The
    // others are opaque or fully transparent black, where premultiplying changes nothing.
    const std::vector<uint8_t> premultiplied = {200, 100, 50, 255, 128, 0, 0, 128, 0, 0, 0, 0, 10, 20, 30, 255};
    texels.insert(texels.end(), premultiplied.begin(), premultiplied.end());

    ValueMap frames, f, meta, root;
    f["frame"] = "{{0,0},{2,2}}";
    f["offset"] = "{0,0}";
    f["rotated"] = false;
    f["sourceColorRect"] = "{{0,0},{2,2}}";
    f["sourceSize"] = "{2,2}";
    frames["all.png"] = f;
    meta["format"] = 2;
    meta["textureFileName"] = "tx.png";
    // Names the texel file to prefer; the PNG named above it is what the loader falls back to.
    meta["texelsFileName"] = "tx.texels";
    root["frames"] = frames;
    root["metadata"] = meta;
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(root, path("tx.plist")));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();

    // Whole: the texels as stored, at their scale.
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(texels.data(), texels.size(), path("tx.texels")));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("tx.plist"));
    Texture2D* t = cache->getSpriteFrameByName("all.png")->getTexture();
    // The scale of 3 can come only from the texel file, as the PNG was written without a density.
    EXPECT_FLOAT_EQ(t->getContentScale(), 3.0f);
    EXPECT_EQ(t->getPixel(1, 0), (Color4B{128, 0, 0, 128}));
    EXPECT_EQ(t->getPixel(1, 1), (Color4B{10, 20, 30, 255}));
    // Drawing into it writes a copy of its own, never the file it shows.
    t->getMutablePixels()[3] = 0xFF000000u;
    EXPECT_EQ(t->getPixel(1, 1), (Color4B{0, 0, 0, 255}));
    // The neighbour keeps its value, so the copy took over the other texels before the write.
    EXPECT_EQ(t->getPixel(1, 0), (Color4B{128, 0, 0, 128}));
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(path("tx.texels")), texels);
    // Frames and textures both have to go, or the next load could find the old texture under its
    // name and not read the changed file. The pointer t is not used after this.
    cache->removeSpriteFramesFromFile("tx.plist");
    TextureCache::getInstance()->removeAllTextures();

    // Cut short, or with a wrong header: the image is loaded instead, with the same pixels.
    for (size_t keep : {texels.size() - 1, size_t{7}})
    {
        // Of the 36 bytes, 35 lack the last byte of the last texel, and 7 do not even hold the
        // whole tag.
        std::vector<uint8_t> damaged(texels.begin(), texels.begin() + static_cast<long>(keep));
        ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(damaged.data(), damaged.size(), path("tx.texels")));
        ASSERT_TRUE(cache->addSpriteFramesWithFile("tx.plist")) << keep;
        Texture2D* fallback = cache->getSpriteFrameByName("all.png")->getTexture();
        // The pixels are the same from either file, so the scale is what shows that the PNG was
        // read: 1 instead of 3.
        EXPECT_FLOAT_EQ(fallback->getContentScale(), 1.0f);
        // The PNG holds (255, 0, 0) at alpha 128, so loading it must premultiply to give the same
        // texel.
        EXPECT_EQ(fallback->getPixel(1, 0), (Color4B{128, 0, 0, 128}));
        cache->removeSpriteFramesFromFile("tx.plist");
        TextureCache::getInstance()->removeAllTextures();
    }

    // Any image with a whole texel file beside it is mapped from there, with the file's scale.
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(texels.data(), texels.size(), path("tx.texels")));
    // No sheet is involved here: the image is asked for by its PNG path, and the scale of 3 shows
    // that the texel file, restored after the damaged versions, was used.
    Texture2D* image = TextureCache::getInstance()->addImage(path("tx.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->getContentScale(), 3.0f);
    EXPECT_EQ(image->getPixel(1, 0), (Color4B{128, 0, 0, 128}));
    TextureCache::getInstance()->removeAllTextures();
}

TEST_F(SpriteTest, UnreadableSheetsLoadNothing)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("missing.plist"));
    // A sheet whose image is missing.
    ValueMap meta;
    meta["format"] = 2;
    meta["textureFileName"] = "gone.png";
    ValueMap frame;
    // The frame itself can be read, so the missing image is the reason for the refusal.
    frame["frame"] = "{{0,0},{1,1}}";
    ValueMap frames;
    frames["a.png"] = frame;
    ValueMap root;
    root["frames"] = frames;
    root["metadata"] = meta;
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(root, path("noimage.plist")));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("noimage.plist"));
    // A sheet that is not a property list at all, and an image that is not a PNG.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<plist><dict><key>frames", path("cut.plist")));
    // The text breaks off inside a key, so there is no complete list to take frames from.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("cut.plist"));
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not a png", path("fake.png")));
    EXPECT_EQ(TextureCache::getInstance()->addImage("fake.png"), nullptr);
    EXPECT_EQ(Sprite::create("fake.png"), nullptr);
    // Counts over the whole cache: a sheet that fails must not leave some of its frames behind,
    // such as a.png. Zero holds only if no other frames are in the shared cache.
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteTest, SpritesOutsideTheFrameAreSkipped)
{
    auto tex = rendertest::texture(4, 4, [](int, int) { return kWhite; });
    Node* root = Node::create();
    Sprite* inside = Sprite::createWithTexture(tex.get());
    inside->setPosition(8, 8);
    Sprite* outside = Sprite::createWithTexture(tex.get());
    outside->setPosition(40, 8);
    Sprite* rotatedOut = Sprite::createWithTexture(tex.get());
    // Turned by 45 degrees, the 4 x 4 sprite reaches 2.83 from its centre, so its top is at about
    // y -7.2, still below the frame.
    rotatedOut->setPosition(8, -10);
    rotatedOut->setRotation(45);
    root->addChild(inside);
    root->addChild(outside);
    root->addChild(rotatedOut);
    draw(root, 16, 16);
    // Skipped sprites are counted as culled and not as quads, so the two numbers add up to the
    // three sprites.
    EXPECT_EQ(renderer.getStats().quads, 1);
    EXPECT_EQ(renderer.getStats().culled, 2);
}

TEST_F(SpriteTest, FrameAnimationSwapsFramesThroughTheNodeHook)
{
    auto tex = rendertest::texture(3, 1, [](int x, int) { return x == 0 ? kRed : (x == 1 ? kGreen : kBlue); });
    SpriteFrame* f0 = SpriteFrame::createWithTexture(tex.get(), Rect(0, 0, 1, 1));
    SpriteFrame* f1 = SpriteFrame::createWithTexture(tex.get(), Rect(1, 0, 1, 1));
    SpriteFrame* f2 = SpriteFrame::createWithTexture(tex.get(), Rect(2, 0, 1, 1));
    Sprite* s = Sprite::createWithSpriteFrame(f0);
    s->setAnchorPoint({0, 0});
    // Two frames of 0.1 s: f1 fills the first half of the 0.2 s and f2 the second. f0 is not part
    // of the animation, so red at the end can only be the restored frame.
    Animation* anim = Animation::createWithSpriteFrames(std::vector<SpriteFrame*>{f1, f2}, 0.1f);
    anim->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(anim);
    // The test drives the action by hand, so it holds its own reference until the release at the
    // end.
    animate->retain();
    animate->startWithTarget(s);
    animate->step(0.05f);
    draw(s, 1, 1);
    EXPECT_EQ(px(0, 0), kGreen);
    animate->step(0.1f);
    draw(s, 1, 1);
    EXPECT_EQ(px(0, 0), kBlue);
    // Stopping is what puts back the frame shown at the start, because restoring was switched on
    // for this animation.
    animate->stop();
    draw(s, 1, 1);
    EXPECT_EQ(px(0, 0), kRed); // the original frame is back
    EXPECT_TRUE(s->isFrameDisplayed(f0));
    animate->release();
}

TEST_F(SpriteTest, FrameAnimationsByNameSkipMissingFramesAndAreNullWithoutAny)
{
    auto tex = rendertest::texture(2, 1, [](int x, int) { return x == 0 ? kRed : kGreen; });
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    SpriteFrame* red = SpriteFrame::createWithTexture(tex.get(), Rect(0, 0, 1, 1));
    SpriteFrame* green = SpriteFrame::createWithTexture(tex.get(), Rect(1, 0, 1, 1));
    // Frames can be registered by name without a sheet. Such frames belong to no file, so removing
    // a sheet does not reach them.
    cache->addSpriteFrame(red, "test/red.png");
    cache->addSpriteFrame(green, "test/green.png");

    Animation* anim = createAnimationWithFrameNames({"test/red.png", "test/none.png", "test/green.png"}, 0.2f, 3);
    ASSERT_NE(anim, nullptr);
    // The missing name leaves no gap: the other two keep their order, and the frames are the
    // cached objects themselves.
    ASSERT_EQ(anim->getFrames().size(), 2u);
    EXPECT_EQ(anim->getFrames()[0]->getSpriteFrame(), red);
    EXPECT_EQ(anim->getFrames()[1]->getSpriteFrame(), green);
    EXPECT_FLOAT_EQ(anim->getDelayPerUnit(), 0.2f);
    EXPECT_EQ(anim->getLoops(), 3u);

    Animate* animate = createAnimateWithFrameNames({"test/green.png"}, 0.1f);
    ASSERT_NE(animate, nullptr);
    // One frame of 0.1 s, played once when no loop count is given.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.1f);

    // With no usable frame, from unknown names or from an empty list, the result is null and not
    // an empty animation, so callers have to check for it.
    EXPECT_EQ(createAnimationWithFrameNames({"test/none.png"}, 0.1f), nullptr);
    EXPECT_EQ(createAnimateWithFrameNames({}, 0.1f), nullptr);
    // Drops the frames registered by hand above. The local cache pointer is invalid from here on,
    // so this comes last.
    SpriteFrameCache::destroyInstance();
}
