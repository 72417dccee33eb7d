// What a play screen drives of its game view, whichever map layer the view holds.
#pragma once

#include "engine/Types.h"

/// The game view's side of a play screen: the stage and raid screens hold a GameView, the tutorial a
/// TutorialGameView; both answer these alike.
class PlayView
{
public:
    /// Leaves every listener and ends the map layer; the owner calls it before the view leaves the scene.
    virtual void term() = 0;
    /// One frame.
    virtual void refresh(float dt) = 0;
    /// The steering vector handed to the map layer on the next refresh.
    virtual void updateVelocity(const engine::Vec2& velocity) = 0;
    /// The aircraft has finished flying in.
    virtual bool isReady() const = 0;
    virtual void restartPlayer() = 0;
    virtual void startScrolling() = 0;
    virtual void stopScrolling() = 0;
    virtual void callPlayerCrashed() = 0;
    virtual void shot() = 0;
    virtual void showPlayer() = 0;
    virtual void hidePlayer() = 0;
    virtual void movePlayerIn() = 0;

protected:
    ~PlayView() = default;
};
