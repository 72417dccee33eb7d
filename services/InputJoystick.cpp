/*
 * Turns game pad events into steering and fire. An axis event updates one component of the stored
 * stick, then applyStick() derives the velocity and the active flag from both components together.
 * No refresh() is overridden here, so the result of the last event stands until another event
 * changes it.
 */
#include "InputJoystick.h"

#include "engine/Controller.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerController.h"

InputJoystick* InputJoystick::create(const engine::Rect& screenRect)
{
    auto* input = new InputJoystick(screenRect);
    if (!input->init())
    {
        delete input;
        return nullptr;
    }
    input->autorelease();
    return input;
}

InputJoystick::~InputJoystick()
{
    // The listener's lambdas capture this, so it is taken out of the dispatcher before the object
    // goes.
    if (m_controllerListener && getEventDispatcher())
        getEventDispatcher()->removeEventListener(m_controllerListener.get());
}

bool InputJoystick::init()
{
    if (!Node::init())
        return false;
    controllerRegister();
    return m_controllerListener != nullptr;
}

void InputJoystick::controllerRegister()
{
    m_controllerListener = engine::EventListenerController::create();
    if (!m_controllerListener)
        return;
    m_controllerListener->onConnected = [this](engine::Controller* c, engine::Event* e) { onControllerConnected(c, e); };
    m_controllerListener->onDisconnected = [this](engine::Controller* c, engine::Event* e) {
        onControllerDisconnected(c, e);
    };
    m_controllerListener->onKeyDown = [this](engine::Controller* c, int k, engine::Event* e) { onControllerKeyDown(c, k, e); };
    m_controllerListener->onKeyUp = [this](engine::Controller* c, int k, engine::Event* e) { onControllerKeyUp(c, k, e); };
    m_controllerListener->onAxisEvent = [this](engine::Controller* c, int a, engine::Event* e) {
        onControllerAxisEvent(c, a, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_controllerListener.get(), this);
    engine::Controller::startDiscoveryController();
}

void InputJoystick::onControllerDisconnected(engine::Controller*, engine::Event*)
{
    // An unplugged pad sends no final centring event, so the last deflection would go on steering
    // without this reset.
    m_stick = engine::Vec2();
    applyStick();
}

void InputJoystick::onControllerKeyDown(engine::Controller*, int key, engine::Event*)
{
    if (key == engine::Controller::BUTTON_A)
        press();
}

void InputJoystick::onControllerKeyUp(engine::Controller*, int key, engine::Event*)
{
    if (key == engine::Controller::BUTTON_A)
        release();
}

void InputJoystick::onControllerAxisEvent(engine::Controller* controller, int axis, engine::Event*)
{
    if (!controller)
        return;
    // The other axes, such as those of a right stick, leave before applyStick() and change
    // nothing. Vertical is negated to make up positive: a reading of -0.8 is stored as 0.8.
    if (axis == engine::Controller::JOYSTICK_LEFT_X)
        m_stick.x = controller->getAxisValue(axis);
    else if (axis == engine::Controller::JOYSTICK_LEFT_Y)
        m_stick.y = -controller->getAxisValue(axis);
    else
        return;
    applyStick();
}

// Compares squares to spare a root. A stick at (0.2, 0.2) gives 0.08 against 0.0576 and steers,
// though neither axis reaches 0.24; (0.1, 0.2) gives 0.05 and counts as centred.
void InputJoystick::applyStick()
{
    // Radial, so a diagonal push counts as soon as its length does.
    m_active = m_stick.x * m_stick.x + m_stick.y * m_stick.y >= kDeadZone * kDeadZone;
    // The stick is passed on unscaled, so steering starts at a length of about 0.24 rather than
    // growing from zero.
    m_velocity = m_active ? m_stick : engine::Vec2();
}
