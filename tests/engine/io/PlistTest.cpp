/*
 * Checks the property-list writer and reader in memory, without touching the disk. Most tests send
 * a map through the round-trip helper and compare the result with the original, covering awkward
 * texts, extreme numbers and nested containers. Others look at the written text itself, read a
 * document in the form Apple's tools produce, or feed in broken documents that must be refused.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace
{

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If parsing fails,
// the caller's comparison goes on with whatever the parser left in the map, and the serialized
// text is printed.
ValueMap roundTrip(const ValueMap& map)
{
    ValueMap back;
    EXPECT_TRUE(FileUtils::parseValueMap(FileUtils::serializeValueMap(map), back))
        << FileUtils::serializeValueMap(map);
    return back;
}

} // namespace

TEST(Plist, TextsSurviveEscapingAndUnicode)
{
    // These would be changed by careless writing or reading: "]]>" ends a CDATA section, blanks
    // can be trimmed, an XML reader turns a raw carriage return into a newline, and "&#65;" must
    // stay five characters instead of becoming "A".
    const char* texts[] = {
        "<tag attr=\"x\">&amp; 'quoted'</tag>",
        "]]> and <![CDATA[ inside",
        "Zażółć gęślą jaźń – 日本語 🚁",
        "  leading and trailing blanks  ",
        " ",
        "",
        "line one\nline two\r\nthree\rfour\ttab",
        "bell\x07 and escape\x1b and del\x7f",
        "&#65; is not A",
    };
    ValueMap map;
    int i = 0;
    for (const char* t : texts)
        map["k" + std::to_string(i++)] = Value(t);
    // Keys are escaped as well.
    map["key <&> \"'\n"] = Value("v");
    // An empty key is legal and must not be mistaken for a missing one.
    map[""] = Value("empty key");

    ValueMap back = roundTrip(map);
    EXPECT_EQ(back, map);
}

TEST(Plist, TextsThatXmlCannotHoldReadBackWholeFromAValidFile)
{
    // The first two need an explicit length, because a literal converted to a string ends at its
    // first zero byte.
    const std::string texts[] = {
        std::string("a\0b", 3),
        std::string("\0", 1),
        "bell\x07 and escape\x1b",
        "\xff\xfe not UTF-8",
        "cut \xc3",              // a sequence broken off at the end
        "\xed\xa0\x80 surrogate", // U+D800 is no character
        "\xef\xbf\xbe",           // U+FFFE
        "\xc0\xaf overlong",
    };
    ValueMap map;
    for (size_t i = 0; i < std::size(texts); ++i)
        map["k" + std::to_string(i)] = Value(texts[i]);
    map["plain"] = Value("Zażółć\r\n\ttab");

    const std::string xml = FileUtils::serializeValueMap(map);
    // Nothing XML 1.0 forbids: no raw control bytes, no references to them, nothing that is not UTF-8.
    for (unsigned char c : xml)
        EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\n') << "raw byte " << int(c);
    // Walks over every numeric reference; the 2 skips "&#". Tab, newline and carriage return are
    // the only control characters below a space that XML 1.0 allows. A hexadecimal reference would
    // read as 0 here and fail.
    for (size_t at = xml.find("&#"); at != std::string::npos; at = xml.find("&#", at + 1))
    {
        const int code = std::atoi(xml.c_str() + at + 2);
        EXPECT_TRUE(code == 9 || code == 10 || code == 13) << xml.substr(at, 6);
    }
    // The byte 0xff never occurs in valid UTF-8, so finding it would mean that the broken text was
    // written raw.
    EXPECT_EQ(xml.find("\xff"), std::string::npos);
    // The carriage return is written as a reference, since a raw one would be read back as part of
    // a plain newline. The newline and tab stay as they are.
    EXPECT_NE(xml.find("<string>Zażółć&#13;\n\ttab</string>"), std::string::npos) << "texts XML holds stay texts";

    ValueMap back = roundTrip(map);
    EXPECT_EQ(back, map);
    // A length of 3 shows that the zero byte did not cut the text short.
    EXPECT_EQ(back["k0"].asString().size(), 3u);
}

TEST(Plist, NumbersReadBackExactly)
{
    // Includes the largest finite float and the smallest one above zero. 16777217 does not fit a
    // float and is already rounded to 16777216 here, so both sides of the comparison hold the
    // rounded value.
    const float floats[] = {0.1f, 1.0f / 3.0f, 0.75f, -2.5e-7f, 3.4028235e38f, 1e-45f, 16777217.0f, 8388609.5f};
    const double doubles[] = {0.1, 1.0 / 3.0, 4.9e-324, 1.7976931348623157e308, -123456789.123456789};
    ValueMap map;
    for (size_t i = 0; i < std::size(floats); ++i)
        map["f" + std::to_string(i)] = Value(floats[i]);
    for (size_t i = 0; i < std::size(doubles); ++i)
        map["d" + std::to_string(i)] = Value(doubles[i]);
    map["imin"] = Value(std::numeric_limits<int>::min());
    map["imax"] = Value(std::numeric_limits<int>::max());
    // The largest 32-bit unsigned value lies beyond the int range, so it is read back through
    // asUnsignedInt.
    map["u"] = Value(4294967295u);
    map["inf"] = Value(std::numeric_limits<double>::infinity());
    map["ninf"] = Value(-std::numeric_limits<float>::infinity());

    ValueMap back = roundTrip(map);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(back["f" + std::to_string(i)].asFloat(), floats[i]) << i;
    for (size_t i = 0; i < std::size(doubles); ++i)
        EXPECT_EQ(back["d" + std::to_string(i)].asDouble(), doubles[i]) << i;
    EXPECT_EQ(back["imin"], Value(std::numeric_limits<int>::min()));
    EXPECT_EQ(back["imax"], Value(std::numeric_limits<int>::max()));
    EXPECT_EQ(back["u"].asUnsignedInt(), 4294967295u);
    EXPECT_EQ(back["inf"].asDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(back["ninf"].asFloat(), -std::numeric_limits<float>::infinity());

    // Every float of a wide sample survives (reals are read as doubles and narrowed by asFloat).
    ValueMap many;
    // Unsigned arithmetic wraps at 32 bits, so this gives the same spread of bit patterns on every
    // run and a failing key can be reproduced.
    uint32_t bits = 0x00000001u;
    for (int i = 0; i < 4000; ++i, bits = bits * 2654435761u + 12345u)
    {
        float f = 0.0f;
        // Copies the bits into the float unchanged; a cast would convert the number instead.
        std::memcpy(&f, &bits, sizeof f);
        // Leaves out infinities and NaN. A NaN is unequal to itself and would fail the comparison
        // even after a perfect round trip.
        if (std::isfinite(f))
            many[std::to_string(i)] = Value(f);
    }
    ValueMap manyBack = roundTrip(many);
    for (const auto& [k, v] : many)
        EXPECT_EQ(manyBack[k].asFloat(), v.asFloat()) << k;
}

TEST(Plist, NestedContainersBooleansAndEmptyOnes)
{
    ValueMap inner{{"yes", Value(true)}, {"no", Value(false)}, {"n", Value(7)}};
    ValueMap map{
        {"inner", Value(inner)},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{}),
                                   Value(ValueVector{Value(inner)})})},
        {"emptyMap", Value(ValueMap{})},
        {"emptyList", Value(ValueVector{})},
    };
    // Compares whole maps, so an empty list that came back as an empty map, or a boolean that came
    // back as a number, would show up.
    EXPECT_EQ(roundTrip(map), map);
    EXPECT_TRUE(roundTrip(ValueMap{}).empty());

    ValueVector vec{Value(1), Value(ValueMap{{"a", Value("b")}})};
    ValueVector vecBack;
    ASSERT_TRUE(FileUtils::parseValueVector(FileUtils::serializeValueVector(vec), vecBack));
    EXPECT_EQ(vecBack, vec);
}

TEST(Plist, OutputIsStableAndSorted)
{
    ValueMap a{{"b", Value(1)}, {"a", Value(2)}, {"c", Value(ValueMap{{"z", Value(1)}, {"y", Value(2)}})}};
    std::string text = FileUtils::serializeValueMap(a);
    // Keys are sorted at each level: "a" moves ahead of "b" in the outer map, and "y" ahead of "z"
    // in the inner one.
    EXPECT_LT(text.find("<key>a</key>"), text.find("<key>b</key>"));
    EXPECT_LT(text.find("<key>y</key>"), text.find("<key>z</key>"));
    // Writing what was read gives the same text again, so saving unchanged data does not alter a
    // file.
    EXPECT_EQ(FileUtils::serializeValueMap(roundTrip(a)), text);
}

TEST(Plist, ReadsWhatAppleToolsEmit)
{
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>frames</key>
	<dict>
		<key>gfx/objects/boat_1.png</key>
		<dict>
			<key>frame</key>
			<string>{{2,4},{30,60}}</string>
			<key>rotated</key>
			<false/>
		</dict>
	</dict>
	<key>metadata</key>
	<dict>
		<key>format</key>
		<integer>2</integer>
		<key>scale</key>
		<real>1.5</real>
		<key>blank</key>
		<string/>
		<key>cdata</key>
		<string><![CDATA[a<b]]></string>
		<key>created</key>
		<date>2020-05-01T10:00:00Z</date>
		<key>bytes</key>
		<data>
		SGVs
		bG8=
		</data>
		<key>big</key>
		<integer>8589934592</integer>
		<key>nan</key>
		<real>nan</real>
		<key>list</key>
		<array/>
		<key>map</key>
		<dict/>
	</dict>
</dict>
</plist>
)";
    ValueMap map;
    ASSERT_TRUE(FileUtils::parseValueMap(xml, map));
    // at() throws when a key is absent, so a lost entry fails the test instead of being quietly
    // added.
    const ValueMap& frame = map["frames"].asValueMap().at("gfx/objects/boat_1.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{2,4},{30,60}}");
    EXPECT_FALSE(frame.at("rotated").asBool());
    const ValueMap& meta = map["metadata"].asValueMap();
    EXPECT_EQ(meta.at("format").asInt(), 2);
    EXPECT_EQ(meta.at("scale").asFloat(), 1.5f);
    EXPECT_EQ(meta.at("blank").asString(), "");
    EXPECT_EQ(meta.at("cdata").asString(), "a<b");
    // Dates are not interpreted; the text comes back as written.
    EXPECT_EQ(meta.at("created").asString(), "2020-05-01T10:00:00Z");
    // The base64 text is split over two lines with tabs between; "SGVs" and "bG8=" together decode
    // to "Hello".
    EXPECT_EQ(meta.at("bytes").asString(), "Hello");
    // 8589934592 is two to the power 33, too large for a 32-bit int, so it has to come back in a
    // wider form.
    EXPECT_EQ(meta.at("big").asDouble(), 8589934592.0);
    EXPECT_TRUE(std::isnan(meta.at("nan").asDouble()));
    // A self-closing container is an empty container of its type, not a missing value.
    EXPECT_EQ(meta.at("list").getType(), Value::Type::VECTOR);
    EXPECT_EQ(meta.at("map").getType(), Value::Type::MAP);
}

TEST(Plist, MalformedDocumentsAreRefused)
{
    const char* bad[] = {
        "",
        "   \n",
        "not xml at all",
        "<plist><dict><key>a</key><integer>1</integer>",                     // truncated
        "<plist version=\"1.0\"><dict><key>a</key><integer>1</inte",         // cut inside a tag
        "<plist><dict><key>a</key></dict></plist>",                          // key without value
        "<plist><dict><integer>1</integer></dict></plist>",                  // value without key
        "<plist><dict><key>a</key><integer>one</integer></dict></plist>",    // bad integer
        "<plist><dict><key>a</key><real>1.5.5</real></dict></plist>",        // bad real
        "<plist><dict><key>a</key><widget/></dict></plist>",                 // unknown element
        "<plist><dict><key>a</key><string><b/></string></dict></plist>",     // element inside a scalar
        "<plist><dict>text<key>a</key><true/></dict></plist>",               // stray text
        "<plist><dict/><dict/></plist>",                                     // two roots
        "<plist></plist>",                                                   // no value
        "<plist><array><integer>1</integer></array></plist>",                // array where a dict is expected
        "<plist><dict><key>a</key><data>***</data></dict></plist>",          // bad base64
    };
    for (const char* xml : bad)
    {
        // Starts with an entry so that the check below shows a refused document clears the output
        // instead of leaving old data in it.
        ValueMap map{{"stale", Value(1)}};
        EXPECT_FALSE(FileUtils::parseValueMap(xml, map)) << xml;
        EXPECT_TRUE(map.empty()) << xml;
    }

    // A hostile nesting depth is refused, not a stack overflow.
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i)
        deep += "<array>";
    // Every element is closed and the root is an array, as parseValueVector wants, so depth is the
    // only reason left to refuse the document.
    for (int i = 0; i < 100000; ++i)
        deep += "</array>";
    deep += "</plist>";
    ValueVector vec;
    EXPECT_FALSE(FileUtils::parseValueVector(deep, vec));
}
