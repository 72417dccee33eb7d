// TrueType labels: UTF-8, glyph atlases, line breaking, alignment, outline, letters and drawing.
#include "engine/Label.h"
#include "engine/Director.h"
#include "engine/FontAtlasCache.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include "text/TextLayout.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace
{

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public ::testing::Test
{
protected:
    // Director and atlas cache are shared by the whole process, so both are emptied after each
    // test. An atlas or label pointer must not be kept from one test to the next.
    void TearDown() override
    {
        Director::getInstance()->reset();
        FontAtlasCache::purgeCachedData();
    }

    // Lines of a laid-out text as strings, rebuilt from the placement (line of every code point).
    static std::vector<std::u32string> lines(const text::TextLayoutResult& r)
    {
        // Built from the line index of each placed code point, so a newline shows up in the line
        // it ends: "a\n\nb" has indices 0, 0, 1, 2 and gives "a\n", "\n", "b". An index that is
        // skipped would leave an empty string in its place.
        std::vector<std::u32string> out;
        for (const auto& l : r.letters)
        {
            if (out.size() <= static_cast<size_t>(l.line))
                out.resize(static_cast<size_t>(l.line) + 1);
            out[static_cast<size_t>(l.line)] += l.cp;
        }
        return out;
    }

    static text::TextLayoutResult layout(const std::string& s, FontAtlas& atlas, const text::LayoutRequest& req)
    {
        // The order matters: the atlas needs the glyphs of the decoded text before the layout
        // reads their metrics from it.
        std::u32string u = text::decodeUtf8(s);
        atlas.prepareLetters(u);
        return text::layoutText(u, atlas, req);
    }

    // Width of the first line only, laid out with the default request. The at() throws if the
    // layout gives no line at all, instead of reading past the end.
    static float width(FontAtlas& atlas, const std::string& s) { return layout(s, atlas, {}).lineWidths.at(0); }
};

TEST_F(LabelTest, Utf8DecodingSurvivesMalformedBytes)
{
    // The literal is split because a hex escape takes every hex digit that follows: "\x82b" would
    // be read as one escape. The bytes C5 82 give (0x05 << 6) | 0x02 = 0x142.
    EXPECT_EQ(text::decodeUtf8("a\xC5\x82"
                               "b"),
              U"a\u0142b");                                 // ł
    EXPECT_EQ(text::decodeUtf8("\xE2\x82\xAC"), U"\u20AC"); // €
    EXPECT_EQ(text::decodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
    EXPECT_EQ(text::decodeUtf8("x\xC5"), U"x\uFFFD");       // cut in the middle
    // The two bytes would decode to 0x2F, a plain slash that fits in one byte. The whole sequence
    // becomes one replacement character, not one for each byte.
    EXPECT_EQ(text::decodeUtf8("\xC0\xAF"), U"\uFFFD");     // overlong
    // Decodes to 0xD800, the first surrogate, which is not a character of its own. Again three
    // bytes give a single replacement.
    EXPECT_EQ(text::decodeUtf8("\xED\xA0\x80"), U"\uFFFD"); // surrogate
    EXPECT_EQ(text::decodeUtf8("\xFF"
                               "a"),
              U"\uFFFDa");
    EXPECT_EQ(text::decodeUtf8("\xE2\x82"
                               "a"),
              U"\uFFFDa"); // bad continuation keeps 'a'
}

TEST_F(LabelTest, PolishLettersMapToGlyphs)
{
    FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(kFont, 20.0f);
    ASSERT_NE(atlas, nullptr);
    const std::u32string polish = text::decodeUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    // Nine small letters and nine capitals. Each takes two bytes in UTF-8, so an undecoded string
    // would count 36.
    ASSERT_EQ(polish.size(), 18u);
    ASSERT_TRUE(atlas->prepareLetters(polish));
    for (char32_t cp : polish)
    {
        EXPECT_TRUE(atlas->hasGlyph(cp)) << static_cast<unsigned>(cp);
        const FontLetterDefinition* def = atlas->getLetterDefinition(cp);
        ASSERT_NE(def, nullptr);
        EXPECT_TRUE(def->visible);
        EXPECT_GT(def->advance, 0.0f);
    }
    // Accented capitals reach above the plain ones; the ogonek reaches below the baseline.
    atlas->prepareLetters(U"Se");
    // 'S' and 'e' are not among the Polish letters, so they had to be prepared just above; the
    // definitions are dereferenced here without a null check.
    EXPECT_GT(atlas->getLetterDefinition(U'Ś')->fillOffset.y, atlas->getLetterDefinition(U'S')->fillOffset.y);
    const auto* e = atlas->getLetterDefinition(U'e');
    const auto* eOgonek = atlas->getLetterDefinition(U'ę');
    // fillOffset.y is the height of the glyph's top above the baseline, so height minus offset is
    // its depth below it. A glyph 15 high whose top is at 11 reaches 4 below.
    EXPECT_GT(eOgonek->fillRect.size.height - eOgonek->fillOffset.y, e->fillRect.size.height - e->fillOffset.y);

    Label* label = Label::createWithTTF("Zażółć gęślą jaźń", kFont, 20.0f);
    ASSERT_NE(label, nullptr);
    // Nine of the letters take two bytes, so counting bytes would give 26. The blanks stand at 6
    // and 12, after "Zażółć" and "gęślą", and they keep their index although no sprite exists for
    // them.
    EXPECT_EQ(label->getStringLength(), 17); // code points, not bytes
    for (int i = 0; i < label->getStringLength(); ++i)
        EXPECT_EQ(label->getLetter(i) == nullptr, i == 6 || i == 12) << i; // the two blanks have no letter
}

TEST_F(LabelTest, AtlasesAreSharedByFontSizeAndOutline)
{
    FontAtlas* a = FontAtlasCache::getFontAtlasTTF(kFont, 20.0f);
    // Comparing pointers shows that the second request is answered from the cache. The next two
    // show that the size with its fraction and the outline width are both part of what tells
    // atlases apart.
    EXPECT_EQ(a, FontAtlasCache::getFontAtlasTTF(kFont, 20.0f));
    EXPECT_NE(a, FontAtlasCache::getFontAtlasTTF(kFont, 20.5f));
    EXPECT_NE(a, FontAtlasCache::getFontAtlasTTF(kFont, 20.0f, 2.0f));
    EXPECT_EQ(FontAtlasCache::getFontAtlasTTF("/no/such/font.ttf", 20.0f), nullptr);
    EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(kFont, 0.0f), nullptr);
    EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(kFont, -3.0f), nullptr);
    // A file that is not a font.
    EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(std::string(HF_TEXT_FIXTURES) + "map_csv.tmx", 12.0f), nullptr);
    // A font that cannot be loaded gives no label at all, so callers have to check the result
    // before using it.
    EXPECT_EQ(Label::createWithTTF("x", "/no/such/font.ttf", 12.0f), nullptr);
    // Big sizes get pages big enough for their glyphs; absurd ones are refused.
    Label* huge = Label::createWithTTF("W", kFont, 300.0f);
    ASSERT_NE(huge, nullptr);
    EXPECT_NE(huge->getLetter(0), nullptr);
    // 'W' is nearly as wide as the font size in this typeface, so at 300 its sprite must exceed
    // 250. A glyph cut off by a smaller page would fail here.
    EXPECT_GT(huge->getLetter(0)->getContentSize().width, 250.0f);
    EXPECT_EQ(Label::createWithTTF("W", kFont, 5000.0f), nullptr);
}

