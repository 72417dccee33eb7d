// One animated tile of a fragment: the ids of its frames and the places where it lies.
#pragma once

#include "engine/Types.h"

#include <vector>

namespace engine
{
class TMXLayer;
}

/// The frames of one animated tile (frame 0 is the base id) and the tile positions (column, row) of the
/// fragment's "background" layer that showed the base id at load.
class TileFrameGid
{
public:
    /// A three-frame tile.
    TileFrameGid(int base, int frame1, int frame2);
    /// A six-frame tile.
    TileFrameGid(int base, int frame1, int frame2, int frame3, int frame4, int frame5);
    virtual ~TileFrameGid() = default;

    /// Appends a tile position.
    void addTile(const engine::Vec2& position);
    /// Sets the id of `frame` at every position of `layer`; a frame beyond the count shows the base id.
    void updateFrame(engine::TMXLayer* layer, int frame);

    int getBase() const { return m_ids[0]; }
    int getCount() const { return m_count; }
    /// The id of frame `n`; the base id for a frame beyond the count.
    int getId(int n) const;
    const std::vector<engine::Vec2>& getTiles() const { return m_tiles; }

private:
    int m_ids[6] = {};
    int m_count = 3;
    std::vector<engine::Vec2> m_tiles;
};
