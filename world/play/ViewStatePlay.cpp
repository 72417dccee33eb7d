/*
 * Runs a play screen from its building to its end. Setup joins the listener lists, takes the game
 * view from the subclass's initGame, then builds the cockpit, menu button and inputs before
 * setupPlay, which works with all of them. Each frame, refresh hands the view the stored steering
 * and then reads the next one from the inputs. Between frames, game events start or stop the
 * scrolling and refresh the cockpit's figures, and presses start the game or fire. The listener
 * lists are left again in onTerm, or at the latest in the destructor.
 */
#include "ViewStatePlay.h"

#include "CockpitView.h"
#include "GameController.h"
#include "InputDevice.h"
#include "InputJoystick.h"
#include "InputKeyboard.h"
#include "InputTouch.h"
#include "InputsManager.h"
#include "ViewKit.h"

#include "Game.h"
#include "Player.h"
#include "StorageConfig.h"

#include "engine/ActionEase.h"
#include "engine/Animate.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/EventAcceleration.h"

using namespace engine;

namespace
{

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

Rect screenRect()
{
    const Size size = visibleSize();
    return Rect(0, 0, size.width, size.height);
}

/// The steering hand's gesture: right, back, left, back, then up, back, down, back; `d` points each, 0.6 s a move.
ActionInterval* steeringGesture(float d)
{
    // The eight moves add up to zero, so each 4.8 s round ends where it began and endless
    // repeating doesn't drift. With d = 50, x runs 50, 0, -50, 0, then y does the same.
    return Sequence::create(MoveBy::create(0.6f, Vec2(d, 0)), MoveBy::create(0.6f, Vec2(-d, 0)),
                            MoveBy::create(0.6f, Vec2(-d, 0)), MoveBy::create(0.6f, Vec2(d, 0)),
                            MoveBy::create(0.6f, Vec2(0, d)), MoveBy::create(0.6f, Vec2(0, -d)),
                            MoveBy::create(0.6f, Vec2(0, -d)), MoveBy::create(0.6f, Vec2(0, d)));
}

} // namespace

ViewStatePlay::ViewStatePlay(State state, const char* layerName) : ViewState(state), m_layerName(layerName) {}

ViewStatePlay::~ViewStatePlay()
{
    // Does nothing when onTerm has already cleared the flag; otherwise the lists would keep a
    // listener that is being destroyed.
    listen(false);
}

bool ViewStatePlay::init()
{
    if (!ViewState::init())
        return false;
    setName(m_layerName);
    setWaitsForSuccessor(true);
    return true;
}

ViewStatePlay::Steering ViewStatePlay::steeringFor(int controlsSetting, bool accelerometerReports)
{
    // Both conditions must hold: with Tilt stored but no accelerometer reading so far, the answer
    // is Touch, so the player still has a device that steers.
    if (controlsSetting == static_cast<int>(ControlsType::Tilt) && accelerometerReports)
        return Steering::Tilt;
    return Steering::Touch;
}

void ViewStatePlay::listen(bool on)
{
    // The flag first: a view that has left every list touches no controller, which may be gone by now.
    if (on == m_listening)
        return;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    // Returns before the flag changes, so without a game the call leaves no trace and a later one
    // can still do the work.
    if (!game)
        return;
    m_listening = on;
    if (on)
    {
        game->addListener(this);
        game->getCustomEventsManager()->addListener(this);
    }
    else
    {
        game->removeListener(this);
        game->getCustomEventsManager()->removeListener(this);
    }
}

void ViewStatePlay::setup(GameController* controller)
{
    ViewState::setup(controller);
    listen(true);
    m_lastInput = Vec2();
    // initGame only hands the node back; it is added here, before the cockpit and the inputs, so
    // that these come after it among the children.
    if (Node* view = initGame())
        addChild(view);
    initCockpit();
    initControlPanel();
    setupPlay();
}

void ViewStatePlay::initCockpit()
{
    m_cockpit = CockpitView::create(m_controller, screenRect(), true);
    if (m_cockpit)
    {
        m_cockpit->load();
        addChild(m_cockpit);
        // The cockpit is laid out for the right hand by default; only left-handed play flips it.
        if (m_controller && !m_controller->isRightHanded())
            m_cockpit->setVolantFlip(true);
    }
    initMenuButton();
}

