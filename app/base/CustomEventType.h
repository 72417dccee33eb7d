// The numbered custom events that play, screens and services exchange.
#pragma once

/// A custom event; every event carries an int value and a float amount (both 0 unless noted).
enum class CustomEventType : int
{
    LevelFinished = 0,          ///< a level was finished
    LevelLost = 1,              ///< a level was lost for good (no continue taken)
    Unused2 = 2,                ///< no meaning
    CampaignFinished = 3,       ///< a campaign was finished
    ButtonClick = 4,            ///< a button or the back key was pressed
    ShotFired = 5,              ///< the player fired a shot
    ShotHit = 6,                ///< a shot hit an object
    ShotHitGround = 7,          ///< a shot hit the ground
    EnemyDestroyed = 8,         ///< an enemy was destroyed; value = its MapObjectType
    BridgeDestroyed = 9,        ///< a bridge was destroyed
    AircraftShotDown = 10,      ///< the refuelling aircraft was shot down
    RadarDestroyed = 11,        ///< a radar was destroyed
    SubmarineDestroyed = 12,    ///< a submarine was destroyed
    MagneticMineDestroyed = 13, ///< a magnetic mine was destroyed
    RockDestroyed = 14,         ///< a rock was destroyed
    LifeLost = 15,              ///< the player lost a life
    LevelFailed = 16,           ///< the level failed
    LevelContinued = 17,        ///< the level goes on after a lost life or a continue
    RefuelZoneEntered = 18,     ///< the aircraft met a refuelling aircraft
    RefuelZoneLeft = 19,        ///< the aircraft left the refuelling aircraft
    RefuelStarted = 20,         ///< refuelling started
    RefuelStopped = 21,         ///< refuelling stopped
    FuelLow = 22,               ///< fuel fell below a quarter
    FuelOk = 23,                ///< fuel is no longer low
    RescueZoneEntered = 24,     ///< the aircraft met a survivor
    RescueZoneLeft = 25,        ///< the aircraft left the survivor
    RescueStarted = 26,         ///< a rescue started
    RescueStopped = 27,         ///< a rescue stopped
    SurvivorRescued = 28,       ///< a survivor was rescued
    SurvivorLost = 29,          ///< a survivor was lost
    RefuelRescueCleared = 30,   ///< refuelling and rescue state cleared (the aircraft flies away)
    PlayerLeftMap = 31,         ///< the aircraft has flown off the end of the map
    JammerOn = 32,              ///< the jammer appeared
    JammerOff = 33,             ///< the jammer left
    EngineSound = 34,           ///< engine sound level; amount = vertical steering, value = its band
    EngineSoundOff = 35,        ///< engine sound off
    LetterTyped = 36,           ///< a letter of the intro or outro typewriter
    MapEnded = 37,              ///< the map view showed its last fragment
    MissionGoalReached = 38,    ///< the mission goal was reached early
    MainMenuMusic = 39,         ///< main menu music
    MainMenuMusic2 = 40,        ///< main menu music (second number)
    HighscoreShown = 41,        ///< the highscore screen is shown
    StageMusic = 42,            ///< stage play music
    RaidMusic = 43,             ///< raid play music
    TutorialMusic = 44,         ///< tutorial music
    IntroMusic = 45,            ///< intro music
    OutroMusic = 46,            ///< outro music
    GodModeOn = 47,             ///< invulnerability on
    GodModeOff = 48,            ///< invulnerability off
    PlayerRestarted = 49,       ///< the aircraft came back after a crash
    BarrelRoll = 50,            ///< barrel roll through a ring
    PlayerCrashed = 51,         ///< the aircraft crashed
    CoinCollected = 52,         ///< a coin was collected; value = 1 for a coin worth three
    LoadingGatesClosed = 53,    ///< the loading screen's gates closed
    LoadingGatesOpened = 54,    ///< the loading screen's gates opened
    Unused55 = 55,              ///< no meaning
    Lightning = 56,             ///< a lightning strike
    RainOn = 57,                ///< rain loop on
    RainOff = 58,               ///< rain loop off
    StormOn = 59,               ///< storm loop on
    StormOff = 60,              ///< storm loop off
    SnowOn = 61,                ///< snow loop on
    SnowOff = 62,               ///< snow loop off
    SnowstormOn = 63,           ///< snowstorm loop on
    SnowstormOff = 64,          ///< snowstorm loop off
};