TEST_F(LabelTest, FractionalSizesScaleTheMetrics)
{
    FontAtlas* small = FontAtlasCache::getFontAtlasTTF(kFont, 17.0f);
    FontAtlas* mid = FontAtlasCache::getFontAtlasTTF(kFont, 17.5f);
    FontAtlas* big = FontAtlasCache::getFontAtlasTTF(kFont, 18.0f);
    // The strict comparisons are what prove that the fraction counts: were 17.5 rounded to a whole
    // size, mid would equal one of its neighbours.
    EXPECT_LT(small->getLineHeight(), mid->getLineHeight());
    EXPECT_LT(mid->getLineHeight(), big->getLineHeight());
    // 17.5 * 1.164 is 20.37, so values from 19.37 to 21.37 pass. That range also takes in sizes 17
    // and 18, hence the comparisons above.
    EXPECT_NEAR(mid->getLineHeight(), 17.5f * 1.164f, 1.0f); // DejaVu's line gap ratio
}

TEST_F(LabelTest, WordsWrapAtBlanksAndLongWordsBetweenLetters)
{
    FontAtlas& atlas = *FontAtlasCache::getFontAtlasTTF(kFont, 20.0f);
    // The limits below are derived from measured widths, so the cases sit just on either side of a
    // break whatever the exact glyph advances are.
    const float oneTwo = width(atlas, "one two");
    const float oneTwoThree = width(atlas, "one two three");

    struct Case
    {
        const char* text;
        // Becomes maxLineWidth. Zero means no wrapping, which leaves only the newlines to break
        // the text.
        float wrap;
        std::vector<std::u32string> expected;
    };
    // A line may be exactly as wide as the limit. In the third case "one two " with its blank is
    // wider than the limit of oneTwo + 1, yet the blank stays on that line, since blanks at a
    // line's end are not measured.
    const Case cases[] = {
        {"one two three", oneTwoThree, {U"one two three"}},             // exactly fits
        {"one two three", oneTwoThree - 1.0f, {U"one two ", U"three"}}, // the blank stays behind
        {"one two three", oneTwo + 1.0f, {U"one two ", U"three"}},
        {"one  two", width(atlas, "one") + 2.0f, {U"one  ", U"two"}}, // a run of blanks stays together
        {"a\nb", 0.0f, {U"a\n", U"b"}},                               // forced breaks without wrapping
        {"a\n\nb", 0.0f, {U"a\n", U"\n", U"b"}},
        {"abcdefgh", width(atlas, "abcd") + 0.5f, {U"abcd", U"efgh"}}, // a word longer than the line
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        text::LayoutRequest req;
        req.maxLineWidth = c.wrap;
        auto r = layout(c.text, atlas, req);
        EXPECT_EQ(lines(r), c.expected);
    }

    // Trailing blanks do not count towards a line's width.
    text::LayoutRequest req;
    req.maxLineWidth = oneTwo + 1.0f;
    auto r = layout("one two three", atlas, req);
    EXPECT_FLOAT_EQ(r.lineWidths[0], oneTwo);
    // Without a box the content is as wide as the widest line, rounded up to a whole number.
    EXPECT_FLOAT_EQ(r.contentSize.width, std::ceil(std::max(oneTwo, width(atlas, "three"))));
}

