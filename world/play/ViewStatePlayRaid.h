// The play screen of the endless raid.
#pragma once

#include "ViewStatePlayStage.h"

/// State 5: the raid. As the stage's screen, but on the raid's map, with the bridges as its counter and no
/// mission briefing.
class ViewStatePlayRaid : public ViewStatePlayStage
{
public:
    /// Constructed and initialised (autoreleased), not set up; null when init fails.
    static ViewStatePlayRaid* create();

    void onAnimationInEnd() override;

protected:
    ViewStatePlayRaid() : ViewStatePlayStage(State::PlayRaid, "StatePlayRide") {}

    void setupPlay() override;
    void updateCockpit() override;
    MapContainer* playMap() const override;
};
