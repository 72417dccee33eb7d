/*
 * Converts between XML property lists and Value trees. parse loads the document with pugixml,
 * unwraps the plist element and lets toValue build the tree recursively; one malformed element
 * rejects the whole document. serialize walks a tree with write, which sorts map entries by key
 * and picks for each value an element that toValue can read. The two directions must be kept in
 * step: a spelling or fallback added on the writing side needs its counterpart on the reading
 * side.
 */
#include "io/Plist.h"

#include "io/Base64.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::plist
{

namespace
{

// Deeper documents are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 256;

// A CDATA section or a dropped comment can split the text into several nodes, so all pieces are
// joined in document order.
std::string textOf(const pugi::xml_node& node)
{
    std::string text;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            text += c.value();
    }
    return text;
}

// True when the node has element children (a scalar element must not).
bool hasElementChild(const pugi::xml_node& node)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    {
        if (c.type() == pugi::node_element)
            return true;
    }
    return false;
}

// Only whitespace may stand between the elements of a dict or an array.
bool onlyElementsAndBlanks(const pugi::xml_node& node)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
        {
            const char* v = c.value();
            // strspn gives the length of the leading blanks; any character other than the
            // terminator after them is stray text.
            if (v[std::strspn(v, " \t\r\n")] != '\0')
                return false;
        }
    }
    return true;
}

