/*
 * Keeps drawing functions in one sorted map from name to function, filled by registration and
 * searched by name.
 */
#include "FrameRegistry.h"

#include <map>

namespace art
{

namespace
{

std::map<std::string, DrawFunction>& table()
{
    // Built on first use, so registrations from static initialisers work whatever order the files
    // initialise in.
    static std::map<std::string, DrawFunction> functions;
    return functions;
}

} // namespace

bool registerDrawings(std::initializer_list<std::pair<const char*, DrawFunction>> functions)
{
    for (const auto& [name, fn] : functions)
        table()[name] = fn;
    return true;
}

DrawFunction findDrawing(const std::string& name)
{
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

std::vector<std::string> drawingNames()
{
    std::vector<std::string> names;
    for (const auto& entry : table())
        names.push_back(entry.first);
    return names;
}

} // namespace art
