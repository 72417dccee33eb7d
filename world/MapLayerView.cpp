/*
 * Runs the play layer: `load` builds the map view and the aircraft, `updateVelocity` turns the
 * steering vector into scroll speed and target zoom, and `refresh` applies them each frame, from
 * the camera through map, aircraft and shots to the collision tests and the sky. Until `load` has
 * run, the map and aircraft pointers are null and calls that need them do nothing. The aircraft's
 * `active` flag, its going-away state and `m_crashReported` decide whether it steers and collides.
 * The fly-in ends by tying the camera to an anchor node, and results leave as custom events
 * through `dispatch`.
 */
#include "MapLayerView.h"

#include "CustomEventType.h"
#include "Game.h"
#include "GameController.h"
#include "MapView.h"
#include "Misc.h"
#include "PlayerView.h"
#include "ShotView.h"
#include "SurvivorView.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"

#include <cmath>

using engine::Size;
using engine::Vec2;

namespace
{

/// The speed level of the engine sound from the vertical steering: 0 for none, 1 to 5 braking (harder first),
/// 6 to 10 speeding up (harder first); the bounds are strict.
int speedLevel(float y)
{
    // Exactly zero is its own level, so the slightest steering already gives 5 or 10. Because the
    // bounds are strict, -0.8 gives 2 and not 1, and 0.5 gives 8.
    if (y == 0.0f)
    {
        return 0;
    }
    if (y < 0.0f)
    {
        return y < -0.8f ? 1 : y < -0.6f ? 2 : y < -0.4f ? 3 : y < -0.2f ? 4 : 5;
    }
    return y > 0.8f ? 6 : y > 0.6f ? 7 : y > 0.4f ? 8 : y > 0.2f ? 9 : 10;
}

// Shared by the fly-in and the fly-off, so that starting either one stops the other and two moves
// never pull at the aircraft together.
constexpr int kFlyTag = 4105;

} // namespace

