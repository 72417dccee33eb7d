// The controller's answers to the game model, the weather, the ads and the screens' animations.
#include "GameController.h"

#include "AdsManager.h"
#include "AnalyticsManager.h"
#include "Game.h"
#include "RatingManager.h"
#include "RewardsManager.h"
#include "SharingManager.h"

// ---------------------------------------------------------------------------------------------------------
// Game model

void GameController::onLevelStarted()
{
    if (m_analyticsManager)
    {
        m_analyticsManager->logLevelStart(currentMissionId());
    }
    if (m_ratingManager)
    {
        // Runs when a level starts, whatever the mode, so levels that are later lost or abandoned
        // are included.
        m_ratingManager->updateGames();
    }
    if (m_sharingManager)
    {
        m_sharingManager->updateGames();
    }
}

void GameController::onLevelFinished()
{
    if (m_analyticsManager)
    {
        // The last argument tells the outcome: 1 here, 0 in onLevelFailed().
        m_analyticsManager->logLevelEnd(currentMissionId(), 1);
    }
    // Sent before the result screen is pushed, and even when there is no game to take a mode from.
    dispatchEvent(CustomEventType::LevelFinished, 0, 0.0f);
    if (!m_game)
    {
        return;
    }
    if (m_game->isRaidMode())
    {
        pushState(State::RaidFinished);
    }
    else if (m_game->isStageMode())
    {
        pushState(State::MissionComplete);
    }
    else if (m_game->isTutorialMode())
    {
        pushState(State::TutorialFinished);
    }
}

void GameController::onLevelFailed()
{
    if (m_analyticsManager)
    {
        m_analyticsManager->logLevelEnd(currentMissionId(), 0);
    }
    if (!m_game)
    {
        return;
    }
    // An offer needs a way to pay as well as a continue that is still available. After two
    // continues the price is 250: with 200 coins and no video ready there is no offer, while a
    // ready video is enough to make one.
    const bool offer = !m_game->isMapEnd() && m_game->isContinueAvailable() && (isContinueCoins() || isContinueVideo());
    if (m_game->isRaidMode() || m_game->isStageMode())
    {
        const bool raid = m_game->isRaidMode();
        if (offer)
        {
            // LevelLost is not sent on this path, because the level may still go on;
            // doContinueCancel() sends it if the player declines.
            pushState(raid ? State::RaidContinue : State::MissionContinue);
        }
        else
        {
            dispatchEvent(CustomEventType::LevelLost, 0, 0.0f);
            pushState(raid ? State::RaidOver : State::MissionFailed);
        }
    }
    // Comes after the offer has been decided, so a video requested now cannot change that
    // decision.
    if (m_adsManager && !m_adsManager->isRewardedVideoReady())
    {
        m_adsManager->loadRewardedVideo();
    }
}

void GameController::onLevelContinue()
{
    if (isContinueOffer())
    {
        popState(getCurrentState());
    }
    // Read again after the pop, since the state on top may have changed. A result screen that lies
    // there is closed too, so play is not left underneath it.
    const State state = getCurrentState();
    if (state == State::MissionFailed || state == State::RaidOver)
    {
        popState(state);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Weather

void GameController::onLightning()
{
    dispatchEvent(CustomEventType::Lightning, 0, 0.0f);
}

void GameController::dispatchWeatherLoop(WeatherCondition condition, bool on)
{
    switch (condition)
    {
    // These two conditions share one pair of events, which makes the order in onConditionChange()
    // matter.
    case WeatherCondition::Rain:
    case WeatherCondition::Blizzard:
        dispatchEvent(on ? CustomEventType::RainOn : CustomEventType::RainOff, 0, 0.0f);
        break;
    case WeatherCondition::Storm:
        dispatchEvent(on ? CustomEventType::StormOn : CustomEventType::StormOff, 0, 0.0f);
        break;
    case WeatherCondition::Snow:
        dispatchEvent(on ? CustomEventType::SnowOn : CustomEventType::SnowOff, 0, 0.0f);
        break;
    case WeatherCondition::Snowstorm:
        dispatchEvent(on ? CustomEventType::SnowstormOn : CustomEventType::SnowstormOff, 0, 0.0f);
        break;
    default:
        break;
    }
}

void GameController::onConditionChange(WeatherCondition oldCondition, WeatherCondition newCondition)
{
    // The old loop is switched off before the new one is switched on. From Rain to Blizzard this
    // sends RainOff and then RainOn; the other way round, the shared loop would end up off.
    if (oldCondition != newCondition)
    {
        dispatchWeatherLoop(oldCondition, false);
    }
    // The loop of the new condition starts even when the condition stayed the same.
    dispatchWeatherLoop(newCondition, true);
}

// ---------------------------------------------------------------------------------------------------------
// Ads

void GameController::onRewardGranted()
{
    // A reward can arrive when the offer is no longer on top; it is then ignored and does not
    // continue a level that has ended.
    if (isContinueOffer())
    {
        doContinue();
    }
}

void GameController::onInterstitialDismissed()
{
    // The counterpart of showInterstitialIfReady(): the state that was kept during the ad shows
    // where the player was heading. In a state not listed, closing the ad changes nothing.
    switch (getCurrentState())
    {
    case State::Loader:
    case State::LoadingMainMenu:
        if (m_game)
        {
            // The game is started only when coming from loading; the Highscore case goes straight
            // to the menu.
            m_game->start();
        }
        changeState(State::MainMenu);
        break;
    case State::Highscore:
        // Left for the main menu while an interstitial was ready: the menu follows the ad.
        changeState(State::MainMenu);
        break;
    case State::LoadingPlayRaid:
        changeState(State::PlayRaid);
        break;
    case State::LoadingPlayStage:
        changeState(State::PlayStage);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Screen animations

void GameController::onAnimationInEnd(ViewState* view)
{
    // Decides by the state on top of the stack and not by the view passed in.
    const State state = getCurrentState();
    if (state == State::MainMenu || state == State::MissionComplete || state == State::MissionFailed ||
        state == State::RaidFinished || state == State::RaidOver)
    {
        syncPlay();
    }
    if (state != State::MainMenu)
    {
        return;
    }
    // At most one prompt per call; its own in-animation end finds the dialog on top, not the main menu.
    if (m_ratingManager && m_ratingManager->isRatingReady())
    {
        // Rating goes before sharing, and sharing before the reward. If several are ready, the
        // rest wait for a later in-animation that ends on the main menu.
        pushState(State::Rating);
    }
    else if (m_sharingManager && m_sharingManager->isSharingReady())
    {
        pushState(State::Sharing);
    }
    else if (m_rewardsManager && m_rewardsManager->isRewardAvailable())
    {
        pushState(State::Reward);
    }
}

void GameController::onAnimationOutEnd(ViewState* view)
{
    // Out-animations of other screens end here too; only the mark left by doNextLevelStage() lets
    // the code go on.
    if (m_pendingStep != 3)
    {
        return;
    }
    if (m_adsManager)
    {
        m_adsManager->update();
    }
    if (m_ratingManager)
    {
        m_ratingManager->updateGames();
    }
    if (m_sharingManager)
    {
        m_sharingManager->updateGames();
    }
    // Cleared before loading starts, because the state change can bring further out-animations,
    // which would otherwise find the mark and run all this again.
    m_pendingStep = 0;
    doLoadingPlayStage();
}
