// The actions of the controller that screens, dialogs and buttons call.
#include "GameController.h"

#include "AchievementsManager.h"
#include "AdsManager.h"
#include "AnalyticsManager.h"
#include "AudioManager.h"
#include "Game.h"
#include "GameLooper.h"
#include "LanguageManager.h"
#include "LeaderboardsManager.h"
#include "RatingManager.h"
#include "RatingStep.h"
#include "RewardsManager.h"
#include "SharingManager.h"
#include "SharingStep.h"
#include "SkinManager.h"
#include "Storage.h"
#include "StorageConfig.h"

#include "engine/Application.h"
#include "engine/Scene.h"

#include <cmath>

// ---------------------------------------------------------------------------------------------------------
// Start-up and exit

void GameController::doInitialLoading()
{
    // The settings are read before the first state change, so whatever reacts to the Privacy state
    // already finds the stored values in the members.
    loadStorageConfig();
    changeState(State::Privacy);
}

// Fills the controller's own copies of the settings. The setters further down write both the
// member and the config, which keeps the two in step. Without a config the members keep the values
// they had.
void GameController::loadStorageConfig()
{
    StorageConfig* config = StorageConfig::getInstance();
    if (!config)
    {
        return;
    }
    config->load();
    m_currentControls = config->getControlsType();
    m_deviceSensitivity = config->getDeviceSensitivity();
    m_devicePower = config->getDevicePower();
    m_zoomEnabled = config->isZoomEnabled();
    m_weatherEnabled = config->isWeatherEnabled();
    m_rightHanded = config->isRightHanded();
    m_introOnLaunch = config->isIntroOnLaunch();
    m_tutorialActive = config->isTutorialActive();
    // Copied before the flag is cleared on the next line: in the other order the member would read
    // false even on a first launch. The member keeps its value for the rest of the run.
    m_veryFirstTime = config->isVeryFirstTime();
    config->setVeryFirstTime(false);
}

// Asks the config each time and keeps no copy. Without a config the answer is false.
bool GameController::isPrivacyActive() const
{
    const StorageConfig* config = StorageConfig::getInstance();
    return config && config->isPrivacyActive();
}

// Asks for a save at once, while setters such as setZoomEnabled() leave that to saveConfig().
void GameController::deactivatePrivacy()
{
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setPrivacyActive(false);
        config->save();
    }
}

void GameController::openPrivacyURL()
{
    if (engine::Application* application = engine::Application::getInstance())
    {
        application->openURL(kPrivacyURL);
    }
}

void GameController::doLoading()
{
    changeState(State::Loader);
}

void GameController::doStart()
{
    // One looper only: a second one would refresh everything twice per frame.
    if (!m_looper.get())
    {
        GameLooper* looper = GameLooper::create(this);
        // A looper that could not be created leaves m_looper empty, so the next doStart() tries
        // again.
        if (looper && m_mainScene)
        {
            m_mainScene->addChild(looper);
        }
        m_looper = looper;
    }
    if (m_game)
    {
        // The game starts before the looper, so the first refresh meets a game that is already
        // started. When doStart() runs again, the existing looper is started once more instead of
        // being replaced.
        m_game->start();
    }
    if (GameLooper* looper = m_looper.get())
    {
        looper->start();
    }
}

void GameController::doIntro()
{
    changeState(State::Intro);
}

void GameController::doOutro()
{
    dispatchEvent(CustomEventType::OutroMusic, 0, 0.0f);
    changeState(State::Outro);
}

// Stops the looper first, so the per-frame refreshes end before the Exit state is entered.
void GameController::doExit()
{
    if (GameLooper* looper = m_looper.get())
    {
        looper->stop();
    }
    changeState(State::Exit);
}

// Pauses the game only when a play state is on top; with a dialog or menu there, the stack stays
// as it is, and a second call finds Pause on top and adds no second one. Pause is pushed over the
// play state rather than replacing it, because doPauseCancel() looks at what lies below. Audio is
// paused in every state.
void GameController::doEnterBackground()
{
    const State state = getCurrentState();
    if (state == State::PlayStage || state == State::PlayRaid || state == State::PlayTutorial)
    {
        if (m_game)
        {
            m_game->pauseGame();
        }
        pushState(State::Pause);
    }
    if (m_audioManager)
    {
        m_audioManager->pauseAll();
    }
}

