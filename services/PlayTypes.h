// The game services' status and score-query enumerations.
#pragma once

/// A connection change as the system sees it (the plug-in's 1000, 1001, 1003 and every other code).
enum class PlayConnectStatus : int
{
    CONNECTED = 0,        ///< plug-in code 1000
    DISCONNECTED = 1,     ///< plug-in code 1001
    CONNECTION_ERROR = 2, ///< any other code
    CANCELLED = 3,        ///< plug-in code 1003
};

/// The time span of a score query.
enum class PlayTimeScope : int
{
    DAILY = 0,
    WEEKLY = 1,
    ALL_TIME = 2,
};

/// The player collection of a score query.
enum class PlayPlayerScope : int
{
    PUBLIC = 0,
    SOCIAL = 1,
};
