/*
 * Runs the logo's shine as an endless chain of actions on the child sprite: a frame run, a wait,
 * then a callback into shine(), which builds the next link. startAnimation() puts a first wait in
 * front of that chain, and bright() cuts in with other frames before the chain goes on. All of it
 * depends on m_sprite, which stays null when the rest frame is not in the sprite-frame cache, so
 * the cache must be filled before create().
 */
#include "Logo.h"

#include "Misc.h"

#include "engine/ActionInstant.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/SpriteFrameCache.h"

#include <vector>

using namespace engine;

Logo* Logo::create()
{
    auto* logo = new Logo();
    if (!logo->init())
    {
        delete logo;
        return nullptr;
    }
    logo->autorelease();
    return logo;
}

bool Logo::init()
{
    if (!Node::init())
    {
        return false;
    }
    if (SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))
    {
        m_sprite = Sprite::createWithSpriteFrameName(kFrame);
    }
    if (m_sprite)
    {
        // Anchored at its corner, the sprite covers the box from (0, 0) to the content size set
        // below.
        m_sprite->setAnchorPoint(Vec2(0.0f, 0.0f));
        addChild(m_sprite);
        setContentSize(m_sprite->getContentSize());
    }
    setCascadeOpacityEnabled(true);
    return true;
}

FiniteTimeAction* Logo::frames(std::initializer_list<const char*> names)
{
    std::vector<SpriteFrame*> list;
    for (const char* name : names)
    {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        {
            list.push_back(frame);
        }
    }
    if (list.empty())
    {
        // With no frame found, a wait of the same length stands in, 6 names giving 0.6 s, so
        // callers still get an action to sequence or reverse.
        return DelayTime::create(kFrameSeconds * static_cast<float>(names.size()));
    }
    return Animate::create(Animation::createWithSpriteFrames(list, kFrameSeconds));
}

void Logo::runThenShine(FiniteTimeAction* first, float pause)
{
    // The call runs on the sprite, a child: it stops with the logo's cleanup or deletion.
    m_sprite->runAction(Sequence::create({first, DelayTime::create(pause), CallFunc::create([this] { shine(); })}));
}

void Logo::startAnimation()
{
    if (!m_sprite)
    {
        return;
    }
    // Nothing is stopped here; the first shine to fire clears whatever else runs on the sprite.
    m_sprite->runAction(
        Sequence::create({DelayTime::create(Misc::getNextFloat(3.0f, 5.0f)), CallFunc::create([this] { shine(); })}));
}

void Logo::shine()
{
    if (!m_sprite)
    {
        return;
    }
    // Drops any pending wait or run, so a call from outside the chain does not leave two chains
    // going.
    m_sprite->stopAllActions();
    FiniteTimeAction* run = frames({"gfx/logo/logo_0.png", "gfx/logo/logo_1.png", "gfx/logo/logo_2.png",
                                    "gfx/logo/logo_3.png", "gfx/logo/logo_4.png", "gfx/logo/logo_0.png"});
    const float pause = Misc::getNextFloat(2.5f, 5.0f);
    // The run begins and ends with logo_0, so played backwards it also finishes on the rest frame.
    runThenShine(Misc::getNextBool() ? run : run->reverse(), pause);
}

void Logo::bright(float)
{
    if (!m_sprite)
    {
        return;
    }
    m_sprite->stopAllActions();
    runThenShine(frames({"gfx/logo/logo_5.png", "gfx/logo/logo_6.png"}), 1.0f);
}
