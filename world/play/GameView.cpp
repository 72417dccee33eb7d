/*
 * Turns the state of the weather manager into what the player sees over the map. load builds the
 * scene, resets and starts the weather, begins to listen and then applies the current condition
 * itself. After that the listener callbacks mostly set targets, rates and effect switches, and
 * refresh moves the values a step per frame. Day darkness and weather darkness are stepped apart
 * and summed into one shader uniform; the lightning light goes into a second. Rain is simulated
 * and drawn here, snow is set up here for the effect view, and two timers send jammers and birds
 * to the map layer.
 */
#include "GameView.h"

#include "EffectView.h"
#include "GameController.h"
#include "GameViewLook.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "PostEffectView.h"

#include "Game.h"
#include "Misc.h"

#include "engine/ActionEase.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/GLProgramState.h"

#include <algorithm>

using namespace engine;
using namespace GameViewLook;

namespace
{

// Marks the snow field's tilt action, so that a new weather change can stop a turn still under
// way.
constexpr int kTagTilt = 4130;
constexpr const char* kValue = "f_value";
constexpr const char* kLight = "f_light";

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

Vec2 visibleCentre()
{
    const Size size = visibleSize();
    return Director::getInstance()->getVisibleOrigin() + Vec2(size.width / 2, size.height / 2);
}

} // namespace

GameView* GameView::create(GameController* controller)
{
    auto* view = new GameView(controller);
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

WeatherTimeOfDay GameView::timeOfDay() const
{
    const Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game && game->getWeatherManager() ? game->getWeatherManager()->getTimeOfDay() : WeatherTimeOfDay::Day;
}

WeatherCondition GameView::condition() const
{
    const Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game && game->getWeatherManager() ? game->getWeatherManager()->getCondition() : WeatherCondition::Sunny;
}

void GameView::load(MapContainer* container)
{
    buildScene(MapLayerView::create(m_controller, container));
    m_rainNode = DrawNode::create(1.0f);
    if (m_rainNode)
    {
        // The rain is projected around (0, 0), so its node sits in the middle of the visible area.
        m_rainNode->setPosition(visibleCentre());
        addChild(m_rainNode);
    }
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (WeatherManager* weather = game ? game->getWeatherManager() : nullptr)
    {
        // The view listens only after the reset, so the changes the reset announces do not reach it.
        weather->reset();
        weather->start();
    }
    listen(true);

    const WeatherCondition now = condition();
    // Old and new are the same here, so a snowstorm present at load takes its tilt at once instead
    // of easing into it.
    updateWeather(now, now);
    if (m_postEffect)
    {
        m_dayDarkness = dayDarknessOf(timeOfDay());
        const WeatherDarkness d = darknessAfterTimeChange(timeOfDay(), now, 0.0f);
        m_weatherTarget = d.target;
        // The darkness starts at its target, so a map loaded in bad weather does not fade into it.
        m_weatherDarkness = d.target;
        m_weatherRate = now == WeatherCondition::Sunny ? 0.05f : -0.05f;
        setShader(kValue, m_dayDarkness + m_weatherDarkness);
    }
    passWhenSeen();
    nextJammer();
    nextBirds();
}

void GameView::onListen(bool on)
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    WeatherManager* weather = game ? game->getWeatherManager() : nullptr;
    if (!weather)
        return;
    if (on)
        weather->addListener(this);
    else
        weather->removeListener(this);
}

void GameView::setShader(const char* uniform, float value)
{
    if (GLProgramState* pass = m_postEffect ? m_postEffect->getPass(0) : nullptr)
        pass->setUniformFloat(uniform, value);
}

float GameView::getShaderValue() const
{
    const GLProgramState* pass = m_postEffect ? m_postEffect->getPass(0) : nullptr;
    // Without a pass the getters return 0 for darkness and 1 for light, the pair that passWhenSeen
    // treats as no effect.
    return pass ? pass->getUniformFloat(kValue) : 0.0f;
}

float GameView::getShaderLight() const
{
    const GLProgramState* pass = m_postEffect ? m_postEffect->getPass(0) : nullptr;
    return pass ? pass->getUniformFloat(kLight) : 1.0f;
}

void GameView::restartPlayer()
{
    if (m_controller)
        m_controller->dispatchEvent(CustomEventType::PlayerRestarted, 0, 0.0f);
    MapGameView::restartPlayer();
}