void ViewStatePlay::initMenuButton()
{
    m_menuButton =
        ui::Button::create("gfx/menu/button_red.png", menuPressedImage(), "", ui::Widget::TextureResType::PLIST);
    if (!m_menuButton)
        return;
    m_menuButton->setPressedActionEnabled(false);
    m_menuButton->setScale(0.6f);
    const Size size = visibleSize();
    const Size button = m_menuButton->getContentSize();
    // The content size ignores the 0.6 scale. A 100 by 80 button on a 960 by 640 screen is placed
    // at (900, 600), while it is drawn only 60 by 48, which leaves a gap to the corner.
    m_menuButton->setPosition(Vec2(size.width - 0.6f * button.width, size.height - 0.5f * button.height));
    m_menuButton->addTouchEventListener(
        [this](Ref*, ui::Widget::TouchEventType type)
        {
            // Acts on the end of a touch only, and only with focus, so a button under a dialog
            // stays dead. The controller is checked here because onMenuButton uses it unchecked.
            if (type != ui::Widget::TouchEventType::ENDED || !isFocused() || !m_controller)
                return;
            m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
            onMenuButton();
        });
    addChild(m_menuButton, 10);
}

void ViewStatePlay::onMenuButton()
{
    m_controller->doMenuGameplayMenu();
}

void ViewStatePlay::initControlPanel()
{
    const Rect rect = screenRect();
    m_inputs = InputsManager::create(m_controller, rect);
    if (!m_inputs)
        return;
    m_inputs->setPosition(rect.size.width / 2, rect.size.height / 2);
    m_inputs->addListener(this);
    addChild(m_inputs);
    // The keyboard and any game pad steer while they are used, whatever the setting; on a phone they are idle.
    // They come first because the manager steers by the first device in use, and a tilt device always is.
    m_inputs->addInput(InputKeyboard::create(rect));
    m_inputs->addInput(InputJoystick::create(rect));
    const int setting = m_controller ? static_cast<int>(m_controller->getCurrentControls()) : 0;
    // The device chosen by the setting is added last. showControlInstruction relies on that order:
    // it looks at the last input to decide which hint to show.
    if (steeringFor(setting, EventAcceleration::getReadingCount() > 0) == Steering::Tilt)
    {
        if (InputDevice* device = InputDevice::create(rect))
        {
            // The offsets keep a stored 0 from becoming a dead device: sensitivity 0 gives 0.1 and
            // power 0 gives 1. A stored 0.5 gives 0.6 and 6.
            device->setSensitivity(m_controller->getDeviceSensitivity() + 0.1f);
            device->setPower(m_controller->getDevicePower() * 10.0f + 1.0f);
            m_inputs->addInput(device);
        }
    }
    else
    {
        m_inputs->addInput(InputTouch::create(rect, m_controller && m_controller->isRightHanded()));
    }
}

void ViewStatePlay::addHands(Node* parent, float y)
{
    const float w = visibleSize().width;
    const bool rightHanded = m_controller && m_controller->isRightHanded();
    // The tapping finger goes to the side of the shooting hand and the steering finger to the
    // other, each a quarter of the screen's width from the parent's origin.
    const float side = rightHanded ? 1.0f : -1.0f;
    m_finger = Sprite::createWithSpriteFrameName("gfx/tutorial/finger_0.png");
    if (m_finger)
    {
        if (Animate* tap = ViewKit::animateFrames("gfx/tutorial/finger_%d.png", 0, 4, 0.1f))
            m_finger->runAction(RepeatForever::create(tap));
        parent->addChild(m_finger);
    }
    m_fingerMove = Sprite::createWithSpriteFrameName("gfx/tutorial/finger_move.png");
    if (m_fingerMove)
    {
        m_fingerMove->runAction(RepeatForever::create(steeringGesture(m_fingerMove->getContentSize().width)));
        parent->addChild(m_fingerMove);
    }
    // Here y counts finger heights, not points: -1.4 with a finger 100 high gives -140. The
    // steering finger copies the result, or takes 0 when there is no tapping finger.
    if (m_finger)
        m_finger->setPosition(side * 0.25f * w, y * m_finger->getContentSize().height);
    if (m_fingerMove)
        m_fingerMove->setPosition(-side * 0.25f * w, m_finger ? m_finger->getPositionY() : 0.0f);
}

