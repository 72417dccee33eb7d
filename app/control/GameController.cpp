/*
 * Creates the first managers, keeps the state stack, passes each frame on and takes everything
 * down again. A state change edits the stack first and then notifies the listeners, whose
 * callbacks carry no state, so they must ask the controller for it. Several managers and both view
 * directors can be absent before loading or after term, which is why the frame and the queries
 * test their pointers and fall back to neutral answers. The order of steps in term matters most:
 * views go first, then registrations, then the managers.
 */
#include "GameController.h"

#include "AchievementsManager.h"
#include "AdsManager.h"
#include "AnalyticsManager.h"
#include "AudioManager.h"
#include "EventTrace.h"
#include "Game.h"
#include "GameLooper.h"
#include "LanguageManager.h"
#include "LeaderboardsManager.h"
#include "PlayManager.h"
#include "RatingManager.h"
#include "RewardsManager.h"
#include "SharingManager.h"
#include "SkinManager.h"
#include "Storage.h"
#include "ViewBackgroundDirector.h"
#include "ViewStateManager.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <cmath>
#include <string>

using namespace engine;

GameController::GameController()
{
    m_adsManager = std::make_unique<AdsManager>(1, 120.0f);
    m_adsManager->addListener(this);
    m_game = std::make_unique<Game>();
    m_playManager = std::make_unique<PlayManager>();
    // Leaderboards and achievements receive the controller as their host, so the game and the play
    // manager they reach through it are created before them.
    m_leaderboardsManager = std::make_unique<LeaderboardsManager>(this);
    m_achievementsManager = std::make_unique<AchievementsManager>(this);
    m_playManager->addListener(this);
    if (EventTrace::isEnabled())
    {
        m_eventTrace = std::make_unique<EventTrace>();
        m_game->getCustomEventsManager()->addListener(m_eventTrace.get());
    }
}

GameController::~GameController()
{
    term();
}

bool GameController::init()
{
    return initAt(std::time(nullptr));
}

bool GameController::initAt(std::time_t now)
{
    // Cleared first, so a failed conversion to local time leaves the flag false.
    m_valentines = false;
    std::tm local{};
    if (localtime_r(&now, &local))
    {
        m_valentines = isValentinesDay(local);
    }
    return true;
}

bool GameController::isValentinesDay(const std::tm& localDate)
{
    // tm_mon counts from 0, so 1 is February, while tm_mday counts from 1.
    return localDate.tm_mon == 1 && localDate.tm_mday == 14;
}

// The destructor calls this again after any explicit call, so each step tests or resets its
// pointer and a repeat finds nothing left to do.
void GameController::term()
{
    // Nothing ticks into the managers any more.
    if (GameLooper* looper = m_looper.get())
    {
        // The looper is held weakly and may already have gone with its scene, hence the test.
        looper->stop();
    }
    m_looper = nullptr;
    // The views go first: screens, dialogs and background views are listeners of the game, its events and
    // the audio, and unregister from them as they are terminated.
    if (m_viewStateManager)
    {
        m_viewStateManager->term();
        m_viewStateManager = nullptr;
    }
    if (m_backgroundDirector)
    {
        m_backgroundDirector->term();
        m_backgroundDirector = nullptr;
    }
    m_stateListeners.clear();
    m_stack.clear();
    m_mainScene = nullptr;

    // The controller leaves everything it listens to while those still exist.
    if (m_game)
    {
        // The flag is set only once the game's listeners have been joined, so a shutdown before
        // that skips the removal.
        if (m_gameListening)
        {
            m_game->removeListener(this);
            if (CustomEventsManager* events = m_game->getCustomEventsManager())
            {
                events->removeListener(this);
            }
            if (WeatherManager* weather = m_game->getWeatherManager())
            {
                weather->removeListener(this);
            }
            m_gameListening = false;
        }
        if (CustomEventsManager* events = m_game->getCustomEventsManager())
        {
            // The audio manager and the trace are deleted before the game: take them off its events first.
            events->removeListener(m_audioManager.get());
            events->removeListener(m_eventTrace.get());
        }
    }
    if (m_adsManager)
    {
        m_adsManager->removeListener(this);
    }
    if (m_playManager)
    {
        m_playManager->removeListener(this);
    }

    // Listeners before what they listen to: leaderboards and achievements (game, wallet, game services),
    // audio (game events), then the game, the ads and the game services.
    m_leaderboardsManager.reset();
    m_achievementsManager.reset();
    m_audioManager.reset();
    m_skinManager.reset();
    m_languageManager.reset();
    if (m_game)
    {
        // The game is terminated while the controller still holds it, so getGame keeps answering
        // until the reset that follows.
        m_game->term();
        m_game.reset();
    }
    m_eventTrace.reset();
    m_adsManager.reset();
    m_ratingManager.reset();
    m_playManager.reset();
    m_analyticsManager.reset();
    m_sharingManager.reset();
    m_rewardsManager.reset();
}

bool GameController::setDesignResolutionSize(const Size& size)
{
    m_designSize = size;
    // A square counts as portrait; 480 x 800 gives true.
    m_portrait = size.width <= size.height;
    return m_portrait;
}

// ---------------------------------------------------------------------------------------------------------
// State stack

State GameController::getCurrentState() const
{
    return m_stack.empty() ? State::None : m_stack.back();
}

