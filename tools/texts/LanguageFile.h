// Reading and checking the language files (langs/en.json, langs/pl.json): flat JSON objects of text keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace texttools
{

/// The members of a language file in file order.
struct LanguageFile
{
    std::vector<std::pair<std::string, std::string>> entries; ///< key, text

    /// The text of `key`, or null when the file lacks it.
    const std::string* find(const std::string& key) const;
};

/// Parses a language file from its bytes. False with a message when it is not valid UTF-8 JSON, its root is
/// not an object, a value is not a string, or a key appears twice.
bool parseLanguageFile(const std::string& json, LanguageFile& out, std::string& error);

/// Reads and parses a file.
bool loadLanguageFile(const std::string& path, LanguageFile& out, std::string& error);

/// The printf-style placeholders of a text in order ("%d", "%s", "%1$s", ...); "%%" is none.
std::vector<std::string> placeholders(const std::string& text);

/// Compares two language files and the required keys; each problem is one line naming the key: a key one
/// file has and the other lacks, a required key missing from either, an empty text, or texts of one key
/// with different placeholders. Empty when all is well.
std::vector<std::string> compareLanguages(const LanguageFile& first, const std::string& firstName,
                                          const LanguageFile& second, const std::string& secondName,
                                          const std::vector<std::string>& requiredKeys);

/// Reads a key list: one key a line, blank lines and lines starting with "#" skipped.
bool loadKeyList(const std::string& path, std::vector<std::string>& keys, std::string& error);

/// Decodes UTF-8 into code points; false on a malformed sequence.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& codePoints);

} // namespace texttools
