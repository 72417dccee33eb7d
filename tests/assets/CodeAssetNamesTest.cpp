// Every asset name the game's code spells out exists in the built asset tree, as a file or as a sheet frame.
#include "engine/FileUtils.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// ---------------------------------------------------------------------------------------------------------------
// Reading string literals out of C++ source

/// One string literal of a source file, adjacent pieces ("a" "b") already joined.
struct Literal
{
    std::string text;
    int line = 0;           ///< line of its first piece, from 1
    bool inComment = false; ///< found between quotes inside a comment
    bool joined = false;    ///< a '+' follows it in code: only a piece of a name put together at run time
};

bool isIdentChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Reads C++ source as a compiler's first phase would, just far enough to find its string literals: comments,
/// character literals, digit separators and raw strings are told apart from real literals. Text between quotes
/// inside a comment is reported too (a name in a doc comment is still a name the code talks about).
class LiteralScanner
{
public:
    explicit LiteralScanner(std::string_view source) : m_s(source) {}

    std::vector<Literal> scan()
    {
        while (m_i < m_s.size())
        {
            const char c = m_s[m_i];
            if (startsComment())
            {
                skipComment();
            }
            else if (c == '"')
            {
                readCodeLiteral();
            }
            else if (c == '\'')
            {
                // After a number this is a digit separator (1'000), otherwise a character literal such as '"'.
                if (precedingWordIsNumber())
                    ++m_i;
                else
                    skipCharLiteral();
            }
            else
            {
                if (c == '\n')
                    ++m_line;
                ++m_i;
            }
        }
        return std::move(m_out);
    }

private:
    bool startsComment() const
    {
        return m_s[m_i] == '/' && m_i + 1 < m_s.size() && (m_s[m_i + 1] == '/' || m_s[m_i + 1] == '*');
    }

    /// The run of identifier characters that ends just before position `at`.
    std::string_view wordBefore(size_t at) const
    {
        size_t b = at;
        while (b > 0 && isIdentChar(m_s[b - 1]))
            --b;
        return m_s.substr(b, at - b);
    }

    bool precedingWordIsNumber() const
    {
        const std::string_view w = wordBefore(m_i);
        return !w.empty() && w[0] >= '0' && w[0] <= '9';
    }

    bool atRawLiteral() const
    {
        const std::string_view w = wordBefore(m_i);
        return w == "R" || w == "u8R" || w == "uR" || w == "UR" || w == "LR";
    }

    /// Reads the quoted text starting at the quote at m_i (escapes decoded), leaving m_i past the closing
    /// quote. Stops at the end of the line when `oneLine` (a quote in a comment may have no partner).
    /// False when no closing quote was found; m_i is then just past the opening one.
    bool readQuoted(std::string& text, bool oneLine, bool inBlockComment)
    {
        const size_t start = m_i;
        const int startLine = m_line;
        size_t i = m_i + 1;
        text.clear();
        while (i < m_s.size())
        {
            const char c = m_s[i];
            if (c == '"')
            {
                m_i = i + 1;
                return true;
            }
            if (c == '\n' && oneLine)
                break;
            if (inBlockComment && c == '*' && i + 1 < m_s.size() && m_s[i + 1] == '/')
                break;
            if (c == '\\' && i + 1 < m_s.size())
            {
                const char e = m_s[i + 1];
                i += 2;
                if (e == '\n')
                {
                    ++m_line; // a continued line
                    continue;
                }
                text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                continue;
            }
            if (c == '\n')
                ++m_line;
            text += c;
            ++i;
        }
        m_i = start + 1;
        m_line = startLine;
        return false;
    }

