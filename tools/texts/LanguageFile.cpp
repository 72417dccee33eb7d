/*
 * Reads a flat JSON object of texts into ordered entries and compares two such languages.
 * loadLanguageFile reads the bytes and leaves the parsing to parseLanguageFile; compareLanguages
 * then uses find and placeholders to list the differences. The readers return false with a message
 * on failure, while the comparison returns all its problems as a list.
 */
#include "LanguageFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <set>
#include <sstream>

namespace texttools
{

// Searches the entries from the front and returns null for an unknown key. The pointer leads into
// entries, so it must not be kept once they change.
const std::string* LanguageFile::find(const std::string& key) const
{
    for (const auto& [k, text] : entries)
        if (k == key)
            return &text;
    return nullptr;
}

bool parseLanguageFile(const std::string& json, LanguageFile& out, std::string& error)
{
    // Entries are added as they are read, so after a failure out may hold the first part of the
    // file; use it only when the result is true.
    out.entries.clear();
    rapidjson::Document doc;
    // The flag makes RapidJSON reject strings that are not valid UTF-8.
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str(), json.size());
    if (doc.HasParseError())
    {
        error = std::string("JSON error at byte ") + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    if (!doc.IsObject())
    {
        error = "the root is not an object";
        return false;
    }
    std::set<std::string> seen;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it)
    {
        const std::string key(it->name.GetString(), it->name.GetStringLength());
        if (!it->value.IsString())
        {
            error = "the value of " + key + " is not a text";
            return false;
        }
        // RapidJSON keeps repeated members instead of refusing them, so duplicates have to be
        // caught here.
        if (!seen.insert(key).second)
        {
            error = key + " appears twice";
            return false;
        }
        out.entries.emplace_back(key, std::string(it->value.GetString(), it->value.GetStringLength()));
    }
    return true;
}

bool loadLanguageFile(const std::string& path, LanguageFile& out, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    if (!parseLanguageFile(bytes.str(), out, error))
    {
        // The parser knows only the text, so the path is put in front of its message here.
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Collects the printf-style placeholders in the order they stand: "%1$d of %2$s, 5%%" gives "%1$d"
// and "%2$s".
std::vector<std::string> placeholders(const std::string& text)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            // Steps over the second sign, or it would be taken for the start of a placeholder.
            ++i;
            continue;
        }
        size_t j = i + 1;
        // Skips position, flags, width, precision and the length letter l until a conversion
        // letter may follow.
        while (j < text.size() && std::string("0123456789$.-+ #l").find(text[j]) != std::string::npos)
            ++j;
        if (j < text.size() && std::string("dsfuixXc@").find(text[j]) != std::string::npos)
        {
            found.push_back(text.substr(i, j - i + 1));
            // Goes on after the conversion letter. Without one, nothing is recorded and the scan
            // resumes right behind the percent sign.
            i = j;
        }
    }
    return found;
}

std::vector<std::string> compareLanguages(const LanguageFile& first, const std::string& firstName,
                                          const LanguageFile& second, const std::string& secondName,
                                          const std::vector<std::string>& requiredKeys)
{
    std::vector<std::string> problems;
    // Run once in each direction, since one pass finds only the keys that b lacks and the empty
    // texts of a.
    auto oneWay = [&](const LanguageFile& a, const std::string& aName, const LanguageFile& b, const std::string& bName)
    {
        for (const auto& [key, text] : a.entries)
        {
            const std::string* other = b.find(key);
            if (!other)
                problems.push_back(key + ": in " + aName + " but not in " + bName);
            if (text.empty())
                problems.push_back(key + ": empty text in " + aName);
        }
    };
    oneWay(first, firstName, second, secondName);
    oneWay(second, secondName, first, firstName);
    // One direction is enough for keys held by both. The lists are compared in order, so the same
    // placeholders in another order count as different.
    for (const auto& [key, text] : first.entries)
        if (const std::string* other = second.find(key); other && placeholders(text) != placeholders(*other))
            problems.push_back(key + ": placeholders differ between " + firstName + " and " + secondName);
    // A required key that neither language has gives two problems, one for each.
    for (const std::string& key : requiredKeys)
    {
        if (!first.find(key))
            problems.push_back(key + ": required but missing from " + firstName);
        if (!second.find(key))
            problems.push_back(key + ": required but missing from " + secondName);
    }
    return problems;
}

bool loadKeyList(const std::string& path, std::vector<std::string>& keys, std::string& error)
{
    keys.clear();
    std::ifstream file(path);
    if (!file)
    {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(file, line))
    {
        // Drops the carriage return of Windows line ends and trailing spaces, which would
        // otherwise become part of the key. A line of spaces ends up empty and is skipped.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            keys.push_back(line);
    }
    return true;
}

bool decodeUtf8(const std::string& text, std::vector<char32_t>& codePoints)
{
    codePoints.clear();
    for (size_t i = 0; i < text.size();)
    {
        // Unsigned, so that bytes from 0x80 up do not turn negative in the tests below.
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80)
            cp = c;
        else if ((c & 0xe0) == 0xc0)
        {
            extra = 1;
            cp = c & 0x1f;
        }
        else if ((c & 0xf0) == 0xe0)
        {
            extra = 2;
            cp = c & 0x0f;
        }
        else if ((c & 0xf8) == 0xf0)
        {
            extra = 3;
            cp = c & 0x07;
        }
        else
            return false;
        // The last byte of the sequence is at i + extra and must lie inside the text: with 2 bytes
        // left at i = 0 and extra = 2, the sequence is cut short.
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0)
            return false; // the sequence runs past the end
        for (int k = 1; k <= extra; ++k)
        {
            const auto d = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((d & 0xc0) != 0x80)
                return false;
            // Each following byte adds six bits: c5 bc gives 5, then 5 * 64 + 0x3c = U+017C.
            cp = (cp << 6) | (d & 0x3f);
        }
        codePoints.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

} // namespace texttools
