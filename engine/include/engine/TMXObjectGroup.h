// An object group of a tile map: named objects as value maps, plus the group's own properties.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/Value.h"

#include <string>

namespace engine
{

/// One <objectgroup> of a TMX file. Every object is a ValueMap with the keys "name", "type", "x", "y",
/// "width", "height" (floats in points), "id" (int), "rotation" (float degrees, clockwise), "visible"
/// (bool), "gid" (int, only on tile objects, flip bits removed), "points" or "polylinePoints" (a ValueVector
/// of {"x", "y"} maps relative to the object's position, y upwards) for polygons and polylines, and every
/// custom property under its own name (strings, ints, floats and bools as such; colours, files and object
/// links as strings / ints). A custom property with the name of a standard key replaces it.
///
/// Positions use the map's bottom-left origin: "x" is Tiled's x, "y" = map height in pixels − Tiled's y −
/// "height", so (x, y) is the object's lower-left corner for rectangles. Tiled's "class" attribute (newer
/// files) is reported as "type" when no "type" is given.
class TMXObjectGroup : public Ref
{
public:
    /// A new, empty group, autoreleased.
    static TMXObjectGroup* create();

    /// The group's name.
    const std::string& getGroupName() const { return _groupName; }
    void setGroupName(const std::string& name) { _groupName = name; }
    /// The objects in file order.
    const ValueVector& getObjects() const { return _objects; }
    ValueVector& getObjects() { return _objects; }
    /// The first object whose "name" is `name`; an empty map when there is none.
    ValueMap getObject(const std::string& name) const;
    /// The group's custom properties.
    const ValueMap& getProperties() const { return _properties; }
    ValueMap& getProperties() { return _properties; }
    /// One property, or Value::Null.
    Value getProperty(const std::string& name) const;
    /// The group's offset in points (x right, y up).
    const Vec2& getPositionOffset() const { return _offset; }
    void setPositionOffset(const Vec2& offset) { _offset = offset; }
    /// Whether the group is marked visible in the file.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

private:
    TMXObjectGroup() = default;

    std::string _groupName;
    ValueVector _objects;
    ValueMap _properties;
    Vec2 _offset;
    bool _visible = true;
};

} // namespace engine
