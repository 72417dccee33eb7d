/*
 * Checks findMissingGlyphs on the menu font, where it is installed, and on a path that does not
 * exist.
 */
#include "FontCoverage.h"

#include <gtest/gtest.h>

using namespace texttools;

TEST(FontCoverage, FindsWhatAFontLacks)
{
    const std::string font = HF_TEST_FONT;
    // Without a usable font path the test is skipped, not failed.
    if (font.empty() || font.find("NOTFOUND") != std::string::npos)
        GTEST_SKIP() << "the menu font's package is not installed";
    std::vector<char32_t> missing;
    std::string error;
    ASSERT_TRUE(findMissingGlyphs(font, polishLetters(), missing, error)) << error;
    EXPECT_TRUE(missing.empty());
    // A CJK ideograph and a private-use code point are in no Latin font; spaces are never asked for.
    ASSERT_TRUE(findMissingGlyphs(font, {U'A', U' ', U'\n', U'\u6C34', U'\uE000', U'\u6C34'}, missing, error));
    // U+6C34 is asked for twice and reported once; the space and the line break are left out
    // although they were passed in.
    EXPECT_EQ(missing, (std::vector<char32_t>{U'\u6C34', U'\uE000'}));
}

TEST(FontCoverage, UnreadableFontIsAnError)
{
    std::vector<char32_t> missing;
    std::string error;
    EXPECT_FALSE(findMissingGlyphs("/nonexistent/font.ttf", {U'A'}, missing, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    EXPECT_EQ(describeCodePoint(U'Ł'), "U+0141 'Ł'");
}
