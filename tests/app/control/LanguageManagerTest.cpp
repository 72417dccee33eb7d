// Language texts: the file by language, the first of duplicate keys, and the fallbacks for bad files and keys.
#include "AppFixture.h"

#include "LanguageManager.h"

#include "engine/FileUtils.h"

namespace
{

class LanguageTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({assets.path().string()});
    }
    TempFolder assets;
};

} // namespace

TEST_F(LanguageTest, PolishReadsItsOwnFileAndEveryOtherLanguageTheEnglishOne)
{
    assets.write("langs/en.json", R"({"IDS_A": "English A", "IDS_B": "English B"})");
    assets.write("langs/pl.json", R"({"IDS_A": "Polski A"})");
    struct Case
    {
        engine::LanguageType language;
        const char* a;
        const char* b;
    } cases[] = {
        {engine::LanguageType::POLISH, "Polski A", "English B"}, // a key the Polish file lacks: English
        {engine::LanguageType::ENGLISH, "English A", "English B"},
        {engine::LanguageType::GERMAN, "English A", "English B"},
        {engine::LanguageType::OTHER, "English A", "English B"},
    };
    for (const Case& c : cases)
    {
        // A new manager for each language, so no text can remain from the case before.
        LanguageManager texts;
        texts.initForLanguage(c.language);
        EXPECT_TRUE(texts.isLoaded());
        EXPECT_EQ(texts.getString("IDS_A"), c.a);
        EXPECT_EQ(texts.getString("IDS_B"), c.b);
    }
    EXPECT_EQ(LanguageManager::getFileName(engine::LanguageType::POLISH), "langs/pl.json");
    EXPECT_EQ(LanguageManager::getFileName(engine::LanguageType::ENGLISH), "langs/en.json");
}

TEST_F(LanguageTest, TheFirstOfTwoEqualKeysWinsAndKeysMatchWhole)
{
    // The longer key stands between the two equal ones, so a match on only the beginning of a key
    // would show up in the lookups below.
    assets.write("langs/en.json", R"({"IDS_X": "first", "IDS_XY": "longer", "IDS_X": "second"})");
    LanguageManager texts;
    texts.initForLanguage(engine::LanguageType::ENGLISH);
    EXPECT_EQ(texts.getString("IDS_X"), "first");
    EXPECT_EQ(texts.getString("IDS_XY"), "longer");
    // This is the beginning of every key in the file but equal to none, so the lookup answers with
    // the key itself.
    EXPECT_EQ(texts.getString("IDS_"), "IDS_");
}

TEST_F(LanguageTest, BadFilesAndValuesFallBackToTheKeyWithoutCrashing)
{
    // Loading and finding a text are checked apart: a file whose root is an object counts as
    // loaded even when IDS_A holds 7 or null, and only that key then falls back to itself.
    struct Case
    {
        const char* name;
        // Null and "" are different cases: with null nothing is written, with "" an empty file
        // exists.
        const char* english; // null: no file
        bool loaded;
        const char* a;
    } cases[] = {
        {"missing file", nullptr, false, "IDS_A"},
        {"not JSON", "{\"IDS_A\": \"cut", false, "IDS_A"},
        {"empty", "", false, "IDS_A"},
        {"root is an array", R"(["IDS_A", "text"])", false, "IDS_A"},
        {"root is a text", R"("IDS_A")", false, "IDS_A"},
        {"value not a text", R"({"IDS_A": 7, "IDS_B": "b"})", true, "IDS_A"},
        {"value null", R"({"IDS_A": null})", true, "IDS_A"},
        {"good", R"({"IDS_A": "a"})", true, "a"},
    };
    for (const Case& c : cases)
    {
        // Removes the file of the case before, which would otherwise be read again when a case
        // writes none. On the first pass there is no folder yet, which remove_all accepts.
        std::filesystem::remove_all(assets.path() / "langs");
        if (c.english)
            assets.write("langs/en.json", c.english);
        LanguageManager texts;
        // Lookups are allowed before any language is loaded and answer with the key.
        EXPECT_EQ(texts.getString("IDS_A"), "IDS_A") << "before init";
        texts.initForLanguage(engine::LanguageType::ENGLISH);
        EXPECT_EQ(texts.isLoaded(), c.loaded) << c.name;
        EXPECT_EQ(texts.getString("IDS_A"), c.a) << c.name;
        EXPECT_EQ(texts.getString("IDS_MISSING"), "IDS_MISSING") << c.name;
    }
    // Nesting deeper than any stack: a cut file is refused, a whole one still serves its texts.
    const std::string deep(200000, '[');
    // 200000 opening brackets and no closing one, so the text ends in the middle of the nesting.
    assets.write("langs/en.json", deep);
    LanguageManager cut;
    cut.initForLanguage(engine::LanguageType::ENGLISH);
    EXPECT_FALSE(cut.isLoaded());
    // IDS_B comes after the deep value, so finding it shows that reading got past all 200000
    // levels and back to the outer object.
    assets.write("langs/en.json", "{\"IDS_A\": " + deep + std::string(deep.size(), ']') + ", \"IDS_B\": \"b\"}");
    LanguageManager whole;
    whole.initForLanguage(engine::LanguageType::ENGLISH);
    EXPECT_TRUE(whole.isLoaded());
    EXPECT_EQ(whole.getString("IDS_B"), "b");
    // A damaged Polish file still shows the English texts.
    assets.write("langs/en.json", R"({"IDS_A": "English A"})");
    assets.write("langs/pl.json", "{ broken");
    LanguageManager texts;
    texts.initForLanguage(engine::LanguageType::POLISH);
    // The flag is false although English texts are served, so false does not mean that every
    // lookup gives back its key.
    EXPECT_FALSE(texts.isLoaded());
    EXPECT_EQ(texts.getString("IDS_A"), "English A");
}

// Uses no fixture, because it reads the real language files and not ones written to a temporary
// folder.
TEST(LanguageFiles, TheShippedFilesCarryTheTextsTheCoreAsksFor)
{
    engine::FileUtils::getInstance()->reset(); // the built assets
    for (auto language : {engine::LanguageType::ENGLISH, engine::LanguageType::POLISH})
    {
        LanguageManager texts;
        texts.initForLanguage(language);
        EXPECT_TRUE(texts.isLoaded());
        // A key without a text comes back unchanged, so any other answer means that a text was
        // found. For Polish that text may come from the English file, which fills in missing keys.
        for (const char* key : {"IDS_SHARE_MSG", "IDS_EXIT_GAME", "IDS_EXIT_APP", "IDS_PRIVACY_MSG"})
            EXPECT_NE(texts.getString(key), key) << key;
    }
    // FileUtils is shared by the whole process, so it is reset again for the tests that follow.
    engine::FileUtils::getInstance()->reset();
}
