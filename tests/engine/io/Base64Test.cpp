// The base64 coder shared by property-list data and tile-map layers.
#include "io/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// For rows with ok false, bytes is not compared.
struct Case
{
    const char* name;
    const char* text;
    bool ok;
    const char* bytes;
};

} // namespace

TEST(Base64, DecodesWellFormedTextAndRefusesMalformedEnds)
{
    // Three symbols carry 18 bits, enough for two bytes, so "QUI" decodes to "AB" without its pad.
    // The fifth symbol of "QUJDQ" carries only 6 bits, too few for a byte.
    const Case cases[] = {
        {"two pads", "QQ==", true, "A"},
        {"one pad", "QUI=", true, "AB"},
        {"no pad needed", "QUJD", true, "ABC"},
        {"unpadded tail", "QUI", true, "AB"},
        {"blanks anywhere", " SGVs\n\tbG8=\r\n", true, "Hello"},
        {"empty", "", true, ""},
        {"bad character", "QU!D", false, ""},
        {"data after padding", "QQ==QQ==", false, ""},
        {"three pads", "QQ===", false, ""},
        {"short padded quantum", "QQ=", false, ""},
        {"lone symbol", "QUJDQ", false, ""},
    };
    for (const Case& c : cases)
    {
        // Starts filled so that decoding must replace old contents: the empty text has to leave an
        // empty vector, not 1, 2, 3.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_EQ(engine::decodeBase64(c.text, out), c.ok) << c.name;
        if (c.ok)
        {
            EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.name;
        }
    }
}

TEST(Base64, EncodingReadsBackForEveryTailLength)
{
    EXPECT_EQ(engine::encodeBase64("A"), "QQ==");
    EXPECT_EQ(engine::encodeBase64("AB"), "QUI=");
    EXPECT_EQ(engine::encodeBase64("ABC"), "QUJD");
    EXPECT_EQ(engine::encodeBase64(""), "");
    std::string bytes;
    // The text grows by one byte per round, so lengths 1 to 256 pass through every tail length and
    // every byte value.
    for (int i = 0; i < 256; ++i)
    {
        bytes += static_cast<char>(i);
        std::vector<uint8_t> back;
        ASSERT_TRUE(engine::decodeBase64(engine::encodeBase64(bytes), back)) << i;
        EXPECT_EQ(std::string(back.begin(), back.end()), bytes) << i;
    }
}
