/*
 * Finds map objects by name and group properties by key, with an empty map or a null value when
 * there is no match.
 */
#include "engine/TMXObjectGroup.h"

namespace engine
{

TMXObjectGroup* TMXObjectGroup::create()
{
    auto* g = new TMXObjectGroup();
    g->autorelease();
    return g;
}

ValueMap TMXObjectGroup::getObject(const std::string& name) const
{
    // Searched in stored order, so the first of several objects sharing a name wins.
    for (const Value& v : _objects)
    {
        const ValueMap& m = v.asValueMap();
        auto it = m.find("name");
        if (it != m.end() && it->second.asString() == name)
            return m;
    }
    return {};
}

Value TMXObjectGroup::getProperty(const std::string& name) const
{
    auto it = _properties.find(name);
    return it == _properties.end() ? Value::Null : it->second;
}

} // namespace engine
