// The animated tiles and the weather's water of a fragment: ids swapped in place in the "background" layer.
#include "MapFragmentView.h"

#include "engine/TMXLayer.h"

#include <algorithm>
#include <cstdlib>

using engine::Vec2;

namespace
{

/// A uniform shuffle on the C library's generator.
template <class T> void shuffle(std::vector<T>& items)
{
    // Walks from the end, swapping each item with one at or before its place. Stopping at 1 leaves
    // empty and single-item lists alone and keeps the divisor above zero.
    for (size_t i = items.size(); i > 1; --i)
    {
        const size_t j = static_cast<size_t>(std::rand()) % i;
        std::swap(items[i - 1], items[j]);
    }
}

} // namespace

// Sorts the fragment's tiles by base id into the two water lists and the animated groups, dropping
// earlier contents first so that it can run again. Without a background layer the groups exist but
// hold no tiles.
void MapFragmentView::initTileFramesGids()
{
    m_tileGroups.clear();
    m_waterTiles.clear();
    m_litWaterTiles.clear();
    for (const TileTables::Animated& a : TileTables::animated())
    {
        // A count of 6 supplies the base id and five frames; any other count supplies the base and
        // two.
        if (a.count == 6)
        {
            m_tileGroups.push_back(std::make_unique<TileFrameGid>(a.base, a.frames[0], a.frames[1], a.frames[2],
                                                                  a.frames[3], a.frames[4]));
        }
        else
        {
            m_tileGroups.push_back(std::make_unique<TileFrameGid>(a.base, a.frames[0], a.frames[1]));
        }
    }
    if (!m_background)
    {
        return;
    }
    const int water = TileTables::water().base;
    const int lit = TileTables::litWater().base;
    for (int c = 0; c < m_columns; ++c)
    {
        for (int r = 0; r < m_rows; ++r)
        {
            const int id = getBaseTileGID(c, r);
            const Vec2 tile(static_cast<float>(c), static_cast<float>(r));
            if (id == water)
            {
                m_waterTiles.push_back({tile, id});
            }
            else if (id == lit)
            {
                m_litWaterTiles.push_back({tile, id});
            }
            else
            {
                for (auto& group : m_tileGroups)
                {
                    if (group->getBase() == id)
                    {
                        group->addTile(tile);
                    }
                }
            }
        }
    }
}

void MapFragmentView::updateTiles(int tileId, int frame)
{
    if (!m_refreshing)
    {
        return;
    }
    for (auto& group : m_tileGroups)
    {
        if (group->getBase() == tileId)
        {
            group->updateFrame(m_background, frame);
            // Only the first group with this base is updated; an id that no group has changes
            // nothing.
            return;
        }
    }
}

void MapFragmentView::updateWaterTiles(int frame, float level)
{
    // Only a level that stays at 0 is skipped. A steady level above 0 must pass because the frame
    // may have changed, and the first call back at 0 must pass to restore the base ids.
    if (!m_refreshing || (level == m_waterLevel && level == 0.0f))
    {
        return;
    }
    updateWater(frame, level);
    updateWaterLight(frame, level);
    m_waterLevel = level;
}

void MapFragmentView::updateWater(int frame, float level)
{
    applyWater(m_waterTiles, TileTables::water(), frame, level);
}

void MapFragmentView::updateWaterLight(int frame, float level)
{
    applyWater(m_litWaterTiles, TileTables::litWater(), frame, level);
}

void MapFragmentView::applyWater(std::vector<WaterTile>& tiles, const TileTables::Water& ids, int frame, float level)
{
    if (tiles.empty())
    {
        return;
    }
    const int n = static_cast<int>(tiles.size());
    // Positions 0 to c animate; at full light c would be n, one past the last tile.
    const int c = level <= 0.0f ? -1 : std::min(static_cast<int>(static_cast<float>(n) * level), n - 1);
    const int animated = ids.frames[std::clamp(frame, 0, 2)];
    for (int i = 0; i < n; ++i)
    {
        WaterTile& t = tiles[static_cast<size_t>(i)];
        const int id = i <= c ? animated : ids.base;
        // The entry remembers the id last applied, so only tiles that change are written to the
        // layer.
        if (t.id != id)
        {
            t.id = id;
            if (m_background)
            {
                m_background->setTileGID(static_cast<uint32_t>(id), t.tile);
            }
        }
    }
}

void MapFragmentView::startWaterAnimation()
{
    // List order decides which tiles animate first. At level 0 all show the base id, so a new
    // order cannot be seen; at a level in between, the next update would make the animated tiles
    // jump.
    if (m_waterLevel == 0.0f)
    {
        shuffle(m_waterTiles);
        shuffle(m_litWaterTiles);
    }
}

void MapFragmentView::stopWaterAnimation()
{
    // At full level every tile animates, so reordering is again invisible and only picks which
    // tiles calm down first, as the end of the list returns to the base id first.
    if (m_waterLevel == 1.0f)
    {
        shuffle(m_waterTiles);
        shuffle(m_litWaterTiles);
    }
}

void MapFragmentView::clearTileFrames()
{
    // The water lists stay; updateTiles finds no group until initTileFramesGids runs again.
    m_tileGroups.clear();
}
