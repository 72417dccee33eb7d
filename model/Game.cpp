#include "Game.h"

#include "Storage.h"

#include <cstdio>
#include <string>

namespace
{

// The campaign table: image and the goals of the missions in order.
struct CampaignRow
{
    CampaignId id;
    const char* image;
    std::vector<MissionTarget> goals;
};

const std::vector<CampaignRow>& campaignTable()
{
    using T = MissionTarget;
    static const std::vector<CampaignRow> table = {
        {1,
         "gfx/campaigns/campaign_1.png",
         {T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_ENEMIES,
          T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_ENEMIES, T::DONT_SHOOT,
          T::COLLECT_COINS}},
        {2,
         "gfx/campaigns/campaign_2.png",
         {T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_ENEMIES,
          T::DONT_LOSE_LIFE, T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_ENEMIES,
          T::DESTROY_ALL_BRIDGES, T::RESCUE_ALL_SURVIVORS, T::COLLECT_COINS}},
        {3,
         "gfx/campaigns/campaign_3.png",
         {T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_ENEMIES, T::DESTROY_ALL_RADARS,
          T::DESTROY_ALL_BRIDGES, T::DESTROY_ALL_BRIDGES, T::RESCUE_ALL_SURVIVORS, T::DONT_SHOOT,
          T::DESTROY_ALL_BRIDGES, T::DONT_LOSE_LIFE, T::DESTROY_ALL_MAGNETIC_MINES, T::COLLECT_COINS}},
    };
    return table;
}

std::string missionFile(CampaignId campaign, int number)
{
    char path[64];
    std::snprintf(path, sizeof path, "campaigns/campaign_%02d/mission_%02d.txt", campaign, number);
    return path;
}

} // namespace

Game::Game()
{
    m_events = std::make_unique<CustomEventsManager>();
    m_events->addListener(this);
    m_weather = std::make_unique<WeatherManager>();
    m_highscores = std::make_unique<HighscoreManager>(25);
    m_wallet = std::make_unique<WalletManager>();
    m_statistics = std::make_unique<StatisticsManager>();
}

Game::~Game()
{
    term();
}

// ---------------------------------------------------------------------------------------------------------
// Construction and loading

void Game::preload()
{
    loadSettings();
    loadHighscore();
    loadPlayer();
    preloadCampaigns();
    preloadHangar();
    if (m_statistics)
    {
        m_statistics->load();
    }
}

void Game::loadHighscore()
{
    if (m_highscores)
    {
        m_highscores->load();
        m_highscores->print();
    }
}

void Game::loadPlayer()
{
    if (!m_player)
    {
        m_player = std::make_unique<Player>(1);
    }
    m_player->load();
}

void Game::preloadCampaigns()
{
    if (!m_campaigns)
    {
        m_campaigns = std::make_unique<CampaignsManager>();
    }
    if (m_stageMission)
    {
        // The stage map points into the campaign missions about to be rebuilt.
        m_playMaps.reset();
        m_stageMission = nullptr;
    }
    m_campaigns->removeAllCampaigns();
    for (const CampaignRow& row : campaignTable())
    {
        auto campaign = std::make_unique<Campaign>(row.id, "Campaign " + std::to_string(row.id), false);
        if (row.id == 1)
        {
            campaign->unlock();
        }
        campaign->setImage(row.image);
        for (size_t i = 0; i < row.goals.size(); ++i)
        {
            const int number = static_cast<int>(i) + 1;
            campaign->addMission("Mission " + std::to_string(number), missionFile(row.id, number), row.goals[i]);
        }
        if (row.id == 1)
        {
            campaign->getMission(0)->setUnlocked(true);
        }
        m_campaigns->addCampaign(std::move(campaign));
    }
}

void Game::preloadHangar()
{
    if (!m_hangar)
    {
        m_hangar = std::make_unique<HangarManager>(m_wallet.get());
    }
    m_hangar->removeAllItems();
    using H = HangarItemId;
    m_hangar->addItem(std::make_unique<HangarItem>(H::Normal, 0.0f, true, true, true));
    const std::pair<H, float> forSale[] = {{H::Ah64, 500},    {H::Pig, 3000},   {H::A10, 1000},   {H::Ufo, 5000},
                                           {H::Mouse, 10000}, {H::Boat1, 7000}, {H::Hover1, 9000}};
    for (const auto& [id, price] : forSale)
    {
        m_hangar->addItem(std::make_unique<HangarItem>(id, price, false, false, false));
    }
}

