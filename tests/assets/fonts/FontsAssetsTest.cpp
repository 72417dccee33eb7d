// The three fonts exist with their licences and cover Polish and every character of both language files.
#include "FontCoverage.h"
#include "LanguageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace texttools;

namespace
{

std::string assetDir()
{
    const char* env = std::getenv("HF_ASSETS");
    return env ? env : HF_TEST_ASSET_DIR;
}

} // namespace

TEST(FontsAssets, EachFontHasItsLicenceAndEveryLetterTheGameShows)
{
    // Collects code points from the Polish set and both files; repeats are kept, as the list only
    // says which glyphs to look up.
    std::vector<char32_t> wanted = polishLetters();
    for (const char* lang : {"en.json", "pl.json"})
    {
        LanguageFile file;
        std::string error;
        ASSERT_TRUE(loadLanguageFile(assetDir() + "/langs/" + lang, file, error)) << error;
        for (const auto& [key, text] : file.entries)
        {
            std::vector<char32_t> cps;
            ASSERT_TRUE(decodeUtf8(text, cps)) << key;
            wanted.insert(wanted.end(), cps.begin(), cps.end());
        }
    }
    for (const char* role : {"menu", "main", "caption"})
    {
        // One role word gives both names: menu leads to menu_font.ttf and LICENSE-menu_font.txt.
        const std::string font = assetDir() + "/fonts/" + role + "_font.ttf";
        const std::string license = assetDir() + "/fonts/LICENSE-" + role + "_font.txt";
        ASSERT_TRUE(std::filesystem::exists(font)) << font;
        // file_size throws if the licence is missing, which gtest reports as a failure, and the
        // 500-byte floor rejects an empty or stub file.
        EXPECT_GT(std::filesystem::file_size(license), 500u) << license;
        std::vector<char32_t> missing;
        std::string error;
        ASSERT_TRUE(findMissingGlyphs(font, wanted, missing, error)) << error;
        // Adds one non-fatal failure per missing character, so a single run lists the gaps of each
        // font it reaches.
        for (char32_t cp : missing)
            ADD_FAILURE() << font << " lacks " << describeCodePoint(cp);
    }
}
