/*
 * Keeps the ids of one animated tile beside its positions, so a frame number becomes an id once
 * and is then written to each position.
 */
#include "TileFrameGid.h"

#include "engine/TMXLayer.h"

// The three unused slots repeat the base id; m_count, not the array size, limits getId.
TileFrameGid::TileFrameGid(int base, int frame1, int frame2) : m_ids{base, frame1, frame2, base, base, base}, m_count(3)
{
}

TileFrameGid::TileFrameGid(int base, int frame1, int frame2, int frame3, int frame4, int frame5)
    : m_ids{base, frame1, frame2, frame3, frame4, frame5}, m_count(6)
{
}

void TileFrameGid::addTile(const engine::Vec2& position)
{
    m_tiles.push_back(position);
}

int TileFrameGid::getId(int n) const
{
    return n >= 0 && n < m_count ? m_ids[n] : m_ids[0];
}

void TileFrameGid::updateFrame(engine::TMXLayer* layer, int frame)
{
    if (!layer)
    {
        return;
    }
    const auto id = static_cast<uint32_t>(getId(frame));
    for (const engine::Vec2& tile : m_tiles)
    {
        layer->setTileGID(id, tile);
    }
}