    /// Reads R"delim(...)delim" starting at the quote at m_i.
    bool readRaw(std::string& text)
    {
        const size_t open = m_s.find('(', m_i + 1);
        if (open == std::string_view::npos)
            return false;
        const std::string close = ")" + std::string(m_s.substr(m_i + 1, open - m_i - 1)) + "\"";
        const size_t end = m_s.find(close, open + 1);
        if (end == std::string_view::npos)
            return false;
        text = std::string(m_s.substr(open + 1, end - open - 1));
        m_line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        m_i = end + close.size();
        return true;
    }

    bool readPiece(std::string& text)
    {
        if (atRawLiteral())
            return readRaw(text);
        return readQuoted(text, false, false);
    }

    void skipWhitespaceAndComments()
    {
        while (m_i < m_s.size())
        {
            const char c = m_s[m_i];
            if (c == '\n')
                ++m_line;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                ++m_i;
            else if (startsComment())
                skipComment();
            else
                break;
        }
    }

    /// True when the literal just read is followed by '+' (perhaps after closing brackets).
    bool followedByPlus() const
    {
        size_t j = m_i;
        while (j < m_s.size() && (m_s[j] == ' ' || m_s[j] == '\t' || m_s[j] == ')'))
            ++j;
        return j < m_s.size() && m_s[j] == '+';
    }

    void readCodeLiteral()
    {
        Literal lit;
        lit.line = m_line;
        const size_t slot = m_out.size();
        std::string piece;
        if (!readPiece(piece))
        {
            ++m_i;
            return;
        }
        lit.text = piece;
        // Adjacent literals are one literal; a prefix (u8, L, R) may stand before each piece.
        for (;;)
        {
            const size_t save = m_i;
            const int saveLine = m_line;
            const size_t saveOut = m_out.size();
            skipWhitespaceAndComments();
            size_t j = m_i;
            while (j < m_s.size() && isIdentChar(m_s[j]))
                ++j;
            const std::string_view prefix = m_s.substr(m_i, j - m_i);
            const bool literalPrefix = prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" ||
                                       prefix == "L" || prefix == "R" || prefix == "u8R" || prefix == "uR" ||
                                       prefix == "UR" || prefix == "LR";
            if (j < m_s.size() && m_s[j] == '"' && literalPrefix)
            {
                m_i = j;
                if (readPiece(piece))
                {
                    lit.text += piece;
                    continue;
                }
            }
            // Nothing more to join: go back so that the main loop reads what follows, comments included.
            m_i = save;
            m_line = saveLine;
            m_out.resize(saveOut);
            break;
        }
        lit.joined = followedByPlus();
        // Literals of comments between joined pieces were recorded first; this one starts before them.
        m_out.insert(m_out.begin() + static_cast<std::ptrdiff_t>(slot), std::move(lit));
    }

    void skipCharLiteral()
    {
        size_t i = m_i + 1;
        while (i < m_s.size() && m_s[i] != '\'' && m_s[i] != '\n')
            i += m_s[i] == '\\' ? 2 : 1;
        m_i = std::min(i + 1, m_s.size());
    }

    /// Skips a comment at m_i, recording every "quoted" text inside it.
    void skipComment()
    {
        const bool block = m_s[m_i + 1] == '*';
        m_i += 2;
        while (m_i < m_s.size())
        {
            const char c = m_s[m_i];
            if (block && c == '*' && m_i + 1 < m_s.size() && m_s[m_i + 1] == '/')
            {
                m_i += 2;
                return;
            }
            if (c == '\n')
            {
                if (!block)
                    return; // the newline itself is counted by the caller
                ++m_line;
                ++m_i;
            }
            else if (c == '"')
            {
                Literal lit;
                lit.line = m_line;
                lit.inComment = true;
                if (readQuoted(lit.text, true, block))
                    m_out.push_back(std::move(lit));
            }
            else
            {
                ++m_i;
            }
        }
    }

    std::string_view m_s;
    size_t m_i = 0;
    int m_line = 1;
    std::vector<Literal> m_out;
};

std::vector<Literal> extractLiterals(std::string_view source)
{
    return LiteralScanner(source).scan();
}

