// Every object class: the kind and enemy flag its constructor gives, as the kinds table says, and the frames it
// loads; each goes through load, move, crash and restart.
#include "ObjectsFixture.h"

#include "AircraftView.h"
#include "AirshipView.h"
#include "BalloonMineView.h"
#include "BirdView.h"
#include "BoatView.h"
#include "BridgeConstPartView.h"
#include "BridgeConstView.h"
#include "BridgeView.h"
#include "CloudView.h"
#include "CoinView.h"
#include "HeliView.h"
#include "JammerView.h"
#include "JeepView.h"
#include "JetView.h"
#include "KrakenView.h"
#include "MagneticMineView.h"
#include "PlayerView.h"
#include "RadarView.h"
#include "RingView.h"
#include "RockView.h"
#include "RocketBaseView.h"
#include "RocketView.h"
#include "ShotView.h"
#include "SoldierView.h"
#include "SubmarineView.h"
#include "SurvivorView.h"
#include "TankView.h"
#include "UfoView.h"

#include <functional>

namespace
{
using ObjectKindsTest = ObjectsTest;
}

// One row for each way of creating an object, all put through the same life cycle. A new class or
// a new create argument needs its own row, or nothing here covers its kind, flag and frames.
TEST_F(ObjectKindsTest, EveryClassHasTheKindAndEnemyFlagOfTheTable)
{
    GameController* g = controller.get();
    using T = MapObjectType;
    struct Case
    {
        T type;
        // A factory and not a finished object, so that each one is created inside its own loop
        // pass and a failure is reported under that row's trace.
        std::function<MapObjectView*()> make;
    };
    // A kind can appear twice when a create argument changes something other than the kind: both
    // aircraft rows give Aircraft, and clouds 3 and 6 both give Cloud.
    const Case cases[] = {
        {T::Player, [g] { return PlayerView::create(g); }},
        {T::Shot, [g] { return ShotView::create(g, ShotType::Plain); }},
        {T::Boat, [g] { return BoatView::create(g, false); }},
        {T::BoatBig, [g] { return BoatView::create(g, true); }},
        {T::Jet, [g] { return JetView::create(g); }},
        {T::Heli, [g] { return HeliView::create(g, false); }},
        {T::HeliBig, [g] { return HeliView::create(g, true); }},
        {T::Submarine, [g] { return SubmarineView::create(g, false); }},
        {T::SubmarineBig, [g] { return SubmarineView::create(g, true); }},
        {T::Airship, [g] { return AirshipView::create(g, false); }},
        {T::AirshipBig, [g] { return AirshipView::create(g, true); }},
        {T::Aircraft, [g] { return AircraftView::create(g, false); }},
        {T::Aircraft, [g] { return AircraftView::create(g, true); }},
        {T::MagneticMine, [g] { return MagneticMineView::create(g); }},
        {T::BalloonMine, [g] { return BalloonMineView::create(g, false); }},
        {T::Radar, [g] { return RadarView::create(g); }},
        {T::Ring, [g] { return RingView::create(g); }},
        {T::Bridge, [g] { return BridgeView::create(g); }},
        {T::BridgeConst, [g] { return BridgeConstView::create(g); }},
        {T::BridgePart, [g] { return BridgeConstPartView::create(g); }},
        {T::Survivor, [g] { return SurvivorView::create(g); }},
        {T::Tank, [g] { return TankView::create(g); }},
        {T::Jeep, [g] { return JeepView::create(g); }},
        {T::Soldier, [g] { return SoldierView::create(g); }},
        {T::RocketBase, [g] { return RocketBaseView::create(g); }},
        {T::Rocket, [g] { return RocketView::create(g); }},
        {T::Cloud, [g] { return CloudView::create(g, 3); }},
        {T::Cloud, [g] { return CloudView::create(g, 6); }},
        {T::Jammer, [g] { return JammerView::create(g); }},
        {T::Bird, [g] { return BirdView::create(g, 2); }},
        {T::Kraken, [g] { return KrakenView::create(g); }},
        {T::Ufo, [g] { return UfoView::create(g); }},
        {T::Rock, [g] { return RockView::create(g, false, false); }},
        {T::RockBig, [g] { return RockView::create(g, true, false); }},
        {T::RockWater, [g] { return RockView::create(g, false, true); }},
        {T::RockWaterBig, [g] { return RockView::create(g, true, true); }},
        {T::Coin, [g] { return CoinView::create(g, 0.0f, false); }},
    };
    for (const Case& c : cases)
    {
        // The trace shows the enum's number, so rows that share a kind also share their trace.
        SCOPED_TRACE(static_cast<int>(c.type));
        MapObjectView* o = c.make();
        // A fatal check returns from the whole test, so the rows after a null object are not run.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->type, c.type);
        // The expected flag comes from the shared kind function and not from a column here, so the
        // constructor and that function cannot drift apart unnoticed.
        EXPECT_EQ(o->enemy, isEnemyMapObjectType(c.type));
        // The three bridge kinds are given a size of 96 by 40 before load, so that load and the
        // width check after it run with those values in place.
        if (c.type == T::Bridge || c.type == T::BridgeConst || c.type == T::BridgePart)
        {
            o->setProperties({{"width", engine::Value(96)}, {"height", engine::Value(40)}});
        }
        ASSERT_TRUE(o->load()); // every frame it asks for is in the sheet
        EXPECT_GT(o->getContentSize().width, 0.0f);
        // Added only once loaded. Objects from earlier passes stay in the scene, so their actions
        // keep running during each later object's frames.
        add(o);
        o->move();
        refresh(o, 3);
        o->active = false;
        o->crash();
        // 70 frames are about 1.17 s, so a hide delayed by 1 s after the crash runs while the
        // object is still down, not after its restart.
        refresh(o, 70);
        // Visibility is not checked after this, because the kinds differ: a collected coin, for
        // example, stays hidden. These last steps only have to run through.
        o->restart();
        refresh(o, 3);
    }
}
