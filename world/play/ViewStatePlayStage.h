// The play screen of a campaign mission.
#pragma once

#include "MissionTarget.h"
#include "ViewStatePlay.h"

class GameView;
class MapContainer;

/// State 4: a campaign mission from the first press to its result. Its game view shows the stage's map; the
/// mission's goal sets the cockpit's counter; the mission briefing opens when the screen has come in.
class ViewStatePlayStage : public ViewStatePlay
{
public:
    /// Constructed and initialised (autoreleased), not set up; null when init fails.
    static ViewStatePlayStage* create();

    void onAnimationInEnd() override;

    GameView* getGameView() const { return m_gameView; }
    MissionTarget getMissionGoal() const { return m_goal; }

protected:
    ViewStatePlayStage(State state, const char* layerName) : ViewStatePlay(state, layerName) {}
    ViewStatePlayStage() : ViewStatePlay(State::PlayStage, "StatePlayStage") {}

    engine::Node* initGame() override;
    void setupPlay() override;
    void updateCockpit() override;
    /// The map this screen plays.
    virtual MapContainer* playMap() const;

    GameView* m_gameView = nullptr; // a child
    MissionTarget m_goal = MissionTarget::NONE;
};
