// The play model: player, campaigns, maps, weather, economy and the rules of a level.
#pragma once

#include "Campaign.h"
#include "CampaignsManager.h"
#include "CustomEventListener.h"
#include "CustomEventsManager.h"
#include "GameListener.h"
#include "HangarListener.h"
#include "HangarManager.h"
#include "HighscoreManager.h"
#include "ListenerList.h"
#include "MapsManager.h"
#include "Mission.h"
#include "Player.h"
#include "StatisticsManager.h"
#include "WalletManager.h"
#include "WeatherManager.h"

#include <memory>

/// The game model. It owns the player, the campaigns, the maps of the level in play and of the demo, the
/// custom-event manager (with itself as first listener), the weather timeline, highscores, hangar, wallet
/// and statistics, and turns the frames and custom events of play into points, fuel, lives, goals and
/// level results, telling its GameListeners.
///
/// Everything that the model asks of other subsystems goes through its listeners (GameListener) and the
/// custom events it dispatches; it calls no view, sound or service itself.
class Game : public CustomEventListener, public HangarListener
{
public:
    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Construction and loading.
    /// Highscores, player, campaign table, hangar table and statistics.
    void preload();
    /// Wallet, campaign states, hangar states and the plane in use; joins the hangar's listeners.
    void load();
    /// Does nothing.
    void start() {}
    /// Releases everything; safe at any point of the loading and when called twice.
    void term();

