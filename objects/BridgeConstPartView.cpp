/*
 * Builds the upper row purely by handing the shared bridge base a style: a null wreck pattern so
 * its segments hide, looping end pieces and no emitters.
 */
#include "BridgeConstPartView.h"

#include "ObjectCreate.h"

BridgeConstPartView* BridgeConstPartView::create(GameController* controller)
{
    return createWithArgs<BridgeConstPartView>(controller);
}

BridgeConstPartView::BridgeConstPartView(GameController* controller)
    : BridgeBaseView(controller, MapObjectType::BridgePart,
                     Style{"gfx/objects/bridge_const/bridge_const_part_%s_%d.png", nullptr,
                           "gfx/objects/bridge_const/bridge_const_part_%s_%d.png", true, false, false})
{
}
