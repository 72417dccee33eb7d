/*
 * Sorts touches into steering and single shots. onTouchBegan() records a finger as a candidate for
 * both, refresh() times the candidates and turns a long hold into the joystick, and onTouchEnded()
 * fires a short tap or lets the joystick go. While steering, the finger's offset from the
 * joystick's centre becomes a vector of length 1 at most, which refresh() copies to the velocity.
 * The device stays active as long as either the joystick or the button is in use.
 */
#include "InputTouch.h"

#include "engine/ActionColor.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <cmath>
#include <numbers>

using engine::Vec2;

namespace
{

// One limit serves both outcomes: refresh() needs more than this for a joystick, while
// onTouchEnded() accepts up to and including it for a tap.
constexpr float kHoldSeconds = 0.15f;
constexpr uint8_t kJoystickOpacity = 35;
constexpr uint8_t kButtonOpacity = 50;

engine::Sprite* image(const char* frame)
{
    // A missing frame leaves an empty sprite: the device still steers and fires, only unseen.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

InputTouch* InputTouch::create(const engine::Rect& screenRect, bool rightHanded)
{
    auto* input = new InputTouch(screenRect);
    if (!input->init(rightHanded))
    {
        delete input;
        return nullptr;
    }
    input->autorelease();
    return input;
}

InputTouch::~InputTouch()
{
    if (m_touchListener && getEventDispatcher())
        getEventDispatcher()->removeEventListener(m_touchListener.get());
}

bool InputTouch::init(bool)
{
    if (!Node::init())
        return false;
    // The images come before the listener because the touch handlers use them without checking for
    // null.
    initJoystick();
    initButton();
    if (!m_joystickHolder || !m_buttonImage)
        return false;
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    // Touches claimed here are not passed on to the listeners that come after this one.
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener.get(), this);
    return true;
}

void InputTouch::initJoystick()
{
    m_joystickHolder = engine::Node::create();
    m_joystickBack = image("gfx/inputs/joystick_back.png");
    m_joystickStick = image("gfx/inputs/joystick_stick.png");
    if (!m_joystickHolder || !m_joystickBack || !m_joystickStick)
        return;
    m_joystickHolder->addChild(m_joystickBack);
    m_joystickHolder->addChild(m_joystickStick);
    m_joystickHolder->setVisible(false);
    // Lets the fades run on the holder alone and still reach both of its images.
    m_joystickHolder->setCascadeOpacityEnabled(true);
    m_joystickHolder->setOpacity(kJoystickOpacity);
    addChild(m_joystickHolder);
    // The radius must stay above zero, since updateJoystickVelocity() divides by it.
    m_radius = m_joystickBack->getContentSize().width * 0.5f;
    if (m_radius <= 0)
        m_radius = kFallbackRadius;
    m_radiusSquared = static_cast<int>(m_radius * m_radius);
}

void InputTouch::initButton()
{
    m_buttonImage = image("gfx/inputs/button.png");
    if (!m_buttonImage)
        return;
    m_buttonImage->setVisible(false);
    m_buttonImage->setOpacity(kButtonOpacity);
    addChild(m_buttonImage);
}

void InputTouch::showJoystick()
{
    m_joystickHolder->setVisible(true);
}

void InputTouch::clearTap()
{
    m_tapPending = false;
    m_tapTouchId = -1;
    m_tapTimer = 0;
}

void InputTouch::handleTouchPressed(const Vec2& point)
{
    m_buttonPressed = true;
    m_active = true;
    resetButton(point);
    press();
}

void InputTouch::handleTouchReleased()
{
    m_buttonPressed = false;
    // A shot fired while steering must not switch the device off, or the manager would drop the
    // joystick's vector. handleControlReleased() makes the matching check for the button.
    if (!m_joystickActive)
        m_active = false;
    release();
    hideButton();
}

void InputTouch::resetButton(const Vec2& point)
{
    m_buttonImage->setPosition(convertToNodeSpace(point));
    m_buttonImage->setVisible(true);
    m_buttonImage->setOpacity(0);
    // A fade-out from the previous shot may still be running, and its closing Hide would make the
    // button vanish under the new one.
    m_buttonImage->stopAllActions();
    m_buttonImage->runAction(engine::FadeTo::create(0.1f, kButtonOpacity));
}

void InputTouch::hideButton()
{
    m_buttonImage->stopAllActions();
    m_buttonImage->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::Hide::create()));
}

void InputTouch::handleControlPressed(const Vec2& point)
{
    m_joystickActive = true;
    m_active = true;
    resetJoystick(point);
}