    void addListener(GameListener* listener) { m_listeners.add(listener); }
    void removeListener(GameListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    /// Writes the current campaign and mission, hangar, wallet and statistics, then the progress file.
    void save();

    // Campaigns and missions.
    /// Makes the campaign current and stores it.
    void setCurrentCampaign(CampaignId id);
    /// setCurrentCampaign, then save.
    void playCampaign(CampaignId id);
    /// Makes the mission current and stores it.
    void setCurrentMission(int id);
    /// The player's current campaign, or null.
    Campaign* getCurrentCampaign() const;
    /// The mission of the level kind in play: stage, raid, tutorial, or the demo with no mode.
    Mission* getCurrentMission() const;
    /// Unlocks the mission (or campaign) after the current one.
    void unlockNextMission();
    /// Makes the next unlocked mission current; true when play can go straight on to it.
    bool moveToNextMission();

    // Levels.
    void loadLevelRaid();
    void loadLevelStage();
    void loadTutorial();
    /// Clears the mode flags and builds the demo map.
    void loadMapBackground();
    void loadMapRaid();
    void loadMapStage();
    void loadMapTutorial();
    void playLevelRaid() { levelStarted(); }
    void playLevelStage() { levelStarted(); }
    void playTutorial() { levelStarted(); }
    void startGame();
    void stopGame();
    void pauseGame();
    /// Resumes a paused game; a map end reached while paused is settled now.
    void resumeGame();
    /// Started and not paused.
    bool isGameRunning() const { return m_started && !m_paused; }

    // Rules.
    /// One frame: weather, then the rules while running.
    void refresh(float dt);
    void onEvent(CustomEventType type, int value, float amount) override;
    void playerCrashed();
    void checkFuelStatus();
    void checkStatusAway();
    bool isMissionDone() const;
    bool isMissionFinished() const;
    bool isMissionFailed() const;
    /// The stars (0 to 3) of the level just played.
    int calculateOrders(MissionTarget goal) const;
    /// Dispatches the mission-goal-reached event once the goal is met early (stage and tutorial).
    void checkStatus();

    // Results.
    void levelFinished();
    void levelFailed();
    void levelContinue();
    int getContinueMax() const { return 5; }
    int getContinueCount() const { return m_player ? m_player->continues : 0; }
    bool isContinueAvailable() const { return getContinueCount() < getContinueMax(); }
    /// After a paid continue: 3 lives, full tank, one more continue, then levelContinue.
    void continueGame();

    // Maps.
    /// The play map when exactly one mode is set, else the demo map; null when not loaded.
    MapContainer* getCurrentMap() const;
    MapContainer* getMapRaid() const;
    MapContainer* getMapStage() const;
    MapContainer* getMapTutorial() const;
    MapContainer* getMapBackground() const;
    /// A fragment became live: without one weather for all, its weather becomes the allowed lists.
    void mapFragmentActivated(MapFragment* fragment);
    void mapFragmentDeactivated(MapFragment*) {}

    // Hangar.
    static PlayerPlane getPlaneFromHangarItem(HangarItemId id);
    static HangarItemId getHangarItemFromPlane(PlayerPlane plane);
    void onItemBought(HangarItemId) override {}
    void onItemUsed(HangarItemId id) override;
    void onItemNotUsed(HangarItemId) override {}
    void onItemAvailable(HangarItemId) override {}
    void onItemNotAvailable(HangarItemId) override {}

    // Other.
    /// Stores the flag and dispatches invulnerability on or off when it changes.
    void setGodMode(bool on);
    bool isGodMode() const { return m_godMode; }
    void clearPlayData() {}
    void campaignFinished() {}
    void clear() {}
    void loadSettings() {}

    // Access.
    Player* getPlayer() const { return m_player.get(); }
    CampaignsManager* getCampaignsManager() const { return m_campaigns.get(); }
    CustomEventsManager* getCustomEventsManager() const { return m_events.get(); }
    WeatherManager* getWeatherManager() const { return m_weather.get(); }
    HighscoreManager* getHighscoreManager() const { return m_highscores.get(); }
    HangarManager* getHangarManager() const { return m_hangar.get(); }
    WalletManager* getWalletManager() const { return m_wallet.get(); }
    StatisticsManager* getStatisticsManager() const { return m_statistics.get(); }
    MapsManager* getPlayMaps() const { return m_playMaps.get(); }
    MapsManager* getBackgroundMaps() const { return m_backgroundMaps.get(); }
    Mission* getRaidMission() const { return m_raidMission.get(); }
    Mission* getStageMission() const { return m_stageMission; }
    Mission* getTutorialMission() const { return m_tutorialMission.get(); }
    Mission* getDemoMission() const { return m_demoMission.get(); }
    bool isStarted() const { return m_started; }
    bool isPaused() const { return m_paused; }
    bool isRaidMode() const { return m_raidMode; }
    bool isStageMode() const { return m_stageMode; }
    bool isTutorialMode() const { return m_tutorialMode; }
    bool isInRefuelZone() const { return m_inRefuelZone; }
    bool isInRescueZone() const { return m_inRescueZone; }
    bool isLowFuelReported() const { return m_lowFuelReported; }
    /// The aircraft has flown off the end of the map in this level (no continue is offered then).
    bool isMapEnd() const { return m_mapEnd; }

    /// Mission file paths of the levels outside the campaigns.
    static constexpr const char* kRaidFile = "campaigns/campaign_raid/mission_raid.txt";
    static constexpr const char* kTutorialFile = "campaigns/campaign_tutorial/mission_tutorial.txt";
    static constexpr const char* kDemoFile = "campaigns/campaign_demo/mission_demo.txt";
    /// Campaign id under which the raid's best points are stored.
    static constexpr CampaignId kRaidCampaignId = 100;

private:
    void loadHighscore();
    void loadPlayer();
    void preloadCampaigns();
    void preloadHangar();
    void loadCampaigns();
    void loadHangar();
    void resolveCurrentMission();
    void setModes(bool raid, bool stage, bool tutorial);
    void prepareLevel();
    void levelStarted();
    // The player starts afresh, listeners hear of the new level and the stores are written.
    void levelLoaded();
    void buildMap(MapsManager& maps, Mission& mission, bool shuffle);
    // `maps` (made on first use) emptied of every map.
    MapsManager& clearedMaps(std::unique_ptr<MapsManager>& maps);
    // Puts `mission` into `slot`, loads it and builds its map into the cleared `maps`.
    void loadOwnMission(MapsManager& maps, std::unique_ptr<Mission>& slot, std::unique_ptr<Mission> mission,
                        bool shuffle);
    // Takes a life (none in the tutorial), tells of the crash and ends or continues the level.
    void loseLife();
    // Stores the level's points, counts the result and recalculates the campaign.
    void recordLevelEnd(bool finished);
    void dispatch(CustomEventType type, int value = 0);
    void changeByMode(int& counter);
    template <class F> void tell(F&& f) { m_listeners.notify(f); }

    ListenerList<GameListener> m_listeners;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<CampaignsManager> m_campaigns;
    std::unique_ptr<MapsManager> m_playMaps;
    std::unique_ptr<MapsManager> m_backgroundMaps;
    std::unique_ptr<CustomEventsManager> m_events;
    std::unique_ptr<WeatherManager> m_weather;
    std::unique_ptr<HighscoreManager> m_highscores;
    std::unique_ptr<WalletManager> m_wallet;
    std::unique_ptr<HangarManager> m_hangar;
    std::unique_ptr<StatisticsManager> m_statistics;
    bool m_started = false;
    bool m_paused = false;
    bool m_inRefuelZone = false;
    bool m_lowFuelReported = false;
    bool m_inRescueZone = false;
    bool m_raidMode = false;
    bool m_stageMode = false;
    bool m_tutorialMode = false;
    std::unique_ptr<Mission> m_raidMission;
    Mission* m_stageMission = nullptr;
    std::unique_ptr<Mission> m_tutorialMission;
    std::unique_ptr<Mission> m_demoMission;
    bool m_godMode = false;
    bool m_mapEnd = false;
    bool m_levelFinished = false; // the level ended with success: later crashes cost nothing
    bool m_mapEndPending = false; // the map end came while paused: settle it on resume
};