void GameController::changeState(State state)
{
    if (!m_stack.empty())
    {
        // Takes the bottom, not the top: with a dialog over the menu, the menu is remembered. An
        // empty stack leaves the earlier value in place.
        m_previousState = m_stack.front();
    }
    m_stack.clear();
    m_stack.push_back(state);
    EventTrace::line("state change " + std::to_string(toInt(state)));
    // A listener may change the state again from its callback. The inner notification then runs to
    // its end first, and listeners later in the outer round read the newest state, not the one
    // that started it.
    m_stateListeners.notify([](StateListener& l) { l.onStateChanged(); });
}

void GameController::pushState(State state)
{
    // Duplicates are not checked, so pushing the same state twice needs two pops.
    m_stack.push_back(state);
    EventTrace::line("state push " + std::to_string(toInt(state)));
    m_stateListeners.notify([](StateListener& l) { l.onStatePushed(); });
}

void GameController::popState(State state)
{
    if (m_stack.size() < 2)
    {
        return; // the screen state at the bottom is only ever replaced by a change
    }
    // Copied before the removal, so the trace names the state really taken off, which can differ
    // from the argument.
    const State popped = m_stack.back();
    m_stack.pop_back();
    EventTrace::line("state pop " + std::to_string(toInt(popped)));
    m_stateListeners.notify([](StateListener& l) { l.onStatePopped(); });
}

// ---------------------------------------------------------------------------------------------------------
// Frame, events and queries

void GameController::refresh(float dt)
{
    // Views run ahead of the model, so their refresh starts from what the model left after the
    // previous frame. Audio comes last and follows this frame's model step.
    if (m_viewStateManager)
    {
        m_viewStateManager->refresh(dt);
    }
    if (m_backgroundDirector)
    {
        m_backgroundDirector->refresh(dt);
    }
    if (m_game)
    {
        m_game->refresh(dt);
    }
    if (m_audioManager)
    {
        m_audioManager->refresh(dt);
    }
}

void GameController::dispatchEvent(CustomEventType type, int value, float amount)
{
    // Without a game the event is dropped, not kept for later.
    if (m_game && m_game->getCustomEventsManager())
    {
        m_game->getCustomEventsManager()->dispatch(type, value, amount);
    }
}

StatisticsManager* GameController::getStatisticsManager() const
{
    return m_game ? m_game->getStatisticsManager() : nullptr;
}

float GameController::getCoins() const
{
    return m_game && m_game->getWalletManager() ? m_game->getWalletManager()->getCoins() : 0.0f;
}

bool GameController::isGodMode() const
{
    return m_game && m_game->isGodMode();
}

void GameController::setGodMode(bool on)
{
    if (m_game)
    {
        m_game->setGodMode(on);
    }
}

bool GameController::isInputEnabled() const
{
    if (!m_game || !m_game->isGameRunning())
    {
        return false;
    }
    const Player* player = m_game->getPlayer();
    // A running game without a player still accepts input; only a player that is going away blocks
    // it.
    return !(player && player->goingAway);
}

bool GameController::areCoinsActive() const
{
    const Mission* mission = m_game ? m_game->getCurrentMission() : nullptr;
    // Having no game or no mission counts as active.
    return !(mission && mission->getGoal() == MissionTarget::COLLECT_COINS);
}

float GameController::getSafeAreaInsetTop() const
{
    const Director* d = Director::getInstance();
    const Rect s = d->getSafeAreaRect();
    // The first bracket is the top and bottom inset together, the second the bottom one alone.
    // With a visible height of 800 from 0 and a safe area 740 high starting at 20, this gives 60 -
    // 20 = 40.
    return (d->getVisibleSize().height - s.size.height) - (s.origin.y - d->getVisibleOrigin().y);
}

float GameController::getSafeAreaInsetBottom() const
{
    const Director* d = Director::getInstance();
    // Subtracting the visible origin matters when the visible area does not start at 0 in design
    // coordinates.
    return d->getSafeAreaRect().origin.y - d->getVisibleOrigin().y;
}

float GameController::getSafeAreaInsetLeft() const
{
    const Director* d = Director::getInstance();
    return d->getSafeAreaRect().origin.x - d->getVisibleOrigin().x;
}

float GameController::getSafeAreaInsetRight() const
{
    const Director* d = Director::getInstance();
    const Rect s = d->getSafeAreaRect();
    // Same method as the top inset: a visible width of 480 from 0 and a safe width of 460 starting
    // at 12 leave 20 - 12 = 8.
    return (d->getVisibleSize().width - s.size.width) - (s.origin.x - d->getVisibleOrigin().x);
}

float GameController::getSafeAreaWidth() const
{
    return Director::getInstance()->getSafeAreaRect().size.width;
}

float GameController::getSafeAreaHeight() const
{
    return Director::getInstance()->getSafeAreaRect().size.height;
}

GameLooper* GameController::getLooper() const
{
    // Null before the looper is created and after term; since the reference is weak, callers
    // should not keep the pointer.
    return m_looper.get();
}

int GameController::currentMissionId() const
{
    const Mission* mission = m_game ? m_game->getCurrentMission() : nullptr;
    // 0 stands for no current mission, so callers need no null test.
    return mission ? mission->getId() : 0;
}
