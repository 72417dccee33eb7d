/*
 * Feeds JSON texts to the language file parser and compares pairs of parsed files key by key. The
 * parse() helper serves the tests whose input must be valid, while the rejection test calls the
 * parser directly to see the error text. One test loads the game's own language files, so a
 * translation that falls out of step fails here.
 */
#include "LanguageFile.h"

#include <gtest/gtest.h>

using namespace texttools;

namespace
{

LanguageFile parse(const std::string& json)
{
    LanguageFile file;
    std::string error;
    EXPECT_TRUE(parseLanguageFile(json, file, error)) << error;
    return file;
}

} // namespace

TEST(LanguageFile, KeepsMembersInFileOrderWithTheirUtf8Texts)
{
    const LanguageFile file = parse(R"({"IDS_B": "Zażółć gęślą jaźń", "IDS_A": "Line\nbreak \u0141"})");
    ASSERT_EQ(file.entries.size(), 2u);
    EXPECT_EQ(file.entries[0].first, "IDS_B");
    EXPECT_EQ(file.entries[0].second, "Zażółć gęślą jaźń");
    // find gives a null pointer for an unknown key, so this must stop the test before the pointer
    // is followed.
    ASSERT_NE(file.find("IDS_A"), nullptr);
    EXPECT_EQ(*file.find("IDS_A"), "Line\nbreak Ł");
    EXPECT_EQ(file.find("IDS_C"), nullptr);
}

TEST(LanguageFile, RejectsFilesTheGameCouldNotUse)
{
    const struct
    {
        std::string json;
        const char* message;
    } cases[] = {
        {"", "JSON error"},
        {R"({"IDS_A": "x",})", "JSON error"},
        {R"(["IDS_A"])", "not an object"},
        {R"({"IDS_A": 3})", "not a text"},
        {R"({"IDS_A": {"x": "y"}})", "not a text"},
        {R"({"IDS_A": "one", "IDS_A": "two"})", "twice"},
        {"{\"IDS_A\": \"\xc5\"}", "JSON error"}, // a cut UTF-8 sequence
    };
    for (const auto& c : cases)
    {
        LanguageFile file;
        std::string error;
        EXPECT_FALSE(parseLanguageFile(c.json, file, error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(LanguageFile, PlaceholdersIgnorePercentSigns)
{
    EXPECT_EQ(placeholders("Coins: %d of %d"), (std::vector<std::string>{"%d", "%d"}));
    EXPECT_EQ(placeholders("100%% sure, %s"), (std::vector<std::string>{"%s"}));
    EXPECT_EQ(placeholders("%1$s and %2$d"), (std::vector<std::string>{"%1$s", "%2$d"}));
    // In printf "% o" is itself a valid conversion, a space flag with octal, so a scanner that
    // accepted flags would wrongly report one here.
    EXPECT_TRUE(placeholders("no placeholders, 5 % off").empty());
}

TEST(LanguageFile, ComparisonNamesEveryProblem)
{
    const LanguageFile en = parse(R"({"IDS_A": "A", "IDS_B": "%d coins", "IDS_ONLY_EN": "x", "IDS_E": ""})");
    const LanguageFile pl = parse(R"({"IDS_A": "A", "IDS_B": "monety", "IDS_E": "e"})");
    const std::vector<std::string> problems = compareLanguages(en, "en.json", pl, "pl.json", {"IDS_A", "IDS_REQ"});
    auto has = [&](const std::string& text)
    {
        for (const std::string& p : problems)
            if (p.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("IDS_ONLY_EN: in en.json but not in pl.json"));
    EXPECT_TRUE(has("IDS_B: placeholders differ"));
    EXPECT_TRUE(has("IDS_E: empty text in en.json"));
    EXPECT_TRUE(has("IDS_REQ: required but missing from en.json"));
    EXPECT_TRUE(has("IDS_REQ: required but missing from pl.json"));
    // The count shows that nothing else is reported: IDS_A is equal and present on both sides, and
    // the missing IDS_REQ counts once for each file.
    EXPECT_EQ(problems.size(), 5u);
    EXPECT_TRUE(compareLanguages(pl, "a", pl, "b", {"IDS_A"}).empty());
}

TEST(LanguageFile, GameLanguageFilesAgree)
{
    const std::string dir = std::string(HF_TEST_SOURCE_DIR) + "/assets/texts/";
    LanguageFile en;
    LanguageFile pl;
    std::vector<std::string> required;
    std::string error;
    ASSERT_TRUE(loadLanguageFile(dir + "en.json", en, error)) << error;
    ASSERT_TRUE(loadLanguageFile(dir + "pl.json", pl, error)) << error;
    ASSERT_TRUE(loadKeyList(dir + "required_keys.txt", required, error)) << error;
    // Guards against a key list that loads but is nearly empty, with which the comparison would
    // prove little.
    EXPECT_GT(required.size(), 100u);
    for (const std::string& p : compareLanguages(en, "en.json", pl, "pl.json", required))
        ADD_FAILURE() << p;
}

TEST(LanguageFile, Utf8Decoding)
{
    std::vector<char32_t> cps;
    ASSERT_TRUE(decodeUtf8("aŁ…😀", cps));
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'Ł', U'…', U'😀'}));
    // In turn: a lead byte alone, a three-byte sequence cut after two, a byte that UTF-8 never
    // uses, and a continuation byte without a lead.
    for (const char* bad : {"\xc5", "\xe2\x80", "\xff", "a\x80"})
        EXPECT_FALSE(decodeUtf8(bad, cps)) << bad;
}