TEST_F(LabelTest, HorizontalAlignmentPlacesLinesInTheBox)
{
    FontAtlas& atlas = *FontAtlasCache::getFontAtlasTTF(kFont, 20.0f);
    const float w = width(atlas, "abc");
    for (auto [align, expectedX] :
         {std::pair{text::HAlign::LEFT, 0.0f}, std::pair{text::HAlign::CENTER, std::round((300.0f - w) * 0.5f)},
          std::pair{text::HAlign::RIGHT, std::round(300.0f - w)}})
    {
        text::LayoutRequest req;
        req.boxWidth = 300.0f;
        req.hAlign = align;
        auto r = layout("abc", atlas, req);
        EXPECT_FLOAT_EQ(r.letters[0].pen.x, expectedX);
        // With a box width set, the content takes the width of the box, not that of the text.
        EXPECT_FLOAT_EQ(r.contentSize.width, 300.0f);
    }
}

TEST_F(LabelTest, VerticalAlignmentPlacesTheBlockInTheBox)
{
    FontAtlas& atlas = *FontAtlasCache::getFontAtlasTTF(kFont, 20.0f);
    const float lh = atlas.getLineHeight();
    // Lays out two lines in a box of 200 by 200 and returns the baseline of the first. The newline
    // is a letter too, so 'x' is letter 0 and 'y' is letter 2.
    auto baselineOf = [&](text::VAlign v)
    {
        text::LayoutRequest req;
        req.boxWidth = 200.0f;
        req.boxHeight = 200.0f;
        req.vAlign = v;
        auto r = layout("x\ny", atlas, req);
        EXPECT_EQ(r.contentSize, Size(200, 200));
        // The distance between the two baselines must be a whole number, although the line height
        // itself may have a fraction.
        EXPECT_FLOAT_EQ(r.letters[0].pen.y - r.letters[2].pen.y, std::round(r.letters[0].pen.y - r.letters[2].pen.y));
        return r.letters[0].pen.y;
    };
    const float top = baselineOf(text::VAlign::TOP);
    const float centre = baselineOf(text::VAlign::CENTER);
    const float bottom = baselineOf(text::VAlign::BOTTOM);
    // Two lines: the free space is 200 - 2 lh; centre moves by half of it, bottom by all of it.
    EXPECT_NEAR(top - bottom, 200.0f - 2.0f * lh, 1.0f);
    // With a line height of 23.28 the free space is 153.44 and the centred block moves down by
    // 76.72. The tolerance of 1 takes up the rounding of the baselines.
    EXPECT_NEAR(top - centre, (200.0f - 2.0f * lh) * 0.5f, 1.0f);
    // At the top, the first line's glyph box ends at the box's top.
    EXPECT_NEAR(top + atlas.getAscender() + (lh - atlas.getAscender() - atlas.getDescender()) * 0.5f, 200.0f, 1.0f);
}

