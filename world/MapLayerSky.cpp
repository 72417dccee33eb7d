// The sky traffic of the map layer: clouds in the weather's look, the jammer and birds.
#include "BirdView.h"
#include "CloudView.h"
#include "CustomEventType.h"
#include "Game.h"
#include "GameController.h"
#include "JammerView.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "Misc.h"
#include "PlayerView.h"

#include <algorithm>

using engine::Vec2;

namespace
{

/// Whether `o`'s bounding box meets any box of `others`.
template <class T> bool overlapsAny(const MapObjectView* o, const std::vector<T*>& others)
{
    const engine::Rect box = o->getBoundingBox();
    // An empty list gives false, so the first cloud or bird keeps its first random place. The
    // comparison with `o` stops an object from counting as its own obstacle.
    return std::any_of(others.begin(), others.end(),
                       [&](const T* other) { return other != o && box.intersectsRect(other->getBoundingBox()); });
}

/// Removes from `list` and from the node tree every object that reports `gone`.
template <class T> void removeGone(engine::Node* parent, std::vector<T*>& list)
{
    for (auto it = list.begin(); it != list.end();)
    {
        if ((*it)->gone)
        {
            // The node leaves the tree while the iterator still points at it. `erase` then returns
            // the next element, which is why only the other branch advances; erasing first would
            // leave `*it` naming another object or the end.
            parent->removeChild(*it);
            it = list.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

} // namespace

void MapLayerView::refreshSky(float dt)
{
    if (!m_skyTraffic)
    {
        return;
    }
    // Each of these three checks for itself that the map scrolls, so the traffic freezes in place
    // when scrolling stops and goes on from there later.
    refreshClouds(dt);
    refreshJammer(dt);
    refreshBirds(dt);
}

void MapLayerView::checkSkyCollisions()
{
    if (!m_skyTraffic)
    {
        return;
    }
    checkCollisionsWithClouds();
}

void MapLayerView::spawnCloud(CloudType type)
{
    if (!m_skyTraffic || !m_mapView || !m_mapView->isScrolling())
    {
        return;
    }
    CloudView* cloud = CloudView::create(m_controller, type);
    if (!cloud || !cloud->load())
    {
        return;
    }
    const engine::Size size = cloud->getContentSize();
    // Half the width of the spawn strip around the map's centre line, x = 0. With a map 1000 wide
    // and a cloud 200 wide it is 250 - 120 = 130, so x is drawn between -130 and 130.
    const float d = 0.25f * m_mapSize.width - 0.6f * size.width;
    // If all twenty places overlap another cloud, the cloud keeps the last one and is still added.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        cloud->setPosition(Misc::getNextFloat(-d, d), m_windowSize.height / kZoomForward + 3.0f * size.height);
        if (!overlapsAny(cloud, m_clouds))
        {
            break;
        }
    }
    // The cloud starts at rest; `refreshClouds` gives it its speed after its first refresh.
    cloud->speedX = 0.0f;
    cloud->speedY = 0.0f;
    cloud->minY = -0.6f * size.height;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    const WeatherCondition condition =
        game && game->getWeatherManager() ? game->getWeatherManager()->getCondition() : WeatherCondition::Sunny;
    // A new cloud takes its look through the `forceTo` calls, while clouds already in the list go
    // through the `changeTo` calls of `rain`, `snow` and the like. A blizzard shares the rain
    // look, and a condition with no case here falls back to sunny.
    switch (condition)
    {
    case WeatherCondition::Rain:
    case WeatherCondition::Blizzard:
        cloud->forceToRain();
        break;
    case WeatherCondition::Storm:
        cloud->forceToRainStorm();
        break;
    case WeatherCondition::Snow:
        cloud->forceToSnow();
        break;
    case WeatherCondition::Snowstorm:
        cloud->forceToSnowStorm();
        break;
    default:
        cloud->forceToSunny();
        break;
    }
    m_clouds.push_back(cloud);
    addChild(cloud, 11);
}

void MapLayerView::refreshClouds(float dt)
{
    if (!m_mapView || !m_mapView->isScrolling())
    {
        return;
    }
    for (size_t i = 0; i < m_clouds.size(); ++i)
    {
        m_clouds[i]->refresh(dt);
        // Clouds come down 40 points per second faster than the ground scrolls: at a scroll speed
        // of 70 this gives -110. It is set after `refresh`, so a change of scroll speed reaches
        // the clouds one frame later.
        m_clouds[i]->speedY = -(m_currentSpeed.y + 40.0f);
    }
    removeGone(this, m_clouds);
}

void MapLayerView::checkCollisionsWithClouds()
{
    if (isGodMode() || !m_player || !m_player->collidable)
    {
        return;
    }
    for (CloudView* cloud : m_clouds)
    {
        if (!cloud->gone && cloud->collidable && cloud->objectCollidable &&
            cloud->collide(m_player, m_player->getPosition()))
        {
            // One crash is enough, so the remaining clouds are not tested.
            playerCrashed();
            return;
        }
    }
}

void MapLayerView::spawnJammer()
{
    // Only in a running game on a scrolling map: never under the pause dialog or behind the menus, where its
    // loop would sound with nobody playing.
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (!m_skyTraffic || m_jammer || !m_mapView || !m_mapView->isScrolling() || !game || !game->isGameRunning())
    {
        return;
    }
    JammerView* jammer = JammerView::create(m_controller);
    if (!jammer || !jammer->load())
    {
        return;
    }
    const engine::Size size = jammer->getContentSize();
    // With a map 1000 wide and a jammer 200 wide this is 300 - 60 = 240, so the jammer enters
    // between -240 and 240.
    const float b = 0.3f * m_mapSize.width - 0.3f * size.width;
    jammer->setPosition(Misc::getNextFloat(-b, b), m_windowSize.height + 0.5f * size.height);
    jammer->minX = -Misc::getNextFloat() * 0.35f * m_mapSize.width;
    jammer->maxX = Misc::getNextFloat() * 0.35f * m_mapSize.width;
    jammer->minY = -0.5f * size.height;
    jammer->speedX = Misc::getNextFloat(20.0f, 40.0f);
    jammer->speedY = -Misc::getNextFloat(50.0f, 70.0f);
    jammer->isStatic = false;
    jammer->move();
    // While this pointer is set no second jammer can spawn; `refreshJammer` clears it once the
    // jammer reports `gone`.
    m_jammer = jammer;
    addChild(jammer, 12);
    dispatch(static_cast<int>(CustomEventType::JammerOn));
    // The negative duration makes the shake last until `refreshJammer` calls `stopShaking`. The
    // amplitude grows with the zoom, since the offset is added to the layer's position outside its
    // own scale: 2.4 at scale 1.2.
    startShaking(-1.0f, 2.0f * getScale(), 2.0f * getScale());
}

void MapLayerView::refreshJammer(float dt)
{
    if (!m_jammer || !m_mapView || !m_mapView->isScrolling())
    {
        return;
    }
    m_jammer->refresh(dt);
    if (m_jammer->gone)
    {
        // The node goes first, while the pointer still names it. The off event and `stopShaking`
        // undo what `spawnJammer` switched on.
        removeChild(m_jammer);
        m_jammer = nullptr;
        dispatch(static_cast<int>(CustomEventType::JammerOff));
        stopShaking();
    }
}

void MapLayerView::spawnBirds()
{
    // The test runs before the new bird is added, so there are four birds at the same time at the
    // most.
    if (!m_skyTraffic || m_birds.size() > 3 || !m_mapView || !m_mapView->isScrolling())
    {
        return;
    }
    const BirdType type = Misc::getNextInt(0, 5);
    BirdView* bird = BirdView::create(m_controller, type);
    if (!bird || !bird->load())
    {
        return;
    }
    float s = Misc::getNextFloat(160.0f, 210.0f);
    const engine::Size size = bird->getContentSize();
    const float d = 0.25f * m_mapSize.width - 0.3f * size.width;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        bird->setPosition(Misc::getNextFloat(-d, d), -0.5f * size.height);
        if (!overlapsAny(bird, m_birds))
        {
            break;
        }
    }
    // Type 3 flies against the others: it keeps the x found above but enters over the top edge,
    // and its speed turns negative. A draw of 200 becomes -80.
    if (type == 3)
    {
        bird->setPositionY(m_windowSize.height + 0.5f * size.height);
        s *= -0.4f;
    }
    bird->speedY = s;
    // The bird's own speed is kept apart because `refreshBirds` works out `speedY` from it anew
    // each frame; subtracting the scroll speed from `speedY` itself would add up frame after
    // frame.
    bird->flightSpeed = s;
    bird->speedX = 0.0f;
    bird->minY = -0.5f * size.height;
    bird->maxY = m_windowSize.height + 0.5f * size.height;
    bird->isStatic = false;
    bird->move();
    m_birds.push_back(bird);
    addChild(bird, 10);
}

void MapLayerView::refreshBirds(float dt)
{
    if (!m_mapView || !m_mapView->isScrolling())
    {
        return;
    }
    for (size_t i = 0; i < m_birds.size(); ++i)
    {
        BirdView* bird = m_birds[i];
        // The speed on screen is the bird's own less the scroll speed. At a scroll speed of 70 a
        // bird of 160 climbs at 90 and a type 3 bird of -80 drops at 150. Speeding up can
        // therefore make the aircraft overtake a climbing bird.
        bird->speedY = bird->flightSpeed - m_currentSpeed.y;
        bird->refresh(dt);
    }
    removeGone(this, m_birds);
}

void MapLayerView::rain()
{
    eachCloud(&CloudView::changeToRain);
}

void MapLayerView::rainStorm()
{
    eachCloud(&CloudView::changeToRainStorm);
}

void MapLayerView::snow()
{
    eachCloud(&CloudView::changeToSnow);
}

void MapLayerView::snowStorm()
{
    eachCloud(&CloudView::changeToSnowStorm);
}

void MapLayerView::sunny()
{
    eachCloud(&CloudView::changeToSunny);
}

void MapLayerView::thunder()
{
    eachCloud(&CloudView::thunder);
}

// With no clouds in the list this does nothing; clouds that spawn later take their look from the
// weather manager in `spawnCloud`.
void MapLayerView::eachCloud(void (CloudView::*look)())
{
    for (CloudView* c : m_clouds)
    {
        (c->*look)();
    }
}
