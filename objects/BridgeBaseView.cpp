/*
 * Builds a bridge from a row of segment sprites, with optional end pieces and particle emitters,
 * and lets it collapse outwards from the segment that was hit. The style decides which frames and
 * effects exist, so several steps are skipped for some styles. setProperties has to run before
 * load, which fills the given width with segments and then prepares one loop and one delayed crash
 * per segment. collide stores the hit segment, runCrashAnimation starts the collapse there, and
 * restart undoes it. The lists of segments, delays, loops and emitters share one index.
 */
#include "BridgeBaseView.h"

#include "Misc.h"
#include "ObjectAnimation.h"
#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace
{

// Treats a key with a null value like a missing key.
const engine::Value* present(const engine::ValueMap& properties, const char* key)
{
    const auto it = properties.find(key);
    return it != properties.end() && !it->second.isNull() ? &it->second : nullptr;
}

} // namespace

BridgeBaseView::BridgeBaseView(GameController* controller, MapObjectType kind, const Style& style)
    : m_controller(controller), m_style(style)
{
    type = kind;
}

bool BridgeBaseView::init()
{
    return Node::init();
}

void BridgeBaseView::term() {}

std::string BridgeBaseView::segmentFrame(const char* pattern, Place place, int n) const
{
    // Indexed by Place, so the words must stay in the order of its enumerators.
    static const char* const kPlaces[] = {"left", "middle", "right"};
    return ObjectAnimation::format(pattern, kPlaces[static_cast<int>(place)], n);
}

// Looping pieces have numbered frames, so their pattern takes the end's name and n; other patterns
// take the name alone and n is ignored.
std::string BridgeBaseView::pieceFrame(const char* end, int n) const
{
    return m_style.loopingPieces ? ObjectAnimation::format(m_style.piece, end, n)
                                 : ObjectAnimation::format(m_style.piece, end);
}

// Four segments give left, middle, middle, right. A single one counts as middle, which picks its
// wreck frames.
BridgeBaseView::Place BridgeBaseView::placeOf(int k) const
{
    const int n = getSegmentCount();
    if (k == 0)
    {
        return n == 1 ? Place::Middle : Place::Left;
    }
    return k == n - 1 ? Place::Right : Place::Middle;
}

void BridgeBaseView::setProperties(const engine::ValueMap& properties)
{
    direction = kRight;
    setWaiting(false);
    isStatic = true;
    const engine::Value* x = present(properties, "x");
    const engine::Value* y = present(properties, "y");
    // Values count only in pairs: an x without a y leaves the position alone, and a width without
    // a height leaves the size alone.
    if (x && y)
    {
        setPosition(x->asFloat(), y->asFloat());
        startPosition = getPosition();
    }
    const engine::Value* width = present(properties, "width");
    const engine::Value* height = present(properties, "height");
    if (width && height)
    {
        setContentSize(engine::Size(width->asFloat(), height->asFloat()));
    }
}