void ViewStatePlay::showControlInstruction()
{
    const Size size = visibleSize();
    m_instruction = Node::create();
    m_instruction->setPosition(size.width / 2, size.height / 2);
    addChild(m_instruction, 10);
    addHands(m_instruction, 0.0f);
    const bool tilt = m_inputs && !m_inputs->getInputs().empty() &&
                      dynamic_cast<InputDevice*>(m_inputs->getInputs().back()) != nullptr;
    // Tilting needs no steering finger, so that one is hidden and the tapping finger moves to the
    // middle.
    if (tilt)
    {
        if (m_finger)
            m_finger->setPositionX(0);
        if (m_fingerMove)
            m_fingerMove->setVisible(false);
    }
}

void ViewStatePlay::hideControlInstruction()
{
    if (!m_instruction)
        return;
    m_instruction->setVisible(false);
    // The hands are children of this node and go with it, so all three pointers are cleared
    // together. A second call, or one from a screen that showed no hint, ends at the check above.
    m_instruction->removeFromParent();
    m_instruction = nullptr;
    m_finger = nullptr;
    m_fingerMove = nullptr;
}

void ViewStatePlay::refresh(float dt)
{
    if (!m_playView)
        return;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (m_controller && m_controller->isInputEnabled())
    {
        // The view gets the steering stored on the previous frame, and zero until the game runs.
        // The inputs are still read and the cockpit's control still follows them, so the player
        // sees a reaction before the start.
        m_playView->updateVelocity(game && game->isGameRunning() ? m_lastInput : Vec2());
        if (m_inputs)
            m_lastInput = m_inputs->getVelocity();
        if (m_cockpit)
            m_cockpit->updateVolant(m_lastInput);
    }
    else
    {
        // Clearing the stored value as well keeps steering from before the block out of the first
        // frame after it.
        m_lastInput = Vec2();
        m_playView->updateVelocity(Vec2());
    }
    m_playView->refresh(dt);
    if (m_inputs)
        m_inputs->refresh(dt);
}

bool ViewStatePlay::startGame()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    // Refuses while the aircraft is still coming in, and also once the game runs, which is how
    // onPress tells a starting press from a shot.
    if (!game || !m_playView || !isFocused() || !m_playView->isReady() || game->isGameRunning())
        return false;
    game->startGame();
    m_playView->restartPlayer();
    return true;
}

void ViewStatePlay::onPress(InputBase*)
{
    // The press that starts the game only removes the hint; it fires no shot.
    if (startGame())
    {
        hideControlInstruction();
        return;
    }
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    const Player* player = game ? game->getPlayer() : nullptr;
    if (m_playView && m_controller->isInputEnabled() && player && player->lives > 0)
        m_playView->shot();
}

void ViewStatePlay::animateCockpitIn()
{
    if (m_cockpit)
        m_cockpit->animateIn();
}

void ViewStatePlay::onInitAnimationIn()
{
    m_controller->incAnimation();
    animateCockpitIn();
    if (m_menuButton)
    {
        // The resting place is read before the button is moved above the screen, since it is the
        // target of the flight back.
        const Vec2 place = m_menuButton->getPosition();
        const float above = visibleSize().height + 0.5f * m_menuButton->getContentSize().height;
        m_menuButton->setPositionY(above);
        m_menuButton->runAction(
            Sequence::create(DelayTime::create(1.5f), EaseSineIn::create(MoveTo::create(0.85f, place))));
    }
    // The screen's own entrance lasts 0.3 s, but the button arrives only after 1.5 + 0.85 = 2.35
    // s, so it is still on its way when the screen is in.
    addActionIn(DelayTime::create(0.3f));
    setInDuration(0.3f);
}