TEST_F(LabelTest, LabelSizesFollowTheirBoxAndText)
{
    Label* free = Label::createWithTTF("Hello\nworld", kFont, 20.0f);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->getStringNumLines(), 2);
    const float lh = free->getLineHeight();
    EXPECT_FLOAT_EQ(free->getContentSize().height, std::ceil(2.0f * lh));
    EXPECT_EQ(free->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // A width of 60 with height 0 wraps the text but leaves the height free. "Hello" fits into 60
    // and "Hello world" does not, so there are two lines.
    Label* boxed =
        Label::createWithTTF("Hello world", kFont, 20.0f, Size(60, 0), TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_EQ(boxed->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(boxed->getContentSize().width, 60.0f);

    // Zero dimensions take the box away, and the text goes back to one line. The maximum width set
    // next wraps it again without being a box, so the content may end up narrower than 60.
    boxed->setDimensions(0, 0);
    EXPECT_EQ(boxed->getStringNumLines(), 1);
    boxed->setMaxLineWidth(60.0f);
    EXPECT_EQ(boxed->getStringNumLines(), 2);
    EXPECT_LT(boxed->getContentSize().width, 60.0f); // as wide as its widest line

    boxed->setLineHeight(40.0f);
    EXPECT_FLOAT_EQ(boxed->getContentSize().height, 80.0f);

    Label* empty = Label::createWithTTF("", kFont, 20.0f);
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(empty->getLetter(0), nullptr);
}

TEST_F(LabelTest, OutlineGrowsTheSizeAndDrawsUnderTheLetters)
{
    Label* plain = Label::createWithTTF("Ab", kFont, 26.0f);
    Label* outlined = Label::createWithTTF("Ab", kFont, 26.0f);
    outlined->enableOutline(Color4B(235, 216, 165, 255), 2);
    EXPECT_TRUE(outlined->isOutlineEnabled());
    // The outline of 2 is added on both sides, so width and height each grow by 4.
    EXPECT_FLOAT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 4.0f);
    EXPECT_FLOAT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 4.0f);
    // Letters keep their place relative to each other, shifted by the outline.
    EXPECT_FLOAT_EQ(outlined->getLetter(1)->getPositionX() - outlined->getLetter(0)->getPositionX(),
                    plain->getLetter(1)->getPositionX() - plain->getLetter(0)->getPositionX());
    // Each letter has an outline sprite behind it; it follows the letter's opacity.
    EXPECT_EQ(outlined->getChildrenCount(), 4u);
    Sprite* a = outlined->getLetter(0);
    a->setOpacity(0);
    int hidden = 0;
    // Outline sprites are the children with a negative z order. The faded letter is not among
    // them, so the single match is its outline, and the outline of 'b' stays opaque.
    for (Node* c : outlined->getChildren())
        if (c->getLocalZOrder() < 0 && c->getOpacity() == 0)
            ++hidden;
    EXPECT_EQ(hidden, 1);

    outlined->disableEffect();
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
    int shown = 0;
    // Counts visible children, not all of them: without the effect just the two letters may show,
    // whether or not the outline sprites are still attached.
    for (Node* c : outlined->getChildren())
        shown += c->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST_F(LabelTest, ACounterReusesItsLetterSpritesAndDrawsAsAFreshLabel)
{
    // A cockpit counter: its text changes every frame, shorter and longer, with and without an outline.
    Label* counter = Label::createWithTTF("0", kFont, 24.0f);
    counter->enableOutline(Color4B(20, 20, 20, 255), 2);
    // Draws a label into a small frame of its own and returns the pixels. They are copied into the
    // vector because the renderer is gone when the lambda returns.
    auto picture = [](Label* label) {
        Renderer r;
        r.beginFrame(160, 48, Color4B(0, 0, 0, 255));
        label->visit(r, AffineTransform{1, 0, 0, 1, 4, 8}, 0);
        r.endFrame();
        return std::vector<uint32_t>(r.pixels(), r.pixels() + 160 * 48);
    };
    size_t most = 0;
    // The order makes the label shrink, go empty, grow again with a blank in the middle and come
    // back to its first text, so sprites left over from a longer text would show in the picture.
    for (const char* text : {"12345", "7", "", "1 000", "99", "12345"})
    {
        counter->setString(text);
        // Counts hidden children as well, so spare sprites piling up from one text to the next
        // would push the maximum past ten.
        most = std::max(most, counter->getChildrenCount());
        Label* fresh = Label::createWithTTF(text, kFont, 24.0f);
        fresh->enableOutline(Color4B(20, 20, 20, 255), 2);
        EXPECT_EQ(counter->getContentSize(), fresh->getContentSize()) << text;
        EXPECT_EQ(picture(counter), picture(fresh)) << text;
    }
    // Five letters and their outlines at the most, whatever the texts before.
    EXPECT_EQ(most, 10u);
}

TEST_F(LabelTest, LettersTakeColoursUntilTheNextLayout)
{
    Label* label = Label::createWithTTF("HRF rocks", kFont, 22.0f);
    label->setTextColor(Color4B(74, 147, 156, 255));
    // The blank at index 3 has no sprite, so each letter is tested for null before use.
    for (int i = 0; i < label->getStringLength(); ++i)
        if (Sprite* s = label->getLetter(i))
        {
            EXPECT_EQ(s->getColor(), (Color3B{74, 147, 156}));
            s->setOpacity(0);
        }
    label->getLetter(0)->setColor(Color3B::RED);
    EXPECT_EQ(label->getLetter(0)->getColor(), Color3B::RED);
    EXPECT_EQ(label->getLetter(1)->getOpacity(), 0);
    // A new layout drops what was set on single letters, the red and the zero opacity, while the
    // label's own text colour is applied again.
    label->setString("other text");
    EXPECT_EQ(label->getLetter(0)->getColor(), (Color3B{74, 147, 156}));
    EXPECT_EQ(label->getLetter(1)->getOpacity(), 255);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getLetter(100), nullptr);
}