bool BridgeBaseView::load()
{
    // Used only to measure a segment; it is not added to the bridge.
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrameName(segmentFrame(m_style.segment, Place::Left, 1));
    if (!probe)
    {
        return false;
    }
    const float w = probe->getContentSize().width;
    const float h = probe->getContentSize().height;
    const float total = getContentSize().width;
    // Rules out a division by zero and makes sure that at least one segment fits.
    if (w <= 0.0f || total < w)
    {
        return false;
    }
    // Rounds down: a width of 250 with segments of 60 gives 4, and the last 10 stay uncovered.
    const int n = static_cast<int>(total / w);

    if (m_style.piece)
    {
        const std::string start = pieceFrame("start", 1);
        m_start = engine::Sprite::createWithSpriteFrameName(start);
        if (!m_start)
        {
            return false;
        }
        // Lies one piece width left of the first segment's centre. With segments and piece both 60
        // wide, the piece is at -30 and the segments are at 30, 90 and so on.
        m_start->setPosition(0.5f * w - m_start->getContentSize().width, 0.5f * h);
        addChild(m_start);
    }

    float x = 0.5f * w;
    const float y = 0.5f * h;
    for (int i = 0; i < n; ++i)
    {
        const Place place = i == 0 ? Place::Left : (i == n - 1 ? Place::Right : Place::Middle);
        engine::Sprite* segment = engine::Sprite::createWithSpriteFrameName(segmentFrame(m_style.segment, place, 1));
        if (!segment)
        {
            return false;
        }
        segment->setPosition(x, y);
        addChild(segment);
        m_segments.push_back(segment);
        m_delays.push_back(0.0f);
        const engine::Size s = segment->getContentSize();
        if (m_style.emitters)
        {
            ParticlesExplosionView* explosion = ParticlesExplosionView::create(20, 0.3f * s.width, 0.4f * s.height);
            if (!explosion || !explosion->load())
            {
                return false;
            }
            // Hidden until a collapse needs it; restart hides it again.
            explosion->setVisible(false);
            explosion->setPosition(x, y);
            addChild(explosion, 10);
            m_explosionEmitters.push_back(explosion);
        }
        // Steps by the segment's own width, and after the last segment x is where the end piece
        // goes. Four segments of 60 leave it at 270.
        x += s.width;
    }
    if (m_style.emitters)
    {
        for (engine::Sprite* segment : m_segments)
        {
            const engine::Size s = segment->getContentSize();
            ParticlesCrashView* crash = ParticlesCrashView::create(10, 0.3f * s.width, 0.4f * s.height);
            if (!crash || !crash->load())
            {
                return false;
            }
            crash->setVisible(false);
            crash->setPosition(segment->getPosition());
            addChild(crash, 10);
            m_crashEmitters.push_back(crash);
        }
    }
    if (m_style.piece)
    {
        const std::string end = pieceFrame("end", 1);
        m_end = engine::Sprite::createWithSpriteFrameName(end);
        if (!m_end)
        {
            return false;
        }
        m_end->setPosition(x, y);
        addChild(m_end);
    }
    // Needs the finished segment list, as it sizes its own lists by the segment count.
    buildAnimations();
    return true;
}

void BridgeBaseView::buildAnimations()
{
    const int n = getSegmentCount();
    m_normalLoops.assign(static_cast<size_t>(n), FrameLoop());
    m_crashedLoops.assign(static_cast<size_t>(n), FrameLoop());
    m_delayedCrashes.assign(static_cast<size_t>(n), DelayedCall());
    for (int k = 0; k < n; ++k)
    {
        const auto i = static_cast<size_t>(k);
        const Place place = placeOf(k);
        if (n >= 2)
        {
            m_normalLoops[i].build({segmentFrame(m_style.segment, place, 1), segmentFrame(m_style.segment, place, 2),
                                    segmentFrame(m_style.segment, place, 3)},
                                   0.2f);
        }
        if (m_style.crashed)
        {
            m_crashedLoops[i].build({segmentFrame(m_style.crashed, place, 1),
                                     segmentFrame(m_style.crashed, place, 2),
                                     segmentFrame(m_style.crashed, place, 3)},
                                    0.2f);
        }
        // k is captured by value, so each call keeps its own segment while the loop moves on.
        // Delayed segments explode whatever the style's hitExplodes says, as that governs only the
        // segment hit.
        m_delayedCrashes[i].build([this, k] { crashCallbackDelayed(k, true); });
    }
    m_singleFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        segmentFrame(m_style.segment, Place::Left, 1));
    if (m_style.piece && m_style.loopingPieces)
    {
        m_startLoop.build({pieceFrame("start", 1), pieceFrame("start", 2), pieceFrame("start", 3)}, 0.2f);
        m_endLoop.build({pieceFrame("end", 1), pieceFrame("end", 2), pieceFrame("end", 3)}, 0.2f);
    }
}

