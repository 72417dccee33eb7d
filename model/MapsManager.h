// The map containers of one kind (the level in play, or the demo behind the menus).
#pragma once

#include "MapContainer.h"

#include <memory>
#include <vector>

/// Owns map containers in order of adding.
class MapsManager
{
public:
    MapsManager() = default;
    virtual ~MapsManager() = default;

    /// Appends a container; the manager owns it.
    void addMap(std::unique_ptr<MapContainer> map);
    /// Deletes every container (and so their fragments).
    void removeAllMaps();
    /// The k-th container; null when k is out of range.
    MapContainer* getMap(int k) const;
    /// The number of containers.
    int getMapCount() const { return static_cast<int>(m_maps.size()); }

private:
    std::vector<std::unique_ptr<MapContainer>> m_maps;
};
