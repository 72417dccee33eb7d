/*
 * Turns the text of a source list into frame entries. Each line is split into four fixed fields
 * and its key=value parameters; the name is expanded recursively into the combinations of its
 * brace choices, and each combination becomes one entry, with the parameter placeholders filled
 * from the choices that made it. Parameter values stay text until they are read, and the typed
 * readers convert on each call, using a fallback or zero rather than reporting an error.
 */
#include "FrameSource.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace art
{

std::string Params::str(const std::string& key, const std::string& fallback) const
{
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

double Params::num(const std::string& key, double fallback) const
{
    auto it = _values.find(key);
    if (it == _values.end() || it->second.empty())
        return fallback;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    // The number must run to the end of the text: "12" is accepted, while "12px" stops early and
    // gives the fallback.
    return (end && *end == '\0') ? v : fallback;
}

int Params::integer(const std::string& key, int fallback) const
{
    // Goes through the floating-point reader, so "2.9" is cut to 2.
    return static_cast<int>(num(key, fallback));
}

bool Params::flag(const std::string& key, bool fallback) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const std::string& v = it->second;
    // A key that is present with another text is false, even when the fallback is true.
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

std::vector<double> Params::numbers(const std::string& key) const
{
    std::vector<double> out;
    std::stringstream ss(str(key));
    std::string part;
    // A part that is not a number counts as 0 here, so "4,,2" gives 4, 0, 2 and the positions
    // hold.
    while (std::getline(ss, part, ','))
        out.push_back(std::strtod(part.c_str(), nullptr));
    return out;
}

namespace
{

// The choices of one brace group: "0..5" counts (keeping the width of a zero-padded start), "a,b" lists.
bool groupChoices(const std::string& body, std::vector<std::string>& out)
{
    size_t dots = body.find("..");
    if (dots != std::string::npos)
    {
        std::string a = body.substr(0, dots), b = body.substr(dots + 2);
        // Digits only, so a negative bound or a third dot makes the group malformed.
        if (a.empty() || b.empty() || a.find_first_not_of("0123456789") != std::string::npos ||
            b.find_first_not_of("0123456789") != std::string::npos)
            return false;
        int from = std::atoi(a.c_str()), to = std::atoi(b.c_str());
        if (to < from || to - from > 10000)
            return false;
        // A zero-padded start sets the width: "08..11" gives 08, 09, 10, 11, while a plain "0"
        // sets none.
        size_t width = a.size() > 1 && a[0] == '0' ? a.size() : 0;
        for (int i = from; i <= to; ++i)
        {
            std::string s = std::to_string(i);
            while (s.size() < width)
                s = "0" + s;
            out.push_back(s);
        }
        return true;
    }
    std::stringstream ss(body);
    std::string part;
    while (std::getline(ss, part, ','))
        out.push_back(part);
    return !out.empty();
}

std::string substitute(const std::string& text, const std::vector<std::string>& values)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '$')
        {
            out += text[i];
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        // All digits after the sign are read, so $12 is the twelfth value and not $1 followed by
        // 2; a bare $ means 1. An index without a value adds nothing to the text.
        int index = j > i + 1 ? std::atoi(text.substr(i + 1, j - i - 1).c_str()) : 1;
        if (index >= 1 && index <= static_cast<int>(values.size()))
            out += values[index - 1];
        i = j - 1;
    }
    return out;
}

} // namespace

bool expandPattern(const std::string& pattern, std::vector<std::string>& names,
                   std::vector<std::vector<std::string>>& values)
{
    size_t open = pattern.find('{');
    if (open == std::string::npos)
    {
        if (pattern.find('}') != std::string::npos)
            return false;
        names.push_back(pattern);
        values.emplace_back();
        return true;
    }
    size_t close = pattern.find('}', open);
    if (close == std::string::npos)
        return false;
    std::vector<std::string> choices;
    if (!groupChoices(pattern.substr(open + 1, close - open - 1), choices))
        return false;
    std::string head = pattern.substr(0, open);
    std::vector<std::string> tails;
    std::vector<std::vector<std::string>> tailValues;
    // The text after the first group is expanded first. Nothing is appended until that succeeds,
    // so a failure leaves the output lists as they were.
    if (!expandPattern(pattern.substr(close + 1), tails, tailValues))
        return false;
    // The first group varies slowest: "a_{0..1}_{x,y}" gives a_0_x, a_0_y, a_1_x, a_1_y. Names and
    // values grow together, so index i in one belongs to index i in the other.
    for (const std::string& c : choices)
        for (size_t t = 0; t < tails.size(); ++t)
        {
            names.push_back(head + c + tails[t]);
            std::vector<std::string> v{c};
            v.insert(v.end(), tailValues[t].begin(), tailValues[t].end());
            values.push_back(v);
        }
    return true;
}

bool readFrameList(const std::string& path, std::vector<FrameEntry>& out, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = path + ": cannot read";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        std::string origin = path + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::stringstream ss(line);
        std::string kind, name, size, function;
        ss >> kind >> name >> size >> function;
        // A missing field leaves the last one empty too, so this single test covers all four.
        if (function.empty())
        {
            error = origin + ": expected <kind> <name> <width>x<height> <function>";
            return false;
        }
        FrameKind k;
        if (kind == "sheet")
            k = FrameKind::Sheet;
        else if (kind == "image")
            k = FrameKind::Image;
        else if (kind == "nine")
            k = FrameKind::NinePatch;
        else
        {
            error = origin + ": unknown kind '" + kind + "' (sheet, image or nine)";
            return false;
        }
        size_t x = size.find('x');
        // A size without an x becomes 0 and fails the range test below.
        int w = x == std::string::npos ? 0 : std::atoi(size.substr(0, x).c_str());
        int h = x == std::string::npos ? 0 : std::atoi(size.substr(x + 1).c_str());
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096)
        {
            error = origin + ": bad size '" + size + "'";
            return false;
        }
        std::vector<std::pair<std::string, std::string>> rawParams;
        std::string token;
        while (ss >> token)
        {
            size_t eq = token.find('=');
            // The key must not be empty, but the value may be, and it may hold further equals
            // signs.
            if (eq == std::string::npos || eq == 0)
            {
                error = origin + ": parameter '" + token + "' is not key=value";
                return false;
            }
            rawParams.emplace_back(token.substr(0, eq), token.substr(eq + 1));
        }
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> values;
        if (!expandPattern(name, names, values))
        {
            error = origin + ": malformed braces in '" + name + "'";
            return false;
        }
        for (size_t i = 0; i < names.size(); ++i)
        {
            FrameEntry e;
            e.kind = k;
            e.name = names[i];
            e.width = w;
            e.height = h;
            e.function = function;
            e.origin = origin;
            // A key given twice keeps its last value.
            for (const auto& [key, value] : rawParams)
                e.params.set(key, substitute(value, values[i]));
            // Entries of earlier lines stay in the list when a later line fails.
            out.push_back(std::move(e));
        }
    }
    return true;
}

} // namespace art
