#include "ViewStatePlaceholder.h"

#include "CustomDrawNode.h"
#include "GameController.h"
#include "Logo.h"
#include "RatingManager.h"
#include "SharingManager.h"

#include "engine/ActionColor.h"
#include "engine/ActionInstant.h"
#include "engine/Director.h"
#include "engine/Label.h"

using namespace engine;

namespace
{

constexpr int kTagWalk = 333;
constexpr Color4B kDim{76, 40, 88, 255};
// Resting opacity of a dialog's overlay, about 71% (180 of 255); setup() and the fade in both end
// on it.
constexpr uint8_t kDimOpacity = 180;

} // namespace

ViewStatePlaceholder* ViewStatePlaceholder::create(State state)
{
    auto* view = new ViewStatePlaceholder(state);
    if (!view->init())
    {
        // Not autoreleased yet, so a failed view is deleted by hand.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ViewStatePlaceholder::ViewStatePlaceholder(State state) : ViewState(state) {}

ViewStatePlaceholder::~ViewStatePlaceholder() = default;

bool ViewStatePlaceholder::init()
{
    if (!ViewState::init())
    {
        return false;
    }
    setName("StatePlaceholder");
    // Makes the label and logo follow the view's opacity; without it the fades would leave them
    // fully visible.
    setCascadeOpacityEnabled(true);
    switch (m_state)
    {
    case State::PlayStage:
    case State::PlayRaid:
    case State::PlayTutorial:
    case State::Intro:
    case State::Outro:
        setWaitsForSuccessor(true);
        break;
    default:
        break;
    }
    return true;
}

// Call it once per view: a second call would add another overlay and label and lose the pointers
// to the first ones.
void ViewStatePlaceholder::setup(GameController* controller)
{
    ViewState::setup(controller);
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    if (isDialog())
    {
        m_overlay = CustomDrawNode::create();
        m_overlay->drawSolidRect(origin, Vec2(origin.x + size.width, origin.y + size.height), Color4F(kDim));
        m_overlay->setOpacity(kDimOpacity);
        addChild(m_overlay);
    }
    m_label = Label::createWithTTF(getText(), "fonts/main_font.ttf", 28.0f, Size(0.9f * size.width, 0.0f),
                                   TextHAlignment::CENTER);
    if (m_label)
    {
        // Dialog text sits lower than screen text: with a visible height of 1000 and origin 0 it
        // is at 400 instead of 500.
        m_label->setPosition(origin.x + 0.5f * size.width, origin.y + (isDialog() ? 0.4f : 0.5f) * size.height);
        addChild(m_label, 1);
    }
    // The main menu and the highscore table show the game's logo at the top, as their screens will.
    if (m_state == State::MainMenu || m_state == State::Highscore)
    {
        if (Logo* logo = Logo::create())
        {
            logo->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            // The anchor is the centre, so half the logo's height comes off along with the 5%
            // margin: visible height 1000, origin 0 and a logo 200 high give 1000 - 100 - 50 =
            // 850.
            logo->setPosition(origin.x + 0.5f * size.width,
                              origin.y + size.height - 0.5f * logo->getContentSize().height - 0.05f * size.height);
            addChild(logo, 1);
            logo->startAnimation();
        }
    }
}

std::string ViewStatePlaceholder::getText() const
{
    return std::to_string(toInt(m_state)) + " " + getStateName(m_state);
}

// The callback holds the bare controller pointer, so the controller must be non-null, which
// onAnimationInEnd() checks, and must outlive the delay.
void ViewStatePlaceholder::walkOnAfter(float seconds)
{
    GameController* controller = m_controller;
    auto* sequence = Sequence::create(
        {DelayTime::create(seconds), CallFunc::create([controller] { controller->doLoadingMainMenu(); })});
    sequence->setTag(kTagWalk);
    runAction(sequence);
}

// ---------------------------------------------------------------------------------------------------------
// Animations

void ViewStatePlaceholder::onInitAnimationIn()
{
    setOpacity(0);
    addActionIn(TargetedAction::create(this, FadeTo::create(kFadeSeconds, 255)));
    if (m_overlay)
    {
        // The overlay needs its own fade because it stops at kDimOpacity, while the view itself
        // goes up to 255.
        m_overlay->setOpacity(0);
        addActionIn(TargetedAction::create(m_overlay, FadeTo::create(kFadeSeconds, kDimOpacity)));
    }
    setInDuration(kFadeSeconds);
}

void ViewStatePlaceholder::onInitAnimationOut()
{
    addActionOut(TargetedAction::create(this, FadeTo::create(kFadeSeconds, 0)));
    if (m_overlay)
    {
        addActionOut(TargetedAction::create(m_overlay, FadeTo::create(kFadeSeconds, 0)));
    }
    setOutDuration(kFadeSeconds);
}

void ViewStatePlaceholder::onAnimationInStart()
{
    if (isDialog() && m_controller)
    {
        m_controller->incAnimation();
    }
}

void ViewStatePlaceholder::onAnimationInEnd()
{
    if (isDialog())
    {
        if (m_controller)
        {
            m_controller->resetAnimation();
        }
        return;
    }
    // The focus may have gone during the fade in. onLostFocus() has then already run, and a walk
    // started now would no longer be stopped by it.
    if (!m_controller || !isFocused())
    {
        return;
    }
    if (m_state == State::Intro)
    {
        walkOnAfter(kIntroSeconds);
    }
}

void ViewStatePlaceholder::onAnimationInStopped()
{
    // A fade in that is cut short must also settle the count raised in onAnimationInStart().
    if (isDialog() && m_controller)
    {
        m_controller->resetAnimation();
    }
}

void ViewStatePlaceholder::onAnimationOutStart()
{
    if (isDialog() && m_controller)
    {
        m_controller->incAnimation();
    }
}

void ViewStatePlaceholder::onAnimationOutEnd()
{
    if (isDialog() && m_controller)
    {
        m_controller->resetAnimation();
    }
}

void ViewStatePlaceholder::onLostFocus()
{
    // A screen that was left never walks on by itself.
    stopAllActionsByTag(kTagWalk);
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool ViewStatePlaceholder::handleBackButton()
{
    if (!m_controller || !isFocused())
    {
        // The key counts as handled even without a controller or focus, so it is swallowed rather
        // than passed on.
        return true;
    }
    GameController* c = m_controller;
    auto click = [c] { c->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f); };
    switch (m_state)
    {
    case State::MainMenu:
        click();
        c->doConfirmExitGame();
        break;
    case State::PlayStage:
    case State::PlayRaid:
    case State::PlayTutorial:
        click();
        c->doConfirmStopGame();
        break;
    case State::Highscore:
        click();
        c->doMainMenu();
        break;
    case State::Intro:
    case State::Outro:
        click();
        // Stops the pending walk first, otherwise its callback could ask for the main menu loading
        // a second time. In the outro there is no walk to stop.
        stopAllActionsByTag(kTagWalk);
        c->doLoadingMainMenu();
        break;
    case State::MissionComplete:
    case State::MissionFailed:
    case State::RaidFinished:
    case State::RaidOver:
        click();
        break;
    case State::MissionContinue:
    case State::RaidContinue:
        click();
        c->doContinueCancel();
        break;
    case State::TutorialFinished:
    case State::TutorialQuestion:
        click();
        if (c->isRaidSelected())
        {
            c->doLoadingPlayRide();
        }
        else
        {
            c->doLoadingPlayStage();
        }
        break;
    case State::Pause:
        click();
        c->doPauseCancel();
        break;
    case State::Rating:
        // The prompt is put off and the settings written before the click and the close.
        if (RatingManager* rating = c->getRatingManager())
        {
            rating->postpone();
        }
        c->saveConfig();
        click();
        c->doDialogRatingCancel();
        break;
    case State::Sharing:
        // Without a manager there is nothing to postpone, but the settings are still saved and the
        // dialog still closes.
        if (SharingManager* sharing = c->getSharingManager())
        {
            sharing->postpone();
        }
        c->saveConfig();
        click();
        c->doDialogSharingCancel();
        break;
    case State::Reward:
        click();
        // Collected before the dialog closes, so leaving with the back key does not forfeit the
        // reward.
        c->collectReward();
        c->doDialogCancel();
        break;
    case State::MissionInfo:
    case State::ConfirmStopGame:
    case State::ConfirmExitGame:
    case State::Menu:
    case State::MenuTutorial:
    case State::Message:
        click();
        c->doDialogCancel();
        break;
    default:
        break; // the others consume the key and do nothing
    }
    return true;
}