TEST_F(LabelTest, FilteringFollowsTheLabelThenTheAtlas)
{
    Label* a = Label::createWithTTF("a", kFont, 44.0f);
    Label* b = Label::createWithTTF("b", kFont, 44.0f);
    ASSERT_EQ(a->getFontAtlas(), b->getFontAtlas());
    EXPECT_TRUE(a->getLetter(0)->getTexture()->isAntialiased());
    // Label a has no filter of its own and takes the atlas's; b sets its own, which wins over the
    // atlas.
    a->getFontAtlas()->setAliasTexParameters();
    b->setAntiAliasTexParameters();
    Renderer renderer;
    renderer.beginFrame(64, 64, Color4B(0, 0, 0, 0));
    a->visit(renderer, AffineTransform::identity(), 0);
    b->visit(renderer, AffineTransform::identity(), 0);
    renderer.endFrame();
    EXPECT_TRUE(a->isAliased());
    // Both labels are checked after both were drawn, so one shared texture switched back and forth
    // would fail: the two filters need a texture each.
    EXPECT_FALSE(a->getLetter(0)->getTexture()->isAntialiased());
    EXPECT_FALSE(b->isAliased());
    EXPECT_TRUE(b->getLetter(0)->getTexture()->isAntialiased());
}

TEST_F(LabelTest, DrawnGlyphsStayInsideTheLabel)
{
    // The ogonek and the 'g' reach below the baseline, the accentless bar and capital reach high,
    // so the text tests the box at its top and bottom.
    Label* label = Label::createWithTTF("Ąg|", kFont, 30.0f);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(10, 10));
    Renderer renderer;
    renderer.beginFrame(100, 80, Color4B(0, 0, 0, 255));
    label->visit(renderer, AffineTransform::identity(), 0);
    renderer.endFrame();
    const Size s = label->getContentSize();
    int lit = 0, outside = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
        {
            if (renderer.pixelAt(x, y).r < 32)
                continue;
            ++lit;
            // Tests the centre of the pixel. Rows count from the top while the label's y goes up,
            // so row 0 lies at 79.5 and row 79 at 0.5.
            const float px = x + 0.5f, py = 80.0f - (y + 0.5f); // y up
            if (px < 10 || px > 10 + s.width || py < 10 || py > 10 + s.height)
                ++outside;
        }
    // Makes sure something was drawn; an empty frame would have no pixel outside either.
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
}

} // namespace