// Brings back the audio only. The game stays paused until the player closes the Pause dialog
// through doPauseCancel() or doDialogCancel().
void GameController::doEnterForeground()
{
    if (m_audioManager)
    {
        m_audioManager->resumeAll();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Play

bool GameController::showInterstitialIfReady()
{
    // A true result means that an ad has been started and the caller must leave the state alone:
    // onInterstitialDismissed() then makes the change, choosing the target from the state current
    // at that moment. Without an ads manager the result is false, and the caller goes on at once.
    if (!m_adsManager)
    {
        return false;
    }
    // The play interstitial has priority; the general one is tried only when it is not ready, so a
    // call shows one ad at most.
    if (m_adsManager->isInterstitialPlayReady())
    {
        m_adsManager->showInterstitialPlay();
        return true;
    }
    if (m_adsManager->isInterstitialReady())
    {
        m_adsManager->showInterstitial();
        return true;
    }
    return false;
}

// With no ad ready the state changes here. With one, the state stays as it is, for example
// LoadingPlayStage, and closing the ad leads from there to PlayStage.
void GameController::doPlayStage()
{
    if (!showInterstitialIfReady())
    {
        changeState(State::PlayStage);
    }
}

void GameController::doPlayRaid()
{
    if (!showInterstitialIfReady())
    {
        changeState(State::PlayRaid);
    }
}

// Asks for no interstitial. onInterstitialDismissed() has no case for LoadingPlayTutorial, so
// showing an ad here would need one there to get the player into the tutorial.
void GameController::doPlayTutorial()
{
    changeState(State::PlayTutorial);
}

void GameController::doStage()
{
    // Set before the branch, because the same TutorialQuestion state is pushed for both modes and
    // this flag records which one the player picked.
    m_raidSelected = false;
    if (m_tutorialActive)
    {
        pushState(State::TutorialQuestion);
    }
    else
    {
        doLoadingPlayStage();
    }
}

void GameController::doRide()
{
    m_raidSelected = true;
    if (m_tutorialActive)
    {
        pushState(State::TutorialQuestion);
    }
    else
    {
        doLoadingPlayRide();
    }
}

void GameController::stopAndClearGame()
{
    if (m_game)
    {
        // Stopped first, so that the play data is not cleared under a running game.
        m_game->stopGame();
        m_game->clearPlayData();
    }
}

// Tests a range, so it depends on the order in which State is declared: the loading states must
// lie from LoadingMainMenu to LoadingOutro, both included, with nothing else between them. A new
// loading state placed outside that range would let a second load through.
bool GameController::isLoadingRunning() const
{
    const int state = static_cast<int>(getCurrentState());
    return state >= static_cast<int>(State::LoadingMainMenu) && state <= static_cast<int>(State::LoadingOutro);
}

void GameController::doLoadingPlayStage()
{
    // A second request while a loading screen runs would clear the game it is loading and leave its
    // table of sounds to stop out of step with the screen it came from.
    if (isLoadingRunning())
    {
        return;
    }
    // Cleared before the state change, so the loading screen starts on an empty game. Clearing
    // afterwards could wipe out what that screen had begun to load.
    stopAndClearGame();
    changeState(State::LoadingPlayStage);
}

void GameController::doLoadingPlayRide()
{
    if (isLoadingRunning())
    {
        return;
    }
    stopAndClearGame();
    changeState(State::LoadingPlayRaid);
}

void GameController::doLoadingPlayTutorial()
{
    if (isLoadingRunning())
    {
        return;
    }
    stopAndClearGame();
    changeState(State::LoadingPlayTutorial);
}

// Goes by the mode the game reports, not by m_raidSelected, so it repeats what is being played. A
// game in none of the three modes is left alone.
void GameController::doRestart()
{
    if (!m_game)
    {
        return;
    }
    if (m_game->isRaidMode())
    {
        doRestartLevelRide();
    }
    else if (m_game->isStageMode())
    {
        doRestartLevelStage();
    }
    else if (m_game->isTutorialMode())
    {
        doRestartTutorial();
    }
}

// Unlike the other loading requests, this one neither stops nor clears the game.
void GameController::doLoadingOutro()
{
    if (isLoadingRunning())
    {
        return;
    }
    changeState(State::LoadingOutro);
}

// ---------------------------------------------------------------------------------------------------------
// Menus and dialogs

void GameController::doMainMenu()
{
    // Saved before the ad is tried, so the save happens on both paths. When an ad is shown,
    // onInterstitialDismissed() opens the menu only from Loader, LoadingMainMenu or Highscore; a
    // caller in another state needs its own case there.
    if (m_game)
    {
        m_game->save();
    }
    if (!showInterstitialIfReady())
    {
        changeState(State::MainMenu);
    }
}

void GameController::doLoadingMainMenu()
{
    if (isLoadingRunning())
    {
        return;
    }
    stopAndClearGame();
    // Asks for a rewarded video ahead of time, since isContinueVideo() can offer one only when it
    // is ready. A video that is already loaded is not requested again.
    if (m_adsManager && !m_adsManager->isRewardedVideoReady())
    {
        m_adsManager->loadRewardedVideo();
    }
    changeState(State::LoadingMainMenu);
}

void GameController::doMenuHighscore()
{
    changeState(State::Highscore);
}

// Pausing here is one half of a pair: doDialogCancel() resumes the game when it pops Menu,
// MenuTutorial or ConfirmStopGame. A dialog that pauses on opening must be in that group, or the
// game stays paused after it closes.
void GameController::doMenuGameplayMenu()
{
    if (m_game)
    {
        m_game->pauseGame();
    }
    pushState(State::Menu);
}

void GameController::doMenuTutorial()
{
    if (m_game)
    {
        m_game->pauseGame();
    }
    pushState(State::MenuTutorial);
}

void GameController::doConfirmStopGame()
{
    if (m_game)
    {
        m_game->pauseGame();
    }
    pushState(State::ConfirmStopGame);
}

// Does not pause the game, and doDialogCancel() accordingly pops this state without a resume.
void GameController::doConfirmExitGame()
{
    pushState(State::ConfirmExitGame);
}

void GameController::doDialogMissionInfo()
{
    pushState(State::MissionInfo);
}

void GameController::doLevelInfo()
{
    pushState(State::LevelInfo);
}

void GameController::doDialogMsg(const std::string& text)
{
    // Stored before the push, so the text is in place when the Message state is entered. There is
    // a single slot: a later message overwrites the earlier one.
    m_dialogMessage = text;
    pushState(State::Message);
}

// Closes the dialog on top, whichever it is. The first group is only popped; the second is popped
// and the game resumed, as these states pause it when they open. In a state that is not listed
// nothing happens, so a late cancel cannot pop a play state or a result screen.
void GameController::doDialogCancel()
{
    const State state = getCurrentState();
    switch (state)
    {
    case State::MissionInfo:
    case State::ConfirmExitGame:
    case State::Rating:
    case State::RatingPostponed:
    case State::RatingThanks:
    case State::Sharing:
    case State::LevelInfo:
    case State::Message:
    // Here an offer is merely closed. Declining it, with the LevelLost event and the result
    // screen, is the work of doContinueCancel().
    case State::MissionContinue:
    case State::RaidContinue:
    case State::Reward:
        popState(state);
        break;
    case State::ConfirmStopGame:
    case State::Pause:
    case State::Menu:
    case State::MenuTutorial:
        popState(state);
        if (m_game)
        {
            m_game->resumeGame();
        }
        break;
    default:
        break;
    }
}

// Resumes the game only if a play state turns up under the dialog. With Pause over PlayRaid, the
// pop uncovers PlayRaid and the game goes on; over anything else it stays paused. This needs
// popState() to take effect at once, because the state below is read right after it.
void GameController::doPauseCancel()
{
    if (getCurrentState() != State::Pause)
    {
        return;
    }
    popState(State::Pause);
    const State below = getCurrentState();
    if (m_game && (below == State::PlayStage || below == State::PlayRaid || below == State::PlayTutorial))
    {
        m_game->resumeGame();
    }
}

// Does not load the next level itself. It leaves a mark in m_pendingStep and closes the result
// screen; onAnimationOutEnd() finds the mark and starts the loading. A second press no longer
// finds MissionComplete on top and does nothing.
void GameController::doNextLevelStage()
{
    if (getCurrentState() != State::MissionComplete)
    {
        return;
    }
    // Must equal the value onAnimationOutEnd() tests for, and is set before the pop so that it is
    // there however soon the animation ends.
    m_pendingStep = 3;
    popState(State::MissionComplete);
}

// ---------------------------------------------------------------------------------------------------------
// Continues

float GameController::getContinueCoins() const
{
    // The price depends on the continues already used: none costs 50, two make the next one 250,
    // and from five on the result is 0, which doContinueCoins() refuses. Without a game the count
    // is taken as 0. The bound of 5 has to follow the length of the table.
    static constexpr float kPrices[] = {50.0f, 100.0f, 250.0f, 500.0f, 1000.0f};
    const int used = m_game ? m_game->getContinueCount() : 0;
    return used >= 0 && used < 5 ? kPrices[used] : 0.0f;
}

// Truncates the price just as doContinueCoins() does, so the offer and the purchase compare the
// same number. At a price of 100, a balance of 100 is enough and 99 is not.
bool GameController::isContinueCoins() const
{
    return getCoins() >= std::trunc(getContinueCoins());
}

bool GameController::isContinueVideo() const
{
    return m_adsManager && m_adsManager->isRewardedVideoReady();
}

// Guards the ways of taking or closing an offer, so that a repeated tap or a late reward has no
// effect once the offer has left the top of the stack.
bool GameController::isContinueOffer() const
{
    const State state = getCurrentState();
    return state == State::MissionContinue || state == State::RaidContinue;
}

void GameController::doContinueCoins()
{
    WalletManager* wallet = m_game ? m_game->getWalletManager() : nullptr;
    // The wallet is non-null only if m_game is, so testing it first covers the use of m_game at
    // the end of the condition.
    if (!wallet || !isContinueOffer() || !m_game->isContinueAvailable())
    {
        return;
    }
    const float price = std::trunc(getContinueCoins());
    if (price <= 0.0f || !isContinueCoins())
    {
        return;
    }
    // Success is judged by the balance, not by the call. With 300 coins and a price of 250, the
    // difference must come to at least 250; a wallet that refused would leave it at 0.
    const float before = wallet->getCoins();
    wallet->spend(price);
    if (before - wallet->getCoins() < price)
    {
        return; // the wallet did not take the whole price: no continue on credit
    }
    doContinue();
}

// Only starts the video. The continue itself follows from onRewardGranted(), so a video closed
// without a reward gives nothing.
void GameController::doContinueVideo()
{
    if (m_adsManager && m_adsManager->isRewardedVideoReady())
    {
        m_adsManager->showRewardedVideo();
    }
}

// Covers raid and stage only; in tutorial mode nothing happens.
void GameController::doContinue()
{
    if (!m_game)
    {
        return;
    }
    if (m_game->isRaidMode())
    {
        doContinueRide();
    }
    else if (m_game->isStageMode())
    {
        doContinueStage();
    }
}

void GameController::doContinueRide()
{
    // The offer is popped before the game goes on, so play does not resume beneath it. Called with
    // no offer on top, this only continues the game.
    if (isContinueOffer())
    {
        popState(getCurrentState());
    }
    if (m_game)
    {
        m_game->continueGame();
    }
}

// Both modes can share the code because isContinueOffer() accepts either offer state and the one
// on top is popped.
void GameController::doContinueStage()
{
    doContinueRide();
}

void GameController::doContinueCancel()
{
    if (isContinueOffer())
    {
        popState(getCurrentState());
    }
    // onLevelFailed() holds this event back while it makes an offer, so it is sent here once the
    // offer is declined. The result screen it would have pushed follows below.
    dispatchEvent(CustomEventType::LevelLost, 0, 0.0f);
    if (!m_game)
    {
        return;
    }
    if (m_game->isRaidMode())
    {
        pushState(State::RaidOver);
    }
    else if (m_game->isStageMode())
    {
        pushState(State::MissionFailed);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Rating, sharing, rewards, game services

void GameController::doRate()
{
    if (getCurrentState() != State::Rating)
    {
        return;
    }
    if (m_analyticsManager && m_ratingManager)
    {
        // The step is read before stop(), so the log gets the one that led to this prompt,
        // whatever stop() does to it.
        m_analyticsManager->logRate(m_ratingManager->getCurrentStep());
    }
    if (m_ratingManager)
    {
        m_ratingManager->stop();
        m_ratingManager->showRateMe();
    }
    popState(State::Rating);
}

// Works from any state and leaves the stack alone. It logs 0 instead of asking the manager for its
// current step.
void GameController::doRateForce()
{
    if (m_analyticsManager)
    {
        m_analyticsManager->logRate(0);
    }
    if (m_ratingManager)
    {
        m_ratingManager->stop();
        m_ratingManager->showRateMe();
    }
}

// Closes the prompt without calling stop() on the rating manager, which is what sets it apart from
// doRate().
void GameController::doDialogRatingCancel()
{
    if (getCurrentState() == State::Rating)
    {
        popState(State::Rating);
    }
}

void GameController::doShare()
{
    if (getCurrentState() != State::Sharing)
    {
        return;
    }
    if (m_analyticsManager)
    {
        m_analyticsManager->logShare();
    }
    if (m_sharingManager)
    {
        m_sharingManager->stop();
        // Without a language manager the key itself serves as the text, so sharing still works.
        m_sharingManager->showShare(m_languageManager ? m_languageManager->getString("IDS_SHARE_MSG")
                                                      : std::string("IDS_SHARE_MSG"));
    }
    popState(State::Sharing);
}

// Shares from any state. Unlike doShare(), it does not stop the sharing manager and pops nothing.
void GameController::doShareForce()
{
    if (m_analyticsManager)
    {
        m_analyticsManager->logShare();
    }
    if (m_sharingManager)
    {
        m_sharingManager->showShare(m_languageManager ? m_languageManager->getString("IDS_SHARE_MSG")
                                                      : std::string("IDS_SHARE_MSG"));
    }
}

void GameController::doDialogSharingCancel()
{
    if (getCurrentState() == State::Sharing)
    {
        popState(State::Sharing);
    }
}

void GameController::collectReward()
{
    if (!m_rewardsManager || !m_rewardsManager->isRewardAvailable())
    {
        return;
    }
    // Read before takeReward(), which may change what the manager reports as current.
    const int amount = m_rewardsManager->getCurrentCoins();
    m_rewardsManager->takeReward();
    if (WalletManager* wallet = m_game ? m_game->getWalletManager() : nullptr)
    {
        wallet->charge(static_cast<float>(amount));
        wallet->save();
    }
    // Saved last, when both the reward and the wallet have been changed.
    if (Storage* storage = Storage::getInstance())
    {
        storage->save();
    }
}

// Each manager is synchronised before it is saved, so the save includes what the sync changed.
void GameController::syncPlay()
{
    if (m_leaderboardsManager)
    {
        m_leaderboardsManager->sync();
    }
    if (m_achievementsManager)
    {
        m_achievementsManager->sync();
        m_achievementsManager->save();
    }
    if (m_leaderboardsManager)
    {
        m_leaderboardsManager->save();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Loading operations

void GameController::loadStorage()
{
    if (Storage* storage = Storage::getInstance())
    {
        storage->load();
    }
}

// Can run more than once: preloading and the weather switch are repeated, while m_gameListening
// lets the listeners be added the first time only. Registering again could deliver every event
// twice.
void GameController::loadGame()
{
    if (!m_game)
    {
        return;
    }
    m_game->preload();
    if (!m_gameListening)
    {
        m_game->addListener(this);
        m_game->getCustomEventsManager()->addListener(this);
    }
    if (WeatherManager* weather = m_game->getWeatherManager())
    {
        // On the first load the weather is switched before the controller listens to it, so a
        // change caused by this switch does not come back through onConditionChange().
        if (m_weatherEnabled)
        {
            weather->enableWeather();
        }
        else
        {
            weather->disableWeather();
        }
        if (!m_gameListening)
        {
            weather->addListener(this);
        }
    }
    // Set only at the end, because the flag is tested twice above; set any earlier, it would keep
    // the weather listener from being added.
    m_gameListening = true;
}

void GameController::loadAudioManager()
{
    if (m_audioManager)
    {
        return; // a second manager would play every event twice
    }
    m_audioManager = std::make_unique<AudioManager>(this);
    if (m_game)
    {
        // The events manager gets a plain pointer while m_audioManager stays the owner. Replacing
        // the audio manager would first require taking this listener out.
        m_game->getCustomEventsManager()->addListener(m_audioManager.get());
    }
}

// Replaces any earlier skin manager on each call; the new one is built before the old one is
// destroyed.
void GameController::loadSkinManager()
{
    m_skinManager = std::make_unique<SkinManager>(m_game.get());
}

void GameController::loadLanguageManager()
{
    if (m_languageManager)
    {
        return;
    }
    m_languageManager = std::make_unique<LanguageManager>();
    m_languageManager->init();
}

// Builds new managers on every call and runs updateLaunches() again, so it belongs in a launch
// once. For rating and sharing the order is init(), then the steps, then the launch update, which
// thus finds the steps in place.
void GameController::loadOthers()
{
    m_ratingManager = std::make_unique<RatingManager>();
    m_ratingManager->init();
    m_ratingManager->addStep(new RatingStep(1, 5, 0));
    m_ratingManager->addStep(new RatingStep(3, 10, 0));
    m_ratingManager->addStep(new RatingStep(5, 20, 0));
    m_ratingManager->updateLaunches();

    m_sharingManager = std::make_unique<SharingManager>();
    m_sharingManager->init();
    m_sharingManager->addStep(new SharingStep(1, 10, 0));
    m_sharingManager->addStep(new SharingStep(4, 20, 0));
    m_sharingManager->addStep(new SharingStep(7, 30, 0));
    m_sharingManager->updateLaunches();

    m_analyticsManager = std::make_unique<AnalyticsManager>();

    m_rewardsManager = std::make_unique<RewardsManager>();
    // The stored state is loaded first, so that update() works on it and not on a fresh manager.
    m_rewardsManager->load();
    m_rewardsManager->update();
}

void GameController::loadGameData()
{
    if (m_game)
    {
        m_game->load();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Configuration

void GameController::setCurrentControls(ControlsType type)
{
    // The member changes even without a config. No save is requested here: callers finish with
    // saveConfig(), and the same goes for the setters that follow.
    m_currentControls = type;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setControlsType(type);
    }
}

void GameController::setDeviceSensitivity(float value)
{
    m_deviceSensitivity = value;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setDeviceSensitivity(value);
    }
}

void GameController::setDevicePower(float value)
{
    m_devicePower = value;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setDevicePower(value);
    }
}

void GameController::setZoomEnabled(bool on)
{
    m_zoomEnabled = on;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setZoomEnabled(on);
    }
}

void GameController::setRightHanded(bool on)
{
    m_rightHanded = on;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setRightHanded(on);
    }
}

void GameController::setIntroOnLaunch(bool on)
{
    m_introOnLaunch = on;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setIntroOnLaunch(on);
    }
}

void GameController::setTutorialActive(bool on)
{
    m_tutorialActive = on;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setTutorialActive(on);
    }
}

// Also switches the weather of the current game. If there is no game yet, loadGame() applies the
// member later.
void GameController::setWeatherEnabled(bool on)
{
    m_weatherEnabled = on;
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setWeatherEnabled(on);
    }
    if (WeatherManager* weather = m_game ? m_game->getWeatherManager() : nullptr)
    {
        if (on)
        {
            weather->enableWeather();
        }
        else
        {
            weather->disableWeather();
        }
    }
}

