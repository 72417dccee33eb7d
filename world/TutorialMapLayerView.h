// The play layer of the guided tutorial: the map layer without sky traffic, with a gentler fly-in and fly-off.
#pragma once

#include "MapLayerView.h"

/// The tutorial's map layer: loading, steering, camera, shots, collision tests and rules as in MapLayerView, but
/// no clouds, jammer or birds; showing and hiding the aircraft leave its `collidable` flag alone; the fly-in
/// keeps it and ends without blinking; the fly-off takes 1 s and only tells that the aircraft has left (custom
/// event 31), leaving the engine sound to the tutorial.
class TutorialMapLayerView : public MapLayerView
{
public:
    /// Two-phase creation; then `load`. Neither pointer is owned.
    static TutorialMapLayerView* create(GameController* controller, MapContainer* container);
    TutorialMapLayerView(GameController* controller, MapContainer* container);

    void movePlayerIn() override;
    void movePlayerAway() override;
    /// How far the map has scrolled, points.
    float getDistance() const;
};
