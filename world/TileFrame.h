// The clock of one animated tile id, shared by every fragment of a map.
#pragma once

/// Advances through `count` frames, one every `frameTime` seconds of accumulated frame time.
class TileFrame
{
public:
    TileFrame(int tileId, float frameTime, int count);
    virtual ~TileFrame() = default;

    /// Adds `dt`; when the timer reaches the frame time the frame advances by one (wrapping) and the timer
    /// restarts at 0, the excess dropped, so a frame never advances twice in one update.
    void update(float dt);

    int getTileId() const { return m_tileId; }
    int getFrame() const { return m_frame; }
    int getCount() const { return m_count; }
    float getFrameTime() const { return m_frameTime; }
    /// The frame advanced in the last update.
    bool isChanged() const { return m_changed; }

private:
    int m_tileId = 0;
    float m_timer = 0.0f;
    float m_frameTime = 0.0f;
    int m_frame = 0;
    int m_count = 3;
    bool m_changed = false;
};
