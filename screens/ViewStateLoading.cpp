/*
 * Covers the change between menu, play and outro with two gates that close, hide the loading and
 * open again. The path runs through callbacks and delayed actions: the gates close, the old audio
 * may stop, startLoading loads the target and builds its screen, and endLoading asks the
 * controller to switch. The target and the previous state are fixed in setup, and the later stages
 * choose their work by them. Managers that are absent are skipped, but the controller itself must
 * exist from setup on.
 */
#include "ViewStateLoading.h"

#include "AdsManager.h"
#include "AudioManager.h"
#include "Game.h"
#include "GameController.h"
#include "LoaderGates.h"
#include "ScreenFactory.h"
#include "ViewBackgroundDirector.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Sprite.h"

#include <initializer_list>

using namespace engine;

ViewStateLoading::ViewStateLoading(State state) : ViewState(state) {}

// Kept in the source file with the constructor; the gates are plain pointers, so nothing is
// released by hand here.
ViewStateLoading::~ViewStateLoading() = default;

ViewStateLoading* ViewStateLoading::create(State state)
{
    auto* view = new ViewStateLoading(state);
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Translates a loading state into the state it leads to, such as LoadingPlayRaid into PlayRaid.
// Any state that is not a loading state gives None.
State ViewStateLoading::getTargetOf(State loadingState)
{
    switch (loadingState)
    {
    case State::LoadingMainMenu:
        return State::MainMenu;
    case State::LoadingPlayStage:
        return State::PlayStage;
    case State::LoadingPlayRaid:
        return State::PlayRaid;
    case State::LoadingPlayTutorial:
        return State::PlayTutorial;
    case State::LoadingOutro:
        return State::Outro;
    default:
        return State::None;
    }
}

// Decides by the pair of states whether the running audio is cut when the gates have closed. Going
// from PlayStage to MainMenu gives true, and so does PlayStage to PlayStage, a stage started
// again. A pair that isn't listed gives false, for example Intro to MainMenu, and then this screen
// stops nothing itself.
bool ViewStateLoading::stopsAudio(State previous, State target)
{
    auto among = [previous](std::initializer_list<State> states)
    {
        for (State s : states)
            if (s == previous)
                return true;
        return false;
    };
    switch (target)
    {
    case State::MainMenu:
        return among({State::PlayStage, State::PlayRaid, State::PlayTutorial, State::Outro});
    case State::PlayStage:
        return among({State::MainMenu, State::PlayStage});
    case State::PlayRaid:
        return among({State::MainMenu, State::PlayRaid, State::PlayTutorial});
    case State::PlayTutorial:
        return among({State::MainMenu, State::PlayTutorial});
    case State::Outro:
        return among({State::MainMenu, State::PlayStage, State::PlayRaid});
    default:
        return false;
    }
}

bool ViewStateLoading::init()
{
    if (!ViewState::init())
        return false;
    setName("StateLoading");
    setHoldsPredecessors(true);
    return true;
}

void ViewStateLoading::setup(GameController* controller, State target)
{
    ViewState::setup(controller);
    m_targetState = target;
    // Remembered now because stopsAudio needs it only after the gates have closed; the decision
    // then rests on the state found at setup.
    m_enteredFrom = controller->getPreviousState();
}

void ViewStateLoading::onInitAnimationIn()
{
    // The gates are created on the first call only. They start open, exactly one travel distance
    // outside their closed places, because the movement below is relative: with a closed x of 200
    // and a travel of 150 the left gate starts at 50 and ends at 200.
    if (!m_gateLeft && LoaderGates::create(this, 0, m_gateLeft, m_gateRight))
    {
        const float d = LoaderGates::travel(m_gateLeft);
        m_gateLeft->setPosition(LoaderGates::closedLeft(m_gateLeft) - Vec2(d, 0.0f));
        m_gateRight->setPosition(LoaderGates::closedRight(m_gateRight) + Vec2(d, 0.0f));
    }
    if (m_gateLeft && m_gateRight)
    {
        const float d = LoaderGates::travel(m_gateLeft);
        addActionIn(TargetedAction::create(m_gateLeft, EaseSineOut::create(MoveBy::create(0.6f, Vec2(d, 0.0f)))));
        addActionIn(TargetedAction::create(m_gateRight, EaseSineOut::create(MoveBy::create(0.6f, Vec2(-d, 0.0f)))));
    }
    else
    {
        // Without its pictures the screen still waits as long as the gates would take.
        addActionIn(DelayTime::create(0.6f));
    }
    setInDuration(0.6f);
}

void ViewStateLoading::onAnimationInEnd()
{
    GameController* controller = getController();
    // The audio stops behind closed gates and before the one-second pause. The target's music is
    // requested only in startLoading, so this stop cannot cut it off.
    if (stopsAudio(m_enteredFrom, m_targetState))
    {
        if (AudioManager* audio = controller->getAudioManager())
        {
            audio->stopSounds();
            audio->stopMusic();
        }
    }
    // The pause is an action of this screen, so the heavy work in startLoading does not begin in
    // the call that ends the closing animation.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { startLoading(); })));
    controller->dispatchEvent(CustomEventType::LoadingGatesClosed, 0, 0.0f);
}

void ViewStateLoading::startLoading()
{
    GameController* controller = getController();
    Game* game = controller->getGame();
    ViewBackgroundDirector* background = controller->getViewBackgroundDirector();

    // Each case requests its music first and then prepares the background and the game. For the
    // main menu the map is loaded before the background enters its menu mode; for the play states
    // the background is switched before the level is loaded. The outro has no level to load.
    switch (m_targetState)
    {
    case State::MainMenu:
        controller->dispatchEvent(CustomEventType::MainMenuMusic, 0, 0.0f);
        if (game)
            game->loadMapBackground();
        if (background)
            background->enterMainMenu();
        if (AdsManager* ads = controller->getAdsManager())
            ads->hideBanner();
        break;
    case State::PlayStage:
        controller->dispatchEvent(CustomEventType::StageMusic, 0, 0.0f);
        if (background)
            background->enterPlay();
        if (game)
            game->loadLevelStage();
        break;
    case State::PlayRaid:
        controller->dispatchEvent(CustomEventType::RaidMusic, 0, 0.0f);
        if (background)
            background->enterPlay();
        if (game)
            game->loadLevelRaid();
        break;
    case State::PlayTutorial:
        controller->dispatchEvent(CustomEventType::TutorialMusic, 0, 0.0f);
        if (background)
            background->enterPlay();
        if (game)
            game->loadTutorial();
        break;
    case State::Outro:
        controller->dispatchEvent(CustomEventType::OutroMusic, 0, 0.0f);
        if (background)
            background->enterPlay();
        break;
    default:
        break;
    }

    // A screen that cannot be built is left to the state manager, which then builds it the usual way.
    if (ViewState* next = createNextView(m_targetState))
    {
        setNextView(next);
        next->setup(controller);
        next->setAddOnTop(false);
    }

    // A play state is started only here, once its screen has been prepared. The save follows for
    // every target, also for the main menu and the outro, where nothing is started.
    if (game)
    {
        if (m_targetState == State::PlayStage)
            game->playLevelStage();
        else if (m_targetState == State::PlayRaid)
            game->playLevelRaid();
        else if (m_targetState == State::PlayTutorial)
            game->playTutorial();
        game->save();
    }

    // Together with the second before startLoading, the gates stay closed for at least 1.5 s, plus
    // the time the loading itself takes.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { endLoading(); })));
}

// Asks the controller for the real target state, half a second after the loading. The cases must
// match those in startLoading, so a new target needs an entry in both, in getTargetOf and, if it
// should cut the audio, in stopsAudio.
void ViewStateLoading::endLoading()
{
    GameController* controller = getController();
    switch (m_targetState)
    {
    case State::MainMenu:
        controller->doMainMenu();
        break;
    case State::PlayStage:
        controller->doPlayStage();
        break;
    case State::PlayRaid:
        controller->doPlayRaid();
        break;
    case State::PlayTutorial:
        controller->doPlayTutorial();
        break;
    case State::Outro:
        controller->doOutro();
        break;
    default:
        break;
    }
}

void ViewStateLoading::onInitAnimationOut()
{
    if (m_gateLeft && m_gateRight)
    {
        // The reverse of the closing movement: each gate moves back by the same travel distance,
        // the left one to the left and the right one to the right. Without the pictures only the
        // duration below is set.
        const float d = LoaderGates::travel(m_gateLeft);
        addActionOut(TargetedAction::create(m_gateLeft, EaseSineIn::create(MoveBy::create(0.5f, Vec2(-d, 0.0f)))));
        addActionOut(TargetedAction::create(m_gateRight, EaseSineIn::create(MoveBy::create(0.5f, Vec2(d, 0.0f)))));
    }
    setOutDuration(0.1f);
}

void ViewStateLoading::onAnimationOutEnd()
{
    // The counterpart of LoadingGatesClosed, sent once the out-animation is reported as ended.
    getController()->dispatchEvent(CustomEventType::LoadingGatesOpened, 0, 0.0f);
}

// Virtual, so a derived class can supply its own screen; startLoading also accepts null from it.
ViewState* ViewStateLoading::createNextView(State target)
{
    return ScreenFactory::createScreen(target);
}
