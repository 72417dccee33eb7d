// A jet that crosses the river endlessly in one direction.
#pragma once

#include "VehicleView.h"

/// Type Jet: frames 1-3 at rest, 4-6 in flight, 400 points per second. It moves unless its properties say
/// "static"; leaving one side of its range it comes back on the other (here `minX` and `maxX` bound the position
/// itself), and it never turns.
class JetView : public VehicleView
{
public:
    static JetView* create(GameController* controller);
    explicit JetView(GameController* controller);

    void refresh(float dt) override;

protected:
    JetView(GameController* controller, MapObjectType kind, VehicleLook look);
    /// The wrap-around crossing; false when the object does not move this frame (static or inactive).
    bool cross(float dt);
};