void ViewStatePlay::onInitAnimationOut()
{
    m_controller->incAnimation();
    if (m_cockpit)
        m_cockpit->animateOut();
    if (m_menuButton)
    {
        const float above = visibleSize().height + 0.5f * m_menuButton->getContentSize().height;
        // The button may still be flying in; without this stop two moves would set its position at
        // once.
        m_menuButton->stopAllActions();
        m_menuButton->runAction(
            EaseSineOut::create(MoveTo::create(0.5f, Vec2(m_menuButton->getPositionX(), above))));
    }
    addActionOut(DelayTime::create(0.3f));
    setOutDuration(0.3f);
}

void ViewStatePlay::onAnimationInEnd()
{
    m_controller->resetAnimation();
}

void ViewStatePlay::onAnimationOutEnd()
{
    m_controller->resetAnimation();
}

void ViewStatePlay::onFocus()
{
    if (m_cockpit)
        m_cockpit->setEnabled(true);
    if (m_inputs)
        m_inputs->setEnabled(true);
}

void ViewStatePlay::onLostFocus()
{
    if (m_cockpit)
        m_cockpit->setEnabled(false);
    if (m_inputs)
        m_inputs->setEnabled(false);
    // Without this, steering held at the moment focus was lost could still reach the view on a
    // later frame.
    m_lastInput = Vec2();
}

bool ViewStatePlay::handleBackButton()
{
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    m_controller->doConfirmStopGame();
    return true;
}

void ViewStatePlay::onGameStarted()
{
    Game* game = m_controller->getGame();
    // Also reached through onGameResumed, so the game's state decides whether to scroll, not the
    // event alone.
    if (m_playView && game && game->isGameRunning())
        m_playView->startScrolling();
    m_lastInput = Vec2();
}

void ViewStatePlay::onGameResumed()
{
    onGameStarted();
}

void ViewStatePlay::onGameStopped()
{
    if (m_playView)
        m_playView->stopScrolling();
    m_lastInput = Vec2();
}

void ViewStatePlay::onGamePaused()
{
    onGameStopped();
}

// Sends nothing without a cockpit and a player. Coins go out once per call: updateCockpit here
// sends them after the counter, the stage's version before it.
void ViewStatePlay::sendFigures(int counter, bool coinsLast)
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    const Player* player = game ? game->getPlayer() : nullptr;
    if (!m_cockpit || !player)
        return;
    m_cockpit->updatePoints(player->points);
    m_cockpit->updateLifes(player->lives);
    m_cockpit->updateFuel(player->fuel);
    const int coins = static_cast<int>(ViewKit::whole(m_controller->getCoins()));
    if (!coinsLast)
        m_cockpit->updateCoins(coins);
    m_cockpit->updateCounter(counter);
    if (coinsLast)
        m_cockpit->updateCoins(coins);
}

void ViewStatePlay::updateCockpit()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    const Player* player = game ? game->getPlayer() : nullptr;
    // The 0 for a missing player is never shown, because sendFigures returns in that case.
    sendFigures(player ? player->bridges : 0, true);
}

void ViewStatePlay::onPlayerChanged()
{
    updateCockpit();
}

void ViewStatePlay::onPlayerCrashed()
{
    if (m_playView)
        m_playView->callPlayerCrashed();
}

void ViewStatePlay::onLevelContinue()
{
    // The aircraft returns 1.5 s after the continue, timed by an action on this screen.
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { onContinueCallback(); })));
}

void ViewStatePlay::onContinueCallback()
{
    if (m_playView)
        m_playView->restartPlayer();
}

void ViewStatePlay::onEvent(CustomEventType type, int, float)
{
    if (!m_cockpit)
        return;
    if (type == CustomEventType::FuelLow)
        m_cockpit->fuelLow();
    else if (type == CustomEventType::FuelOk)
        m_cockpit->fuelOk();
}

void ViewStatePlay::onMenu()
{
    m_controller->doLoadingMainMenu();
}

void ViewStatePlay::onTerm()
{
    // The lists are left first, while the controller still leads to the game; the destructor then
    // finds nothing to do.
    listen(false);
    if (m_playView)
        m_playView->term();
    ViewState::onTerm();
}