// ---------------------------------------------------------------------------------------------------------------
// Which literals name assets

/// What a literal says about the asset tree.
enum class NameKind
{
    NotAsset, ///< no asset folder at its start
    Name,     ///< a whole name: must exist
    Pattern,  ///< a printf pattern (%d, %02d, %s): matched against the tree, not checked one by one
    Prefix,   ///< a folder ending in '/': only a beginning
    Joined,   ///< a piece a '+' joins at run time
};

const char* const kAssetFolders[] = {"gfx/", "fonts/", "audio/", "langs/", "campaigns/", "maps/"};

NameKind classify(const Literal& lit)
{
    const bool asset = std::any_of(std::begin(kAssetFolders), std::end(kAssetFolders),
                                   [&](const char* f) { return lit.text.rfind(f, 0) == 0; });
    if (!asset)
        return NameKind::NotAsset;
    if (lit.text.find('%') != std::string::npos)
        return NameKind::Pattern;
    if (lit.text.back() == '/')
        return NameKind::Prefix;
    if (lit.joined)
        return NameKind::Joined;
    return NameKind::Name;
}

/// The regular expression a printf pattern stands for: %d and its width forms match digits, %s one path piece.
std::regex patternRegex(const std::string& pattern)
{
    std::string re;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '%')
        {
            size_t j = i + 1;
            bool zero = false;
            if (j < pattern.size() && pattern[j] == '0')
            {
                zero = true;
                ++j;
            }
            int width = 0;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
                width = width * 10 + (pattern[j++] - '0');
            const char conv = j < pattern.size() ? pattern[j] : '\0';
            if (conv == 'd' || conv == 'i' || conv == 'u')
                re += zero && width > 0 ? "[0-9]{" + std::to_string(width) + "}" : "[0-9]+";
            else if (conv == 's')
                re += "[^/]+";
            else if (conv == '%')
                re += "%";
            else
                re += ".+";
            i = j;
            continue;
        }
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            re += '\\';
        re += c;
    }
    return std::regex(re);
}

// ---------------------------------------------------------------------------------------------------------------
// The source tree, the asset tree and the list of names known to be missing

std::string fromEnv(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

const char* const kSourceFolders[] = {"app",   "screens", "services", "model",  "platform",
                                      "world", "objects", "views",    "dialogs"};

/// Where a name is written in the code.
struct Place
{
    std::string file; ///< relative to the source dir
    int line = 0;
    bool inComment = false;
};

std::string describe(const Place& p)
{
    return p.file + ":" + std::to_string(p.line) + (p.inComment ? " (comment)" : "");
}

struct CodeNames
{
    std::map<std::string, std::vector<Place>> names; ///< whole names
    std::map<std::string, std::vector<Place>> patterns;
    std::map<std::string, std::vector<Place>> prefixes; ///< prefixes and run-time pieces
    int files = 0;
};

CodeNames scanSources(const fs::path& sourceDir)
{
    CodeNames out;
    std::vector<fs::path> files;
    for (const char* folder : kSourceFolders)
    {
        const fs::path dir = sourceDir / folder;
        if (!fs::is_directory(dir))
            continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
                files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        ++out.files;
        const std::string rel = fs::relative(path, sourceDir).generic_string();
        for (const Literal& lit : extractLiterals(ss.str()))
        {
            const Place place{rel, lit.line, lit.inComment};
            switch (classify(lit))
            {
            case NameKind::Name:
                out.names[lit.text].push_back(place);
                break;
            case NameKind::Pattern:
                out.patterns[lit.text].push_back(place);
                break;
            case NameKind::Prefix:
            case NameKind::Joined:
                out.prefixes[lit.text].push_back(place);
                break;
            case NameKind::NotAsset:
                break;
            }
        }
    }
    return out;
}

/// Everything the built tree offers under a name: its files (relative, '/'-separated) and the main sheet's
/// frames.
struct AssetTree
{
    std::set<std::string> files;
    std::set<std::string> folders;
    std::set<std::string> frames;
    std::string sheetError;

    bool has(const std::string& name) const { return files.count(name) || frames.count(name) || folders.count(name); }
};

const char* const kSheet = "gfx/sheets/main_sheet.plist";

AssetTree readAssetTree(const fs::path& assetDir)
{
    AssetTree tree;
    if (fs::is_directory(assetDir))
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(assetDir))
        {
            const std::string rel = fs::relative(e.path(), assetDir).generic_string();
            if (e.is_regular_file())
                tree.files.insert(rel);
            else if (e.is_directory())
                tree.folders.insert(rel);
        }
    engine::FileUtils::ReadStatus status = engine::FileUtils::ReadStatus::OK;
    const engine::ValueMap sheet =
        engine::FileUtils::getInstance()->getValueMapFromFile((assetDir / kSheet).string(), &status);
    const auto frames = sheet.find("frames");
    if (status != engine::FileUtils::ReadStatus::OK)
        tree.sheetError =
            std::string(kSheet) +
            (status == engine::FileUtils::ReadStatus::MISSING ? " is missing" : " cannot be read as a property list");
    else if (frames == sheet.end() || frames->second.getType() != engine::Value::Type::MAP)
        tree.sheetError = std::string(kSheet) + " has no \"frames\" dict";
    else
        for (const auto& [key, value] : frames->second.asValueMap())
            tree.frames.insert(key);
    return tree;
}

