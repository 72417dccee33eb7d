// The parts of a game view's scene that the stage's and the tutorial's views build and answer alike.
#pragma once

#include "CustomEventType.h"

#include "engine/Types.h"

class EffectView;
class GameController;
class MapView;
class PostEffectView;

namespace PlayScene
{

/// A post-effect view of the visible size with a darkness pass of its own (NightShade) at "f_value" 0 and
/// "f_light" 1, anchored at its lower-left corner, enabled, drawn anew every frame. Each view keeps its own
/// pass: the demo map behind the menus and a play screen may both be alive for a moment.
PostEffectView* createDarknessView();
/// A snow field at the centre of the visible area, falling; null when it cannot be made.
EffectView* createSnowField();
/// Gives `map` the restart types of the current mission's goal; nothing without a mission or a map.
void addRestartTypes(MapView* map, const GameController* controller);

/// The game view's answer to the custom events about the aircraft and the map's end, on a map layer of
/// either kind: fuel low and fine go to the aircraft, a rescue to both, the map's end and a reached goal
/// stop the map and send the aircraft away.
template <class Layer> void answerEvent(Layer* layer, CustomEventType type)
{
    if (!layer)
        return;
    auto* player = layer->getPlayerView();
    switch (type)
    {
    case CustomEventType::FuelLow:
        if (player)
            player->fuelLow();
        break;
    case CustomEventType::FuelOk:
        if (player)
            player->fuelOk();
        break;
    case CustomEventType::SurvivorRescued:
        if (player)
            player->rescued();
        layer->survivorRescued();
        break;
    case CustomEventType::MapEnded:
    case CustomEventType::MissionGoalReached:
        layer->stopScrolling();
        layer->movePlayerAway();
        break;
    default:
        break;
    }
}

} // namespace PlayScene