void BridgeBaseView::runNormalAnimation()
{
    // A collapsed bridge keeps its wreck frames until restart clears the flag.
    if (m_segments.empty() || crashed)
    {
        return;
    }
    const int n = getSegmentCount();
    // Styles without wreck frames hide their segments in a crash, so they must be shown again
    // here.
    if (!m_style.crashed)
    {
        for (engine::Sprite* segment : m_segments)
        {
            segment->setVisible(true);
        }
    }
    // Stopped first: the loops start again on every restart.
    for (engine::Sprite* segment : m_segments)
    {
        segment->stopAllActions();
    }
    // Normal loops are built only for two or more segments.
    if (n >= 2)
    {
        for (size_t k = 0; k < m_segments.size() && k < m_normalLoops.size(); ++k)
        {
            m_normalLoops[k].run(m_segments[k]);
        }
    }
    else if (m_singleFrame)
    {
        // A single segment has no loop; after a collapse it must not keep its wreck frame.
        m_segments[0]->setSpriteFrame(m_singleFrame.get());
    }
    if (m_style.piece && m_style.loopingPieces)
    {
        for (auto [piece, loop] : {std::pair{m_start, &m_startLoop}, std::pair{m_end, &m_endLoop}})
        {
            if (piece)
            {
                piece->stopAllActions();
                loop->run(piece);
            }
        }
    }
}

void BridgeBaseView::refresh(float dt)
{
    for (size_t k = 0; k < m_segments.size(); ++k)
    {
        // The emitter lists are empty when the style has no emitters, hence the checks on the
        // index.
        if (k < m_crashEmitters.size())
        {
            m_crashEmitters[k]->refresh(dt);
        }
        if (k < m_explosionEmitters.size())
        {
            m_explosionEmitters[k]->refresh(dt);
        }
    }
}

bool BridgeBaseView::collide(MapObjectView* other, const engine::Vec2& p)
{
    // Forgets the previous hit, so that after a miss the index doesn't name an old segment.
    hitSegment = -1;
    if (!other)
    {
        return false;
    }
    const engine::Size& o = other->getContentSize();
    const float oLeft = p.x - 0.5f * o.width;
    const float oBottom = p.y - 0.5f * o.height;
    // Segment positions are relative to the bridge, while p is in the space of the bridge's
    // parent, so they are converted before comparing.
    const engine::AffineTransform toParent = getNodeToParentTransform();
    for (size_t k = 0; k < m_segments.size(); ++k)
    {
        const engine::Sprite* segment = m_segments[k];
        const engine::Vec2 at = toParent.apply(segment->getPosition());
        const engine::Size& s = segment->getContentSize();
        const float left = at.x - 0.5f * s.width;
        // A segment 40 high centred at y 100 is tested from 100 to 120.
        const float bottom = at.y; // only the upper half of a segment counts
        const bool meets = left <= oLeft + o.width && oLeft <= left + s.width && bottom <= oBottom + o.height &&
                           oBottom <= bottom + 0.5f * s.height;
        if (meets)
        {
            // The lowest index wins when the other object touches two segments at once.
            hitSegment = static_cast<int>(k);
            return true;
        }
    }
    return false;
}

void BridgeBaseView::runCrashAnimation()
{
    const int n = getSegmentCount();
    for (engine::Sprite* segment : m_segments)
    {
        segment->stopAllActions();
    }
    if (n == 0)
    {
        // With no segments there is nothing to animate, and index 0 used below would be out of
        // range.
        crashed = true;
        return;
    }
    // A crash without a hit (or with a stale index) collapses from the first segment.
    const int hit = hitSegment >= 0 && hitSegment < n ? hitSegment : 0;
    // Without wreck frames the segments just disappear, with no particles and no delays.
    if (!m_style.crashed)
    {
        for (engine::Sprite* segment : m_segments)
        {
            segment->setVisible(false);
        }
        return;
    }
    // The hit segment falls at once and its neighbours follow step by step. With five segments and
    // a hit on 1, segments 0 and 2 wait one kSegmentDelay, 3 waits two and 4 waits three.
    runSegmentCrashAnimation(hit, 0.0f);
    m_delays[static_cast<size_t>(hit)] = 0.0f;
    float d = 0.0f;
    for (int k = hit - 1; k >= 0; --k)
    {
        d += kSegmentDelay;
        runSegmentCrashAnimation(k, d);
        m_delays[static_cast<size_t>(k)] = d;
    }
    // Reset so that the right side starts its count from the hit too, and both sides fall in
    // parallel.
    d = 0.0f;
    for (int k = hit + 1; k < n; ++k)
    {
        d += kSegmentDelay;
        runSegmentCrashAnimation(k, d);
        m_delays[static_cast<size_t>(k)] = d;
    }
    crashed = true;
}

