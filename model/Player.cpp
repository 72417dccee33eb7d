/*
 * Holds the player's state and the rules for changing it. The store is reached through two keys,
 * and the mission key contains the current campaign, so the campaign has to be set before a
 * mission is read or saved. Flight values are copied from a fixed table whenever the plane is set
 * or the player is loaded.
 */
#include "Player.h"

#include "Storage.h"

#include <algorithm>
#include <array>

namespace
{

// One plane's flight values. The table fills the fields by position, so reordering them here
// changes the meaning of every row.
struct PlaneData
{
    float horizontalSpeed, forwardSpeed, shotHorizontalSpeed, shotSpeed;
    ShotType shotType;
    MovingType movingType;
};

// Indexed by the number of PlayerPlane, so rows must stay in the order of that enum, and a new
// plane needs its row at the matching place.
constexpr std::array<PlaneData, 8> kPlanes = {{
    {160, 50, 0, 400, ShotType::Plain, MovingType::Aircraft},        // normal
    {200, 75, 0, 450, ShotType::Plain, MovingType::Aircraft},        // mouse
    {150, 50, 0, 300, ShotType::Plain, MovingType::Aircraft},        // pig
    {100, 30, 0, 200, ShotType::Plain, MovingType::Aircraft},        // ufo
    {120, 40, 0, 250, ShotType::Plain, MovingType::Aircraft},        // ah64
    {250, 80, 0, 550, ShotType::Plain, MovingType::Aircraft},        // a10
    {200, 30, 0, 300, ShotType::Boat, MovingType::Boat},             // boat1
    {200, 30, 0, 300, ShotType::Hovercraft, MovingType::Hovercraft}, // hover1
}};

} // namespace

Player::Player(int playerId) : id(playerId) {}

std::string Player::campaignKey() const
{
    return "prefPlayerCurrentCampaign_" + std::to_string(id);
}

// Player 1 in campaign 2 gives "prefPlayerCurrentMission_1_2", so each campaign remembers its own
// mission.
std::string Player::missionKey() const
{
    return "prefPlayerCurrentMission_" + std::to_string(id) + "_" + std::to_string(currentCampaignId);
}

void Player::load()
{
    // Must come before the mission is read, because missionKey uses the campaign.
    currentCampaignId = Storage::getInstance()->getIntegerForKey(campaignKey(), 1);
    loadCurrentMissionId();
    updatePlaneData();
}

void Player::loadCurrentMissionId()
{
    currentMissionId = Storage::getInstance()->getIntegerForKey(missionKey(), 0);
}

int Player::getCurrentMissionId()
{
    if (currentMissionId == -1)
    {
        loadCurrentMissionId();
    }
    return currentMissionId;
}

void Player::setCurrentMissionId(int missionId)
{
    currentMissionId = missionId;
}

void Player::setCurrentCampaignId(CampaignId campaignId)
{
    currentCampaignId = campaignId;
    // -1 marks the mission as not yet read. Keeping the old number would let saveCurrentMission
    // store it under the new campaign's key.
    currentMissionId = -1;
}

void Player::saveCurrentCampaign()
{
    Storage::getInstance()->setIntegerForKey(campaignKey(), currentCampaignId);
}

void Player::saveCurrentMission()
{
    const int missionId = getCurrentMissionId();
    Storage::getInstance()->setIntegerForKey(missionKey(), missionId);
}

void Player::reset()
{
    lives = 3;
    points = 0.0f;
    bridges = survivors = enemies = radars = magneticMines = coins = 0;
    stars = 0;
    fuel = 1.0f;
    refuelling = false;
    rescueProgress = 0.0f;
    rescuing = false;
    goingAway = false;
    shots = 0;
    hits = 0;
    lifeLost = false;
    resetContinues();
}

void Player::decLifes()
{
    if (lives > 0)
    {
        --lives;
    }
    // Set outside the test, and cleared again by reset, not by gaining lives.
    lifeLost = true;
}

void Player::incPoints(float n)
{
    // A penalty larger than the total stops at zero: 30 points and -50 give 0.
    points = std::max(0.0f, points + n);
}

void Player::updateFuel(float d)
{
    fuel = std::clamp(fuel + d, 0.0f, 1.0f);
}

void Player::updateRescueStatus(float d)
{
    rescueProgress = std::min(1.0f, rescueProgress + d);
}

void Player::setPlane(PlayerPlane p)
{
    plane = p;
    updatePlaneData();
}

void Player::updatePlaneData()
{
    const int index = static_cast<int>(plane);
    // Guards the table access against a number cast to PlayerPlane from outside its range.
    if (index < 0 || index >= static_cast<int>(kPlanes.size()))
    {
        return;
    }
    const PlaneData& d = kPlanes[static_cast<size_t>(index)];
    horizontalSpeed = d.horizontalSpeed;
    forwardSpeed = d.forwardSpeed;
    shotHorizontalSpeed = d.shotHorizontalSpeed;
    shotSpeed = d.shotSpeed;
    shotType = d.shotType;
    movingType = d.movingType;
}

float Player::getAccuracy() const
{
    // Avoids dividing 0 by 0; otherwise 3 hits from 4 shots give 0.75.
    if (shots == 0)
    {
        return 1.0f;
    }
    return static_cast<float>(hits) / static_cast<float>(shots);
}

void Player::resetContinues()
{
    continues = 0;
}

void Player::nextContinue()
{
    ++continues;
}

// Returns the address of the field itself, so the caller can read or change the count through it;
// the pointer is valid as long as this player exists.
int* Player::getGoalCounter(MissionTarget goal)
{
    switch (goal)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
        return &bridges;
    case MissionTarget::RESCUE_ALL_SURVIVORS:
        return &survivors;
    case MissionTarget::COLLECT_COINS:
        return &coins;
    case MissionTarget::DESTROY_ALL_ENEMIES:
        return &enemies;
    case MissionTarget::DESTROY_ALL_RADARS:
        return &radars;
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
        return &magneticMines;
    default:
        return nullptr;
    }
}
