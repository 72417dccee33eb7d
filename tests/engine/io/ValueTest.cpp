/*
 * Checks how engine::Value converts between types, compares, copies, moves and hands out its
 * containers. A constant table of inputs and expected results drives the conversion test; the
 * other tests build their own values, so nothing mutable is shared and they can run in any order.
 * Number tests also send values through text and back.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace
{

// One input with the results expected from its four conversions. The rows are filled by position,
// so a new field must be added in the same place in every row.
struct Conversion
{
    const char* name;
    Value value;
    int asInt;
    // A NaN here means that the conversion must give NaN; the test handles that case apart.
    float asFloat;
    bool asBool;
    const char* asString;
};

// Integers saturate and truncate towards zero: 4000000000u gives the largest int, and -3.9f gives
// -3. Truth does not follow from the integer: 1e-300 gives 0 but is true, and so is "true", while
// "12px" gives 12 but is false. Containers convert to zero, false and empty text.
const Conversion kConversions[] = {
    {"null", Value(), 0, 0.0f, false, ""},
    {"true", Value(true), 1, 1.0f, true, "true"},
    {"false", Value(false), 0, 0.0f, false, "false"},
    {"int", Value(-42), -42, -42.0f, true, "-42"},
    {"int zero", Value(0), 0, 0.0f, false, "0"},
    {"unsigned above int", Value(4000000000u), std::numeric_limits<int>::max(), 4e9f, true, "4000000000"},
    {"float truncates", Value(3.9f), 3, 3.9f, true, "3.9"},
    {"negative float truncates to zero side", Value(-3.9f), -3, -3.9f, true, "-3.9"},
    {"float tenth", Value(0.1f), 0, 0.1f, true, "0.1"},
    {"float too big saturates", Value(1e20f), std::numeric_limits<int>::max(), 1e20f, true, "1e+20"},
    {"float nan", Value(std::nanf("")), 0, std::nanf(""), true, "nan"},
    {"double", Value(2.5), 2, 2.5f, true, "2.5"},
    {"double small", Value(1e-300), 0, 0.0f, true, "1e-300"},
    {"text int", Value("17"), 17, 17.0f, true, "17"},
    {"text int with blanks", Value("  -8 "), -8, -8.0f, true, "  -8 "},
    {"text plus sign", Value("+5"), 5, 5.0f, true, "+5"},
    {"text float", Value("3.75"), 3, 3.75f, true, "3.75"},
    {"text exponent", Value("1e3"), 1000, 1000.0f, true, "1e3"},
    {"text zero", Value("0"), 0, 0.0f, false, "0"},
    {"text zero float", Value("0.0"), 0, 0.0f, false, "0.0"},
    {"text true", Value("true"), 0, 0.0f, true, "true"},
    {"text TRUE", Value("TRUE"), 0, 0.0f, true, "TRUE"},
    {"text yes", Value("yes"), 0, 0.0f, true, "yes"},
    {"text false", Value("false"), 0, 0.0f, false, "false"},
    {"text empty", Value(""), 0, 0.0f, false, ""},
    {"text junk", Value("abc"), 0, 0.0f, false, "abc"},
    {"text leading number", Value("12px"), 12, 12.0f, false, "12px"},
    {"text huge int saturates", Value("99999999999999999999"), std::numeric_limits<int>::max(), 1e20f, true,
     "99999999999999999999"},
    {"text huge negative saturates", Value("-9999999999"), std::numeric_limits<int>::min(), -9999999999.0f, true,
     "-9999999999"},
    {"vector", Value(ValueVector{Value(1)}), 0, 0.0f, false, ""},
    {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0.0f, false, ""},
};

} // namespace

TEST(Value, ConversionTable)
{
    for (const auto& c : kConversions)
    {
        // Every row runs through the same checks, so the row's name is attached to any failure.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // NaN is not equal to itself, so EXPECT_EQ would fail even on the right result.
        if (std::isnan(c.asFloat))
            EXPECT_TRUE(std::isnan(c.value.asFloat()));
        else
            EXPECT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, NumbersPrintedAsTextReadBackExactly)
{
    // The literal 16777217 (2^24 + 1) has no float of its own and is stored as 16777216. The list
    // also holds the largest float and the smallest subnormal. Since -0.0f equals 0.0f, a lost
    // sign would pass.
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, -0.0f, 123.456f};
    for (float f : floats)
        EXPECT_EQ(Value(Value(f).asString()).asFloat(), f) << Value(f).asString();
    const double doubles[] = {0.1, 1.0 / 3.0, 2.2250738585072014e-308, 1.7976931348623157e308, 4.9e-324, 1e21};
    for (double d : doubles)
        EXPECT_EQ(Value(Value(d).asString()).asDouble(), d) << Value(d).asString();
    // The magnitude 2147483648 does not fit in an int, so printing by negating the number first
    // would overflow.
    EXPECT_EQ(Value(std::numeric_limits<int>::min()).asString(), "-2147483648");
}

TEST(Value, UnsignedIsNeverNegative)
{
    // Negative numbers clamp to 0; a plain conversion of -5 would wrap to 4294967291.
    EXPECT_EQ(Value(-5).asUnsignedInt(), 0u);
    EXPECT_EQ(Value(-2.5).asUnsignedInt(), 0u);
    // This text is above the largest int, so a route through asInt would stop at 2147483647.
    EXPECT_EQ(Value("4294967295").asUnsignedInt(), 4294967295u);
    EXPECT_EQ(Value(7.9f).asUnsignedInt(), 7u);
}

TEST(Value, TypesAndEquality)
{
    EXPECT_EQ(Value(1).getType(), Value::Type::INTEGER);
    EXPECT_EQ(Value(1.0f).getType(), Value::Type::FLOAT);
    EXPECT_EQ(Value(1.0).getType(), Value::Type::DOUBLE);
    EXPECT_EQ(Value("x").getType(), Value::Type::STRING);
    EXPECT_EQ(Value(std::string("x")).getType(), Value::Type::STRING);
    EXPECT_EQ(Value(true).getType(), Value::Type::BOOLEAN);
    EXPECT_TRUE(Value::Null.isNull());
    // Equality looks at the type as well as the number, so an integer 1 and a float 1 differ.
    EXPECT_NE(Value(1), Value(1.0f));
    EXPECT_EQ(Value(ValueMap{{"a", Value(ValueVector{Value(1), Value("b")})}}),
              Value(ValueMap{{"a", Value(ValueVector{Value(1), Value("b")})}}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
}

TEST(Value, CopiesAreDeepAndMovesLeaveNull)
{
    Value original(ValueMap{{"list", Value(ValueVector{Value(1)})}});
    Value copy = original;
    // The change is made two levels down, so a copy that shared its inner list would alter the
    // original too.
    copy.asValueMap()["list"].asValueVector().push_back(Value(2));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);

    Value moved = std::move(copy);
    // Null is checked before the container is asked for, because access through a non-const value
    // can change its type.
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
    EXPECT_TRUE(copy.asValueMap().empty());
    EXPECT_EQ(moved.asValueMap().size(), 1u);

    // Assigning a value its own child must not read freed memory.
    Value nested(ValueMap{{"child", Value(ValueMap{{"x", Value(5)}})}});
    // The right side lives inside the map being replaced, so it has to be taken out before that
    // map is released.
    nested = nested.asValueMap().at("child");
    EXPECT_EQ(nested.asValueMap().at("x").asInt(), 5);
}

TEST(Value, ContainerAccessOnOtherTypes)
{
    // Being const, this value cannot be converted in place, so both accessors have to give an
    // empty container.
    const Value number(3);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    Value v(3);
    // Non-const access turns the integer into an empty vector and drops the 3, which is why the
    // size is 1 after one push.
    v.asValueVector().push_back(Value(1));
    EXPECT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_EQ(v.asValueVector().size(), 1u);
}