void InputTouch::resetJoystick(const Vec2& point)
{
    // The holder is placed in this node's space. handleControlMoved() later converts into the
    // holder's own space, where the origin is the joystick's centre, so the converted point is
    // already the offset.
    m_joystickHolder->setPosition(convertToNodeSpace(point));
    m_joystickHolder->setVisible(true);
    m_joystickHolder->setOpacity(0);
    // As with the button, an unfinished fade-out would otherwise end by hiding the new joystick.
    m_joystickHolder->stopAllActions();
    m_joystickHolder->runAction(engine::FadeTo::create(0.1f, kJoystickOpacity));
    m_joystickVector = Vec2();
    m_joystickStick->setPosition(Vec2());
}

void InputTouch::handleControlMoved(const Vec2& point)
{
    if (!m_joystickActive)
        return;
    updateJoystickVelocity(m_joystickHolder->convertToNodeSpace(point));
}

// Limits the offset to the joystick's circle, keeping its direction, then divides by the radius.
// With a radius of 64, an offset of (96, 128) is 160 long, so it is pulled in to (38.4, 51.2) and
// gives the vector (0.6, 0.8). An offset inside the circle keeps its length: (32, 0) gives (0.5,
// 0). A zero offset gives a zero vector.
void InputTouch::updateJoystickVelocity(Vec2 offset)
{
    double angle = std::atan2(offset.y, offset.x);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    if (offset.x * offset.x + offset.y * offset.y > static_cast<float>(m_radiusSquared))
        offset = Vec2(m_radius * static_cast<float>(std::cos(angle)), m_radius * static_cast<float>(std::sin(angle)));
    m_joystickVector = Vec2(offset.x / m_radius, offset.y / m_radius);
    m_joystickStick->setPosition(offset);
}

void InputTouch::handleControlReleased()
{
    m_joystickActive = false;
    if (!m_buttonPressed)
        m_active = false;
    updateJoystickVelocity(Vec2());
    hideJoystick();
}

void InputTouch::hideJoystick()
{
    m_joystickVector = Vec2();
    m_joystickStick->setPosition(Vec2());
    m_joystickHolder->stopAllActions();
    m_joystickHolder->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::Hide::create()));
}

bool InputTouch::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    const Vec2 point = touch->getLocation();
    m_currentTouchId = touch->getId();
    if (m_joystickActive)
    {
        // Another finger while steering: one shot at once.
        handleTouchPressed(point);
        handleTouchReleased();
        clearTap();
        return true;
    }
    // The candidates belong to the finger that starts them, from this moment: a tap that begins and ends
    // before the next frame still fires, and a later finger never takes the joystick over.
    if (!m_tapPending)
    {
        m_tapStart = point;
        m_tapPending = true;
        m_tapTouchId = touch->getId();
    }
    if (!m_joystickPending)
    {
        m_joystickStart = point;
        m_joystickPending = true;
        m_joystickTouchId = touch->getId();
    }
    return true;
}

void InputTouch::refresh(float dt)
{
    if (m_tapPending)
        m_tapTimer += dt;
    if (m_joystickPending)
    {
        m_holdTimer += dt;
        // The centre is where the finger landed, not where it is now. Movement during the hold
        // shows at the next move event, which measures from that landing point.
        if (m_holdTimer > kHoldSeconds && !m_joystickActive)
        {
            handleControlPressed(m_joystickStart);
            m_joystickPending = false;
            m_holdTimer = 0;
            // The finger has become the joystick, so it gives up its claim to a tap and leaves the
            // place free for another.
            if (m_tapTouchId == m_joystickTouchId)
                clearTap();
        }
    }
    // After the joystick is let go the velocity keeps its last value; the cleared active flag is
    // what makes the manager pass over it.
    if (m_joystickActive)
        m_velocity = m_joystickVector;
}

void InputTouch::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    // Other fingers may slide about without disturbing the one that steers.
    if (m_joystickActive && touch->getId() == m_joystickTouchId)
        handleControlMoved(touch->getLocation());
}

void InputTouch::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    // Fingers other than the joystick's have already fired on landing in onTouchBegan(), so
    // lifting one fires nothing here.
    if (m_joystickActive)
    {
        if (m_tapTimer > kHoldSeconds)
            clearTap();
        if (touch->getId() == m_joystickTouchId)
        {
            handleControlReleased();
            m_joystickPending = false;
            m_joystickTouchId = -1;
            m_holdTimer = 0;
        }
        return;
    }
    // The timer advances only in refresh(), so a tap lifted before the next frame still reads 0
    // and fires.
    if (touch->getId() == m_tapTouchId && m_tapTimer <= kHoldSeconds)
    {
        handleTouchPressed(m_tapStart);
        handleTouchReleased();
        clearTap();
        if (!m_joystickActive)
        {
            // The joystick candidate ends with the tap. Left pending, refresh() would go on timing
            // it and raise a joystick with no finger on it.
            m_joystickPending = false;
            m_joystickTouchId = -1;
            m_holdTimer = 0;
        }
    }
}

void InputTouch::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A cancelled touch gets no ended event, so without this the joystick would stay active.
    onTouchEnded(touch, event);
}