// Blanks are removed everywhere, not just at the ends. The infinity and nan words cover what
// realText writes, in any letter case, so non-finite numbers survive a round trip.
bool parseReal(std::string_view text, double& out)
{
    std::string t(text);
    t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }),
            t.end());
    std::string l = t;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (l == "+infinity" || l == "infinity" || l == "+inf" || l == "inf")
    {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (l == "-infinity" || l == "-inf")
    {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (l == "nan")
    {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    return parseDouble(t, out);
}

// out is assigned only on success. The root has depth 0 and each dict or array adds one, so a
// value nested 256 levels deep is still read and one at 257 is refused.
bool toValue(const pugi::xml_node& node, int depth, Value& out)
{
    if (depth > kMaxDepth)
        return false;
    std::string_view name = node.name();
    if (name == "dict")
    {
        if (!onlyElementsAndBlanks(node))
            return false;
        ValueMap map;
        pugi::xml_node c = node.first_child();
        for (;;)
        {
            // Non-element nodes such as blanks may stand before a key and again between the key
            // and its value.
            while (c && c.type() != pugi::node_element)
                c = c.next_sibling();
            if (!c)
                break;
            // Keys and values must alternate strictly, so an element other than key at this point
            // means the dict is malformed.
            if (std::string_view(c.name()) != "key" || hasElementChild(c))
                return false;
            std::string key = textOf(c);
            c = c.next_sibling();
            while (c && c.type() != pugi::node_element)
                c = c.next_sibling();
            // A key at the end of the dict without a value rejects the document.
            if (!c)
                return false;
            Value v;
            if (!toValue(c, depth + 1, v))
                return false;
            // When a key occurs twice, the later value replaces the earlier one.
            map[key] = std::move(v);
            c = c.next_sibling();
        }
        out = Value(std::move(map));
        return true;
    }
    if (name == "array")
    {
        if (!onlyElementsAndBlanks(node))
            return false;
        ValueVector vector;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        {
            if (c.type() != pugi::node_element)
                continue;
            Value v;
            if (!toValue(c, depth + 1, v))
                return false;
            vector.push_back(std::move(v));
        }
        out = Value(std::move(vector));
        return true;
    }
    // From here on the element must be a scalar, and elements nested inside it are an error.
    if (hasElementChild(node))
        return false;
    std::string text = textOf(node);
    // A date is kept as plain text, so writing it back produces a string element.
    if (name == "string" || name == "date")
    {
        out = Value(std::move(text));
        return true;
    }
    if (name == "true" || name == "false")
    {
        out = Value(name == "true");
        return true;
    }
    if (name == "integer")
    {
        long long i = 0;
        if (parseInteger(text, i))
        {
            // The narrowest fitting type is chosen: 7 becomes an int, 3000000000 an unsigned, and
            // 5000000000 or -3000000000 a double. Doubles hold integers exactly only up to 2 to
            // the power 53, so larger ones may be rounded.
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                out = Value(static_cast<int>(i));
            else if (i >= 0 && i <= static_cast<long long>(std::numeric_limits<unsigned>::max()))
                out = Value(static_cast<unsigned>(i));
            else
                out = Value(static_cast<double>(i));
            return true;
        }
        double d = 0.0;
        // Integers beyond 64 bits, or written with a fraction by some tool: keep the number.
        if (!parseDouble(text, d))
            return false;
        out = Value(d);
        return true;
    }
    if (name == "real")
    {
        double d = 0.0;
        if (!parseReal(text, d))
            return false;
        out = Value(d);
        return true;
    }
    if (name == "data")
    {
        std::vector<uint8_t> bytes;
        if (!decodeBase64(text, bytes))
            return false;
        // Decoded data becomes a string value, just like a string element. write relies on this
        // when it stores text that XML cannot hold.
        out = Value(std::string(bytes.begin(), bytes.end()));
        return true;
    }
    // An unknown element name fails the whole document; nothing is skipped silently.
    return false;
}

// These three words must remain among those parseReal accepts.
std::string realText(double d)
{
    if (std::isnan(d))
        return "nan";
    if (std::isinf(d))
        return d > 0 ? "+infinity" : "-infinity";
    return formatDouble(d);
}

std::string floatText(float f)
{
    if (!std::isfinite(f))
        return realText(f);
    // Readers take a real as a double; the float's shortest text normally narrows back to the same float,
    // but a text that lands next to a rounding midpoint could narrow wrongly. The double's own text is exact.
    std::string s = formatFloat(f);
    double d = 0.0;
    // The shortest text is used only if reading it as a double and narrowing gives the same float
    // again.
    if (parseDouble(s, d) && static_cast<float>(d) == f)
        return s;
    return formatDouble(static_cast<double>(f));
}

void indent(std::string& out, int depth) { out.append(static_cast<size_t>(depth), '\t'); }

// True when the text can stand in an XML 1.0 document: well-formed UTF-8 without the control characters
// XML forbids (all below 0x20 but tab, line feed and carriage return), nor U+FFFE and U+FFFF.
bool fitsXml(std::string_view text)
{
    // Decodes one character per round. For example E2 82 AC starts with code 2, becomes 0x82 after
    // the second byte and 0x20AC after the third, which is allowed.
    size_t i = 0;
    while (i < text.size())
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80)
        {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII characters,
        // and bytes above F4 would exceed U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF)
        {
            length = 2;
            code = c & 0x1F;
        }
        else if (c >= 0xE0 && c <= 0xEF)
        {
            length = 3;
            code = c & 0x0F;
        }
        else if (c >= 0xF0 && c <= 0xF4)
        {
            length = 4;
            code = c & 0x07;
        }
        else
            return false;
        // Must come before the loop below, which reads the following bytes without checking the
        // end of the text.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs this many bytes. E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong; surrogates are refused as well.
        const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
            code == 0xFFFF)
            return false;
        i += length;
    }
    return true;
}

void write(std::string& out, const Value& v, int depth);

