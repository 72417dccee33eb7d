/*
 * Configures the shared bridge base with segment and wreck frames, no end pieces, and emitters
 * where the hit segment also starts its explosion.
 */
#include "BridgeView.h"

#include "ObjectCreate.h"

BridgeView* BridgeView::create(GameController* controller)
{
    return createWithArgs<BridgeView>(controller);
}

BridgeView::BridgeView(GameController* controller)
    : BridgeBaseView(controller, MapObjectType::Bridge,
                     Style{"gfx/objects/bridge/bridge_%s_%d.png", "gfx/objects/bridge/bridge_crashed_%s_%d.png",
                           nullptr, false, true, true})
{
}
