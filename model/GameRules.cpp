// The rules of play: points, fuel, lives, goals, stars and how a level ends. The lifecycle, campaigns,
// levels and maps of the same class are in Game.cpp.
#include "Game.h"

#include "Storage.h"

// ---------------------------------------------------------------------------------------------------------
// Rules

void Game::dispatch(CustomEventType type, int value)
{
    // Without an event hub the event is dropped, so the rules in onEvent that answer events sent
    // from here, such as the bonus for a rescue, depend on m_events being set.
    if (m_events)
    {
        m_events->dispatch(type, value, 0.0f);
    }
}

// In stage mode a counter holds what is still to be done and runs down to 0, elsewhere it is a
// tally that runs up. With a goal of 3 bridges it goes 3, 2, 1, 0, and isMissionDone accepts 0 or
// less, so further hits that push it to -1 do no harm.
void Game::changeByMode(int& counter)
{
    counter += m_stageMode ? -1 : 1;
}

// Advances one frame. The zone flags come from onEvent, while slowing down inside a zone is what
// starts refuelling or a rescue. The order matters: the refuelling state is settled before fuel is
// changed, and fuel is changed before the low-fuel and empty-tank checks.
void Game::refresh(float dt)
{
    // The weather moves on even while the game is not running or there is no player.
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

        // Refuelling outranks the flight state, so no fuel is burnt meanwhile. Otherwise speeding
        // up burns twice the cruising rate (0.04 against 0.02) and slowing down half of it (0.01).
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

        // m_lowFuelReported makes each crossing of 0.25 send one event instead of one per frame.
        // Falling from 0.26 to 0.24 sends FuelLow, staying below sends nothing more, and reaching
        // 0.25 again sends FuelOk.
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
                // Leaving the zone flag set would start a new rescue on the next frame if the
                // player is still slowing down. Now another RescueZoneEntered is needed first.
                m_inRescueZone = false;
                dispatch(CustomEventType::RescueStopped);
                // The life, the points and the survivor count are not touched here; onEvent grants
                // them when it receives this event.
                dispatch(CustomEventType::SurvivorRescued);
            }
        }

        tell([](GameListener& l) { l.onPlayerChanged(); });
    }
    checkFuelStatus();
}

// Turns an empty tank into a lost life. It has its own guards, since events and listeners have run
// since refresh tested the state. God mode is honoured here for fuel; playerCrashed does not look
// at it.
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

// Shared end of an empty tank and a crash. The caller must have checked that m_player is set. In
// the tutorial the life count stays as it is, but LifeLost and the crash notice still go out.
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
        // Play stops before the result is recorded and the listeners are told.
        stopGame();
        levelFailed();
    }
    else
    {
        // A full tank is needed before play goes on: with fuel still at 0, the next
        // checkFuelStatus would take another life.
        p.fuel = 1.0f;
        levelContinue();
    }
}

// Ends refuelling and rescue in progress, with their stop events, before the life is taken. Both
// zone flags are cleared too, so the next attempt must enter a zone anew.
void Game::playerCrashed()
{
    if (!m_player)
    {
        return;
    }
    Player& p = *m_player;
    // The wreck of the last life, or a crash after the finish (the aircraft flying away), must not end the
    // level a second time: no second result, no doubled statistics, no life lost after the finish.
    if (p.lives < 1 || m_levelFinished)
    {
        return;
    }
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

// Books the effects of an event on points, counters, statistics and zone flags. Statistics and
// wallet are optional, and the player's values change without them. Without a player the event is
// ignored, including the zone flags and the end of the map.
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
            // For this event the value carries the type of the destroyed object, which picks the
            // statistic.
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
        // Refuelling is ended here because refresh switches it on and off only while the zone flag
        // is set; otherwise it would go on filling the tank outside the zone.
        p.refuelling = false;
        dispatch(CustomEventType::RefuelStopped);
        break;
    case CustomEventType::RescueZoneEntered:
        m_inRescueZone = true;
        break;
    case CustomEventType::RescueZoneLeft:
        m_inRescueZone = false;
        p.rescuing = false;
        // Progress starts again from 0 on the next visit; a half-finished rescue is not kept.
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
        // Ends both activities without stop events and leaves the zone flags alone, so refresh can
        // start them again if the player is still in a zone.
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
            // A value of 1 pays 3 into the wallet, any other value pays 1. The coin counter below
            // moves by one in either case.
            m_wallet->charge(value == 1 ? 3.0f : 1.0f);
        }
        changeByMode(p.coins);
        changed();
        break;
    default:
        break;
    }
}

// Judges the level once the player has left the map. Raids and the tutorial are won by getting
// there; in stage mode the mission's goal decides. In other modes the end of the map has no
// result.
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
    // This test also proves that m_player is set, as isMissionFinished returns false without one;
    // the lines below rely on it.
    if (isMissionFinished())
    {
        const int stars = calculateOrders(mission->getGoal());
        // The mission keeps its best result while the player gets that of this run. After an
        // earlier 3, a run worth 2 leaves the mission at 3 and sets the player's stars to 2.
        if (stars > mission->getOrders())
        {
            mission->setOrders(stars);
        }
        m_player->stars = stars;
        mission->setFinished(true);
        // Stars, the finished flag and the unlocking come before levelFinished, because that
        // recalculates the campaign, tells the listeners and saves.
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

// Tells whether the goal is met at this moment, which checkStatus asks during play. Not losing a
// life counts as met until a life is lost, so it is final only at the end of the map. A goal
// without a counter is never done here.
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

// The verdict at the end of the map. Goals that need no count are met by arriving, not shooting
// needs zero shots, and the rest is left to isMissionDone.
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

// Asked after isMissionFinished has said no. A counter above 0 means that part of the goal is
// still open.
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
    // A run without shots is rated by lives instead of accuracy: 3 with none lost, otherwise 1 if
    // more than one life is left, else 0.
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

// Announces a goal reached during play without ending the level; that waits for checkStatusAway.
// Nothing here remembers the announcement, so each call with the goal met sends the event again.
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
        // The points must be in the mission before the campaign is recalculated below.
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

// The flag is set first so that a crash reported from now on is ignored by playerCrashed. Results
// are recorded before the listeners run, so they see the new figures, and saving comes last.
void Game::levelFinished()
{
    m_levelFinished = true;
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

// Reached after a lost life with lives remaining and from continueGame; both set the fuel to 1
// beforehand.
void Game::levelContinue()
{
    dispatch(CustomEventType::LevelContinued);
    tell([](GameListener& l) { l.onLevelContinue(); });
    save();
}

// Brings a player back after the last life. Lives must be above 0 before levelContinue, since
// refresh skips the flight rules and playerCrashed ignores crashes when none are left.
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