MapLayerView* MapLayerView::create(GameController* controller, MapContainer* container)
{
    auto* layer = new MapLayerView(controller, container);
    if (!layer->init())
    {
        // Nothing else holds the layer yet when `init` fails, so it is deleted here and the caller
        // gets null.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MapLayerView::MapLayerView(GameController* controller, MapContainer* container)
    : m_controller(controller), m_container(container)
{
}

MapLayerView::~MapLayerView()
{
    // The map view keeps this layer as a listener; without this call it could report collisions to
    // a destroyed object.
    if (m_mapView)
    {
        m_mapView->removeListener(this);
    }
}

bool MapLayerView::init()
{
    return Node::init();
}

Player* MapLayerView::player() const
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game ? game->getPlayer() : nullptr;
}

bool MapLayerView::isGodMode() const
{
    return m_controller && m_controller->isGodMode();
}

void MapLayerView::dispatch(int type, int value, float amount)
{
    if (m_controller)
    {
        m_controller->dispatchEvent(static_cast<CustomEventType>(type), value, amount);
    }
}

// --- Loading ------------------------------------------------------------------------------------------------------

void MapLayerView::load()
{
    engine::Director* director = engine::Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    m_windowSize = director->getWinSize();

    setAnchorPoint(Vec2(0.0f, 0.5f));
    setPositionX(visible.width * 0.5f);
    setScale(kZoomNormal);
    m_targetZoom = kZoomNormal;
    m_zoomEasing = kZoomEasing;
    // This replaces any earlier `setInitialSpeed`, so a level's own speed has to be set after
    // `load`.
    m_baseSpeed = Vec2(0.0f, kBaseSpeed);

    m_mapView = MapView::create(m_controller, m_container);
    if (!m_mapView)
    {
        return;
    }
    // Speed, visible window and scale are handed over before the map view loads; its content size
    // is read only afterwards.
    m_mapView->setScrollingSpeed(m_baseSpeed.x, m_baseSpeed.y);
    m_mapView->setVisibleWindow(origin.x, origin.y, visible.width, visible.height);
    m_mapView->setLayerScale(getScale());
    m_mapView->load();

    m_mapSize = m_mapView->getContentSize();
    m_sideMargin = std::fabs(visible.width - m_mapSize.width) * 0.5f;
    m_currentSpeed = m_baseSpeed;
    // Puts the map's centre line at the layer's x = 0. The side limits in `refreshPlayer` and
    // `centerView` and the spawn ranges of the sky traffic count on this.
    m_mapView->setPosition(-0.5f * m_mapSize.width, 0.0f);
    m_mapX = m_mapView->getPositionX();
    addChild(m_mapView);
    m_mapView->addListener(this);

    m_player = PlayerView::create(m_controller);
    if (m_player && !m_player->load())
    {
        // An aircraft that fails to load is dropped, and the layer goes on with the map alone;
        // this is why the other methods test `m_player`.
        m_player = nullptr;
    }
    if (m_player)
    {
        m_playerSize = m_player->getContentSize();
        // The division by the scale makes the height a share of the screen: with 600 visible
        // points and scale 1.2 the aircraft stands at y = 200, which shows as 240 points.
        m_player->setPosition(0.0f, visible.height * 0.4f / getScale());
        addChild(m_player, 10);
        // The camera follows this invisible node and not the aircraft, so the forward and back
        // drift in `refreshPlayer` moves the aircraft on the screen without moving the view.
        m_anchor = engine::Node::create();
        m_anchor->setPosition(m_player->getPosition());
        m_anchor->setVisible(false);
        addChild(m_anchor, 10);
        m_player->startFly();
    }
    m_mapView->hideCollisionLayer();
    m_mapView->hideCollisionPath();
    m_mapView->setTargetObject(m_player);
    if (m_player)
    {
        m_player->collidable = false;
        // The same height the camera takes when the follow starts at the end of `flyIn`, so the
        // view does not jump there if the scale is unchanged. With a window 600 high, scale 1.2
        // and the aircraft at 200: 300 - 200 - 100 = 0.
        setPositionY(m_windowSize.height * 0.5f - m_player->getPositionY() - m_windowSize.height * 0.2f / getScale());
    }
    m_movedIn = false;
}

void MapLayerView::term()
{
    dispatch(static_cast<int>(CustomEventType::JammerOff));
    dispatch(static_cast<int>(CustomEventType::EngineSoundOff));
    dispatch(static_cast<int>(CustomEventType::FuelOk));
}

// --- Steering -----------------------------------------------------------------------------------------------------

bool MapLayerView::playerSteerable() const
{
    return m_player && m_player->isFlying() && m_player->active && !m_player->isGoingAway();
}

void MapLayerView::updateVelocity(const Vec2& v)
{
    if (!playerSteerable())
    {
        return;
    }
    m_velocity = v;
    // A hidden aircraft sends no engine sound, so the sound stays off after `hidePlayer`.
    if (m_player->isVisible())
    {
        m_speedLevel = speedLevel(v.y);
        dispatch(static_cast<int>(CustomEventType::EngineSound), m_speedLevel, v.y);
    }
    if (m_player->isBarrel())
    {
        // During a barrel roll the vertical steering does not reach the aircraft. `updateSpeeds`
        // has to come first in both branches, because the scroll speed is worked out from the
        // `speedY` it leaves.
        m_player->updateSpeeds(v.x, 0.0f);
        m_currentSpeed.y = m_baseSpeed.y + 2.0f * m_player->speedY;
        m_targetZoom = kZoomForward;
    }
    else
    {
        m_player->updateSpeeds(v.x, v.y);
        if (v.y > 0.0f)
        {
            m_currentSpeed.y = m_baseSpeed.y + 2.0f * m_player->speedY;
        }
        else if (v.y == 0.0f)
        {
            m_currentSpeed.y = m_baseSpeed.y + m_player->speedY;
        }
        else
        {
            // Braking halves the base speed before the aircraft's own speed is added: a base of 70
            // counts as 35.
            m_currentSpeed.y = 0.5f * m_baseSpeed.y + m_player->speedY;
        }
        // The zoom moves in proportion to the steering: y = 0.5 gives 1.2 - 0.1 = 1.1 and y = -0.5
        // gives 1.2 + 0.1 = 1.3.
        m_targetZoom = v.y >= 0.0f ? kZoomNormal + v.y * (kZoomForward - kZoomNormal)
                                   : kZoomNormal - v.y * (kZoomBack - kZoomNormal);
    }
    if (m_mapView)
    {
        m_mapView->setScrollingSpeed(m_currentSpeed.x, m_currentSpeed.y);
    }
    if (Player* p = player())
    {
        p->speedingUp = v.y > 0.0f;
        p->slowingDown = v.y < 0.0f;
    }
}

void MapLayerView::startScrolling()
{
    if (m_mapView)
    {
        m_mapView->startScrolling();
    }
}

void MapLayerView::stopScrolling()
{
    if (m_mapView)
    {
        m_mapView->stopScrolling();
    }
}

void MapLayerView::setInitialSpeed(const Vec2& speed)
{
    // Only stored here; the map scrolls at the new base after the next `updateVelocity` that finds
    // the aircraft steerable.
    m_baseSpeed = speed;
}

// --- Frame --------------------------------------------------------------------------------------------------------

void MapLayerView::refresh(float dt)
{
    // Kept for `shakeStep`, which takes no argument.
    m_frameDt = dt;
    if (m_player)
    {
        // The follow writes an absolute position and the shake adds an offset to it, so the order
        // matters: the other way round the follow would wipe out the shake.
        followStep();
        shakeStep();
    }
    if (m_controller && m_controller->isZoomEnabled() && getScale() != m_targetZoom)
    {
        // Each frame covers 5 percent of what is left, whatever `dt` is: from 1.2 towards 1.0 the
        // scale goes to 1.19, then 1.1805.
        setScale(getScale() + (m_targetZoom - getScale()) * m_zoomEasing);
    }
    if (m_mapView)
    {
        // The map view gets the scale of this frame before it refreshes, so both work with the
        // same zoom.
        m_mapView->setLayerScale(getScale());
        m_mapView->refresh(dt);
    }
    refreshPlayer(dt);
    if (m_player && !m_player->active)
    {
        m_player->refreshCrashParticles(dt);
    }
    // Runs after the zoom and the follow, since the limits depend on the scale and the follow may
    // have moved the layer past them.
    centerView();
    refreshShots(dt);
    checkCollisions();
    // Comes after the collision tests, so a shot they switched off can leave the list in the same
    // frame.
    checkShots();
    refreshSky(dt);
}

void MapLayerView::refreshPlayer(float dt)
{
    if (!playerSteerable())
    {
        return;
    }
    // The next x is tried before the aircraft moves. With a map 1000 wide and an aircraft 100 wide
    // it must stay strictly between -450 and 450; otherwise the aircraft's refresh and its drift
    // are skipped for this frame.
    const float x = m_player->getPositionX() + dt * m_player->speedX;
    const float side = (m_mapSize.width - m_playerSize.width) * 0.5f;
    if (x > -side && x < side)
    {
        m_player->refresh(dt);
        if (m_anchor)
        {
            m_anchor->setPositionX(m_player->getPositionX());
        }
        for (ShotView* s : m_shots)
        {
            // Shots in flight steer sideways with the aircraft, which replaces the horizontal
            // speed `addShot` gave them. At the map's side they stop moving sideways too.
            s->speedX = m_player->speedX;
        }
        // Each limit blocks only the direction that leads further out, so an aircraft at the front
        // limit can still fall back. At full steering the drift is 25 points per second and
        // reaches 50 after two seconds; the test comes before the step, so the last step may pass
        // the limit slightly.
        if ((m_offset > -kOffsetLimit && m_velocity.y < 0.0f) || (m_offset < kOffsetLimit && m_velocity.y > 0.0f))
        {
            const float step = m_velocity.y * dt * 25.0f;
            m_offset += step;
            m_player->setPositionY(m_player->getPositionY() + step);
        }
    }
    else
    {
        for (ShotView* s : m_shots)
        {
            s->speedX = 0.0f;
        }
    }
}

// --- Camera -------------------------------------------------------------------------------------------------------

void MapLayerView::startFollow(engine::Node* node, float dx, float dy)
{
    m_followed = node;
    m_followPoint = Vec2(m_windowSize.width * 0.5f + dx, m_windowSize.height * 0.5f + dy);
}

void MapLayerView::stopFollow()
{
    m_followed = nullptr;
    m_followPoint = Vec2();
}

void MapLayerView::followStep()
{
    if (!m_followed)
    {
        return;
    }
    setPosition(m_followPoint - m_followed->getPosition());
    // The follow set the whole position: last frame's shake is no longer in it.
    m_shakeApplied = Vec2();
}

void MapLayerView::startShaking(float duration, float amplitudeX, float amplitudeY)
{
    if (m_shaking)
    {
        return;
    }
    // While a shake runs, a new call changes neither its duration nor its strength.
    m_shaking = true;
    m_shakeTimer = 0.0f;
    m_shakeDuration = duration;
    m_shakeAmplitude = Vec2(amplitudeX, amplitudeY);
    m_shakeOffset = Vec2(Misc::getNextFloat(-amplitudeX, amplitudeX), Misc::getNextFloat(-amplitudeY, amplitudeY));
}

void MapLayerView::stopShaking()
{
    m_shaking = false;
    // Takes last frame's offset off again, so the layer does not stay shifted when the shake ends.
    setPosition(getPosition() - m_shakeApplied);
    m_shakeApplied = Vec2();
    m_shakeOffset = Vec2();
}

void MapLayerView::shakeStep()
{
    if (!m_shaking)
    {
        return;
    }
    // The shake is an offset from the layer's own position: the last one comes off before the next goes on.
    setPosition(getPosition() - m_shakeApplied);
    m_shakeTimer += m_frameDt;
    // A duration of 0 or less never ends here. When the time is up the old offset is already off
    // the position, so clearing the fields is enough.
    if (m_shakeDuration > 0.0f && m_shakeTimer >= m_shakeDuration)
    {
        m_shaking = false;
        m_shakeApplied = Vec2();
        m_shakeOffset = Vec2();
        return;
    }
    Vec2 next(Misc::getNextFloat(-m_shakeAmplitude.x, m_shakeAmplitude.x),
              Misc::getNextFloat(-m_shakeAmplitude.y, m_shakeAmplitude.y));
    // Each axis changes sides every frame, so the shake swings and does not drift: after an offset
    // of 1.5, a draw of 0.8 becomes -0.8.
    if ((next.x > 0.0f) == (m_shakeOffset.x > 0.0f))
    {
        next.x = -next.x;
    }
    if ((next.y > 0.0f) == (m_shakeOffset.y > 0.0f))
    {
        next.y = -next.y;
    }
    m_shakeOffset = next;
    m_shakeApplied = next;
    setPosition(getPosition() + next);
}

void MapLayerView::centerView()
{
    const float half = m_windowSize.width * 0.5f;
    // How far the layer may stand from the window's centre before a map edge comes into view. With
    // a window 800 wide, a map 1000 wide and scale 1.2 it is |400 - 600| = 200, so without a shake
    // the layer's x stays between 200 and 600.
    const float margin = std::fabs(half - m_mapSize.width * 0.5f * getScale()) + m_shakeOffset.x;
    const float d = getPositionX() - half;
    if (d <= -margin)
    {
        setPositionX(half - margin);
    }
    else if (d >= margin)
    {
        setPositionX(half + margin);
    }
}

// --- Collision tests ----------------------------------------------------------------------------------------------

void MapLayerView::checkCollisions()
{
    Player* p = player();
    const MovingType moving = p ? p->movingType : MovingType::Aircraft;
    if (m_mapView && m_player && m_player->active && m_player->isFlying() && !m_crashReported)
    {
        // God mode skips only the ground test; the object test below still runs, so coins or fuel
        // can still be met.
        if (!isGodMode())
        {
            // The ground test can report a crash back to this layer at once, which is why the
            // state is tested again before the objects get their turn.
            m_mapView->checkCollisionWithGround(m_player, moving);
        }
        // A hidden aircraft (behind the menus) meets nothing: it must never collect, refuel or rescue.
        if (m_player->active && m_player->isFlying() && !m_crashReported && m_player->isVisible())
        {
            m_mapView->checkCollisionWithObjects(m_player);
            checkSkyCollisions();
        }
    }
    for (size_t i = 0; i < m_shots.size(); ++i)
    {
        ShotView* s = m_shots[i];
        if (!s->active || !m_mapView)
        {
            continue;
        }
        m_mapView->checkShotCollisionWithGround(s, moving);
        // The ground test may have used up the shot; one that hit terrain must not hit an object
        // as well.
        if (s->active)
        {
            m_mapView->checkShotCollisionWithObjects(s);
        }
    }
    if (m_mapView)
    {
        m_mapView->checkCollisions();
    }
}

// --- Shots --------------------------------------------------------------------------------------------------------

bool MapLayerView::isShotPossible() const
{
    if (isGodMode())
    {
        return true;
    }
    for (ShotView* s : m_shots)
    {
        // A shot that has hit something no longer blocks the next one, even while it is still in
        // the list.
        if (s->active)
        {
            return false;
        }
    }
    return true;
}

void MapLayerView::shot()
{
    // `addShot` reads the aircraft's position without a test of its own and relies on this one.
    if (!isShotPossible() || !m_player || !m_player->active)
    {
        return;
    }
    addShot();
    if (Player* p = player())
    {
        ++p->shots;
    }
    dispatch(static_cast<int>(CustomEventType::ShotFired));
}

void MapLayerView::addShot()
{
    Player* p = player();
    ShotView* s = ShotView::create(m_controller, p ? p->shotType : ShotType::Plain);
    if (!s || !s->load())
    {
        return;
    }
    // Half the shot's height above the aircraft's centre; with z 9 the shot comes out from beneath
    // the aircraft, which is at z 10.
    s->setPosition(m_player->getPositionX(), m_player->getPositionY() + s->getContentSize().height * 0.5f);
    if (p)
    {
        s->speedX = p->shotHorizontalSpeed;
        s->speedY = p->shotSpeed;
    }
    s->move();
    addChild(s, 9);
    m_shots.push_back(s);
}

void MapLayerView::refreshShots(float dt)
{
    for (size_t i = 0; i < m_shots.size(); ++i)
    {
        if (m_shots[i]->isActive())
        {
            m_shots[i]->refresh(dt);
        }
    }
}

void MapLayerView::checkShots()
{
    engine::Director* director = engine::Director::getInstance();
    const float top = director->getVisibleOrigin().y + director->getVisibleSize().height;
    for (auto it = m_shots.begin(); it != m_shots.end();)
    {
        ShotView* s = *it;
        // A shot whose `active` flag is cleared stays listed, and refreshed by `refreshShots`,
        // until `isActive()` is false as well. A shot above the visible top goes regardless of
        // both; at scale 1.2 and a top of 600 that is beyond y = 500.
        if (s->getPositionY() * getScale() > top || (!s->active && !s->isActive()))
        {
            // The pointer leaves the list before the node leaves the tree, so the list never holds
            // a shot the tree may have freed.
            it = m_shots.erase(it);
            removeChild(s);
        }
        else
        {
            ++it;
        }
    }
}

// --- The aircraft -------------------------------------------------------------------------------------------------

void MapLayerView::flyIn(bool blinking, bool clearCollidable)
{
    if (!m_player)
    {
        return;
    }
    if (clearCollidable)
    {
        m_player->collidable = false;
    }
    // The aircraft returns to where it stands at the time of the call, so the position must be
    // read before it is moved below the screen.
    const Vec2 home = m_player->getPosition();
    m_player->setPositionY(-m_playerSize.height);
    m_player->stopActionByTag(kFlyTag);
    engine::Action* fly =
        engine::Sequence::create({engine::EaseSineOut::create(engine::MoveTo::create(2.5f, home)),
                                  engine::CallFunc::create(
                                      [this, blinking]
                                      {
                                          // The home position is the new zero of the drift, so the
                                          // full 50 points are free in both directions again.
                                          m_offset = 0.0f;
                                          m_player->initialReborn(blinking);
                                          // Cleared only on arrival: after a reported crash, the
                                          // aircraft meets nothing during the fly-in.
                                          m_crashReported = false;
                                          if (m_anchor)
                                          {
                                              m_anchor->setPosition(m_player->getPosition());
                                          }
                                          // The anchor was just moved to the aircraft, and the
                                          // offset puts it below the window's centre, by 100
                                          // points for a window 600 high at scale 1.2.
                                          startFollow(m_anchor, 0.0f, m_windowSize.height * -0.2f / getScale());
                                          m_movedIn = true;
                                      })});
    fly->setTag(kFlyTag);
    m_player->runAction(fly);
}

void MapLayerView::movePlayerIn()
{
    flyIn(true, true);
}

void MapLayerView::flyAway(float seconds, bool engineOffAtEnd)
{
    // A second call during the fly-off is ignored, so `PlayerLeftMap` is not sent twice for one
    // departure.
    if (!m_player || m_player->isGoingAway())
    {
        return;
    }
    dispatch(static_cast<int>(CustomEventType::FuelOk));
    // From here `playerSteerable` is false, so neither steering nor `refreshPlayer` disturbs the
    // move.
    m_player->goAway();
    const Vec2 target(m_player->getPositionX(), m_windowSize.height + 2.0f * m_playerSize.height);
    m_player->stopActionByTag(kFlyTag);
    engine::Action* fly =
        engine::Sequence::create({engine::EaseSineIn::create(engine::MoveTo::create(seconds, target)),
                                  engine::CallFunc::create(
                                      [this, engineOffAtEnd]
                                      {
                                          if (engineOffAtEnd)
                                          {
                                              dispatch(static_cast<int>(CustomEventType::EngineSoundOff));
                                          }
                                          dispatch(static_cast<int>(CustomEventType::PlayerLeftMap));
                                      })});
    fly->setTag(kFlyTag);
    m_player->runAction(fly);
    // The camera stays where it is, so the aircraft flies out of the picture.
    stopFollow();
    dispatch(static_cast<int>(CustomEventType::RefuelRescueCleared));
}

void MapLayerView::movePlayerAway()
{
    flyAway(2.0f, true);
}

void MapLayerView::restartPlayer()
{
    if (m_player)
    {
        m_player->reborn(true);
    }
    // Without this the next crash would be ignored and `checkCollisions` would go on skipping the
    // aircraft. The scrolling that `callPlayerCrashed` stopped starts again below.
    m_crashReported = false;
    startScrolling();
}

void MapLayerView::callPlayerCrashed()
{
    if (m_player)
    {
        // Clearing the flag ends steering, shooting and the aircraft's collision tests, and makes
        // `refresh` advance the crash particles.
        m_player->active = false;
        m_player->crash();
    }
    stopScrolling();
}

void MapLayerView::showPlayer()
{
    if (m_player)
    {
        m_player->setVisible(true);
        // With the switch off, showing and hiding change only the visibility and leave the
        // collision flag to the other methods.
        if (m_showSetsCollidable)
        {
            m_player->collidable = true;
        }
    }
}

void MapLayerView::hidePlayer()
{
    if (m_player)
    {
        m_player->setVisible(false);
        if (m_showSetsCollidable)
        {
            m_player->collidable = false;
        }
    }
    dispatch(static_cast<int>(CustomEventType::EngineSoundOff));
}

void MapLayerView::survivorRescued()
{
    // The cast gives null for no survivor and for an object of another class; the zone event below
    // still goes out for any object in contact.
    if (auto* survivor = dynamic_cast<SurvivorView*>(m_survivor))
    {
        survivor->rescue();
    }
    if (m_survivor)
    {
        dispatch(static_cast<int>(CustomEventType::RescueZoneLeft));
    }
    // Forgetting the survivor makes a second call do nothing.
    m_survivor = nullptr;
}

// --- Operations no part of play calls -----------------------------------------------------------------------------

void MapLayerView::pausePlay()
{
    if (m_mapView)
    {
        m_mapView->pauseMap();
    }
}

void MapLayerView::resumePlay()
{
    if (m_mapView)
    {
        m_mapView->resumeMap();
    }
}

void MapLayerView::resetMap()
{
    stopScrolling();
}

void MapLayerView::setScrollingSpeed(float x, float y)
{
    // The y set here lasts until the next effective `updateVelocity`, which works it out anew; the
    // x is kept and passed on.
    m_currentSpeed = Vec2(x, y);
    if (m_mapView)
    {
        m_mapView->setScrollingSpeed(x, y);
    }
}

int MapLayerView::getBridgesCount() const
{
    // The number comes from the map view's totals and is 0 as long as there is no map view, as in
    // the four getters below.
    return m_mapView ? m_mapView->getTotals().bridges : 0;
}

int MapLayerView::getEnemiesCount() const
{
    return m_mapView ? m_mapView->getTotals().enemies : 0;
}

int MapLayerView::getSurvivorsCount() const
{
    return m_mapView ? m_mapView->getTotals().survivors : 0;
}

int MapLayerView::getRadarsCount() const
{
    return m_mapView ? m_mapView->getTotals().radars : 0;
}

int MapLayerView::getMagneticMinesCount() const
{
    return m_mapView ? m_mapView->getTotals().magneticMines : 0;
}

void MapLayerView::moveLeft()
{
    if (m_player)
    {
        m_player->moveLeft();
    }
}

void MapLayerView::moveRight()
{
    if (m_player)
    {
        m_player->moveRight();
    }
}

void MapLayerView::cancelLeft()
{
    if (m_player)
    {
        m_player->cancelLeft();
    }
}

void MapLayerView::cancelRight()
{
    if (m_player)
    {
        m_player->cancelRight();
    }
}

void MapLayerView::moveForward()
{
    if (!m_player)
    {
        return;
    }
    // Must come before the next line, which reads the `speedY` this call may change.
    m_player->moveForward();
    setScrollingSpeed(m_baseSpeed.x, m_baseSpeed.y + 2.0f * m_player->speedY);
    runAction(engine::ScaleTo::create(1.0f, kZoomForward));
}

void MapLayerView::moveBack()
{
    if (!m_player)
    {
        return;
    }
    m_player->moveBack();
    // Braking here is a fixed half of the base speed, 35 for a base of 70; unlike in
    // `updateVelocity`, the aircraft's own speed is not added.
    setScrollingSpeed(m_baseSpeed.x, m_baseSpeed.y * 0.5f);
    runAction(engine::ScaleTo::create(1.0f, kZoomBack));
}

void MapLayerView::cancelForward()
{
    if (!m_player)
    {
        return;
    }
    m_player->cancelForward();
    // Back to the plain base speed, whatever `moveForward` had added.
    setScrollingSpeed(m_baseSpeed.x, m_baseSpeed.y);
    runAction(engine::ScaleTo::create(1.0f, kZoomNormal));
}

void MapLayerView::cancelBack()
{
    if (!m_player)
    {
        return;
    }
    m_player->cancelBack();
    setScrollingSpeed(m_baseSpeed.x, m_baseSpeed.y);
    runAction(engine::ScaleTo::create(1.0f, kZoomNormal));
}