void GameView::setUpSnow(bool storm, WeatherCondition oldCondition)
{
    if (!m_effect)
        return;
    const SnowSetup setup = snowSetupOf(storm ? SnowKind::Snowstorm : SnowKind::Snow);
    // The ranges go in before startEffect, which draws the speeds of the flakes from them.
    m_effect->sidewaysMin = setup.sidewaysMin;
    m_effect->sidewaysMax = setup.sidewaysMax;
    m_effect->fallingMin = setup.fallingMin;
    m_effect->fallingMax = setup.fallingMax;
    m_effect->setCount(setup.count);
    const Size size = visibleSize();
    m_effect->setFieldSize(Size(size.width * setup.widthFactor, size.height));

    // Read before any rotation is set below; an unfinished turn that left some angle counts as
    // tilted.
    const bool tilted = m_effect->getRotation() != 0.0f;
    m_effect->stopActionByTag(kTagTilt);
    // Eases to the angle in one second. Only a change between snow and snowstorm uses it; other
    // changes set the angle directly.
    auto turnTo = [this](float angle)
    {
        Action* turn = EaseSineOut::create(RotateTo::create(1.0f, angle));
        turn->setTag(kTagTilt);
        m_effect->runAction(turn);
    };
    if (!storm)
    {
        if (oldCondition == WeatherCondition::Snowstorm && tilted)
            turnTo(0.0f);
        else
            m_effect->setRotation(0.0f);
    }
    else
    {
        // A storm leans 30 degrees to a random side. It eases there only from upright snow; a
        // field that is still tilted jumps to the new angle.
        const float target = 30.0f * Misc::getNextFloatSign();
        if (oldCondition == WeatherCondition::Snow && !tilted)
            turnTo(target);
        else
            m_effect->setRotation(target);
    }
    m_effect->startEffect();
}

void GameView::updateWeather(WeatherCondition oldCondition, WeatherCondition newCondition)
{
    const WeatherEffects e = effectsOf(newCondition);
    MapView* map = m_layer ? m_layer->getMapView() : nullptr;
    // The stops come before the starts: both write the same step, so a stop placed last would
    // cancel the rain or snow just started.
    if (e.stopSnow && m_effect)
        m_effect->stopEffect();
    if (e.stopRain)
        stopRain();
    if (e.stopWater && map)
        map->stopWaterAnimation();
    if (e.rainSpeed > 0.0f)
        startRain(e.rainSpeed, e.rainLength);
    if (e.waterFrameTime > 0.0f && map)
        map->startWaterAnimation(e.waterFrameTime);
    if (e.snow != SnowKind::None)
        setUpSnow(e.snow == SnowKind::Snowstorm, oldCondition);
}

void GameView::onConditionChange(WeatherCondition oldCondition, WeatherCondition newCondition)
{
    updateWeather(oldCondition, newCondition);
    // Computed from the darkness reached so far, so a change in the middle of a fade carries on
    // from there.
    const WeatherDarkness d = darknessAfterConditionChange(timeOfDay(), newCondition, m_weatherDarkness);
    m_weatherTarget = d.target;
    m_weatherRate = d.rate;
    if (!m_layer)
        return;
    // The layer's sky calls are made only on a change; load applies the effects through
    // updateWeather without them.
    switch (skyCallOf(newCondition))
    {
    case SkyCall::Rain:
        m_layer->rain();
        break;
    case SkyCall::RainStorm:
        m_layer->rainStorm();
        break;
    case SkyCall::Snow:
        m_layer->snow();
        break;
    case SkyCall::SnowStorm:
        m_layer->snowStorm();
        break;
    case SkyCall::Sunny:
        m_layer->sunny();
        break;
    }
}

void GameView::onTimeOfDayChange(WeatherTimeOfDay, WeatherTimeOfDay newTime)
{
    m_dayRate = dayRateOf(newTime);
    // The weather's target depends on the time of day too, so it is worked out again although the
    // condition is the same.
    const WeatherDarkness d = darknessAfterTimeChange(newTime, condition(), m_weatherDarkness);
    m_weatherTarget = d.target;
    m_weatherRate = d.rate;
}

void GameView::onLightning()
{
    // A new bolt restarts the light from the neutral 1 even during an earlier flash; the random
    // rate varies the flashes.
    m_light = 1.0f;
    m_lightRate = Misc::getNextFloat(12.0f, 15.0f);
    if (m_layer)
        m_layer->thunder();
}

void GameView::onCloudSpawned(CloudType type)
{
    if (m_layer)
        m_layer->spawnCloud(type);
}

void GameView::refresh(float dt)
{
    refreshScene(dt);
    refreshRain(dt);
    refreshJammer(dt);
    refreshBirds(dt);

    const float day = stepDayDarkness(m_dayDarkness, m_dayRate, dt);
    const float weather = stepWeatherDarkness(m_weatherDarkness, m_weatherRate, m_weatherTarget, dt);
    // Compared while the members still hold the old values; the darkness uniform is written only
    // when one of the two moved.
    const bool changed = day != m_dayDarkness || weather != m_weatherDarkness;
    m_dayDarkness = day;
    m_weatherDarkness = weather;
    if (changed && m_postEffect)
        setShader(kValue, day + weather);

    const Light light = stepLight({m_light, m_lightRate}, dt);
    m_light = light.value;
    m_lightRate = light.rate;
    setShader(kLight, m_light);
    // Must follow both uniform writes, since it reads the values back from the pass to decide
    // whether the pass is needed.
    passWhenSeen();
}

