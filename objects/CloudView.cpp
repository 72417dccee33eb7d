/*
 * Stacks a shadow, a light sprite and a dark sprite, plus lightning for storm types, and drifts
 * them downward as one node. Loading builds the layers and starts their breathing and storm loops.
 * Each weather look then shows, hides, fades or tints the light and dark layers, switches the
 * lightning and sets the collision flags. Loops and looks share the same sprites, so action tags
 * keep them apart, and every look stops the previous one before it starts its own actions.
 */
#include "CloudView.h"

#include "Misc.h"
#include "ObjectAnimation.h"
#include "ObjectCreate.h"

#include "engine/Actions.h"
#include "engine/BlendFunc.h"
#include "engine/Sprite.h"

#include <cmath>

namespace
{

bool isStorm(CloudType t)
{
    return t == 6 || t == 7;
}

/// The shape number of a plain cloud (0 to 5) or of a storm cloud (0 or 1).
int shapeOf(CloudType t)
{
    // Storm types count their shapes from zero again, so 6 gives 0 and 7 gives 1. Anything else
    // outside 0 to 4, such as -1 or 9, falls back to shape 5.
    if (isStorm(t))
    {
        return t - 6;
    }
    return t >= 0 && t <= 4 ? t : 5;
}

} // namespace

CloudView* CloudView::create(GameController* controller, CloudType cloudType)
{
    return createWithArgs<CloudView>(controller, cloudType);
}

CloudView::CloudView(GameController* controller, CloudType cloudType) : m_controller(controller), m_cloudType(cloudType)
{
    type = MapObjectType::Cloud;
    enemy = true;
    // Starts harmless; only a rain storm look raises these two flags, and only on a cloud that has
    // lightning.
    collidable = false;
    objectCollidable = false;
}

bool CloudView::init()
{
    return Node::init();
}

void CloudView::term() {}

bool CloudView::load()
{
    const int n = shapeOf(m_cloudType);
    const auto format = [](const char* pattern, auto... args) { return ObjectAnimation::format(pattern, args...); };
    const bool storm = isStorm(m_cloudType);
    sprite = engine::Sprite::createWithSpriteFrameName(storm ? format("gfx/objects/clouds/cloud_thunder_%d.png", n)
                                                             : format("gfx/objects/clouds/cloud_%d.png", n));
    m_dark = engine::Sprite::createWithSpriteFrameName(
        storm ? format("gfx/objects/clouds/cloud_thunder_dark_%d_%d.png", n, 0)
              : format("gfx/objects/clouds/cloud_dark_%d.png", n));
    m_shadow =
        engine::Sprite::createWithSpriteFrameName(storm ? format("gfx/objects/clouds/cloud_thunder_shadow_%d.png", n)
                                                        : format("gfx/objects/clouds/cloud_shadow_%d.png", n));
    if (!sprite || !m_dark || !m_shadow)
    {
        // None of the layers has been added as a child yet. Clearing the sprite makes the methods
        // that test it return early after this failed load.
        sprite = nullptr;
        return false;
    }
    addChild(m_shadow);
    addChild(sprite);
    addChild(m_dark);
    if (storm)
    {
        m_lightning = engine::Sprite::createWithSpriteFrameName(format("gfx/objects/clouds/thunder_%d_%d.png", n, 0));
        if (!m_lightning)
        {
            return false;
        }
        // Puts the bolt's top edge on the cloud's bottom edge. With a cloud 100 high and a bolt 60
        // high the centre lies at -(50 + 30) = -80. The collision test repeats this offset, so the
        // two must change together.
        m_lightning->setPositionY(
            -(0.5f * sprite->getContentSize().height + 0.5f * m_lightning->getContentSize().height));
        addChild(m_lightning);
        m_lightning->setVisible(false);
    }
    m_shadow->setPosition(25.0f, -40.0f);
    m_shadow->setOpacity(50);
    m_shadow->setBlendFunc(engine::BlendFunc{engine::GL_SRC_COLOR, engine::GL_ONE_MINUS_SRC_ALPHA});
    m_shadow->setVisible(true);
    sprite->setVisible(true);
    m_dark->setVisible(true);
    // One draw for all layers: separate draws could mirror the shadow or the dark sprite against
    // the cloud it belongs to.
    const bool mirrored = Misc::getNextBool();
    for (engine::Sprite* s : {sprite, m_dark, m_shadow, m_lightning})
    {
        if (s)
        {
            s->setFlippedX(mirrored);
        }
    }
    setContentSize(sprite->getContentSize());
    speedY = -20.0f;
    offsetY = 0.0f;
    speedX = 0.0f;
    runNormalAnimation();
    return true;
}

