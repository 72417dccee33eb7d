/*
 * Keeps one variant and converts it on demand. Const readers leave the value alone and answer a
 * type that does not fit with zero, false, an empty string or a shared empty container, whereas
 * the mutable container accessors replace unfitting content with a new empty container. Numeric
 * reads of text try a strict parse first and the longest leading number second, and integer reads
 * clamp to the range of the result. getDescription walks nested containers recursively and prints
 * maps in key order.
 */
#include "engine/Value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine
{

const Value Value::Null;

namespace
{

// The result views the caller's characters, so it must not outlive them.
std::string_view trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s)
{
    std::string r(s);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// Float-to-integer casts out of range are undefined behaviour: saturate instead.
template <class I>
I saturate(double d)
{
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(d))
        return 0;
    d = std::trunc(d);
    if (d <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    // The test is >= because the largest long long, 2^63 - 1, becomes 2^63 as a double, which no
    // longer fits the type. So 1e19 gives the maximum, while 3.9 is truncated to 3.
    if (d >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(d);
}

// A text read as a number: an exact integer when it is one, otherwise a double (0 for junk).
double textToDouble(const std::string& s)
{
    double d = 0.0;
    if (parseDouble(s, d))
        return d;
    // Lenient fallback for texts like "12px": the longest leading number.
    std::string_view t = trim(s);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    // from_chars stops at the first character that does not fit: "12px" gives 12, while "px" is an
    // error and gives 0.
    auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    return r.ec == std::errc() ? d : 0.0;
}

// The exact integer comes first because a double has 53 bits of precision and would change
// 9007199254740993. Other texts go through the double: "3.9" gives 3, "1e3" gives 1000, and digits
// beyond long long saturate.
long long textToInteger(const std::string& s)
{
    long long i = 0;
    if (parseInteger(s, i))
        return i;
    return saturate<long long>(textToDouble(s));
}

// Compares as long long, which holds the whole range of both int and unsigned, so -5 clamped to
// unsigned is 0.
template <class I>
I clampInteger(long long v)
{
    if (v < static_cast<long long>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    if (v > static_cast<long long>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

// Declared ahead because maps nest: describe and describeMapEntry call each other. The caller has
// already written whatever precedes the value on its line; describe ends its output with a
// newline.
void describe(const Value& v, int indent, std::string& out);

void describeMapEntry(const std::string& key, const Value& v, int indent, std::string& out)
{
    out.append(static_cast<size_t>(indent), ' ');
    out += key;
    out += ": ";
    describe(v, indent, out);
}

void describe(const Value& v, int indent, std::string& out)
{
    switch (v.getType())
    {
    case Value::Type::NONE:
        out += "null\n";
        break;
    case Value::Type::STRING:
        out += '"' + v.asString() + "\"\n";
        break;
    case Value::Type::VECTOR:
        out += "[\n";
        for (const Value& e : v.asValueVector())
        {
            out.append(static_cast<size_t>(indent + 2), ' ');
            describe(e, indent + 2, out);
        }
        out.append(static_cast<size_t>(indent), ' ');
        out += "]\n";
        break;
    case Value::Type::MAP: {
        out += "{\n";
        // Sorting pointers gives the same text whatever order the map iterates in, without copying
        // any entry.
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& e : v.asValueMap())
            entries.push_back(&e);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (auto* e : entries)
            describeMapEntry(e->first, e->second, indent + 2, out);
        out.append(static_cast<size_t>(indent), ' ');
        out += "}\n";
        break;
    }
    case Value::Type::INT_KEY_MAP: {
        out += "{\n";
        std::vector<const ValueMapIntKey::value_type*> entries;
        for (const auto& e : v.asIntKeyMap())
            entries.push_back(&e);
        // Keys are compared as numbers, so 2 is printed before 10.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (auto* e : entries)
            describeMapEntry(std::to_string(e->first), e->second, indent + 2, out);
        out.append(static_cast<size_t>(indent), ' ');
        out += "}\n";
        break;
    }
    // Booleans and numbers print as asString gives them.
    default:
        out += v.asString() + "\n";
        break;
    }
}

// The const accessors return references, so a type mismatch needs objects that outlive the call.
const ValueVector emptyVector;
const ValueMap emptyMap;
const ValueMapIntKey emptyIntKeyMap;

} // namespace

// to_chars writes the shortest text that reads back as the same float: 0.1f gives "0.1", where
// going through double would give 0.10000000149011612. That form fits easily in 64 characters, so
// the error code is not consulted.
std::string formatFloat(float v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string formatDouble(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The whole trimmed text has to be a number: "0x10" stops at the x and fails. `out` is written
// only on success, so callers can keep a default in it.
bool parseDouble(std::string_view text, double& out)
{
    std::string_view t = trim(text);
    // from_chars does not accept a leading plus sign, so one is removed here.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty() || t.front() == '+')
        return false;
    double d = 0.0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    if (r.ptr != t.data() + t.size())
        return false;
    // from_chars has one code for too large and too small and leaves d as it was, so the result is
    // built from the text: "-1e400" gives -infinity, "1e-400" gives 0.
    if (r.ec == std::errc::result_out_of_range)
    {
        // Overflow or underflow: keep the sign, go to infinity or zero as strtod would.
        bool negative = t.front() == '-';
        bool tiny = t.find_first_of("eE") != std::string_view::npos &&
                    t.find('-', t.find_first_of("eE")) != std::string_view::npos;
        d = tiny ? (negative ? -0.0 : 0.0)
                 : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
    }
    else if (r.ec != std::errc())
        return false;
    out = d;
    return true;
}

// Decimal digits only: "12.0", "1e3" and numbers beyond long long all fail and leave `out`
// untouched, upon which textToInteger falls back to the double reading.
bool parseInteger(std::string_view text, long long& out)
{
    std::string_view t = trim(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty() || t.front() == '+')
        return false;
    long long v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        return false;
    out = v;
    return true;
}

Value::Value() = default;
Value::Value(bool v) : _data(v) {}
Value::Value(int v) : _data(v) {}
Value::Value(unsigned v) : _data(v) {}
Value::Value(float v) : _data(v) {}
Value::Value(double v) : _data(v) {}
// Without this overload a string literal would pick the bool constructor, a pointer-to-bool
// conversion being preferred to a class conversion. A null pointer becomes an empty string, not a
// null value.
Value::Value(const char* v) : _data(std::string(v ? v : "")) {}
Value::Value(std::string v) : _data(std::move(v)) {}
Value::Value(std::string_view v) : _data(std::string(v)) {}
Value::Value(ValueVector v) : _data(Box<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _data(Box<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v) : _data(Box<ValueMapIntKey>(std::move(v))) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept : _data(std::move(other._data))
{
    // A moved-from box holds no container; leave the source as a plain null.
    other._data = std::monostate{};
}
Value& Value::operator=(const Value& other)
{
    if (this != &other)
    {
        // Copy first: `other` may live inside this value's own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}
// The old content may own `other`, as in `v = std::move(v.asValueVector()[0])`. So the new content
// is lifted into a local and `other` is reset while it still exists; the old content is dropped
// last.
Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other)
    {
        auto data = std::move(other._data);
        other._data = std::monostate{};
        _data = std::move(data);
    }
    return *this;
}
Value::~Value() = default;

// The variant compares the held type first, so Value(1) and Value(1.0) differ although both read
// as 1.
bool Value::operator==(const Value& other) const
{
    return _data == other._data;
}

// Booleans and numeric strings do not count, though asInt and asDouble convert them.
bool Value::isNumber() const
{
    Type t = getType();
    return t == Type::INTEGER || t == Type::UNSIGNED || t == Type::FLOAT || t == Type::DOUBLE;
}

int Value::asInt() const
{
    switch (getType())
    {
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? 1 : 0;
    case Type::INTEGER:
        return std::get<int>(_data);
    case Type::UNSIGNED:
        // Widened to long long before clamping: 4000000000 gives 2147483647 instead of wrapping
        // negative.
        return clampInteger<int>(std::get<unsigned>(_data));
    case Type::FLOAT:
        return saturate<int>(std::get<float>(_data));
    case Type::DOUBLE:
        return saturate<int>(std::get<double>(_data));
    case Type::STRING:
        return clampInteger<int>(textToInteger(std::get<std::string>(_data)));
    default:
        return 0;
    }
}

unsigned Value::asUnsignedInt() const
{
    switch (getType())
    {
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? 1u : 0u;
    case Type::INTEGER:
        // Negative values become 0 instead of wrapping, so -1 does not turn into 4294967295.
        return clampInteger<unsigned>(std::get<int>(_data));
    case Type::UNSIGNED:
        return std::get<unsigned>(_data);
    case Type::FLOAT:
        return saturate<unsigned>(std::get<float>(_data));
    case Type::DOUBLE:
        return saturate<unsigned>(std::get<double>(_data));
    case Type::STRING:
        return clampInteger<unsigned>(textToInteger(std::get<std::string>(_data)));
    default:
        return 0;
    }
}

// A stored float is returned as it is; the other types share the rules of asDouble, including the
// lenient reading of text.
float Value::asFloat() const
{
    if (getType() == Type::FLOAT)
        return std::get<float>(_data);
    return static_cast<float>(asDouble());
}

double Value::asDouble() const
{
    switch (getType())
    {
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? 1.0 : 0.0;
    case Type::INTEGER:
        return std::get<int>(_data);
    case Type::UNSIGNED:
        return std::get<unsigned>(_data);
    case Type::FLOAT:
        return std::get<float>(_data);
    case Type::DOUBLE:
        return std::get<double>(_data);
    case Type::STRING:
        return textToDouble(std::get<std::string>(_data));
    default:
        return 0.0;
    }
}

bool Value::asBool() const
{
    switch (getType())
    {
    case Type::BOOLEAN:
        return std::get<bool>(_data);
    case Type::INTEGER:
        return std::get<int>(_data) != 0;
    case Type::UNSIGNED:
        return std::get<unsigned>(_data) != 0;
    case Type::FLOAT:
        return std::get<float>(_data) != 0.0f;
    case Type::DOUBLE:
        return std::get<double>(_data) != 0.0;
    // Text is true for "true" or "yes" in any letter case, or for a complete non-zero number.
    // There is no lenient reading here: "12px" is false although asInt gives 12.
    case Type::STRING: {
        std::string s = lower(trim(std::get<std::string>(_data)));
        if (s == "true" || s == "yes")
            return true;
        double d = 0.0;
        return parseDouble(s, d) && d != 0.0;
    }
    default:
        return false;
    }
}

std::string Value::asString() const
{
    switch (getType())
    {
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? "true" : "false";
    case Type::INTEGER:
        return std::to_string(std::get<int>(_data));
    case Type::UNSIGNED:
        return std::to_string(std::get<unsigned>(_data));
    case Type::FLOAT:
        return formatFloat(std::get<float>(_data));
    case Type::DOUBLE:
        return formatDouble(std::get<double>(_data));
    case Type::STRING:
        return std::get<std::string>(_data);
    // Null and containers give an empty string; getDescription is the way to print their content.
    default:
        return {};
    }
}

// On a type mismatch the reference is to a shared empty container, so compare contents, not
// addresses.
const ValueVector& Value::asValueVector() const
{
    auto* b = std::get_if<Box<ValueVector>>(&_data);
    return b ? *b->ptr : emptyVector;
}

const ValueMap& Value::asValueMap() const
{
    auto* b = std::get_if<Box<ValueMap>>(&_data);
    return b ? *b->ptr : emptyMap;
}

const ValueMapIntKey& Value::asIntKeyMap() const
{
    auto* b = std::get_if<Box<ValueMapIntKey>>(&_data);
    return b ? *b->ptr : emptyIntKeyMap;
}

// Chosen for any non-const Value, even when the caller only means to read: on a value holding 5 it
// discards the 5 and leaves an empty vector. Read through a const reference to keep the content.
ValueVector& Value::asValueVector()
{
    if (getType() != Type::VECTOR)
        _data = Box<ValueVector>();
    return *std::get<Box<ValueVector>>(_data).ptr;
}

ValueMap& Value::asValueMap()
{
    if (getType() != Type::MAP)
        _data = Box<ValueMap>();
    return *std::get<Box<ValueMap>>(_data).ptr;
}

// String-keyed and integer-keyed maps are separate types, so asking for one while the other is
// held drops the held map.
ValueMapIntKey& Value::asIntKeyMap()
{
    if (getType() != Type::INT_KEY_MAP)
        _data = Box<ValueMapIntKey>();
    return *std::get<Box<ValueMapIntKey>>(_data).ptr;
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.getDescription(); }

// Starts at indent 0 and ends with a newline, which streaming a value with << therefore writes
// too.
std::string Value::getDescription() const
{
    std::string out;
    describe(*this, 0, out);
    return out;
}

} // namespace engine
