/*
 * Shakes a node by adding a random offset to its position on each update. startWithTarget() saves
 * the position that stop() restores, while m_lastX and m_lastY carry the previous offset between
 * updates so that the direction alternates.
 */
#include "ShakeAction.h"

#include "Misc.h"

#include "engine/Node.h"

using namespace engine;

namespace
{

// A new offset in [-strength, strength), on the other side of zero from `previous`.
float nextOffset(float strength, float previous)
{
    float offset = Misc::getNextFloat(-strength, strength);
    // After an offset of 3, a draw of 2 becomes -2 and a draw of -2 stays. A zero on either side
    // is left as it is.
    if ((offset > 0.0f && previous > 0.0f) || (offset < 0.0f && previous < 0.0f))
    {
        offset = -offset;
    }
    return offset;
}

} // namespace

ShakeAction* ShakeAction::createWithDuration(float duration, float strengthX, float strengthY)
{
    auto* action = new ShakeAction();
    if (!action->initWithDuration(duration, strengthX, strengthY))
    {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

ShakeAction* ShakeAction::createWithDuration(float duration, float strength)
{
    return createWithDuration(duration, strength, strength);
}

bool ShakeAction::initWithDuration(float duration, float strengthX, float strengthY)
{
    if (!ActionInterval::initWithDuration(duration))
    {
        return false;
    }
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    // These first draws are never applied; they just decide which side the first update moves to.
    m_lastX = Misc::getNextFloat(-strengthX, strengthX);
    m_lastY = Misc::getNextFloat(-strengthY, strengthY);
    return true;
}

ShakeAction* ShakeAction::clone() const
{
    // The copy makes its own random draws, so it shares the settings but not the path.
    return createWithDuration(getDuration(), m_strengthX, m_strengthY);
}

ShakeAction* ShakeAction::reverse() const
{
    // A random shake has no direction to turn round, so a plain copy serves.
    return clone();
}

void ShakeAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (target)
    {
        m_startPosition = target->getPosition();
    }
}

void ShakeAction::update(float)
{
    Node* target = getTarget();
    if (!target)
    {
        return;
    }
    m_lastX = nextOffset(m_strengthX, m_lastX);
    m_lastY = nextOffset(m_strengthY, m_lastY);
    // Offsets add up on the current position: 3 and then -2 leave the node 1 from its start.
    target->setPosition(target->getPosition() + Vec2(m_lastX, m_lastY));
}

void ShakeAction::stop()
{
    // The target is read before the base stop, so the restore does not depend on what that does
    // with it.
    if (Node* target = getTarget())
    {
        target->setPosition(m_startPosition);
    }
    ActionInterval::stop();
}