void Game::load()
{
    if (m_wallet)
    {
        m_wallet->load();
    }
    loadCampaigns();
    loadHangar();
    if (m_player && m_hangar)
    {
        const HangarItem* used = m_hangar->getItemUsed();
        // No aircraft marked in use (a store edited by hand): fly the normal one.
        m_player->setPlane(used ? getPlaneFromHangarItem(used->id) : PlayerPlane::Normal);
    }
    if (m_hangar)
    {
        m_hangar->addListener(this);
    }
    resolveCurrentMission();
}

void Game::loadCampaigns()
{
    if (m_campaigns)
    {
        m_campaigns->load();
    }
}

void Game::loadHangar()
{
    if (m_hangar)
    {
        m_hangar->load();
        m_hangar->refresh();
    }
}

void Game::resolveCurrentMission()
{
    // A damaged or hand-edited progress store may name a campaign or mission that does not exist: fall
    // back to the first campaign and the first unlocked mission of the campaign.
    if (!m_player || !m_campaigns || m_campaigns->getCampaigns().empty())
    {
        return;
    }
    Campaign* campaign = getCurrentCampaign();
    if (!campaign)
    {
        campaign = m_campaigns->getCampaigns().front().get();
        m_player->setCurrentCampaignId(campaign->getId());
    }
    if (campaign->getMission(m_player->getCurrentMissionId()))
    {
        return;
    }
    int fallback = campaign->getMissions().empty() ? 0 : campaign->getMissions().front()->getId();
    for (const auto& mission : campaign->getMissions())
    {
        if (mission->isUnlocked())
        {
            fallback = mission->getId();
            break;
        }
    }
    m_player->setCurrentMissionId(fallback);
}

void Game::term()
{
    if (m_hangar)
    {
        m_hangar->removeListener(this);
    }
    removeAllListeners();
    // Containers point at their missions' weathers: drop them before the missions.
    m_playMaps.reset();
    m_backgroundMaps.reset();
    m_stageMission = nullptr;
    m_raidMission.reset();
    m_demoMission.reset();
    m_tutorialMission.reset();
    if (m_events)
    {
        m_events->clean();
        m_events.reset();
    }
    clear();
    m_player.reset();
    m_weather.reset();
    m_highscores.reset();
    m_campaigns.reset();
    m_hangar.reset();
    m_wallet.reset();
    m_statistics.reset();
}

void Game::save()
{
    if (m_player)
    {
        m_player->saveCurrentCampaign();
        m_player->saveCurrentMission();
    }
    if (m_hangar)
    {
        m_hangar->save();
    }
    if (m_wallet)
    {
        m_wallet->save();
    }
    if (m_statistics)
    {
        m_statistics->save();
    }
    Storage::getInstance()->save();
}

// ---------------------------------------------------------------------------------------------------------
// Campaigns and missions

void Game::setCurrentCampaign(CampaignId id)
{
    if (!m_player)
    {
        return;
    }
    m_player->setCurrentCampaignId(id);
    m_player->saveCurrentCampaign();
}

void Game::playCampaign(CampaignId id)
{
    setCurrentCampaign(id);
    save();
}

void Game::setCurrentMission(int id)
{
    if (!m_player)
    {
        return;
    }
    m_player->setCurrentMissionId(id);
    m_player->saveCurrentMission();
}

Campaign* Game::getCurrentCampaign() const
{
    if (!m_player || !m_campaigns)
    {
        return nullptr;
    }
    return m_campaigns->getCampaign(m_player->getCurrentCampaignId());
}

Mission* Game::getCurrentMission() const
{
    if (m_stageMode)
    {
        Campaign* campaign = getCurrentCampaign();
        return campaign ? campaign->getMission(m_player->getCurrentMissionId()) : nullptr;
    }
    if (m_raidMode)
    {
        return m_raidMission.get();
    }
    if (m_tutorialMode)
    {
        return m_tutorialMission.get();
    }
    return m_demoMission.get();
}