/// Names allowed to be missing for now, each with its reason: "<name> <reason>" a line, '#' starts a comment.
struct KnownMissing
{
    std::map<std::string, std::string> reasons;
    std::vector<std::string> errors;
};

KnownMissing readKnownMissing(const fs::path& file)
{
    KnownMissing out;
    std::ifstream in(file);
    if (!in)
    {
        out.errors.push_back(file.string() + " cannot be read");
        return out;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        std::stringstream ss(line);
        std::string name, reason;
        if (!(ss >> name) || name[0] == '#')
            continue;
        std::getline(ss >> std::ws, reason);
        if (reason.empty())
            out.errors.push_back("known_missing.txt:" + std::to_string(number) + ": " + name + " has no reason");
        else
            out.reasons[name] = reason;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
// The scanner and the sorting of names, on small samples

struct ScanCase
{
    const char* what;
    const char* source;
    std::vector<std::pair<std::string, int>> literals; ///< text and line, in source order
};

TEST(CodeAssetNamesScanner, FindsEachLiteralWithItsLine)
{
    const std::vector<ScanCase> cases = {
        {"one literal", "auto a = \"gfx/a.png\";", {{"gfx/a.png", 1}}},
        {"two literals on a line", "f(\"gfx/a.png\", \"fonts/b.ttf\");", {{"gfx/a.png", 1}, {"fonts/b.ttf", 1}}},
        {"a literal in a line comment is still one",
         "x(); // the game's \"gfx/c.png\"\ny(\"langs/en.json\");",
         {{"gfx/c.png", 1}, {"langs/en.json", 2}}},
        {"a block comment over lines keeps the count",
         "/* first\n   \"gfx/d.png\"\n*/ z(\"maps/m.tmx\");",
         {{"gfx/d.png", 2}, {"maps/m.tmx", 3}}},
        {"escaped quotes stay inside",
         "f(\"a \\\"quoted\\\" word\", \"gfx/e.png\");",
         {{"a \"quoted\" word", 1}, {"gfx/e.png", 1}}},
        {"an escaped backslash ends before the quote",
         "f(\"dir\\\\\", \"gfx/f.png\");",
         {{"dir\\", 1}, {"gfx/f.png", 1}}},
        {"adjacent literals join, over lines", "auto n = \"gfx/\"\n    \"logo/\" \"g.png\";", {{"gfx/logo/g.png", 1}}},
        {"a comment between joined pieces", "auto n = \"gfx/\" // folder\n    \"h.png\";", {{"gfx/h.png", 1}}},
        {"a quote as a character is no literal", "char q = '\"'; auto s = \"fonts/i.ttf\";", {{"fonts/i.ttf", 1}}},
        {"a digit separator is no character",
         "int n = 1'000; auto s = \"audio/j.ogg\"; char c = 'x';",
         {{"audio/j.ogg", 1}}},
        {"a raw literal",
         "auto r = R\"x(gfx/\"k\".png)x\";\nauto t = \"gfx/l.png\";",
         {{"gfx/\"k\".png", 1}, {"gfx/l.png", 2}}},
        {"a lone quote in a comment", "// 5\" screens\nauto s = \"gfx/m.png\";", {{"gfx/m.png", 2}}},
        {"prefixed literals",
         "auto w = L\"gfx/n.png\"; auto u = u8\"gfx/o.png\";",
         {{"gfx/n.png", 1}, {"gfx/o.png", 1}}},
    };
    for (const ScanCase& c : cases)
    {
        std::vector<std::pair<std::string, int>> got;
        for (const Literal& lit : extractLiterals(c.source))
            got.emplace_back(lit.text, lit.line);
        EXPECT_EQ(got, c.literals) << c.what;
    }
}

TEST(CodeAssetNamesScanner, SortsLiteralsIntoNamesPatternsAndPieces)
{
    const std::vector<std::pair<const char*, NameKind>> cases = {
        {"auto a = \"gfx/logo/logo_0.png\";", NameKind::Name},
        {"auto a = \"campaigns/campaign_%02d/mission_%02d.txt\";", NameKind::Pattern},
        {"// files under \"audio/music/ogg/\"", NameKind::Prefix},
        {"auto a = std::string(\"gfx/objects/plane_\") + id;", NameKind::Joined},
        {"auto a = \"gfx/objects/plane_\" + id + \".png\";", NameKind::Joined},
        {"auto a = \"gfx/objects/\" + id;", NameKind::Prefix},
        {"auto a = \"IDS_PLAY\";", NameKind::NotAsset},
        {"auto a = \"my gfx/a.png\";", NameKind::NotAsset},
        {"// a note on \"gfx/a.png\" + more", NameKind::Name},
    };
    for (const auto& [source, kind] : cases)
    {
        const std::vector<Literal> lits = extractLiterals(source);
        ASSERT_FALSE(lits.empty()) << source;
        EXPECT_EQ(classify(lits.front()), kind) << source;
    }
}

TEST(CodeAssetNamesScanner, PatternsMatchTheNamesTheyPrint)
{
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"campaigns/campaign_%02d/mission_%02d.txt", "campaigns/campaign_01/mission_10.txt", true},
        {"campaigns/campaign_%02d/mission_%02d.txt", "campaigns/campaign_1/mission_10.txt", false},
        {"campaigns/campaign_%02d/mission_%02d.txt", "campaigns/campaign_demo/mission_demo.txt", false},
        {"gfx/logo/logo_%d.png", "gfx/logo/logo_12.png", true},
        {"gfx/logo/logo_%d.png", "gfx/logo/logoX12.png", false},
        {"gfx/objects/%s/fly_%d.png", "gfx/objects/jet/fly_0.png", true},
        {"gfx/objects/%s/fly_%d.png", "gfx/objects/a/b/fly_0.png", false},
    };
    for (const auto& [pattern, name, match] : cases)
        EXPECT_EQ(std::regex_match(name, patternRegex(pattern)), match) << pattern << " vs " << name;
}

