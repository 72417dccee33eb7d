// The central object of the game: the managers, the state stack and every action of screens and dialogs.
#pragma once

#include "AdsListener.h"
#include "CustomEventListener.h"
#include "GameListener.h"
#include "ListenerList.h"
#include "PlayListener.h"
#include "ServicesHost.h"
#include "State.h"
#include "StateListener.h"
#include "StorageConfig.h"
#include "ViewStateListener.h"
#include "WeatherListener.h"

#include "engine/Ref.h"
#include "engine/Types.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

class AchievementsManager;
class AdsManager;
class AnalyticsManager;
class AudioManager;
class EventTrace;
class Game;
class GameLooper;
class LanguageManager;
class LeaderboardsManager;
class PlayManager;
class RatingManager;
class RewardsManager;
class SharingManager;
class SkinManager;
class StatisticsManager;
class ViewBackgroundDirector;
class ViewStateManager;

/// Owns the managers of the model and the platform services, keeps the stack of States (one screen state at
/// the bottom, dialog states above it) and tells its StateListeners of every change. Screens, dialogs and
/// buttons never change the screen themselves: they call one action of the controller. It listens to the
/// game model, the weather, the ads, the game services and the animations of the screens. Main thread only.
class GameController : public ViewStateListener,
                       public GameListener,
                       public CustomEventListener,
                       public WeatherListener,
                       public AdsListener,
                       public PlayListener,
                       public ServicesHost
{
public:
    /// Creates the ads manager (1 game, 120 s) with the controller as its listener, the game model, the
    /// game services, leaderboards and achievements; the other managers come with the staged loading.
    GameController();
    /// term.
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    /// Sets the 14-February flag from the local calendar date; true.
    bool init();
    /// The same for the calendar moment `now` (tests).
    bool initAt(std::time_t now);
    /// True on 14 February.
    static bool isValentinesDay(const std::tm& localDate);
    /// Shuts everything down in an order in which nothing outlives what it is registered with: the looper
    /// stops, the screen and background views are terminated and the directors let go of the controller,
    /// the controller leaves every manager's listeners, then the managers are deleted, each after the ones
    /// that listen to it. A second call does nothing.
    void term();
    /// Stores the design size; portrait = width <= height, returned.
    bool setDesignResolutionSize(const engine::Size& size);
    engine::Size getDesignResolutionSize() const { return m_designSize; }
    bool isPortrait() const { return m_portrait; }
    /// Set by init on 14 February (coins are drawn as hearts).
    bool isValentines() const { return m_valentines; }

    // --- State stack -----------------------------------------------------------------------------------------
    /// The top state, or None when the stack is empty.
    State getCurrentState() const;
    /// The bottom state of the stack at the last changeState.
    State getPreviousState() const { return m_previousState; }
    /// Remembers the bottom state, replaces the stack by `state`, tells onStateChanged.
    void changeState(State state);
    /// Lays `state` over the stack, tells onStatePushed.
    void pushState(State state);
    /// Removes the top state whatever it is (`state` is not compared), tells onStatePopped. The bottom
    /// screen state is never popped: with one state or none this does nothing.
    void popState(State state);
    /// The stack, bottom first.
    const std::vector<State>& getStateStack() const { return m_stack; }
    void addListener(StateListener* listener) { m_stateListeners.add(listener); }
    void removeListener(StateListener* listener) { m_stateListeners.remove(listener); }
    void removeAllListeners() { m_stateListeners.clear(); }

    /// The animation counter that holds the back key while 1 or more; only ever reset to 0.
    void resetAnimation() { m_animationCounter = 0; }
    /// Leave the counter unchanged.
    void incAnimation() {}
    void decAnimation() {}
    int getAnimationCounter() const { return m_animationCounter; }

    // --- Frame -----------------------------------------------------------------------------------------------
    /// One frame, from the looper: the screens, the background views, the game model, then the audio.
    void refresh(float dt);

    // --- Events and queries ----------------------------------------------------------------------------------
    /// Hands the event to the game model's CustomEventsManager.
    void dispatchEvent(CustomEventType type, int value, float amount);
    StatisticsManager* getStatisticsManager() const;
    float getCoins() const override;
    bool isGodMode() const;
    void setGodMode(bool on);
    /// The game runs and the aircraft is not flying off the map.
    bool isInputEnabled() const;
    /// False while the current mission's goal is collecting coins.
    bool areCoinsActive() const;
    /// Insets of the engine's safe area within the visible area, in points.
    float getSafeAreaInsetTop() const;
    float getSafeAreaInsetBottom() const;
    float getSafeAreaInsetLeft() const;
    float getSafeAreaInsetRight() const;
    float getSafeAreaWidth() const;
    float getSafeAreaHeight() const;

    // --- Start-up and exit -----------------------------------------------------------------------------------
    /// loadStorageConfig, then change to the privacy notice.
    void doInitialLoading();
    /// Loads the settings store and copies the settings; the store's very-first-launch flag becomes false
    /// (not saved here).
    void loadStorageConfig();
    bool isPrivacyActive() const;
    /// Clears the privacy flag and saves the settings store.
    void deactivatePrivacy();
    /// Opens the privacy-policy page in the browser.
    void openPrivacyURL();
    static constexpr const char* kPrivacyURL = "https://harrowfell.example/privacy";
    void doLoading();
    /// Creates the looper into the main scene (once), starts the game model and the looper.
    void doStart();
    void doIntro();
    void doOutro();
    /// Stops the looper, then changes to the exit state.
    void doExit();
    void doMenuExit() { doExit(); }
    /// During play the game pauses under the pause dialog; audio pauses in every state.
    void doEnterBackground();
    /// Audio resumes (play stays paused under the pause dialog).
    void doEnterForeground();

    // --- Play ------------------------------------------------------------------------------------------------
    /// An interstitial when one is ready (the change follows its dismissal), else change to stage play.
    void doPlayStage();
    void doPlayRaid();
    void doPlayTutorial();
    /// Campaigns chosen: the tutorial question while the tutorial is offered, else stage loading.
    void doStage();
    /// Raid chosen: as doStage for the raid.
    void doRide();
    void doLoadingPlayStage();
    void doRestartLevelStage() { doLoadingPlayStage(); }
    void doLoadingPlayRide();
    void doRestartLevelRide() { doLoadingPlayRide(); }
    void doLoadingPlayTutorial();
    void doRestartTutorial() { doLoadingPlayTutorial(); }
    /// Restarts the level of the game's mode.
    void doRestart();
    void doLoadingOutro();

    // --- Menus and dialogs -----------------------------------------------------------------------------------
    /// Saves the game, then an interstitial when one is ready, else change to the main menu.
    void doMainMenu();
    void doLoadingMainMenu();
    void doMenuHighscore();
    void doMenuGameplayMenu();
    void doMenuTutorial();
    void doConfirmStopGame();
    void doConfirmExitGame();
    void doDialogMissionInfo();
    void doLevelInfo();
    void doDialogMsg(const std::string& text);
    const std::string& getDialogMessage() const { return m_dialogMessage; }
    /// Closes the top dialog by its state (resuming the game under 29, 30, 37 and 38); other states: nothing.
    void doDialogCancel();
    /// Only under the pause dialog: closes it and resumes play when play is below.
    void doPauseCancel();
    /// Only under the mission-complete dialog: closes it and loads the next stage when it has slid out.
    void doNextLevelStage();

    // --- Continues -------------------------------------------------------------------------------------------
    /// 50, 100, 250, 500, 1000 coins for the first to the fifth continue of a level; 0 after that.
    float getContinueCoins() const;
    /// The balance covers the price cut to a whole number.
    bool isContinueCoins() const;
    bool isContinueVideo() const;
    /// Pays the continue in coins and continues; only while a continue offer is the top state, a continue is
    /// available, the balance covers the price and the wallet took it. The offer closes at once, so a second
    /// tap finds no offer and pays nothing.
    void doContinueCoins();
    /// Shows the rewarded video; the continue follows when it grants its reward.
    void doContinueVideo();
    void doContinue();
    void doContinueRide();
    void doContinueStage();
    /// Declines the offer: the level is lost for good.
    void doContinueCancel();

    // --- Rating, sharing, rewards, game services --------------------------------------------------------------
    void doRate();
    void doRateForce();
    void doDialogRatingCancel();
    void doShare();
    void doShareForce();
    void doDialogSharingCancel();
    /// Credits today's reward when one is available and saves the progress.
    void collectReward();
    void syncPlay();

    // --- Loading operations (the staged loading calls them) ---------------------------------------------------
    void loadStorage();
    void loadGame();
    void loadAudioManager();
    void loadSkinManager();
    /// Creates and initialises the language manager when there is none.
    void loadLanguageManager();
    void loadOthers();
    void loadGameData();

    // --- Configuration ---------------------------------------------------------------------------------------
    void setCurrentControls(ControlsType type);
    void setDeviceSensitivity(float value);
    void setDevicePower(float value);
    void setZoomEnabled(bool on);
    void setRightHanded(bool on);
    void setIntroOnLaunch(bool on);
    void setTutorialActive(bool on);
    /// Also switches the game's weather timeline on or off.
    void setWeatherEnabled(bool on);
    void saveConfig();
    void setSoundEnabled(bool on);
    bool isSoundEnabled() const;
    void setMusicEnabled(bool on);
    bool isMusicEnabled() const;

    ControlsType getCurrentControls() const { return m_currentControls; }
    float getDeviceSensitivity() const { return m_deviceSensitivity; }
    float getDevicePower() const { return m_devicePower; }
    bool isZoomEnabled() const { return m_zoomEnabled; }
    bool isWeatherEnabled() const { return m_weatherEnabled; }
    bool isRightHanded() const { return m_rightHanded; }
    bool isIntroOnLaunch() const override { return m_introOnLaunch; }
    bool isTutorialActive() const { return m_tutorialActive; }
    bool isRaidSelected() const override { return m_raidSelected; }
    bool isVeryFirstTime() const { return m_veryFirstTime; }
    /// The step waiting for an out-animation: 0 none, 3 load the next stage.
    int getPendingStep() const { return m_pendingStep; }

    // --- Managers and views ----------------------------------------------------------------------------------
    Game* getGame() const override { return m_game.get(); }
    PlayManager* getPlayManager() const override { return m_playManager.get(); }
    AdsManager* getAdsManager() const { return m_adsManager.get(); }
    LeaderboardsManager* getLeaderboardsManager() const { return m_leaderboardsManager.get(); }
    AchievementsManager* getAchievementsManager() const { return m_achievementsManager.get(); }
    AudioManager* getAudioManager() const { return m_audioManager.get(); }
    SkinManager* getSkinManager() const { return m_skinManager.get(); }
    LanguageManager* getLanguageManager() const { return m_languageManager.get(); }
    RatingManager* getRatingManager() const { return m_ratingManager.get(); }
    SharingManager* getSharingManager() const { return m_sharingManager.get(); }
    AnalyticsManager* getAnalyticsManager() const { return m_analyticsManager.get(); }
    RewardsManager* getRewardsManager() const { return m_rewardsManager.get(); }
    GameLooper* getLooper() const;
    /// Set by the launch; not owned.
    void setViewStateManager(ViewStateManager* manager) { m_viewStateManager = manager; }
    ViewStateManager* getViewStateManager() const { return m_viewStateManager; }
    void setViewBackgroundDirector(ViewBackgroundDirector* director) { m_backgroundDirector = director; }
    ViewBackgroundDirector* getViewBackgroundDirector() const { return m_backgroundDirector; }
    /// The scene the looper joins; set by the state manager; not owned.
    void setMainScene(engine::Scene* scene) { m_mainScene = scene; }
    engine::Scene* getMainScene() const { return m_mainScene; }

    // --- Listener operations ---------------------------------------------------------------------------------
    /// Game services are brought up to date under the main menu and the result dialogs; when the main menu
    /// has come in, the first due prompt is pushed: rating, else sharing, else the daily reward.
    void onAnimationInEnd(ViewState* view) override;
    /// After doNextLevelStage: counts a game for the ads and the prompts, then loads the next stage.
    void onAnimationOutEnd(ViewState* view) override;
    /// Logs the level start and counts a game for the rating and sharing prompts.
    void onLevelStarted() override;
    /// Logs the end, dispatches "level finished", pushes the result dialog of the game's mode.
    void onLevelFinished() override;
    /// Logs the end; offers a continue when one is available and payable and the aircraft did not leave the
    /// map, else dispatches "level lost" and pushes the failure dialog; asks for a rewarded video.
    void onLevelFailed() override;
    /// Closes the continue offer and a failure dialog under it.
    void onLevelContinue() override;
    /// Does nothing.
    void onEvent(CustomEventType type, int value, float amount) override {}
    /// Stops the loop sound of the old condition (when it changed) and starts that of the new one.
    void onConditionChange(WeatherCondition oldCondition, WeatherCondition newCondition) override;
    /// Dispatches the thunder event.
    void onLightning() override;
    /// Under a continue offer, the level goes on.
    void onRewardGranted() override;
    void onRewardLoaded() override {}
    void onRewardShown() override {}
    void onRewardDismissed() override {}
    void onInterstitialShown() override {}
    /// Completes the change to the main menu, stage or raid play that the interstitial held back.
    void onInterstitialDismissed() override;
    void onInterstitialPlayShown() override {}
    /// As onInterstitialDismissed.
    void onInterstitialPlayDismissed() override { onInterstitialDismissed(); }

private:
    /// Stops the game and clears its play data, when it exists.
    void stopAndClearGame();
    /// True while a loading screen (states 14 to 18) is the current state; loading requests are ignored then.
    bool isLoadingRunning() const;
    /// Dispatches the event that starts (`on`) or stops the loop sound of a weather condition; sunny has none.
    void dispatchWeatherLoop(WeatherCondition condition, bool on);
    /// Shows an interstitial when one is ready; true when one was shown.
    bool showInterstitialIfReady();
    int currentMissionId() const;
    bool isContinueOffer() const;

    engine::WeakPtr<GameLooper> m_looper;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<SkinManager> m_skinManager;
    std::unique_ptr<AudioManager> m_audioManager;
    std::unique_ptr<LanguageManager> m_languageManager;
    ViewStateManager* m_viewStateManager = nullptr;
    ViewBackgroundDirector* m_backgroundDirector = nullptr;
    std::unique_ptr<RewardsManager> m_rewardsManager;
    ListenerList<StateListener> m_stateListeners;
    std::vector<State> m_stack;
    State m_previousState = State::None;
    int m_animationCounter = 0;
    int m_pendingStep = 0;
    engine::Scene* m_mainScene = nullptr;
    std::unique_ptr<AdsManager> m_adsManager;
    std::unique_ptr<RatingManager> m_ratingManager;
    std::unique_ptr<AnalyticsManager> m_analyticsManager;
    std::unique_ptr<SharingManager> m_sharingManager;
    std::unique_ptr<PlayManager> m_playManager;
    std::unique_ptr<LeaderboardsManager> m_leaderboardsManager;
    std::unique_ptr<AchievementsManager> m_achievementsManager;
    std::unique_ptr<EventTrace> m_eventTrace;
    engine::Size m_designSize;
    ControlsType m_currentControls = ControlsType::Touch;
    float m_deviceSensitivity = 0.0f;
    float m_devicePower = 0.0f;
    bool m_zoomEnabled = false;
    bool m_weatherEnabled = false;
    bool m_rightHanded = false;
    bool m_introOnLaunch = false;
    bool m_tutorialActive = false;
    std::string m_dialogMessage;
    bool m_raidSelected = false;
    bool m_portrait = false;
    bool m_valentines = false;
    bool m_veryFirstTime = true;
    bool m_gameListening = false; // joined the game's listeners (loadGame)
};
