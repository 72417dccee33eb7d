/*
 * Fills a `VehicleLook` with the kraken's frames, delays, speed of 25 and particle counts and
 * passes it to `VehicleView`; this look and the type are all that the class adds.
 */
#include "KrakenView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/kraken/kraken_1.png", "gfx/objects/kraken/kraken_2.png",
                      "gfx/objects/kraken/kraken_3.png"};
    l.normalDelay = 0.2f;
    l.sideFrames = {"gfx/objects/kraken/kraken_4.png", "gfx/objects/kraken/kraken_5.png",
                    "gfx/objects/kraken/kraken_6.png"};
    l.sideDelay = 0.2f;
    l.speed = 25;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

KrakenView* KrakenView::create(GameController* controller)
{
    return createWithArgs<KrakenView>(controller);
}

KrakenView::KrakenView(GameController* controller) : VehicleView(controller, MapObjectType::Kraken, look()) {}