void BridgeBaseView::runSegmentCrashAnimation(int k, float d)
{
    // An exact comparison works because the hit segment is passed a literal 0, while the others
    // get sums of kSegmentDelay.
    if (d != 0.0f)
    {
        const auto i = static_cast<size_t>(k);
        if (i < m_delayedCrashes.size())
        {
            m_delayedCrashes[i].run(m_segments[i], d);
        }
        return;
    }
    crashCallbackDelayed(k, m_style.hitExplodes);
}

// The moment one segment breaks: its emitters start and its sprite changes to the wreck loop. The
// hit segment gets here directly, the others through their delayed calls.
void BridgeBaseView::crashCallbackDelayed(int k, bool explode)
{
    const auto i = static_cast<size_t>(k);
    if (i < m_crashEmitters.size())
    {
        m_crashEmitters[i]->start();
    }
    if (explode && i < m_explosionEmitters.size())
    {
        m_explosionEmitters[i]->start();
    }
    // A random mirror image makes segments with the same wreck frames look different; restart
    // turns it back.
    m_segments[i]->setFlippedX(Misc::getNextBool());
    runSegmentCrashedAnimation(k);
}

void BridgeBaseView::runSegmentCrashedAnimation(int k)
{
    const auto i = static_cast<size_t>(k);
    // Replaces the 0.2 the loop was built with, so that neighbouring wrecks drift out of step.
    const float delay = Misc::getNextFloat(0.15f, 0.25f);
    if (i < m_crashedLoops.size())
    {
        m_crashedLoops[i].run(m_segments[i], delay);
    }
}

void BridgeBaseView::restart()
{
    // Must come before the base restart, since runNormalAnimation returns at once while this is
    // set.
    crashed = false;
    for (engine::Sprite* segment : m_segments)
    {
        segment->stopAllActions();
        segment->setFlippedX(false);
    }
    for (ParticlesCrashView* e : m_crashEmitters)
    {
        e->restart();
        e->setVisible(false);
    }
    for (ParticlesExplosionView* e : m_explosionEmitters)
    {
        e->restart();
        e->setVisible(false);
    }
    MapObjectView::restart();
}

// Relative to the bridge, not to its parent. An index out of range gives the origin, which can't
// be told from a real position there.
engine::Vec2 BridgeBaseView::getSegmentPosition(int n) const
{
    const engine::Sprite* segment = getSegment(n);
    return segment ? segment->getPosition() : engine::Vec2();
}

// Returns 0 both for the segment that was hit and for an index out of range.
float BridgeBaseView::getSegmentDelay(int n) const
{
    return n >= 0 && n < static_cast<int>(m_delays.size()) ? m_delays[static_cast<size_t>(n)] : 0.0f;
}

float BridgeBaseView::getSegmentWidth(int n) const
{
    const engine::Sprite* segment = getSegment(n);
    return segment ? segment->getContentSize().width : 0.0f;
}

// Null for an index out of range, which the position and width getters rely on.
engine::Sprite* BridgeBaseView::getSegment(int n) const
{
    return n >= 0 && n < getSegmentCount() ? m_segments[static_cast<size_t>(n)] : nullptr;
}

// Null also for a valid segment when the style has no emitters, so callers have to check; the same
// goes for the explosion getter.
ParticlesCrashView* BridgeBaseView::getSegmentCrashParticles(int n) const
{
    return n >= 0 && n < static_cast<int>(m_crashEmitters.size()) ? m_crashEmitters[static_cast<size_t>(n)] : nullptr;
}

ParticlesExplosionView* BridgeBaseView::getSegmentExplosionParticles(int n) const
{
    return n >= 0 && n < static_cast<int>(m_explosionEmitters.size()) ? m_explosionEmitters[static_cast<size_t>(n)]
                                                                      : nullptr;
}
