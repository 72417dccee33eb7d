/*
 * Lays a dimmed, touch-blocking layer over the screen with one dialog on it, and runs both through
 * their entry and exit. Init installs the touch guard, setup builds the overlay and asks the
 * subclass for its dialog, and the animation hooks take their timing from that dialog. The
 * controller is told when an animation starts and when it ends or is stopped.
 */
#include "DialogViewState.h"

#include "CustomDrawNode.h"
#include "CustomEventType.h"
#include "DialogView.h"
#include "GameController.h"

#include "engine/ActionColor.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"

using namespace engine;

namespace
{

constexpr Color4F kDimColor{76.0f / 255.0f, 40.0f / 255.0f, 88.0f / 255.0f, 1.0f};

} // namespace

DialogViewState::DialogViewState(State state, const char* name, float heightShare)
    : ViewState(state), m_name(name), m_heightShare(heightShare)
{
}

DialogViewState::~DialogViewState() = default;

bool DialogViewState::init()
{
    if (!ViewState::init())
        return false;
    setName(m_name);
    // The dim layer takes every touch that reaches it; the dialog's buttons are drawn in front of it and so
    // hear theirs first.
    m_touchGuard = EventListenerTouchOneByOne::create();
    m_touchGuard->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners further back.
    m_touchGuard->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchGuard.get(), this);
    return true;
}

void DialogViewState::setup(GameController* controller)
{
    // This must come first, because createDialog may use the stored controller.
    ViewState::setup(controller);
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();

    m_overlay = CustomDrawNode::create();
    if (m_overlay)
    {
        m_overlay->setOpacity(kOverlayOpacity);
        m_overlay->setCascadeOpacityEnabled(true);
        // The visible area need not start at zero, so its origin is added here and in the dialog's
        // position. With origin 0, a height of 1000 and a share of 0.55, the dialog's centre is at
        // 550.
        m_overlay->drawSolidRect(origin, Vec2(origin.x + visible.width, origin.y + visible.height), kDimColor);
        addChild(m_overlay, 0);
    }

    m_dialogView = createDialog();
    if (m_dialogView)
    {
        m_dialogView->setPosition(origin.x + 0.5f * visible.width, origin.y + m_heightShare * visible.height);
        addChild(m_dialogView);
    }
}

bool DialogViewState::handleBackButton()
{
    // Without focus the action is skipped, yet the key still counts as handled.
    if (m_controller && isFocused())
        onBackButton();
    return true;
}

void DialogViewState::click()
{
    if (m_controller)
        m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
}

void DialogViewState::onInitAnimationIn()
{
    if (m_controller)
        m_controller->incAnimation();
    // Setup left the overlay at its resting opacity, so it is cleared here for the fade to start
    // from nothing.
    if (m_overlay)
        m_overlay->setOpacity(0);
    const float d = m_dialogView ? m_dialogView->animateIn() : 0.0f;
    // The delay does nothing visible; it keeps the entry running for the dialog's full time, since
    // the overlay's fade ends sooner. A dialog that returns 0.5 s gives a 0.4 s fade.
    addActionIn(TargetedAction::create(this, DelayTime::create(d)));
    if (m_overlay)
        addActionIn(TargetedAction::create(m_overlay, FadeTo::create(kOverlayFadeShare * d, kOverlayOpacity)));
    setInDuration(d);
}

void DialogViewState::onInitAnimationOut()
{
    if (m_controller)
        m_controller->incAnimation();
    const float d = m_dialogView ? m_dialogView->animateOut() : 0.0f;
    addActionOut(TargetedAction::create(this, DelayTime::create(d)));
    if (m_overlay)
        addActionOut(TargetedAction::create(m_overlay, FadeTo::create(kOverlayFadeShare * d, 0)));
    setOutDuration(d);
}

void DialogViewState::onAnimationInEnd()
{
    if (m_controller)
        m_controller->resetAnimation();
}

void DialogViewState::onAnimationInStopped()
{
    // A stopped entry resets the controller's animation state just as a finished one does, so the
    // incAnimation made at its start is not left standing.
    if (m_controller)
        m_controller->resetAnimation();
}

void DialogViewState::onAnimationOutEnd()
{
    if (m_controller)
        m_controller->resetAnimation();
}