// ---------------------------------------------------------------------------------------------------------------
// The game's code against the built tree

class CodeAssetNames : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_source = fromEnv("HF_SOURCE", HF_TEST_SOURCE_DIR);
        s_assets = fromEnv("HF_ASSETS", HF_TEST_ASSET_DIR);
        s_code = new CodeNames(scanSources(s_source));
        s_tree = new AssetTree(readAssetTree(s_assets));
        s_known = new KnownMissing(readKnownMissing(s_source / "tests/assets/known_missing.txt"));
    }

    static void TearDownTestSuite()
    {
        delete s_code;
        delete s_tree;
        delete s_known;
        s_code = nullptr;
        s_tree = nullptr;
        s_known = nullptr;
    }

    static inline fs::path s_source;
    static inline fs::path s_assets;
    static inline CodeNames* s_code = nullptr;
    static inline AssetTree* s_tree = nullptr;
    static inline KnownMissing* s_known = nullptr;
};

TEST_F(CodeAssetNames, TheScanSeesTheCodeAndTheSheet)
{
    // An empty scan would pass every other check here: make sure the folders and the sheet were really read.
    ASSERT_TRUE(fs::is_directory(s_source / "app")) << s_source;
    EXPECT_GT(s_code->files, 0);
    EXPECT_FALSE(s_code->names.empty());
    EXPECT_EQ(s_tree->sheetError, "");
    EXPECT_FALSE(s_tree->frames.empty());
    for (const std::string& e : s_known->errors)
        ADD_FAILURE() << e;
}