void CloudView::runNormalAnimation()
{
    if (!sprite)
    {
        return;
    }
    if (isStorm(m_cloudType))
    {
        const int n = shapeOf(m_cloudType);
        std::vector<std::string> dark;
        std::vector<std::string> bolt;
        for (int i = 0; i <= 2; ++i)
        {
            dark.push_back(ObjectAnimation::format("gfx/objects/clouds/cloud_thunder_dark_%d_%d.png", n, i));
            bolt.push_back(ObjectAnimation::format("gfx/objects/clouds/thunder_%d_%d.png", n, i));
        }
        // This also removes the breathing from the dark sprite, so the storm loops must be started
        // before the breathing below.
        m_dark->stopAllActions();
        ObjectAnimation::loop(m_dark, dark, 0.2f);
        m_lightning->stopAllActions();
        ObjectAnimation::loop(m_lightning, bolt, 0.2f);
    }
    // Drawn once per cloud and shared by its three layers, which therefore breathe in step, while
    // different clouds get different rhythms.
    const float t1 = Misc::getNextFloat(0.3f, 0.5f);
    const float t2 = Misc::getNextFloat(0.3f, 0.5f);
    for (engine::Sprite* s : {sprite, m_dark, m_shadow})
    {
        // Stopping by tag keeps a second call from stacking two breathing loops and leaves the
        // flicker and any running look alone.
        s->stopAllActionsByTag(kBreathTag);
        engine::Action* breath = engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(t1, 1.05f, 0.95f), engine::ScaleTo::create(t2, 0.95f, 1.05f)}));
        breath->setTag(kBreathTag);
        s->runAction(breath);
    }
}

void CloudView::refresh(float dt)
{
    // Movement scales with the frame time: at a speed of -20, a step of 0.5 seconds lowers the
    // cloud by 10.
    const float y = getPositionY() + speedY * dt;
    setPositionY(y);
    if (y <= minY)
    {
        gone = true;
    }
}

bool CloudView::collide(MapObjectView* other, const engine::Vec2& p)
{
    if (!m_lightning || !other || !sprite)
    {
        return false;
    }
    const engine::Size bolt = m_lightning->getContentSize();
    // The centre is built from the cloud's own position, so p has to be given in the same
    // coordinate space.
    const engine::Vec2 centre(getPositionX(),
                              getPositionY() - 0.5f * sprite->getContentSize().height - 0.5f * bolt.height);
    // Two boxes meet when their centres are no further apart than half the summed sizes on both
    // axes. A bolt 40 wide counts as 30, so against an object 30 wide the horizontal limit is 30.
    return std::fabs(centre.x - p.x) <= 0.5f * (0.75f * bolt.width + other->getCollisionWidth()) &&
           std::fabs(centre.y - p.y) <= 0.5f * (0.75f * bolt.height + other->getCollisionHeight());
}

// --- Weather looks ------------------------------------------------------------------------------------------------

void CloudView::setCollidable(bool on)
{
    collidable = on;
    objectCollidable = on;
}

void CloudView::stopLook()
{
    // Only the last look's fades and tints: the breathing and the storm loops go on.
    for (engine::Sprite* s : {sprite, m_dark})
    {
        if (s)
        {
            s->stopAllActionsByTag(kLookTag);
        }
    }
}

void CloudView::showAtOnce(engine::Sprite* target, bool shown)
{
    if (!target)
    {
        return;
    }
    target->setVisible(shown);
    if (shown)
    {
        // A fade stopped half-way leaves the sprite partly transparent, so showing it must also
        // restore full opacity.
        target->setOpacity(255);
    }
}