void GameView::passWhenSeen()
{
    // By a clear day the pass changes no pixel: the map is then drawn straight to the screen, saving the
    // render texture and its full-screen copy.
    if (m_postEffect)
        m_postEffect->setPostEffectsEnabled(getShaderValue() != 0.0f || getShaderLight() != 1.0f);
}

void GameView::startRain(float speed, float length)
{
    // The drops are made at the first rain and kept, so later rains go on with the same ones.
    if (m_drops.empty())
    {
        const Size size = visibleSize();
        m_drops.reserve(kMaxDrops);
        for (int k = 0; k < kMaxDrops; ++k)
            m_drops.push_back({Misc::getNextFloat(-0.6f * size.width, 0.6f * size.width),
                               Misc::getNextFloat(-0.6f * size.height, 0.6f * size.height),
                               Misc::getNextFloat(0.0f, 200.0f)});
    }
    m_rainStep = 1;
    // Starting again during rain also begins at zero, so a change of strength thins the rain and
    // lets it grow by one drop a frame.
    m_rainCount = 0;
    m_rainSpeed = speed;
    m_rainLength = length;
}

void GameView::stopRain()
{
    // Rain fades by two drops a frame, so 100 drops are gone after 50 frames; the clamp in
    // refreshRain then holds the count at 0.
    m_rainStep = -2;
}

void GameView::refreshRain(float dt)
{
    if (!m_rainNode)
        return;
    m_rainCount = std::clamp(m_rainCount + m_rainStep, 0, kMaxDrops);
    // Cleared before the early return, or the last lines would stay on screen once the count
    // reaches 0.
    m_rainNode->clear();
    const int count = std::min(m_rainCount, static_cast<int>(m_drops.size()));
    if (count == 0)
        return;
    const Size size = visibleSize();
    const float W = size.width, H = size.height;
    float s = m_layer ? m_layer->getScale() : 1.0f;
    // The scale is a divisor below, so zero or less falls back to 1.
    if (s <= 0.0f)
        s = 1.0f;
    const float grey = timeOfDay() == WeatherTimeOfDay::Day ? 1.0f : 180.0f / 255.0f;
    // Perspective: a larger depth e pulls the point towards a spot 0.1 H below the centre. With W
    // = 800 and s = 1, x = 400 lands at 400 for e = 0 and at about 229 for e = 300.
    auto project = [&](float x, float y, float e)
    { return Vec2((W / 2) * x / (s * W / 2 + e), (0.7f * H) * y / (s * H / 2 + e) - 0.1f * H); };
    for (int k = 0; k < count; ++k)
    {
        std::array<float, 3>& drop = m_drops[static_cast<size_t>(k)];
        float x = drop[0], y = drop[1], z = drop[2];
        float zNear = z + dt * m_rainSpeed / s;
        // Past depth 300 the drop starts again close by at a random place. z is reset as well,
        // because the far end of the streak is measured from it.
        if (zNear >= 300.0f)
        {
            x = Misc::getNextFloat(-W, W);
            y = Misc::getNextFloat(-0.7f * H, 0.7f * H);
            z = Misc::getNextFloat(10.0f, 20.0f);
            zNear = z;
        }
        y -= dt * 150.0f / s;
        // A drop that falls out at the bottom returns at the top with a new x but keeps its depth.
        if (y < -0.7f * H)
        {
            x = Misc::getNextFloat(-W, W);
            y = 0.7f * H;
        }
        drop = {x, y, zNear};
        // Opaque up to depth 60, then fading: 0.7 at 150 and close to 0.2 just before 300.
        const float alpha = std::min(1.0f, 0.2f + (300.0f - zNear) / 300.0f);
        m_rainNode->drawLine(project(x, y, zNear), project(x, y, z + m_rainLength / s),
                             Color4F(grey, grey, grey, alpha));
    }
}

void GameView::nextJammer()
{
    m_jammerTimer = 0.0f;
    // Drawn anew each time, so jammers come 100 to 140 seconds apart; load makes the first call,
    // which keeps the opening free of them.
    m_jammerDelay = Misc::getNextFloat(100.0f, 140.0f);
}

void GameView::refreshJammer(float dt)
{
    m_jammerTimer += dt;
    if (m_jammerTimer >= m_jammerDelay)
    {
        if (m_layer)
            m_layer->spawnJammer();
        // The wait restarts even without a layer, so no overdue jammer piles up.
        nextJammer();
    }
}

void GameView::nextBirds()
{
    m_birdTimer = 0.0f;
    // Birds follow the same scheme as the jammer on a timer of their own, with much shorter waits.
    m_birdDelay = Misc::getNextFloat(5.0f, 25.0f);
}

void GameView::refreshBirds(float dt)
{
    m_birdTimer += dt;
    if (m_birdTimer >= m_birdDelay)
    {
        if (m_layer)
            m_layer->spawnBirds();
        nextBirds();
    }
}
