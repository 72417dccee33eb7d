/*
 * Feeds tilt readings and touches into one input device. Acceleration events are smoothed, scaled
 * and kept in `m_tilt`, which `refresh` copies into the steering vector; touches only raise press
 * and release. Both listeners are made in `init` and taken off the dispatcher in the destructor.
 */
#include "InputDevice.h"

#include "engine/EventAcceleration.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerTouch.h"

#include <algorithm>

InputDevice* InputDevice::create(const engine::Rect& screenRect)
{
    auto* input = new InputDevice(screenRect);
    if (!input->init())
    {
        delete input;
        return nullptr;
    }
    input->autorelease();
    return input;
}

InputDevice::~InputDevice()
{
    // The listeners' callbacks capture `this`, so they must not stay registered past this point.
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
    {
        if (m_accelerationListener)
            dispatcher->removeEventListener(m_accelerationListener.get());
        if (m_touchListener)
            dispatcher->removeEventListener(m_touchListener.get());
    }
}

bool InputDevice::init()
{
    if (!Node::init())
        return false;
    m_accelerationListener = engine::EventListenerAcceleration::create(
        [this](engine::Acceleration* a, engine::Event* e) { onAcceleration(a, e); });
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_accelerationListener.get(), this);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener.get(), this);
    return true;
}

void InputDevice::refresh(float)
{
    // Readings may arrive at any time; the steering vector changes only here, while the manager
    // refreshes the device.
    m_velocity = m_tilt;
}

void InputDevice::onAcceleration(engine::Acceleration* acceleration, engine::Event*)
{
    if (!acceleration)
        return;
    m_active = true;
    // Moves a fraction of the way to the new reading: with a sensitivity of 0.5, 0.2 and a reading
    // of 0.6 give 0.4.
    const double fx = m_filtered.x + m_sensitivity * (acceleration->x - m_filtered.x);
    const double fy = m_filtered.y + m_sensitivity * (acceleration->y - m_filtered.y);
    m_filtered = engine::Vec2(static_cast<float>(fx), static_cast<float>(fy));
    // Only the output is clamped, not the filter state: with a power of 2, 0.7 becomes 1.4 and is
    // cut to 1.
    m_tilt = engine::Vec2(std::clamp(m_filtered.x * m_power, -1.0f, 1.0f), std::clamp(m_filtered.y * m_power, -1.0f, 1.0f));
}

bool InputDevice::onTouchBegan(engine::Touch*, engine::Event*)
{
    m_active = true;
    press();
    return true;
}

void InputDevice::onTouchEnded(engine::Touch*, engine::Event*)
{
    release();
}

void InputDevice::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A cancelled touch counts as an end, so each press still gets its release.
    onTouchEnded(touch, event);
}
