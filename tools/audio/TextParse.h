// Number parsing and file loading shared by the readers of sound parameters and music scores.
#pragma once

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace audiotools
{

/// The whole of `s` as a finite float; false on anything else.
inline bool toFloat(const std::string& s, float& v)
{
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && p == end && std::isfinite(v);
}

/// The whole of `s` as an int, an optional leading '+' or '-' allowed; false on anything else.
inline bool toInt(const std::string& s, int& v)
{
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+')
        ++begin;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(begin, end, v);
    return ec == std::errc() && p == end && begin != end;
}

/// Reads the file at `path` and parses it with `parse`; on failure `error` says what went wrong, prefixed with
/// the path.
template <class T>
bool loadParsed(const std::string& path, T& out, std::string& error,
                bool (*parse)(const std::string&, T&, std::string&))
{
    std::ifstream file(path);
    if (!file)
    {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parse(text.str(), out, error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace audiotools
