// What the device and platform services ask of the application core that owns them.
#pragma once

class Game;
class PlayManager;

/// The services' view of their owner. `GameController` implements it, so every service constructor that
/// takes the controller takes a `ServicesHost*`. All calls come on the main thread.
class ServicesHost
{
public:
    virtual ~ServicesHost() = default;
    /// The game model; null before it is created.
    virtual Game* getGame() const = 0;
    /// The game-services manager; null before it is created.
    virtual PlayManager* getPlayManager() const = 0;
    /// True after the player chose the raid, false after choosing the campaigns.
    virtual bool isRaidSelected() const = 0;
    /// The controller's copy of the intro-on-launch setting.
    virtual bool isIntroOnLaunch() const = 0;
    /// The coin balance.
    virtual float getCoins() const = 0;
};
