// The game model's lifecycle: loading and saving, campaigns and missions, levels and their maps. The rules
// of play of the same class are in GameRules.cpp.
#include "Game.h"

#include <algorithm>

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
    // Built on the first call and kept, so the returned reference stays good for later callers.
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
    // Campaign 2 and mission 11 give campaigns/campaign_02/mission_11.txt, 36 characters, well
    // inside the buffer. A longer result would be cut off, not written past the end.
    std::snprintf(path, sizeof path, "campaigns/campaign_%02d/mission_%02d.txt", campaign, number);
    return path;
}

} // namespace

Game::Game()
{
    m_events = std::make_unique<CustomEventsManager>();
    // Joining right after the manager is made puts the game ahead of listeners that are added
    // later.
    m_events->addListener(this);
    m_weather = std::make_unique<WeatherManager>();
    m_highscores = std::make_unique<HighscoreManager>(25);
    // Has to exist before preloadHangar, which hands its raw pointer to the hangar.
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
    // This and the hangar step set up the default states. load() then reads the stored states into
    // these objects, so it has to run after preload.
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
    // A repeated preload keeps the same player object, so pointers taken from getPlayer stay
    // valid.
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
    // Without this a second preload would append the three campaigns again.
    m_campaigns->removeAllCampaigns();
    for (const CampaignRow& row : campaignTable())
    {
        auto campaign = std::make_unique<Campaign>(row.id, "Campaign " + std::to_string(row.id), false);
        // Campaign 1 starts open; the others are created locked and can be opened later by
        // unlockNextMission.
        if (row.id == 1)
        {
            campaign->unlock();
        }
        campaign->setImage(row.image);
        for (size_t i = 0; i < row.goals.size(); ++i)
        {
            // The index in the goals list fixes the mission's name, file and goal together. Index
            // 9 of campaign 1 becomes "Mission 10" with mission_10.txt and the goal COLLECT_COINS,
            // so inserting a goal in the middle shifts the files of the missions after it.
            const int number = static_cast<int>(i) + 1;
            campaign->addMission("Mission " + std::to_string(number), missionFile(row.id, number), row.goals[i]);
        }
        if (row.id == 1)
        {
            // Can be done once the loop above has added the missions. The pointer is used without
            // a test, so the row of campaign 1 needs at least one goal.
            campaign->getMission(0)->setUnlocked(true);
        }
        m_campaigns->addCampaign(std::move(campaign));
    }
}