void Game::unlockNextMission()
{
    Campaign* campaign = getCurrentCampaign();
    Mission* mission = getCurrentMission();
    if (!campaign || !mission || !m_campaigns)
    {
        return;
    }
    if (Mission* next = m_campaigns->getNextMission(campaign, mission))
    {
        if (next->isUnlocked())
        {
            return;
        }
        next->setUnlocked(true);
        campaign->load();
        return;
    }
    Campaign* nextCampaign = m_campaigns->getNextCampaign(campaign);
    if (!nextCampaign || nextCampaign->isUnlocked())
    {
        return;
    }
    Mission* first = nextCampaign->getMission(0);
    nextCampaign->unlock();
    if (first)
    {
        first->setUnlocked(true);
    }
    nextCampaign->load();
}

bool Game::moveToNextMission()
{
    Campaign* campaign = getCurrentCampaign();
    if (!campaign || !m_campaigns)
    {
        return false;
    }
    Mission* current = campaign->getMission(m_player->getCurrentMissionId());
    if (Mission* next = m_campaigns->getNextMission(campaign, current))
    {
        if (!next->isUnlocked())
        {
            return false;
        }
        m_player->setCurrentMissionId(next->getId());
        return true;
    }
    Campaign* nextCampaign = m_campaigns->getNextCampaign(campaign);
    if (nextCampaign && nextCampaign->isUnlocked())
    {
        nextCampaign->load();
        m_player->setCurrentCampaignId(nextCampaign->getId());
        m_player->setCurrentMissionId(0);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Levels

void Game::setModes(bool raid, bool stage, bool tutorial)
{
    m_raidMode = raid;
    m_stageMode = stage;
    m_tutorialMode = tutorial;
}

void Game::prepareLevel()
{
    m_inRefuelZone = false;
    m_inRescueZone = false;
    m_mapEnd = false;
    m_mapEndPending = false;
}

void Game::loadLevelRaid()
{
    setModes(true, false, false);
    prepareLevel();
    loadMapRaid();
    levelLoaded();
}

void Game::loadLevelStage()
{
    setModes(false, true, false);
    prepareLevel();
    resolveCurrentMission();
    loadMapStage();
    levelLoaded();
}

void Game::loadTutorial()
{
    setModes(false, false, true);
    prepareLevel();
    loadMapTutorial();
    levelLoaded();
}

void Game::levelLoaded()
{
    if (m_player)
    {
        m_player->reset();
    }
    tell([](GameListener& l) { l.onLevelLoaded(); });
    save();
}

void Game::buildMap(MapsManager& maps, Mission& mission, bool shuffle)
{
    auto container = std::make_unique<MapContainer>();
    container->setLooping(mission.isLooping());
    container->setDynamic(mission.isDynamic());
    container->setOneWeather(mission.isOneWeather());
    container->setSharedWeather(mission.getSharedWeather());
    if (shuffle)
    {
        container->shuffle(); // before any fragment is added, so the demo keeps its file order
    }
    MapContainer* map = container.get();
    maps.addMap(std::move(container));

    const auto& names = mission.getFragmentNames();
    if (mission.isOneWeather())
    {
        if (const MapWeather* shared = mission.getSharedWeather(); shared && m_weather)
        {
            m_weather->updateWeather(shared->getTimes(), shared->getConditions());
        }
        for (const std::string& name : names)
        {
            map->addFragment(std::make_unique<MapFragment>(name));
        }
        return;
    }
    for (size_t k = 0; k < names.size(); ++k)
    {
        auto fragment = std::make_unique<MapFragment>(names[k]);
        fragment->setWeather(mission.getFragmentWeather(static_cast<int>(k)));
        map->addFragment(std::move(fragment));
    }
    // Without fragments there is no first weather to take: the lists stay as they were.
    if (const MapFragment* first = map->getFragment(0); first && first->getWeather() && m_weather)
    {
        m_weather->updateWeather(first->getWeather()->getTimes(), first->getWeather()->getConditions());
    }
}

MapsManager& Game::clearedMaps(std::unique_ptr<MapsManager>& maps)
{
    if (!maps)
    {
        maps = std::make_unique<MapsManager>();
    }
    maps->removeAllMaps();
    return *maps;
}

void Game::loadOwnMission(MapsManager& maps, std::unique_ptr<Mission>& slot, std::unique_ptr<Mission> mission,
                          bool shuffle)
{
    // The maps are cleared by now, so the mission they pointed into can go.
    slot = std::move(mission);
    slot->load();
    slot->loadData();
    buildMap(maps, *slot, shuffle);
}

void Game::loadMapRaid()
{
    loadOwnMission(clearedMaps(m_playMaps), m_raidMission,
                   std::make_unique<Mission>(0, kRaidCampaignId, "Raid", kRaidFile, MissionTarget::NONE), false);
}

void Game::loadMapTutorial()
{
    loadOwnMission(clearedMaps(m_playMaps), m_tutorialMission,
                   std::make_unique<Mission>(0, 0, "TUTORIAL", kTutorialFile, MissionTarget::TUTORIAL), false);
}

void Game::loadMapStage()
{
    MapsManager& maps = clearedMaps(m_playMaps);
    Mission* mission = getCurrentMission();
    if (m_stageMission)
    {
        m_stageMission->freeData();
    }
    m_stageMission = mission;
    if (!mission)
    {
        maps.addMap(std::make_unique<MapContainer>());
        return;
    }
    mission->loadData();
    buildMap(maps, *mission, false);
}

void Game::loadMapBackground()
{
    setModes(false, false, false);
    loadOwnMission(clearedMaps(m_backgroundMaps), m_demoMission,
                   std::make_unique<Mission>(0, 0, "DEMO", kDemoFile, MissionTarget::NONE), true);
}

void Game::levelStarted()
{
    tell([](GameListener& l) { l.onPlayerChanged(); });
    if (m_statistics)
    {
        if (m_raidMode)
        {
            m_statistics->updateRaidsStarted(1.0f);
        }
        else if (m_stageMode)
        {
            m_statistics->updateMissionsStarted(1.0f);
        }
    }
    tell([](GameListener& l) { l.onLevelStarted(); });
}

void Game::startGame()
{
    if (m_started)
    {
        return;
    }
    m_paused = false;
    m_started = true;
    if (m_weather)
    {
        m_weather->start();
    }
    tell([](GameListener& l) { l.onGameStarted(); });
}

void Game::stopGame()
{
    if (!m_started)
    {
        return;
    }
    m_started = false;
    m_paused = false;
    m_mapEndPending = false;
    tell([](GameListener& l) { l.onGameStopped(); });
}

void Game::pauseGame()
{
    if (m_paused)
    {
        return;
    }
    m_paused = true;
    tell([](GameListener& l) { l.onGamePaused(); });
}

void Game::resumeGame()
{
    if (!m_paused)
    {
        return;
    }
    m_paused = false;
    tell([](GameListener& l) { l.onGameResumed(); });
    if (m_mapEndPending && isGameRunning())
    {
        m_mapEndPending = false;
        checkStatusAway();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Rules

void Game::dispatch(CustomEventType type, int value)
{
    if (m_events)
    {
        m_events->dispatch(type, value, 0.0f);
    }
}

void Game::changeByMode(int& counter)
{
    counter += m_stageMode ? -1 : 1;
}

void Game::refresh(float dt)
{
    if (m_weather)
    {
        m_weather->refresh(dt);
    }
    if (!isGameRunning() || !m_player)
    {
        return;
    }
    Player& p = *m_player;
    if (p.lives > 0 && !p.goingAway)
    {
        p.incPoints(2.0f * dt);

        if (m_inRefuelZone)
        {
            if (p.refuelling && !p.slowingDown)
            {
                p.refuelling = false;
                dispatch(CustomEventType::RefuelStopped);
            }
            else if (!p.refuelling && p.slowingDown)
            {
                p.refuelling = true;
                dispatch(CustomEventType::RefuelStarted);
            }
        }

        if (p.refuelling)
        {
            p.updateFuel(0.25f * dt);
        }
        else if (p.speedingUp)
        {
            p.updateFuel(-0.04f * dt);
        }
        else if (p.slowingDown)
        {
            p.updateFuel(-0.01f * dt);
        }
        else
        {
            p.updateFuel(-0.02f * dt);
        }

        if (p.fuel < 0.25f && !m_lowFuelReported)
        {
            m_lowFuelReported = true;
            dispatch(CustomEventType::FuelLow);
        }
        else if (p.fuel >= 0.25f && m_lowFuelReported)
        {
            m_lowFuelReported = false;
            dispatch(CustomEventType::FuelOk);
        }

        if (m_inRescueZone)
        {
            if (!p.rescuing && p.slowingDown)
            {
                p.rescuing = true;
                p.rescueProgress = 0.0f;
                dispatch(CustomEventType::RescueStarted);
            }
            else if (p.rescuing && !p.slowingDown)
            {
                p.rescuing = false;
                p.rescueProgress = 0.0f;
                dispatch(CustomEventType::RescueStopped);
            }
        }

        if (p.rescuing)
        {
            p.updateRescueStatus(dt);
            if (p.rescueProgress >= 1.0f)
            {
                p.rescuing = false;
                p.rescueProgress = 0.0f;
                m_inRescueZone = false;
                dispatch(CustomEventType::RescueStopped);
                dispatch(CustomEventType::SurvivorRescued);
            }
        }

        tell([](GameListener& l) { l.onPlayerChanged(); });
    }
    checkFuelStatus();
}

void Game::checkFuelStatus()
{
    if (!isGameRunning() || !m_player)
    {
        return;
    }
    Player& p = *m_player;
    if (p.lives <= 0 || p.fuel > 0.0f || m_godMode)
    {
        return;
    }
    loseLife();
}

void Game::loseLife()
{
    Player& p = *m_player;
    if (!m_tutorialMode)
    {
        p.decLifes();
    }
    dispatch(CustomEventType::LifeLost);
    tell([](GameListener& l) { l.onPlayerCrashed(); });
    tell([](GameListener& l) { l.onPlayerChanged(); });
    if (p.lives < 1)
    {
        stopGame();
        levelFailed();
    }
    else
    {
        p.fuel = 1.0f;
        levelContinue();
    }
}

void Game::playerCrashed()
{
    if (!m_player)
    {
        return;
    }
    Player& p = *m_player;
    if (p.refuelling)
    {
        p.refuelling = false;
        dispatch(CustomEventType::RefuelStopped);
    }
    if (p.rescuing)
    {
        p.rescuing = false;
        p.rescueProgress = 0.0f;
        dispatch(CustomEventType::RescueStopped);
    }
    m_inRefuelZone = false;
    m_inRescueZone = false;
    loseLife();
}

void Game::onEvent(CustomEventType type, int value, float)
{
    if (!m_player)
    {
        return;
    }
    Player& p = *m_player;
    StatisticsManager* stats = m_statistics.get();
    auto changed = [this] { tell([](GameListener& l) { l.onPlayerChanged(); }); };
    switch (type)
    {
    case CustomEventType::ShotFired:
        if (stats)
        {
            stats->updateShots(1.0f);
        }
        break;
    case CustomEventType::ShotHit:
        ++p.hits;
        if (stats)
        {
            stats->updateHits(1.0f);
        }
        break;
    case CustomEventType::EnemyDestroyed:
        if (stats)
        {
            stats->updateDestroys(static_cast<MapObjectType>(value), 1.0f);
        }
        p.incPoints(3.0f);
        if (!m_tutorialMode)
        {
            changeByMode(p.enemies);
        }
        changed();
        break;
    case CustomEventType::BridgeDestroyed:
        if (stats)
        {
            stats->updateBridges(1.0f);
        }
        if (!m_tutorialMode)
        {
            changeByMode(p.bridges);
        }
        p.incPoints(100.0f);
        changed();
        break;
    case CustomEventType::AircraftShotDown:
        if (stats)
        {
            stats->updateAircrafts(1.0f);
        }
        p.incPoints(10.0f);
        changed();
        break;
    case CustomEventType::RadarDestroyed:
        if (stats)
        {
            stats->updateRadars(1.0f);
        }
        p.incPoints(25.0f);
        changeByMode(p.radars);
        changed();
        break;
    case CustomEventType::SubmarineDestroyed:
        p.incPoints(25.0f);
        changed();
        break;
    case CustomEventType::MagneticMineDestroyed:
        p.incPoints(25.0f);
        changeByMode(p.magneticMines);
        changed();
        break;
    case CustomEventType::RockDestroyed:
        p.incPoints(2.0f);
        changed();
        break;
    case CustomEventType::LifeLost:
        if (stats)
        {
            stats->updateLifeLosts(1.0f);
        }
        break;
    case CustomEventType::RefuelZoneEntered:
        m_inRefuelZone = true;
        break;
    case CustomEventType::RefuelZoneLeft:
        m_inRefuelZone = false;
        p.refuelling = false;
        dispatch(CustomEventType::RefuelStopped);
        break;
    case CustomEventType::RescueZoneEntered:
        m_inRescueZone = true;
        break;
    case CustomEventType::RescueZoneLeft:
        m_inRescueZone = false;
        p.rescuing = false;
        p.rescueProgress = 0.0f;
        dispatch(CustomEventType::RescueStopped);
        break;
    case CustomEventType::SurvivorRescued:
        if (stats)
        {
            stats->updateResqued(1.0f);
        }
        ++p.lives;
        p.incPoints(50.0f);
        changeByMode(p.survivors);
        changed();
        break;
    case CustomEventType::SurvivorLost:
        p.incPoints(-25.0f);
        --p.survivors;
        changed();
        break;
    case CustomEventType::RefuelRescueCleared:
        p.refuelling = false;
        p.rescuing = false;
        p.rescueProgress = 0.0f;
        break;
    case CustomEventType::PlayerLeftMap:
        m_mapEnd = true;
        checkStatusAway();
        break;
    case CustomEventType::PlayerCrashed:
        playerCrashed();
        break;
    case CustomEventType::CoinCollected:
        if (stats)
        {
            stats->updateCoins(1.0f);
        }
        if (m_wallet)
        {
            m_wallet->charge(value == 1 ? 3.0f : 1.0f);
        }
        changeByMode(p.coins);
        changed();
        break;
    default:
        break;
    }
}

void Game::checkStatusAway()
{
    if (!isGameRunning())
    {
        // Reached while paused (pause dialog, or the app in the background): settled when play resumes.
        if (m_started && m_paused)
        {
            m_mapEndPending = true;
        }
        return;
    }
    if (m_raidMode || m_tutorialMode)
    {
        stopGame();
        levelFinished();
        return;
    }
    if (!m_stageMode)
    {
        return;
    }
    Mission* mission = getCurrentMission();
    if (!mission)
    {
        // No mission to judge against: end the level rather than leave it running forever.
        stopGame();
        levelFailed();
        return;
    }
    if (isMissionFinished())
    {
        const int stars = calculateOrders(mission->getGoal());
        if (stars > mission->getOrders())
        {
            mission->setOrders(stars);
        }
        m_player->stars = stars;
        mission->setFinished(true);
        unlockNextMission();
        stopGame();
        levelFinished();
    }
    else if (isMissionFailed())
    {
        stopGame();
        levelFailed();
    }
}

bool Game::isMissionDone() const
{
    const Mission* mission = getCurrentMission();
    if (!mission || !m_player)
    {
        return false;
    }
    if (mission->getGoal() == MissionTarget::DONT_LOSE_LIFE)
    {
        return !m_player->lifeLost;
    }
    const int* counter = m_player->getGoalCounter(mission->getGoal());
    return counter && *counter <= 0;
}

bool Game::isMissionFinished() const
{
    const Mission* mission = getCurrentMission();
    if (!mission || !m_player)
    {
        return false;
    }
    switch (mission->getGoal())
    {
    case MissionTarget::DONT_SHOOT:
        return m_player->shots == 0;
    case MissionTarget::FIND_THE_WAY:
    case MissionTarget::TIME_RAID:
    case MissionTarget::UNKNOWN:
    case MissionTarget::TUTORIAL:
        return true;
    default:
        return isMissionDone();
    }
}

bool Game::isMissionFailed() const
{
    const Mission* mission = getCurrentMission();
    if (!mission || !m_player)
    {
        return false;
    }
    switch (mission->getGoal())
    {
    case MissionTarget::DONT_LOSE_LIFE:
        return m_player->lifeLost;
    case MissionTarget::DONT_SHOOT:
        return m_player->shots > 0;
    default:
    {
        const int* counter = m_player->getGoalCounter(mission->getGoal());
        return counter && *counter > 0;
    }
    }
}

int Game::calculateOrders(MissionTarget goal) const
{
    if (!m_player)
    {
        return 0;
    }
    const Player& p = *m_player;
    if (goal == MissionTarget::DONT_SHOOT)
    {
        if (!p.lifeLost)
        {
            return 3;
        }
        return p.lives > 1 ? 1 : 0;
    }
    const float accuracy = p.getAccuracy();
    if (!p.lifeLost && accuracy >= 0.9f)
    {
        return 3;
    }
    if (accuracy > 0.8f)
    {
        return 2;
    }
    if (accuracy > 0.7f)
    {
        return 1;
    }
    return 0;
}

void Game::checkStatus()
{
    if (!isGameRunning() || !m_player || m_raidMode || !(m_stageMode || m_tutorialMode))
    {
        return;
    }
    if (m_player->lives > 0 && !m_player->goingAway && isMissionDone())
    {
        dispatch(CustomEventType::MissionGoalReached);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Results

void Game::recordLevelEnd(bool finished)
{
    if (Mission* mission = getCurrentMission(); mission && m_player)
    {
        mission->setPoints(m_player->points);
    }
    if (m_raidMode && m_statistics)
    {
        if (finished)
        {
            m_statistics->updateRaidsCompleted(1.0f);
        }
        else
        {
            m_statistics->updateRaidsFailed(1.0f);
        }
    }
    else if (m_stageMode)
    {
        if (Campaign* campaign = getCurrentCampaign())
        {
            campaign->calculateAll();
        }
        if (m_statistics)
        {
            if (finished)
            {
                m_statistics->updateMissionsCompleted(1.0f);
            }
            else
            {
                m_statistics->updateMissionsFailed(1.0f);
            }
        }
    }
}

void Game::levelFinished()
{
    recordLevelEnd(true);
    tell([](GameListener& l) { l.onLevelFinished(); });
    save();
}

void Game::levelFailed()
{
    dispatch(CustomEventType::LevelFailed);
    recordLevelEnd(false);
    tell([](GameListener& l) { l.onLevelFailed(); });
    save();
}

void Game::levelContinue()
{
    dispatch(CustomEventType::LevelContinued);
    tell([](GameListener& l) { l.onLevelContinue(); });
    save();
}

void Game::continueGame()
{
    if (!m_player)
    {
        return;
    }
    if (!m_started)
    {
        m_started = true;
    }
    m_player->lives = 3;
    m_player->fuel = 1.0f;
    m_player->nextContinue();
    levelContinue();
}

// ---------------------------------------------------------------------------------------------------------
// Maps

MapContainer* Game::getCurrentMap() const
{
    const int modes = (m_raidMode ? 1 : 0) + (m_stageMode ? 1 : 0) + (m_tutorialMode ? 1 : 0);
    if (modes == 1)
    {
        return m_playMaps ? m_playMaps->getMap(0) : nullptr;
    }
    return getMapBackground();
}

MapContainer* Game::getMapRaid() const
{
    return m_playMaps ? m_playMaps->getMap(0) : nullptr;
}

MapContainer* Game::getMapStage() const
{
    return getMapRaid();
}

MapContainer* Game::getMapTutorial() const
{
    return getMapRaid();
}

MapContainer* Game::getMapBackground() const
{
    return m_backgroundMaps ? m_backgroundMaps->getMap(0) : nullptr;
}

void Game::mapFragmentActivated(MapFragment* fragment)
{
    const MapContainer* map = getCurrentMap();
    if (!map || map->isOneWeather() || !fragment || !m_weather)
    {
        return;
    }
    if (const MapWeather* weather = fragment->getWeather())
    {
        m_weather->updateWeather(weather->getTimes(), weather->getConditions());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Hangar and other

PlayerPlane Game::getPlaneFromHangarItem(HangarItemId id)
{
    const int v = static_cast<int>(id);
    return v >= 0 && v <= 7 ? static_cast<PlayerPlane>(v) : PlayerPlane::Normal;
}

HangarItemId Game::getHangarItemFromPlane(PlayerPlane plane)
{
    const int v = static_cast<int>(plane);
    return v >= 0 && v <= 7 ? static_cast<HangarItemId>(v) : HangarItemId::Normal;
}

void Game::onItemUsed(HangarItemId id)
{
    if (m_player)
    {
        m_player->setPlane(getPlaneFromHangarItem(id));
    }
}

void Game::setGodMode(bool on)
{
    if (m_godMode == on)
    {
        return;
    }
    m_godMode = on;
    dispatch(on ? CustomEventType::GodModeOn : CustomEventType::GodModeOff);
}
