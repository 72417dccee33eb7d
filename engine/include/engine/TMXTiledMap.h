// A tile map from a TMX file as a node: its tile layers as children, its object groups and properties.
#pragma once

#include "engine/Node.h"
#include "engine/TMXLayer.h"
#include "engine/TMXMapInfo.h"
#include "engine/TMXObjectGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// An orthogonal tile map. Each tile layer becomes a TMXLayer child (z order = its place among the layers,
/// named after the layer); the node's content size is the map in points. Object groups keep the map's
/// bottom-left origin (see TMXObjectGroup).
class TMXTiledMap : public Node
{
public:
    /// Reads a TMX file (through FileUtils). Autoreleased; null when the file is missing or refused (see
    /// TMXMapInfo) or a tile set image cannot be loaded.
    static TMXTiledMap* create(const std::string& tmxFile);
    /// The same from map text, with relative paths joined to `resourcePath`.
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& resourcePath);

    /// The layer named `name`, or null.
    TMXLayer* getLayer(const std::string& name) const;
    /// The tile layers in file order.
    const std::vector<TMXLayer*>& getLayers() const { return _layers; }
    /// The object group named `name`, or null.
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    /// All object groups in file order.
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const;
    /// Map size in tiles.
    const Size& getMapSize() const;
    /// Tile size in points.
    const Size& getTileSize() const;
    /// The map's custom properties.
    const ValueMap& getProperties() const;
    /// One map property, or Value::Null.
    Value getProperty(const std::string& name) const;
    /// The properties of one tile of the map's tile sets (empty when it has none).
    ValueMap getPropertiesForGID(uint32_t gid) const;
    /// Everything read from the file.
    const TMXMapInfo& getMapInfo() const { return *_info; }

    TMXTiledMap();
    ~TMXTiledMap() override;

protected:
    bool initWithInfo(std::unique_ptr<TMXMapInfo> info);

private:
    std::unique_ptr<TMXMapInfo> _info;
    std::vector<TMXLayer*> _layers; // children, owned by the node tree
};

} // namespace engine