TEST_F(LabelTest, AnAtlasTextureTakesTheLettersAddedAfterItWasMade)
{
    // The texture is made with the first label's letters; the next labels add theirs to the page, and the
    // texture takes only those in: it must then hold exactly the page, premultiplied.
    Label* first = Label::createWithTTF("ab", kFont, 36.0f);
    FontAtlas* atlas = first->getFontAtlas();
    Texture2D* texture = first->getLetter(0)->getTexture();
    ASSERT_TRUE(atlas && texture);
    // The label itself is not used. Making it adds its letters to the atlas after the texture
    // exists.
    Label::createWithTTF("cdefg XYZ", kFont, 36.0f);
    Label* third = Label::createWithTTF("hijklmn 0123456789", kFont, 36.0f);
    ASSERT_EQ(third->getLetter(0)->getTexture(), texture); // the same texture, brought up to date
    // With a single page, comparing page 0 covers all the letters made here.
    ASSERT_EQ(atlas->getPageCount(), 1);
    const std::vector<uint8_t>& page = *atlas->getPagePixels(0);
    const int side = atlas->getPageSide();
    int differing = 0, glyphTexels = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            // Four bytes per texel, row by row: with a side of 512, x = 3 and y = 2 start at byte
            // (1024 + 3) * 4 = 4108.
            const uint8_t* p = page.data() + (static_cast<size_t>(y) * side + x) * 4;
            // Multiplies by alpha and rounds to the nearest: 200 at alpha 100 gives 20127 / 255 =
            // 78.
            const auto times = [](int c, int a) { return (c * a + 127) / 255; };
            const Color4B want(static_cast<uint8_t>(times(p[0], p[3])), static_cast<uint8_t>(times(p[1], p[3])),
                               static_cast<uint8_t>(times(p[2], p[3])), p[3]);
            const Color4B got = texture->getPixel(x, y);
            // Red may be off by one through rounding, while alpha is copied and must match
            // exactly.
            differing += std::abs(got.r - want.r) > 1 || std::abs(got.a - want.a) > 0 ? 1 : 0;
            glyphTexels += p[3] ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    // Guards against comparing two empty images.
    EXPECT_GT(glyphTexels, 500);
}