void Game::preloadHangar()
{
    if (!m_hangar)
    {
        // The hangar gets a plain pointer to the wallet, which therefore has to outlive it; term()
        // resets the two in that order.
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
        // The game joins after the hangar has loaded and refreshed, so on the first load nothing
        // told during those steps reaches onItemUsed. The plane is set directly above instead.
        m_hangar->addListener(this);
    }
    // Comes after loadCampaigns because the fallback depends on which missions are unlocked.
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
    // With a stored campaign 9 and mission 50, the lookup gives null, campaign 1 becomes current,
    // and mission 50 is then looked for in campaign 1. As it is not there either, the first
    // unlocked mission is taken.
    Campaign* campaign = getCurrentCampaign();
    if (!campaign)
    {
        campaign = m_campaigns->getCampaigns().front().get();
        m_player->setCurrentCampaignId(campaign->getId());
    }
    // An existing mission is kept even if it is locked; this test is about existence alone.
    if (campaign->getMission(m_player->getCurrentMissionId()))
    {
        return;
    }
    // Used when no mission is unlocked: the first mission's id, or 0 for a campaign without
    // missions.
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

// Takes the model down from the users to the used: listeners first, then maps, missions and
// managers. Each step tests its pointer or resets one that may already be null, so a partly loaded
// game and the second call from the destructor both pass through.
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
    // Not owned here: the stage mission belongs to its campaign and is deleted with m_campaigns
    // further down.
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
    // Before the wallet, to which the hangar was given a pointer.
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
    // Last, so that the progress file is written after the parts above have saved their values.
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
    // The id is not checked and the mission id stays as it was. If the two don't fit together,
    // resolveCurrentMission settles it when loadLevelStage runs.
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
    // setModes gets at most one true flag from its callers, so the order of these tests doesn't
    // matter.
    if (m_stageMode)
    {
        // Looked up from the player's ids and not from m_stageMission. After moveToNextMission
        // this is therefore already the next mission, while m_stageMission is still the one whose
        // map is loaded.
        Campaign* campaign = getCurrentCampaign();
        // A campaign that isn't null implies a player, since getCurrentCampaign tests for one.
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
    // Null until loadMapBackground has run.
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
    // The raid's and the tutorial's missions belong to no campaign: finishing one unlocks nothing (the search
    // for a next mission would otherwise take it for the campaign's last and unlock the next campaign).
    const auto& missions = campaign->getMissions();
    if (std::none_of(missions.begin(), missions.end(), [mission](const auto& m) { return m.get() == mission; }))
    {
        return;
    }
    if (Mission* next = m_campaigns->getNextMission(campaign, mission))
    {
        // Replaying an earlier mission ends here, because its successor is open already.
        if (next->isUnlocked())
        {
            return;
        }
        next->setUnlocked(true);
        campaign->load();
        return;
    }
    // Reached when the mission is the last of its campaign. After mission 10 of campaign 1 this
    // gives campaign 2, which is opened together with its first mission; after the last mission of
    // campaign 3 there is no next campaign and nothing changes.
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

// Works from the player's ids, whatever the mode flags say. The new ids are set in the player but
// not stored here; the save at the end of the next level load writes them.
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
        // A locked successor leaves the player on the present mission.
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
        // The player is moved to the start of the next campaign, yet the result is still false:
        // true is kept for a step within the same campaign.
        m_player->setCurrentMissionId(0);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Levels

void Game::setModes(bool raid, bool stage, bool tutorial)
{
    // All three false means the demo, which is how getCurrentMission and getCurrentMap read it.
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
    // With this cleared, crashes in the new level count again.
    m_levelFinished = false;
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
    // The mode has to be set before loadMapStage, which asks getCurrentMission for the mission and
    // would otherwise get that of another mode.
    setModes(false, true, false);
    prepareLevel();
    // Corrects the player's campaign and mission ids before the map is built from them.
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
        // Reset before the listeners are told, so in onLevelLoaded they find the player in its
        // fresh state.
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
    // Taken before the move below, which leaves the unique_ptr empty. The object itself stays
    // where it is, now owned by maps.
    MapContainer* map = container.get();
    maps.addMap(std::move(container));

    const auto& names = mission.getFragmentNames();
    // With one weather for the whole mission the lists are set once here and the fragments get
    // none of their own; mapFragmentActivated leaves such maps alone as well.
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
        // Weather k goes with fragment name k. The fragment refers to weather held by the mission,
        // so the map must be dropped before the mission.
        fragment->setWeather(mission.getFragmentWeather(static_cast<int>(k)));
        map->addFragment(std::move(fragment));
    }
    // Without fragments there is no first weather to take: the lists stay as they were.
    if (const MapFragment* first = map->getFragment(0); first && first->getWeather() && m_weather)
    {
        // Sets the lists at load time, so they don't have to wait for mapFragmentActivated.
        m_weather->updateWeather(first->getWeather()->getTimes(), first->getWeather()->getConditions());
    }
}

MapsManager& Game::clearedMaps(std::unique_ptr<MapsManager>& maps)
{
    if (!maps)
    {
        maps = std::make_unique<MapsManager>();
    }
    // The manager itself is kept, but pointers to its former maps are invalid from here on.
    maps->removeAllMaps();
    return *maps;
}

void Game::loadOwnMission(MapsManager& maps, std::unique_ptr<Mission>& slot, std::unique_ptr<Mission> mission,
                          bool shuffle)
{
    // The maps are cleared by now, so the mission they pointed into can go.
    slot = std::move(mission);
    // The mission has to be loaded before buildMap, which reads its flags, fragment names and
    // weathers.
    slot->load();
    slot->loadData();
    buildMap(maps, *slot, shuffle);
}

void Game::loadMapRaid()
{
    // The clearing is an argument of the call, so it is done before the body of loadOwnMission
    // replaces the old raid mission.
    loadOwnMission(clearedMaps(m_playMaps), m_raidMission,
                   std::make_unique<Mission>(0, kRaidCampaignId, "Raid", kRaidFile, MissionTarget::NONE), false);
}

void Game::loadMapTutorial()
{
    // Campaign id 0 matches no row of the campaign table, whose ids run from 1 to 3.
    loadOwnMission(clearedMaps(m_playMaps), m_tutorialMission,
                   std::make_unique<Mission>(0, 0, "TUTORIAL", kTutorialFile, MissionTarget::TUTORIAL), false);
}

void Game::loadMapStage()
{
    // The old map goes first, because it refers to weather of the mission whose data is freed
    // next.
    MapsManager& maps = clearedMaps(m_playMaps);
    Mission* mission = getCurrentMission();
    if (m_stageMission)
    {
        // Freeing has to come before loadData below. When the same mission is played again, both
        // calls act on one object, and the reverse order would drop the data just loaded.
        m_stageMission->freeData();
    }
    m_stageMission = mission;
    if (!mission)
    {
        // Without a mission the level still gets a map, one with no fragments.
        maps.addMap(std::make_unique<MapContainer>());
        return;
    }
    mission->loadData();
    buildMap(maps, *mission, false);
}

void Game::loadMapBackground()
{
    // Unlike the level loaders this calls neither prepareLevel nor levelLoaded, so the player
    // isn't reset and nothing is saved. The demo has its own MapsManager, which leaves the play
    // map in place.
    setModes(false, false, false);
    loadOwnMission(clearedMaps(m_backgroundMaps), m_demoMission,
                   std::make_unique<Mission>(0, 0, "DEMO", kDemoFile, MissionTarget::NONE), true);
}

void Game::levelStarted()
{
    tell([](GameListener& l) { l.onPlayerChanged(); });
    if (m_statistics)
    {
        // Raids and stage missions are counted; a tutorial matches neither branch and leaves the
        // statistics alone.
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
    // Both flags are set before the listeners are told, so isGameRunning is already true inside
    // onGameStarted.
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
    // A map end still waiting belongs to the game being stopped and must not be settled by a later
    // resume.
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
    // Tested after the listeners have been told, as one of them may have stopped or paused the
    // game again in onGameResumed.
    if (m_mapEndPending && isGameRunning())
    {
        // Cleared before the call, so the same map end isn't settled again on another resume.
        m_mapEndPending = false;
        checkStatusAway();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Maps

MapContainer* Game::getCurrentMap() const
{
    // Counts the set flags: a stage level gives 1 and the play map, the demo gives 0 and the
    // background map.
    const int modes = (m_raidMode ? 1 : 0) + (m_stageMode ? 1 : 0) + (m_tutorialMode ? 1 : 0);
    if (modes == 1)
    {
        return m_playMaps ? m_playMaps->getMap(0) : nullptr;
    }
    return getMapBackground();
}

MapContainer* Game::getMapRaid() const
{
    // There is one play map at a time, shared by raid, stage and tutorial. The getters for the
    // other two forward here, so each returns whichever level was loaded last.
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
    // A map with one weather keeps the lists set by buildMap.
    if (!map || map->isOneWeather() || !fragment || !m_weather)
    {
        return;
    }
    // A fragment without weather leaves the lists of the previous one in force.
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
    // Converts by number, so the two enums must give the same aircraft the same value from 0 to 7.
    // A value outside that range, such as 9, becomes the normal plane.
    return v >= 0 && v <= 7 ? static_cast<PlayerPlane>(v) : PlayerPlane::Normal;
}

HangarItemId Game::getHangarItemFromPlane(PlayerPlane plane)
{
    const int v = static_cast<int>(plane);
    // The reverse conversion under the same rule; both must be widened together when an aircraft
    // is added beyond 7.
    return v >= 0 && v <= 7 ? static_cast<HangarItemId>(v) : HangarItemId::Normal;
}

void Game::onItemUsed(HangarItemId id)
{
    if (m_player)
    {
        // Keeps the player's plane in step with the hangar once load() has joined its listeners.
        m_player->setPlane(getPlaneFromHangarItem(id));
    }
}

void Game::setGodMode(bool on)
{
    if (m_godMode == on)
    {
        return;
    }
    // Stored before the event goes out, so a listener that asks isGodMode gets the new value.
    m_godMode = on;
    dispatch(on ? CustomEventType::GodModeOn : CustomEventType::GodModeOff);
}
