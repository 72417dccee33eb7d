// A variant value (null, bool, integer, unsigned, float, double, text, vector, map) with lenient conversions.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine
{

class Value;

/// An ordered list of values.
using ValueVector = std::vector<Value>;
/// Text keys to values; the order of keys carries no meaning.
using ValueMap = std::unordered_map<std::string, Value>;
/// Integer keys to values.
using ValueMapIntKey = std::unordered_map<int, Value>;

/// A value of one of a few types. Each `asX` converts whatever is held to X and never fails:
/// numbers convert between each other (float to int truncates towards zero, saturating; NaN gives 0),
/// booleans are 1 and 0, texts are parsed as numbers (leading/trailing blanks ignored, "0x" not special),
/// containers and null give 0 / false / "".
class Value
{
public:
    enum class Type
    {
        NONE,
        BOOLEAN,
        INTEGER,
        UNSIGNED,
        FLOAT,
        DOUBLE,
        STRING,
        VECTOR,
        MAP,
        INT_KEY_MAP,
    };

    /// The shared null value (what lookups return when nothing is there).
    static const Value Null;

    Value();
    Value(bool v);
    Value(int v);
    Value(unsigned v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(std::string v);
    Value(std::string_view v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(ValueMapIntKey v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// Deep equality: same type and same contents (a float and a double holding 1 are different).
    bool operator==(const Value& other) const;

    Type getType() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return getType() == Type::NONE; }
    /// True for INTEGER, UNSIGNED, FLOAT and DOUBLE.
    bool isNumber() const;

    /// Integer: truncated and saturated for floats, 1/0 for booleans, parsed for texts ("12", "-3", "3.9" -> 3).
    int asInt() const;
    /// Unsigned: as asInt, but negative numbers give 0 and the range is that of unsigned.
    unsigned asUnsignedInt() const;
    /// Float: texts are parsed with the C locale's decimal point regardless of the process locale.
    float asFloat() const;
    double asDouble() const;
    /// Boolean: numbers are true when non-zero; texts "true"/"yes" (any case) and non-zero numbers are
    /// true, "false"/"no"/"" and zero are false, any other text is false.
    bool asBool() const;
    /// Text: integers in decimal, floats and doubles in the shortest form that reads back to the same
    /// value, booleans "true"/"false", null and containers "".
    std::string asString() const;

    /// The held container, or an empty one when the value holds something else.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    /// The held container for changing in place; a value of another type is first replaced by an empty one.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    /// A readable, indented dump for debugging.
    std::string getDescription() const;

private:
    // Containers are boxed: the standard does not allow unordered_map of an incomplete value type.
    template <class T>
    struct Box
    {
        std::unique_ptr<T> ptr;
        Box() : ptr(std::make_unique<T>()) {}
        explicit Box(T v) : ptr(std::make_unique<T>(std::move(v))) {}
        Box(const Box& o) : ptr(std::make_unique<T>(*o.ptr)) {}
        Box(Box&&) noexcept = default;
        Box& operator=(const Box& o)
        {
            ptr = std::make_unique<T>(*o.ptr);
            return *this;
        }
        Box& operator=(Box&&) noexcept = default;
        bool operator==(const Box& o) const { return *ptr == *o.ptr; }
    };

    // The order of alternatives matches Type.
    std::variant<std::monostate, bool, int, unsigned, float, double, std::string, Box<ValueVector>, Box<ValueMap>,
                 Box<ValueMapIntKey>>
        _data;
};

/// Writes getDescription() (for test output and debugging).
std::ostream& operator<<(std::ostream& out, const Value& value);

/// Formats a float in the shortest decimal form that parses back to exactly the same float.
std::string formatFloat(float v);
/// Formats a double in the shortest decimal form that parses back to exactly the same double.
std::string formatDouble(double v);
/// Parses a decimal number (blanks around it allowed, a leading '+' allowed, C locale); false when the text
/// is not wholly a number. "inf" and "nan" are accepted.
bool parseDouble(std::string_view text, double& out);
/// Parses a decimal integer wholly (blanks around it allowed); false on junk or overflow of long long.
bool parseInteger(std::string_view text, long long& out);

} // namespace engine