TEST_F(CodeAssetNames, EveryNameTheCodeAsksForExists)
{
    std::cout << "checked " << s_code->names.size() << " names from " << s_code->files << " source files\n";
    std::ostringstream missing;
    for (const auto& [name, places] : s_code->names)
    {
        if (s_tree->has(name))
            continue;
        const auto known = s_known->reasons.find(name);
        for (const Place& p : places)
        {
            if (known != s_known->reasons.end())
                std::cout << "known missing: " << describe(p) << " " << name << " (" << known->second << ")\n";
            else
                missing << "\n  " << describe(p) << " " << name;
        }
    }
    EXPECT_TRUE(missing.str().empty()) << "names the code asks for that are neither a file of " << s_assets.string()
                                       << " nor a frame of " << kSheet << ":" << missing.str();

    // Entries that no longer describe a gap are only reported: whoever adds the asset need not touch this list.
    for (const auto& [name, reason] : s_known->reasons)
    {
        const bool named = s_code->names.count(name) || s_code->patterns.count(name);
        if (s_tree->has(name))
            std::cout << "known_missing.txt: " << name << " exists now; the entry can go\n";
        else if (!named)
            std::cout << "known_missing.txt: " << name << " is no longer named in the code; the entry can go\n";
    }
}

TEST_F(CodeAssetNames, EveryPatternMatchesSomeAsset)
{
    // Patterns are not expanded (their ranges live in data the code reads), so they are listed here and checked
    // only for at least one asset of their shape: a format that no file fits is a wrong name.
    std::ostringstream unmatched;
    for (const auto& [pattern, places] : s_code->patterns)
    {
        const std::regex re = patternRegex(pattern);
        size_t matches = 0;
        for (const std::set<std::string>* names : {&s_tree->files, &s_tree->frames})
            matches += static_cast<size_t>(std::count_if(
                names->begin(), names->end(), [&](const std::string& n) { return std::regex_match(n, re); }));
        for (const Place& p : places)
            std::cout << "skipped (pattern, " << matches << " assets of its shape): " << describe(p) << " " << pattern
                      << "\n";
        if (matches == 0 && !s_known->reasons.count(pattern))
            for (const Place& p : places)
                unmatched << "\n  " << describe(p) << " " << pattern;
    }
    for (const auto& [prefix, places] : s_code->prefixes)
        for (const Place& p : places)
            std::cout << "skipped (folder or piece of a name made at run time): " << describe(p) << " " << prefix
                      << "\n";
    EXPECT_TRUE(unmatched.str().empty()) << "patterns that no asset fits:" << unmatched.str();
}

} // namespace