void CloudView::fadeIn(engine::Sprite* target)
{
    if (!target)
    {
        return;
    }
    // A hidden sprite may still hold any opacity, so it is made transparent before it becomes
    // visible; otherwise it would flash up for a moment. Callers run stopLook first, or a pending
    // fade-out could still hide the sprite afterwards.
    if (!target->isVisible())
    {
        target->setOpacity(0);
        target->setVisible(true);
    }
    else if (target->getOpacity() == 255)
    {
        return; // already there: no second fade
    }
    // A sprite caught half-way through the last look's fade-out fades back in from where it stands.
    engine::Action* fade = engine::FadeTo::create(1.0f, 255);
    fade->setTag(kLookTag);
    target->runAction(fade);
}

void CloudView::fadeOut(engine::Sprite* target, float wait)
{
    if (!target)
    {
        return;
    }
    // The wait lets the other layer, which needs one second to appear, become nearly opaque first.
    // With a wait of 0.9 the old layer is gone after 1.7 seconds. The final hide is what makes a
    // later fadeIn start from zero.
    engine::Action* fade = engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::FadeOut::create(0.8f), engine::Hide::create()});
    fade->setTag(kLookTag);
    target->runAction(fade);
}

void CloudView::tint(uint8_t grey)
{
    if (!sprite)
    {
        return;
    }
    // Takes one second even when a forced look calls it, and runs beside a fade because the two
    // change different properties.
    engine::Action* action = engine::TintTo::create(1.0f, grey, grey, grey);
    action->setTag(kLookTag);
    sprite->runAction(action);
}

void CloudView::forceToSunny()
{
    stopLook();
    showAtOnce(sprite, true);
    tint(255);
    showAtOnce(m_dark, false);
    showAtOnce(m_lightning, false);
    setCollidable(false);
}

void CloudView::forceToRain()
{
    stopLook();
    showAtOnce(sprite, false);
    showAtOnce(m_dark, true);
    showAtOnce(m_lightning, false);
    setCollidable(false);
}

void CloudView::forceToRainStorm()
{
    stopLook();
    showAtOnce(sprite, false);
    showAtOnce(m_dark, true);
    showAtOnce(m_lightning, true);
    // Plain clouds also receive this look but have no lightning, so they turn dark and stay
    // harmless.
    setCollidable(hasLightning());
}

void CloudView::forceToSnow()
{
    stopLook();
    showAtOnce(sprite, true);
    tint(200);
    showAtOnce(m_dark, false);
    showAtOnce(m_lightning, false);
    setCollidable(false);
}

void CloudView::forceToSnowStorm()
{
    // A snow storm looks like plain snow: lightning is hidden and collisions are off, even for
    // storm clouds.
    forceToSnow();
}

void CloudView::changeToSunny()
{
    stopLook();
    fadeIn(sprite);
    tint(255);
    fadeOut(m_dark, 0.8f);
    showAtOnce(m_lightning, false);
    setCollidable(false);
}

void CloudView::changeToRain()
{
    stopLook();
    // The light sprite keeps its last tint while it fades; the sunny and snow looks set a new one
    // when it returns.
    fadeOut(sprite, 0.9f);
    fadeIn(m_dark);
    showAtOnce(m_lightning, false);
    setCollidable(false);
}

void CloudView::changeToRainStorm()
{
    stopLook();
    fadeOut(sprite, 0.9f);
    fadeIn(m_dark);
    // Lightning does not fade: it is visible and dangerous from this call on, while the dark layer
    // is still appearing.
    showAtOnce(m_lightning, true);
    setCollidable(hasLightning());
}

void CloudView::changeToSnow()
{
    stopLook();
    fadeIn(sprite);
    tint(200);
    fadeOut(m_dark, 0.8f);
    showAtOnce(m_lightning, false);
    setCollidable(false);
}

void CloudView::changeToSnowStorm()
{
    changeToSnow();
}

void CloudView::thunder() {}