void GameController::saveConfig()
{
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->save();
    }
}

void GameController::setSoundEnabled(bool on)
{
    if (m_audioManager)
    {
        if (on)
        {
            // Enabled before the loop is requested, since a manager that is still muted could
            // ignore the event.
            m_audioManager->setSoundEnabled(true);
            // The loop of the weather in force starts again.
            const WeatherManager* weather = m_game ? m_game->getWeatherManager() : nullptr;
            // Without a game or its weather, Sunny stands in; dispatchWeatherLoop() has no event
            // for it, so nothing is sent.
            dispatchWeatherLoop(weather ? weather->getCondition() : WeatherCondition::Sunny, true);
        }
        else
        {
            // Stops what is playing before the switch goes off, so no running loop is left behind.
            m_audioManager->stopSounds();
            m_audioManager->setSoundEnabled(false);
        }
    }
    saveConfig();
}

// The audio manager holds this setting, so before loadAudioManager() has run the answer is false.
bool GameController::isSoundEnabled() const
{
    return m_audioManager && m_audioManager->isSoundEnabled();
}

// Turning music on only lifts the block: unlike setSoundEnabled(), it dispatches no event to start
// anything.
void GameController::setMusicEnabled(bool on)
{
    if (m_audioManager)
    {
        if (on)
        {
            m_audioManager->setMusicEnabled(true);
        }
        else
        {
            m_audioManager->stopMusic();
            m_audioManager->setMusicEnabled(false);
        }
    }
    saveConfig();
}

bool GameController::isMusicEnabled() const
{
    return m_audioManager && m_audioManager->isMusicEnabled();
}