// Writes no indentation, since the caller has already done so. Only the text is escaped; tag must
// be a plain element name.
void writeScalar(std::string& out, const char* tag, const std::string& text)
{
    out += '<';
    out += tag;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void writeKey(std::string& out, const std::string& key, int depth)
{
    indent(out, depth);
    writeScalar(out, "key", key);
}

// Indents first, then writes one element ending in a newline. Children are written one level
// deeper, and the closing tag of an array or dict goes back to the depth of its opening tag.
void write(std::string& out, const Value& v, int depth)
{
    indent(out, depth);
    switch (v.getType())
    {
    case Value::Type::NONE:
        // A null at the root or in an array becomes an empty string, so the array elements after
        // it keep their index. It reads back as a string, not as null.
        out += "<string></string>\n";
        break;
    case Value::Type::BOOLEAN:
        out += v.asBool() ? "<true/>\n" : "<false/>\n";
        break;
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
        writeScalar(out, "integer", v.asString());
        break;
    case Value::Type::FLOAT:
        writeScalar(out, "real", floatText(v.asFloat()));
        break;
    case Value::Type::DOUBLE:
        writeScalar(out, "real", realText(v.asDouble()));
        break;
    case Value::Type::STRING:
        // A text XML cannot hold (a NUL, other control bytes, bytes that are not UTF-8) goes as data, which
        // reads back as the same text: a character reference would leave the file invalid, and a reader
        // would cut the text at a NUL.
        if (fitsXml(v.asString()))
            writeScalar(out, "string", v.asString());
        else
            writeScalar(out, "data", encodeBase64(v.asString()));
        break;
    case Value::Type::VECTOR:
        out += "<array>\n";
        for (const Value& e : v.asValueVector())
            write(out, e, depth + 1);
        indent(out, depth);
        out += "</array>\n";
        break;
    case Value::Type::MAP: {
        out += "<dict>\n";
        // Collects pointers to avoid copying the values; they stay valid because the map is not
        // changed while writing. Null entries are left out altogether, key included.
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& e : v.asValueMap())
        {
            if (!e.second.isNull())
                entries.push_back(&e);
        }
        // Sorting makes equal maps give the same text, whatever order the container iterates in.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (auto* e : entries)
        {
            writeKey(out, e->first, depth + 1);
            write(out, e->second, depth + 1);
        }
        indent(out, depth);
        out += "</dict>\n";
        break;
    }
    // Integer keys are written as text, so the dict reads back as a map with string keys.
    case Value::Type::INT_KEY_MAP: {
        out += "<dict>\n";
        std::vector<const ValueMapIntKey::value_type*> entries;
        for (const auto& e : v.asIntKeyMap())
        {
            if (!e.second.isNull())
                entries.push_back(&e);
        }
        // The order is numeric here, so 2 comes before 10; as string keys "10" would come before
        // "2".
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (auto* e : entries)
        {
            writeKey(out, std::to_string(e->first), depth + 1);
            write(out, e->second, depth + 1);
        }
        indent(out, depth);
        out += "</dict>\n";
        break;
    }
    }
}

} // namespace

void appendEscaped(std::string& out, std::string_view text)
{
    for (char ch : text)
    {
        // Where char is signed, bytes from 0x80 up would be negative and count as control bytes
        // below. The cast lets the bytes of multi-byte UTF-8 characters pass through unchanged.
        auto c = static_cast<unsigned char>(ch);
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\t':
        case '\n':
            out += ch;
            break;
        default:
            // Carriage returns would be folded into newlines by any reader; other control bytes are not
            // allowed raw in XML. Character references keep both.
            if (c < 0x20 || c == 0x7F)
            {
                // A carriage return is written as "&#13;".
                out += "&#";
                out += std::to_string(c);
                out += ';';
            }
            else
                out += ch;
        }
    }
}

// out is reset to null first and stays null on every failure. The text need not end in a NUL,
// because its size is passed along.
bool parse(std::string_view xml, Value& out)
{
    out = Value();
    pugi::xml_document doc;
    // Blank text is normally dropped by pugixml. The extra flag keeps it when it is the only
    // child, so a string element holding just spaces keeps them, while the blanks between dict
    // entries still disappear.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!result)
        return false;
    pugi::xml_node root = doc.document_element();
    if (!root)
        return false;
    // The plist wrapper is optional: a document whose root is directly a dict, an array or a
    // scalar is read as well.
    if (std::string_view(root.name()) == "plist")
    {
        if (!onlyElementsAndBlanks(root))
            return false;
        pugi::xml_node value;
        for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        {
            if (c.type() != pugi::node_element)
                continue;
            if (value)
                return false; // a plist holds exactly one value
            value = c;
        }
        // An empty plist element holds no value and is an error, not a null.
        if (!value)
            return false;
        root = value;
    }
    Value v;
    if (!toValue(root, 0, v))
        return false;
    out = std::move(v);
    return true;
}

// The root value starts at depth 0, level with the plist tag, so its children are indented by one
// tab.
std::string serialize(const Value& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(out, root, 0);
    out += "</plist>\n";
    return out;
}

} // namespace engine::plist
