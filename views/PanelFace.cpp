/*
 * Plays named frame animations on a face sprite that lies under a frame picture. The `run...`
 * methods pick a name and pass through `runAnim`, which stops the running action, assembles a new
 * one from repeat, idle and delay parts, and remembers it. Since the whole chain is a single
 * action, one stop ends it in whatever part it has reached. `load` must succeed first; until then
 * `runAnim` does nothing.
 */
#include "PanelFace.h"

#include "Misc.h"

#include "engine/Actions.h"
#include "engine/SpriteFrameCache.h"

#include <vector>

using namespace engine;

namespace
{

constexpr float kFrameDelay = 0.2f;
// A finite count lets the endless part sit inside a Sequence as a Repeat. Four frames of 0.2 s
// take 0.8 s, so 99999 rounds last about 22 hours.
constexpr unsigned kForever = 99999;

} // namespace

PanelFace* PanelFace::create(GameController* controller)
{
    auto* panel = new PanelFace(controller);
    if (!panel->init())
    {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelFace::init()
{
    return Node::init();
}

bool PanelFace::load()
{
    m_face = Sprite::createWithSpriteFrameName("gfx/cockpit/face/face_idle_0.png");
    m_frame = Sprite::createWithSpriteFrameName("gfx/cockpit/face/face_frame.png");
    if (!m_face || !m_frame)
    {
        // Both go back to null, even if one was made, because `runAnim` tests only the face to see
        // whether the panel is usable.
        m_face = m_frame = nullptr;
        return false;
    }
    addChild(m_face);
    addChild(m_frame);
    setContentSize(m_frame->getContentSize());
    return true;
}

Animate* PanelFace::getAnim(const std::string& name, float frameDelay) const
{
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i)
    {
        // A frame missing from the cache is left out, which makes the animation shorter instead of
        // putting a null into the list.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(
                "gfx/cockpit/face/face_" + name + "_" + std::to_string(i) + ".png"))
        {
            frames.push_back(frame);
        }
    }
    return Animate::create(Animation::createWithSpriteFrames(frames, frameDelay));
}

void PanelFace::runAnim(const std::string& name, float frameDelay, int loops, bool thenIdle, float startDelay)
{
    if (!m_face)
    {
        return;
    }
    Animate* anim = getAnim(name, frameDelay);
    Animate* idle = thenIdle ? getAnim("idle", kFrameDelay) : nullptr;
    // Held, not borrowed: an animation that has ended is gone from the action manager, and stopping it must
    // not reach freed memory.
    if (m_currentAnim && !m_currentAnim->isDone())
    {
        m_face->stopAction(m_currentAnim.get());
    }
    const unsigned times = loops >= 1 ? static_cast<unsigned>(loops) : kForever;
    FiniteTimeAction* action = Repeat::create(anim, times);
    // Idle is appended only to a counted animation; after an endless one it would have no turn.
    if (idle && loops >= 1)
    {
        action = Sequence::create(action, Repeat::create(idle, kForever));
    }
    if (startDelay > 0.0f)
    {
        // The delay wraps the finished chain, so it comes once and not in each round. With 2
        // loops, idle and a delay of 1 s, a 0.8 s animation runs from 1.0 to 2.6 s and idle
        // follows.
        action = Sequence::create(DelayTime::create(startDelay), action);
    }
    m_currentAnim = action;
    m_currentName = name;
    m_face->runAction(action);
}

void PanelFace::runIdle(int loops, bool thenIdle, float startDelay)
{
    runAnim("idle", kFrameDelay, loops, thenIdle, startDelay);
}

void PanelFace::runHappy(int loops, bool thenIdle, float startDelay)
{
    runAnim(Misc::getNextBool() ? "happy_1" : "happy_2", kFrameDelay, loops, thenIdle, startDelay);
}

void PanelFace::runExplode(int loops, bool thenIdle, float startDelay)
{
    runAnim("explode", kFrameDelay, loops, thenIdle, startDelay);
}

void PanelFace::runProblem(int loops, bool thenIdle, float startDelay)
{
    runAnim("problem", kFrameDelay, loops, thenIdle, startDelay);
}

void PanelFace::runDeath(int loops, bool thenIdle, float startDelay)
{
    runAnim("death", kFrameDelay, loops, thenIdle, startDelay);
}

void PanelFace::runFuel(int loops, bool thenIdle, float startDelay)
{
    runAnim("fuel", kFrameDelay, loops, thenIdle, startDelay);
}

void PanelFace::runJammed(int loops, bool thenIdle, float startDelay)
{
    runAnim("jammed", kFrameDelay, loops, thenIdle, startDelay);
}
