/*
 * Gathers the devices of a play screen and settles on one steering vector per frame. Devices
 * report to this manager as their listener, and it forwards their presses and releases at once.
 * Steering is instead polled through refresh().
 */
#include "InputsManager.h"

InputsManager* InputsManager::create(ServicesHost* owner, const engine::Rect& screenRect)
{
    auto* manager = new InputsManager(owner, screenRect);
    if (!manager->init())
    {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

bool InputsManager::init()
{
    if (!Node::init())
        return false;
    setContentSize(m_screenRect.size);
    return true;
}

void InputsManager::addInput(InputBase* input)
{
    if (!input)
        return;
    m_inputs.push_back(input);
    input->setEnabled(m_enabled);
    input->setListener(this);
    addChild(input);
}

void InputsManager::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    for (InputBase* input : m_inputs)
        input->setEnabled(enabled);
}

void InputsManager::refresh(float dt)
{
    if (!m_enabled)
        return;
    // All enabled devices refresh before one is chosen, so those passed over keep their timers
    // running. The order of adding is the priority: with two active devices, the one added first
    // steers.
    for (InputBase* input : m_inputs)
        if (input->isEnabled())
            input->refresh(dt);
    m_velocity = engine::Vec2();
    for (InputBase* input : m_inputs)
        if (input->isEnabled() && input->isActive())
        {
            m_velocity = input->getVelocity();
            break;
        }
}

void InputsManager::onPress(InputBase* input)
{
    m_listeners.notify([input](InputListener& l) { l.onPress(input); });
}

void InputsManager::onRelease(InputBase* input)
{
    m_listeners.notify([input](InputListener& l) { l.onRelease(input); });
}
