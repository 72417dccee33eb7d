/*
 * Counts time into frame steps; isChanged holds only until the next update, and a count of 0 stays
 * at frame 0.
 */
#include "TileFrame.h"

TileFrame::TileFrame(int tileId, float frameTime, int count) : m_tileId(tileId), m_frameTime(frameTime), m_count(count)
{
}

void TileFrame::update(float dt)
{
    m_changed = false;
    m_timer += dt;
    if (m_timer >= m_frameTime)
    {
        m_frame = m_count > 0 ? (m_frame + 1) % m_count : 0;
        m_timer = 0.0f;
        m_changed = true;
    }
}
