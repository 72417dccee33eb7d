// What the plain bridge, the constant bridge and the constant bridge's upper row share: a row of equal segments
// laid out from the tile-map object's width, hit one segment at a time, collapsing outward from the hit.
#pragma once

#include "MapObjectView.h"
#include "ObjectAnimation.h"

#include <vector>

class GameController;
class ParticlesCrashView;
class ParticlesExplosionView;

/// A row of segments: the left one, middles and the right one, looping their frames; optionally a start and an
/// end piece at the ends and one crash and one explosion emitter per segment. The node's origin is the lower
/// left of the row (the first segment's centre is half a segment in), and the content size is the tile-map
/// object's size. The subclasses choose the frames and which pieces and emitters there are.
class BridgeBaseView : public MapObjectView
{
public:
    /// Delay between two neighbouring segments of a collapse, seconds.
    static constexpr float kSegmentDelay = 0.05f;

    bool init() override;
    void term() override;
    /// Lays out the segments from the content width. False (a clear load error) when the template frame is
    /// missing or the width holds no whole segment: such a bridge could never be shot down.
    bool load() override;
    /// Advances each segment's crash emitter, then its explosion emitter; a bridge never moves.
    void refresh(float dt) override;
    /// The first segment, from the left, whose upper half meets the other's full box; sets `hitSegment`.
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    /// Bridges read only "x", "y", "width" and "height"; they are static and never wait.
    void setProperties(const engine::ValueMap& properties) override;
    /// Whole again: the normal loops, unmirrored, emitters hidden.
    void restart() override;
    void runNormalAnimation() override;
    /// Collapses outward from `hitSegment` (segment 0 when no segment was hit).
    void runCrashAnimation() override;

    /// Number of segments.
    int getSegmentCount() const { return static_cast<int>(m_segments.size()); }
    /// The centre of segment n in the bridge's own space; (0, 0) for an index out of range.
    engine::Vec2 getSegmentPosition(int n) const;
    /// The delay after which segment n fell in the last collapse; 0 for an index out of range.
    float getSegmentDelay(int n) const;
    /// The width of segment n; 0 for an index out of range.
    float getSegmentWidth(int n) const;
    /// The segment sprite n, or null.
    engine::Sprite* getSegment(int n) const;
    ParticlesCrashView* getSegmentCrashParticles(int n) const;
    ParticlesExplosionView* getSegmentExplosionParticles(int n) const;
    engine::Sprite* getStartPiece() const { return m_start; }
    engine::Sprite* getEndPiece() const { return m_end; }
    bool isCrashed() const { return crashed; }

    /// The segment found by the last `collide`, -1 when none.
    int hitSegment = -1;

protected:
    /// How a subclass differs.
    struct Style
    {
        const char* segment; ///< frame pattern of a segment: "%s" its place (left, middle, right), "%d" 1 to 3
        const char* crashed; ///< the same for the wreck; null when the segments hide instead
        const char* piece;   ///< frame pattern of the end pieces, "%s" start or end (and "%d" when they loop); null
                             ///< for none
        bool loopingPieces;  ///< the pieces loop frames 1 to 3
        bool emitters;       ///< one crash and one explosion emitter per segment
        bool hitExplodes;    ///< the hit segment starts its explosion emitter too
    };
    BridgeBaseView(GameController* controller, MapObjectType kind, const Style& style);

    /// Crashes segment k after d seconds (at once when d is 0).
    void runSegmentCrashAnimation(int k, float d);
    void crashCallbackDelayed(int k, bool explode);
    void runSegmentCrashedAnimation(int k);

    bool crashed = false;

private:
    enum class Place
    {
        Left,
        Middle,
        Right
    };
    Place placeOf(int k) const;
    std::string segmentFrame(const char* pattern, Place place, int n) const;
    std::string pieceFrame(const char* end, int n) const;
    /// Builds the loops and delayed crashes every segment and piece plays, once, when the bridge loads.
    void buildAnimations();

    GameController* m_controller = nullptr;
    Style m_style;
    std::vector<engine::Sprite*> m_segments;
    std::vector<ParticlesCrashView*> m_crashEmitters;
    std::vector<ParticlesExplosionView*> m_explosionEmitters;
    std::vector<float> m_delays;
    engine::Sprite* m_start = nullptr;
    engine::Sprite* m_end = nullptr;
    // Built once in load: a crash or a restart runs them again without building anything.
    std::vector<FrameLoop> m_normalLoops;  ///< per segment (two segments or more)
    std::vector<FrameLoop> m_crashedLoops; ///< per segment, with a wreck pattern
    std::vector<DelayedCall> m_delayedCrashes; ///< per segment
    FrameLoop m_startLoop;
    FrameLoop m_endLoop;
    engine::RefPtr<engine::SpriteFrame> m_singleFrame; ///< the frame a lone segment shows
};
