/*
 * Keeps the containers in a vector that owns them; addMap drops a null, so getMap's null means a
 * bad index.
 */
#include "MapsManager.h"

void MapsManager::addMap(std::unique_ptr<MapContainer> map)
{
    if (map)
    {
        m_maps.push_back(std::move(map));
    }
}

void MapsManager::removeAllMaps()
{
    m_maps.clear();
}

MapContainer* MapsManager::getMap(int k) const
{
    if (k < 0 || k >= getMapCount())
    {
        return nullptr;
    }
    return m_maps[static_cast<size_t>(k)].get();
}
