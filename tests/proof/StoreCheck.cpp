/*
 * Judges a data directory purely by reading it, and gathers what it finds as text instead of
 * stopping at the first fault. Property-list stores are parsed and written out again for
 * comparison, while the game-services store goes through a line check of its own that reports only
 * its first problem. File names alone reveal stores set aside and leftover temporaries. The
 * functions share no state, so they can be called in any order.
 */
#include "StoreCheck.h"

#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace proof
{

namespace
{

std::string readFile(const fs::path& path)
{
    // Binary mode keeps the bytes as they are on disk, which the comparison with the serialized
    // text and the reported size rely on. A file that cannot be opened comes back as empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The line problems of a game-services store, as its reader judges lines: a header, then player, score and
/// achievement lines of the right number of words.
std::string gameServicesProblem(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != "harrowfell-game-services 1")
        return "has no header";
    // getline also accepts a last line without its newline, so a cut-off end has to be looked for
    // in the text itself.
    if (text.empty() || text.back() != '\n')
        return "does not end with a whole line";
    const std::map<std::string, size_t> words = {{"player", 2}, {"score", 3}, {"achievement", 4}};
    int number = 1;
    while (std::getline(in, line))
    {
        ++number;
        std::istringstream w(line);
        std::vector<std::string> parts;
        for (std::string word; w >> word;)
            parts.push_back(word);
        // A blank line has no first word and is refused like an unknown one; "score a" is refused
        // too, with 2 words where 3 are needed.
        auto it = parts.empty() ? words.end() : words.find(parts[0]);
        if (it == words.end() || parts.size() != it->second)
            return "line " + std::to_string(number) + " does not read: " + line;
    }
    return {};
}

} // namespace

std::vector<std::string> temporaries(const std::string& dir)
{
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".tmp-") != std::string::npos)
            out.push_back(e.path().filename().string());
    return out;
}

std::map<std::string, engine::ValueMap> readStores(const std::string& dir)
{
    std::map<std::string, engine::ValueMap> out;
    for (const char* name : kPropertyListStores)
    {
        const fs::path path = fs::path(dir) / name;
        engine::ValueMap map;
        // A store that is absent or does not parse gets no entry, so callers must look a name up
        // before using it.
        if (fs::exists(path) && engine::FileUtils::parseValueMap(readFile(path), map))
            out[name] = std::move(map);
    }
    return out;
}

std::vector<std::string> checkDataDirectory(const std::string& dir, bool noTemporaries)
{
    std::vector<std::string> problems;
    for (const char* name : kPropertyListStores)
    {
        const fs::path path = fs::path(dir) / name;
        // A store not yet written is no problem.
        if (!fs::exists(path))
            continue;
        const std::string text = readFile(path);
        engine::ValueMap map;
        if (!engine::FileUtils::parseValueMap(text, map))
            problems.push_back(std::string(name) + " does not read (" + std::to_string(text.size()) + " bytes)");
        else if (engine::FileUtils::serializeValueMap(map) != text)
            problems.push_back(std::string(name) + " reads, but is not what the writer writes for it");
    }
    const fs::path services = fs::path(dir) / kGameServicesStore;
    if (fs::exists(services))
        if (std::string problem = gameServicesProblem(readFile(services)); !problem.empty())
            problems.push_back(std::string(kGameServicesStore) + " " + problem);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
    {
        const std::string name = e.path().filename().string();
        if (name.find(".damaged-") != std::string::npos)
            problems.push_back("the game set a damaged store aside: " + name);
    }
    if (noTemporaries)
        for (const std::string& t : temporaries(dir))
            problems.push_back("a temporary of a save is left: " + t);
    return problems;
}

} // namespace proof
