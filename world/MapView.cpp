/*
 * Keeps a vertical stack of fragment views and drives it frame by frame. Loading builds either the
 * whole stack or its first readable piece; after that, each refresh first loads, drops, wraps or
 * wakes fragments, then refreshes and moves them, and finally steps the tile and water clocks.
 * Collision tests go down to the fragments that are refreshing, and their reports come back up
 * through the onCollision methods to the listeners. Stacking, dropping and wrapping all rely on
 * m_fragments running from the lowest fragment at the front to the highest at the back.
 */
#include "MapView.h"

#include "MapContainer.h"
#include "MapFragment.h"
#include "MapFragmentView.h"
#include "MapObjectView.h"
#include "TileTables.h"

#include <algorithm>

using engine::Rect;
using engine::Size;
using engine::Vec2;

MapView* MapView::create(GameController* controller, MapContainer* container)
{
    auto* view = new MapView(controller, container);
    if (!view->init())
    {
        // The view has not been autoreleased yet at this point, so a failed init has to delete it
        // by hand.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

MapView::MapView(GameController* controller, MapContainer* container) : m_controller(controller), m_container(container)
{
}

MapView::~MapView()
{
    removeAllListeners();
    clearTileFrames();
}

bool MapView::init()
{
    return Node::init();
}

void MapView::setVisibleWindow(float x, float y, float width, float height)
{
    m_window = Rect(x, y, width, height);
}

void MapView::setTargetObject(MapObjectView* target)
{
    // Stored as well as passed on, because makeFragment hands the stored target to fragments
    // created later.
    m_target = target;
    for (MapFragmentView* f : m_fragments)
    {
        f->setTargetObject(target);
    }
}

void MapView::addRestartObjectType(MapObjectType type)
{
    // The stored list holds a type only once, for replay on later fragments; a repeated call still
    // reaches the current fragments.
    if (std::find(m_restartTypes.begin(), m_restartTypes.end(), type) == m_restartTypes.end())
    {
        m_restartTypes.push_back(type);
    }
    for (MapFragmentView* f : m_fragments)
    {
        f->addRestartObjectType(type);
    }
}

// --- Loading ------------------------------------------------------------------------------------------------------

void MapView::load()
{
    initTileFrames();
    if (!m_container)
    {
        return;
    }
    if (m_container->isDynamic())
    {
        loadFirstFragment();
    }
    else
    {
        loadAllFragments();
    }
    setTargetObject(m_target);
}

// Creates and loads the view, then replays the settings made before it existed: target object and
// restart types. The result is neither positioned nor attached, so the caller must place it, add
// it as a child and append it to m_fragments. Null means "skip this index", and all callers go on
// to the next one.
MapFragmentView* MapView::makeFragment(int k)
{
    MapFragment* fragment = m_container ? m_container->getFragment(k) : nullptr;
    if (!fragment)
    {
        return nullptr;
    }
    MapFragmentView* view = MapFragmentView::create(m_controller, fragment);
    if (!view || !view->load())
    {
        return nullptr;
    }
    view->setCollisionListener(this);
    view->setTargetObject(m_target);
    for (MapObjectType type : m_restartTypes)
    {
        view->addRestartObjectType(type);
    }
    return view;
}

// Expects a fragment that is already a child and in m_fragments, so listeners find it in place.
// They hear of it before updateParameters has added its counts to the totals.
void MapView::activate(MapFragmentView* f)
{
    f->startRefreshing();
    f->startMapAnimation();
    f->setVisible(true);
    tell([&](MapViewListener& l) { l.onFragmentActivated(f->getFragment()); });
}

// Stacks all readable fragments upwards from the window's origin. Those outside the extended
// window are put to sleep at once, and refreshStatic wakes them when they come into it.
void MapView::loadAllFragments()
{
    float y = m_window.origin.y;
    float width = 0.0f;
    float height = 0.0f;
    for (int k = 0; k < m_container->getFragmentCount(); ++k)
    {
        MapFragmentView* f = makeFragment(k);
        if (!f)
        {
            continue;
        }
        f->setPosition(m_window.origin.x, y);
        addChild(f);
        m_fragments.push_back(f);
        if (isFragmentVisible(f))
        {
            activate(f);
        }
        else
        {
            f->stopRefreshing();
            f->stopMapAnimation();
            f->setVisible(false);
        }
        updateParameters(f);
        const Size size = f->getContentSize();
        // Neighbours overlap by one point at the seam: with heights of 500 and 300 and an origin
        // of 0, the second starts at 499 and a third at 798. The content height below ignores the
        // overlap and counts 800.
        y += size.height - 1.0f;
        width = std::max(width, size.width);
        height += size.height;
    }
    setContentSize(Size(width, height));
    // Lowers the whole stack by the extra height the layer scale brings: a window 480 high at
    // scale 1.5 gives 240, and scale 1 gives no shift. This comes after the visibility tests
    // above, so refreshStatic settles any change on the next frame.
    const float shift = m_window.size.height * (m_layerScale - 1.0f);
    for (MapFragmentView* f : m_fragments)
    {
        f->setPositionY(f->getPositionY() - shift);
    }
}

// Places the first readable fragment and remembers its index, so loadNextFragment continues from
// the one after it. If none can be read the stack stays empty, and refreshDynamic then returns
// early each frame.
void MapView::loadFirstFragment()
{
    const int count = m_container->getFragmentCount();
    for (int k = 0; k < count; ++k)
    {
        MapFragmentView* f = makeFragment(k);
        if (!f)
        {
            continue;
        }
        m_fragmentIndex = k;
        f->setPosition(m_window.origin);
        addChild(f);
        m_fragments.push_back(f);
        activate(f);
        const Size size = getContentSize();
        setContentSize(Size(std::max(size.width, f->getContentSize().width), size.height + f->getContentSize().height));
        updateParameters(f);
        return;
    }
}

// Starts from the front fragment's current position, so the result follows the scrolling. It
// repeats the one-point overlap of loadAllFragments; both must use the same value to keep the
// seams alike.
float MapView::stackTop() const
{
    if (m_fragments.empty())
    {
        return m_window.origin.y;
    }
    float y = m_fragments.front()->getPositionY();
    for (MapFragmentView* f : m_fragments)
    {
        y += f->getContentSize().height - 1.0f;
    }
    return y;
}

void MapView::loadNextFragment()
{
    // After the end of a non-looping map there is nothing more to load or to tell.
    if (m_ended || !m_container)
    {
        return;
    }
    const int count = m_container->getFragmentCount();
    // A fragment that cannot be read is skipped; one pass over the container at most.
    for (int attempt = 0; attempt < count; ++attempt)
    {
        // Moves on even when the fragment turns out unreadable. With three fragments, index 2
        // becomes 3, which ends a non-looping map or wraps a looping one to 0.
        ++m_fragmentIndex;
        if (m_fragmentIndex >= count)
        {
            if (!m_container->isLooping())
            {
                m_ended = true;
                tell([](MapViewListener& l) { l.onMapViewEnded(); });
                return;
            }
            m_fragmentIndex = 0;
            tell([](MapViewListener& l) { l.onMapViewLooped(); });
        }
        MapFragmentView* f = makeFragment(m_fragmentIndex);
        if (!f)
        {
            continue;
        }
        f->setPosition(m_window.origin.x, stackTop());
        f->startRefreshing();
        f->startMapAnimation();
        f->setVisible(true);
        addChild(f);
        m_fragments.push_back(f);
        // A fragment that arrives while the water animates is shuffled as the others were at the start.
        if (m_waterOn || m_light > 0.0f)
        {
            // The level test also covers a fade-out, when m_waterOn is already false but the water
            // still shows.
            f->startWaterAnimation();
        }
        tell([&](MapViewListener& l) { l.onFragmentActivated(f->getFragment()); });
        const Size size = getContentSize();
        setContentSize(Size(std::max(size.width, f->getContentSize().width), size.height + f->getContentSize().height));
        updateParameters(f);
        return;
    }
}

// Called once for each view that is created. Totals only grow: a dropped fragment's counts stay
// in, and a fragment loaded again after a wrap is added again.
void MapView::updateParameters(MapFragmentView* fragment)
{
    m_totals.addTotals(fragment->getCounts());
}

// --- Frame --------------------------------------------------------------------------------------------------------

void MapView::refresh(float dt)
{
    // The stack is changed before anything moves, so a fragment loaded in this frame is refreshed
    // and shifted together with the others and its seam stays closed.
    if (m_container && m_container->isDynamic())
    {
        refreshDynamic();
    }
    else
    {
        refreshStatic();
    }
    for (auto it = m_fragments.rbegin(); it != m_fragments.rend(); ++it)
    {
        (*it)->refresh(dt);
        if (m_scrolling)
        {
            (*it)->setPositionY((*it)->getPositionY() - m_speed.y * dt);
        }
    }
    if (m_scrolling)
    {
        m_distance += m_speed.y * dt;
    }
    updateTileFrames(dt);
    updateWaterTileFrames(dt);
    // The sideways move does not depend on m_scrolling; only a zero x speed stops it.
    setPositionX(getPositionX() + m_speed.x * dt);
}

// Loads at most one fragment and drops at most one per frame, and only while scrolling, since the
// stack's place in the window does not change otherwise.
void MapView::refreshDynamic()
{
    if (!m_scrolling || m_fragments.empty())
    {
        return;
    }
    // The top fragment must still reach above the window's top edge; once it no longer does, the
    // next one is stacked on it before a gap can show.
    if (isFragmentDone(m_fragments.back()))
    {
        loadNextFragment();
    }
    MapFragmentView* lowest = m_fragments.front();
    const float extendedBottom = m_window.origin.y - 0.3f * m_window.size.height;
    // The strict comparison complements isFragmentVisible, which still accepts a top edge exactly
    // on the limit. With an origin of 0 and a window 480 high the limit is -144, so a fragment 600
    // high goes once its position is below -744.
    if (lowest->getPositionY() + lowest->getContentSize().height < extendedBottom)
    {
        // Contacts end and listeners are told while the fragment is still a child. It leaves the
        // list before removeChild, which may free it, so m_fragments does not keep a dead pointer.
        lowest->endAllContacts();
        const Size size = getContentSize();
        setContentSize(Size(size.width, size.height - lowest->getContentSize().height));
        tell([&](MapViewListener& l) { l.onFragmentDeactivated(lowest->getFragment()); });
        m_fragments.erase(m_fragments.begin());
        removeChild(lowest);
    }
}

// No views are created or removed here; fragments only change place, wake or sleep. A wrap is
// handled before the visibility loop, so the moved fragment is judged at its new position.
void MapView::refreshStatic()
{
    if (m_fragments.empty())
    {
        return;
    }
    const bool looping = m_container && m_container->isLooping();
    MapFragmentView* top = m_fragments.back();
    if (looping)
    {
        if (isFragmentDone(top))
        {
            MapFragmentView* lowest = m_fragments.front();
            // The lowest fragment is reused as the new top, with the usual one-point overlap.
            // Moving its pointer from front to back keeps the list in stacking order.
            lowest->setPositionY(top->getPositionY() + top->getContentSize().height - 1.0f);
            m_fragments.erase(m_fragments.begin());
            m_fragments.push_back(lowest);
            lowest->restart();
            tell([](MapViewListener& l) { l.onMapViewLooped(); });
        }
    }
    else if (m_scrolling && isFragmentDone(top))
    {
        tell([](MapViewListener& l) { l.onMapViewEnded(); });
    }
    for (MapFragmentView* f : m_fragments)
    {
        const bool visible = isFragmentVisible(f);
        // Comparing visibility with the refreshing state makes this run on the change only, so
        // listeners get one activation for each entry into the window.
        if (visible && !f->isRefreshing())
        {
            f->startRefreshing();
            f->startMapAnimation();
            f->setVisible(true);
            // The weather may have changed while the fragment slept, so its water is matched to
            // the current state as it wakes.
            if (m_waterOn)
            {
                f->startWaterAnimation();
            }
            else
            {
                f->stopWaterAnimation();
            }
            tell([&](MapViewListener& l) { l.onFragmentActivated(f->getFragment()); });
        }
        else if (!visible && f->isRefreshing())
        {
            f->stopRefreshing();
            f->stopMapAnimation();
            f->setVisible(false);
            if (!m_waterOn)
            {
                f->stopWaterAnimation();
            }
            tell([&](MapViewListener& l) { l.onFragmentDeactivated(f->getFragment()); });
            // At most one fragment is put to sleep per frame; the fragments above it are looked at
            // again in the next one.
            break;
        }
    }
}

// Tests the two rectangles for overlap, and touching edges count. Positions are those inside this
// view, so its own sideways offset plays no part. The extra strip below keeps a fragment live for
// a while after it has left the visible window: 144 points for a height of 480.
bool MapView::isFragmentVisible(MapFragmentView* f) const
{
    const float bottom = m_window.origin.y - 0.3f * m_window.size.height;
    const float top = m_window.origin.y + m_window.size.height;
    const float y0 = f->getPositionY();
    const float y1 = y0 + f->getContentSize().height;
    const float x0 = f->getPositionX();
    const float x1 = x0 + f->getContentSize().width;
    return y0 <= top && y1 >= bottom && x0 <= m_window.origin.x + m_window.size.width && x1 >= m_window.origin.x;
}

// With an origin of 0 and a window 480 high, a fragment 580 high is done from position -100
// downwards, because its top edge is then at 480 or less.
bool MapView::isFragmentDone(MapFragmentView* f) const
{
    return f->getPositionY() + f->getContentSize().height <= m_window.origin.y + m_window.size.height;
}

// Compares the direct parent only, so an object nested deeper in a fragment gives null, as does a
// null object.
MapFragmentView* MapView::getFragmentOf(const MapObjectView* object) const
{
    for (MapFragmentView* f : m_fragments)
    {
        if (object && object->getParent() == f)
        {
            return f;
        }
    }
    return nullptr;
}

// --- Tiles and water ----------------------------------------------------------------------------------------------

void MapView::initTileFrames()
{
    // Emptied first, so a second load does not leave two clocks for the same tile.
    m_tileFrames.clear();
    for (const TileTables::Animated& a : TileTables::animated())
    {
        m_tileFrames.push_back(std::make_unique<TileFrame>(a.base, a.frameTime, a.count));
    }
}

void MapView::updateTileFrames(float dt)
{
    for (const auto& frame : m_tileFrames)
    {
        frame->update(dt);
        // Fragments are touched only when a clock has moved to another frame, which spares a pass
        // over the tiles in the other frames.
        if (!frame->isChanged())
        {
            continue;
        }
        for (auto it = m_fragments.rbegin(); it != m_fragments.rend(); ++it)
        {
            (*it)->updateTiles(frame->getTileId(), frame->getFrame());
        }
    }
}

// The fade goes on from the current level at 0.3 per second: from 0.4 it takes 2 seconds to reach
// 1. m_waterOn is set at once, so fragments that wake during the fade get water too.
void MapView::startWaterAnimation(float frameTime)
{
    m_waterFrameTime = frameTime;
    m_waterOn = true;
    m_fading = true;
    m_fadeRate = 0.3f;
    for (MapFragmentView* f : m_fragments)
    {
        f->startWaterAnimation();
    }
}

// m_waterOn drops at once, while the level falls gradually and is still passed to the fragments by
// updateWaterTileFrames.
void MapView::stopWaterAnimation()
{
    m_waterOn = false;
    m_fading = true;
    m_fadeRate = -0.3f;
    for (MapFragmentView* f : m_fragments)
    {
        f->stopWaterAnimation();
    }
}

// The level changes every frame, but fragments receive it only together with a new water frame. At
// the default 0.25 seconds a fade therefore shows in steps of about 0.075.
void MapView::updateWaterTileFrames(float dt)
{
    if (m_fading)
    {
        m_light += m_fadeRate * dt;
        // Clamping at either end stops the fade and brings m_waterOn into line with the level
        // reached.
        if (m_light >= 1.0f)
        {
            m_light = 1.0f;
            m_fading = false;
            m_waterOn = true;
        }
        else if (m_light <= 0.0f)
        {
            m_light = 0.0f;
            m_fading = false;
            m_waterOn = false;
        }
    }
    // The clock runs even without water, so the final level of a fade-out still reaches the
    // fragments at the next step.
    m_waterTimer += dt;
    if (m_waterTimer >= m_waterFrameTime)
    {
        m_waterFrame = (m_waterFrame + 1) % m_waterFrameCount;
        // The excess time is discarded, so a long frame advances the water by one picture, not
        // several. The pictures run 0, 1, 2, 0.
        m_waterTimer = 0.0f;
        for (auto it = m_fragments.rbegin(); it != m_fragments.rend(); ++it)
        {
            (*it)->updateWaterTiles(m_waterFrame, m_light);
        }
    }
}

void MapView::clearTileFrames()
{
    m_tileFrames.clear();
}

// --- Collision tests ----------------------------------------------------------------------------------------------

template <class F> void MapView::forward(MapObjectView* object, F&& test)
{
    // The object is checked before each fragment and not just once, because a test may change its
    // state. A null object ends the loop before any test runs.
    for (MapFragmentView* f : m_fragments)
    {
        // A hit deactivates the object: it must not hit again in the next fragment (at a seam).
        if (!object || !object->active)
        {
            return;
        }
        if (f->isRefreshing())
        {
            test(f);
        }
    }
}

// No single object is passed here, so there is no active flag to stop on and each live fragment
// runs its own tests.
void MapView::checkCollisions()
{
    for (MapFragmentView* f : m_fragments)
    {
        if (f->isRefreshing())
        {
            f->checkCollisions();
        }
    }
}

void MapView::checkCollisionWithGround(MapObjectView* object, MovingType movingType)
{
    // The null check has to come first, since the flags are read before forward makes its own
    // check.
    if (object && object->collidable && object->groundCollidable)
    {
        forward(object, [&](MapFragmentView* f) { f->checkCollisionWithGround(object, movingType); });
    }
}

void MapView::checkCollisionWithObjects(MapObjectView* object)
{
    forward(object, [&](MapFragmentView* f) { f->checkCollisionWithObjects(object); });
}

void MapView::checkShotCollisionWithObjects(MapObjectView* shot)
{
    forward(shot, [&](MapFragmentView* f) { f->checkShotCollisionWithObjects(shot); });
}

void MapView::checkShotCollisionWithGround(MapObjectView* shot, MovingType movingType)
{
    forward(shot, [&](MapFragmentView* f) { f->checkShotCollisionWithGround(shot, movingType); });
}

// Does not go through forward: the bridge's active flag is not looked at, and every live fragment
// gets the test even after a hit.
void MapView::checkBridgeCollisionWithObjects(MapObjectView* bridge)
{
    for (MapFragmentView* f : m_fragments)
    {
        if (f->isRefreshing())
        {
            f->checkBridgeCollisionWithObjects(bridge);
        }
    }
}

// Reaches sleeping fragments too, so the layer is already shown when they wake. The choice is not
// stored, and makeFragment does not pass it to fragments loaded later.
void MapView::showCollisionLayer()
{
    for (MapFragmentView* f : m_fragments)
    {
        f->showCollisionLayer();
    }
}

void MapView::hideCollisionLayer()
{
    for (MapFragmentView* f : m_fragments)
    {
        f->hideCollisionLayer();
    }
}

void MapView::showCollisionPath()
{
    for (MapFragmentView* f : m_fragments)
    {
        f->showCollisionPath();
    }
}

void MapView::hideCollisionPath()
{
    for (MapFragmentView* f : m_fragments)
    {
        f->hideCollisionPath();
    }
}

// --- Reports ------------------------------------------------------------------------------------------------------

void MapView::onCollisionStart(MapObjectView* a, MapObjectView* b)
{
    // Reports arrive here because makeFragment sets this view as each fragment's collision
    // listener. They are passed on unchanged, so listeners need not follow fragments as they come
    // and go.
    tell([&](MapViewListener& l) { l.onCollisionStart(a, b); });
}

void MapView::onCollisionEnd(MapObjectView* a, MapObjectView* b)
{
    tell([&](MapViewListener& l) { l.onCollisionEnd(a, b); });
}

void MapView::onCollisionWithGround(MapObjectView* object)
{
    tell([&](MapViewListener& l) { l.onCollisionWithGround(object); });
}

void MapView::onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7,
                                   bool b8, bool b9)
{
    tell([&](MapViewListener& l) { l.onCollisionWithWater(object, b1, b2, b3, b4, b5, b6, b7, b8, b9); });
}
