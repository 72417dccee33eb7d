// Both built language files parse, agree on their keys and hold every key the game asks for.
#include "LanguageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace texttools;

namespace
{

std::string assetDir()
{
    const char* env = std::getenv("HF_ASSETS");
    return env ? env : HF_TEST_ASSET_DIR;
}

} // namespace

TEST(TextsAssets, LanguageFilesHoldTheSameKeysAndEveryRequiredOne)
{
    LanguageFile en;
    LanguageFile pl;
    std::vector<std::string> required;
    std::string error;
    ASSERT_TRUE(loadLanguageFile(assetDir() + "/langs/en.json", en, error)) << error;
    ASSERT_TRUE(loadLanguageFile(assetDir() + "/langs/pl.json", pl, error)) << error;
    ASSERT_TRUE(loadKeyList(std::string(HF_TEST_SOURCE_DIR) + "/assets/texts/required_keys.txt", required, error))
        << error;
    for (const std::string& p : compareLanguages(en, "en.json", pl, "pl.json", required))
        ADD_FAILURE() << p;
    EXPECT_EQ(en.entries.size(), pl.entries.size());
}

TEST(TextsAssets, PolishTextsUsePolishLetters)
{
    // A Polish file saved in a lossy encoding would lose its diacritics; these words must survive intact.
    LanguageFile pl;
    std::string error;
    ASSERT_TRUE(loadLanguageFile(assetDir() + "/langs/pl.json", pl, error)) << error;
    ASSERT_NE(pl.find("IDS_EXIT_APP"), nullptr);
    EXPECT_NE(pl.find("IDS_EXIT_APP")->find("wyjść"), std::string::npos);
    ASSERT_NE(pl.find("IDS_HANGAR_PLANE_PIG"), nullptr);
    EXPECT_EQ(*pl.find("IDS_HANGAR_PLANE_PIG"), "Latająca Świnia");
}
