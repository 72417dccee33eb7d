// The map view: stacking, scrolling, live fragments, dynamic loading and dropping, looping, listeners, totals, and
// fragments that cannot be read.
#include "WorldFixture.h"

#include "MapFragmentView.h"
#include "MapView.h"

using engine::Vec2;

namespace
{

class MapViewTest : public WorldTest
{
protected:
    /// A loaded map view of `container` on the scene with the window (0, 0, 480, 800), listened to by `rec`.
    MapView* view(MapContainer& container, float scale = 1.0f)
    {
        MapView* v = MapView::create(controller.get(), &container);
        v->setVisibleWindow(0, 0, 480, 800);
        v->setLayerScale(scale);
        v->addListener(&rec);
        v->load();
        scene->addChild(v);
        return v;
    }
    /// Names of the fragments from the lowest up.
    static std::vector<std::string> order(const MapView* v)
    {
        std::vector<std::string> out;
        for (MapFragmentView* f : v->getFragments())
        {
            const std::string& n = f->getFragment()->getName();
            out.push_back(n.substr(n.rfind('/') + 1));
        }
        return out;
    }
    /// Scrolls at 100 points a second in steps of 0.1 s until `done` holds (at most `limit` steps).
    template <class F> bool scrollUntil(MapView* v, F&& done, int limit = 2000)
    {
        v->setScrollingSpeed(0, 100);
        v->startScrolling();
        for (int i = 0; i < limit; ++i)
        {
            if (done())
            {
                return true;
            }
            v->refresh(0.1f);
        }
        return done();
    }

    RecordingListener rec;
};

TEST_F(MapViewTest, FragmentsStackWithOnePointOfOverlapAndOnlyThoseInTheExtendedWindowAreLive)
{
    const std::string a = writeRiver("a.tmx", 25); // 800 points
    const std::string b = writeRiver("b.tmx", 19); // 608
    const std::string c = writeRiver("c.tmx", 30); // 960
    MapView* v = view(map({a, b, c}, false, false));
    ASSERT_EQ(v->getFragments().size(), 3u);
    EXPECT_EQ(v->getFragments()[0]->getPositionY(), 0.0f);
    EXPECT_EQ(v->getFragments()[1]->getPositionY(), 799.0f);
    EXPECT_EQ(v->getFragments()[2]->getPositionY(), 1406.0f);
    EXPECT_EQ(v->getContentSize().height, 800.0f + 608.0f + 960.0f);
    EXPECT_EQ(v->getContentSize().width, 544.0f);
    // The second begins within the window (799 < 800); the third lies above it.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"on " + a, "on " + b}));
    EXPECT_TRUE(v->getFragments()[1]->isRefreshing());
    EXPECT_FALSE(v->getFragments()[2]->isRefreshing());
    EXPECT_FALSE(v->getFragments()[2]->isVisible());

    // A layer scale above 1 moves the stack down by window height x (scale - 1).
    MapView* zoomed = view(map({a, b}, false, false), 1.2f);
    EXPECT_NEAR(zoomed->getFragments()[0]->getPositionY(), -160.0f, 1e-3f);
    EXPECT_NEAR(zoomed->getFragments()[1]->getPositionY(), 639.0f, 1e-3f);
}

TEST_F(MapViewTest, ANonDynamicMapHidesWhatPassedOneFragmentAFrameAndEndsWhileScrolling)
{
    const std::string a = writeRiver("a.tmx", 25);
    const std::string b = writeRiver("b.tmx", 25);
    MapView* v = view(map({a, b}, false, false));
    rec.log.clear();
    // Done: the top fragment's top edge reaches the window's top edge (exactly is done). Scrolled 798 points,
    // its top stands at 1599 - 798 = 801: not yet.
    v->setScrollingSpeed(0, 798);
    v->startScrolling();
    v->refresh(1.0f);
    EXPECT_EQ(v->getFragments()[1]->getPositionY() + 800.0f, 801.0f);
    v->refresh(0.0f);
    EXPECT_TRUE(rec.with("ended").empty());
    v->setScrollingSpeed(0, 1);
    v->refresh(1.0f); // now at 800 exactly
    v->refresh(0.0f);
    EXPECT_EQ(rec.with("ended").size(), 1u);
    v->refresh(0.0f);
    EXPECT_EQ(rec.with("ended").size(), 2u) << "told on every refresh until the scrolling stops";
    v->stopScrolling();
    v->refresh(0.0f);
    EXPECT_EQ(rec.with("ended").size(), 2u);

    // Scroll on: the first fragment drops below the extended window (its top below -240) and goes dark.
    v->startScrolling();
    v->setScrollingSpeed(0, 300);
    rec.log.clear();
    v->refresh(1.0f);
    v->refresh(0.0f);
    EXPECT_EQ(rec.with("off"), (std::vector<std::string>{"off " + a}));
    EXPECT_FALSE(v->getFragments()[0]->isVisible());
    EXPECT_EQ(v->getDistance(), 798.0f + 1.0f + 300.0f);
}

TEST_F(MapViewTest, ALoopingNonDynamicMapMovesTheLowestFragmentUpRestartedAndTellsEachWrapOnce)
{
    const std::string a = writeRiver("a.tmx", 25, {{"coin", 272, 400}});
    const std::string b = writeRiver("b.tmx", 25);
    const std::string c = writeRiver("c.tmx", 25);
    MapView* v = view(map({a, b, c}, false, true));
    const int coins = v->getTotals().coins;
    std::vector<std::string> seen = order(v);
    int wraps = 0;
    ASSERT_TRUE(scrollUntil(v,
                            [&]
                            {
                                wraps = static_cast<int>(rec.with("looped").size());
                                return wraps == 4;
                            }));
    // Each wrap moved the lowest to the top: after four wraps the order is rotated by one (4 mod 3).
    EXPECT_EQ(order(v), (std::vector<std::string>{"b.tmx", "c.tmx", "a.tmx"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"a.tmx", "b.tmx", "c.tmx"}));
    // Stacked without gaps: each one point into the one below.
    for (size_t i = 1; i < v->getFragments().size(); ++i)
    {
        EXPECT_EQ(v->getFragments()[i]->getPositionY(), v->getFragments()[i - 1]->getPositionY() + 799.0f);
    }
    EXPECT_EQ(v->getTotals().coins, coins) << "a non-dynamic map counts each fragment once";
    // The fragment that came back to the top went live again and was announced again.
    EXPECT_GE(rec.with("on " + a).size(), 2u);
    EXPECT_GE(rec.with("off " + a).size(), 1u);
}

TEST_F(MapViewTest, ADynamicMapLoadsOnTopDropsBelowAndLoopsOrEnds)
{
    const std::string a = writeRiver("a.tmx", 25, {{"boat", 272, 300, 0, 0, {{"static", "bool:true"}}}});
    const std::string b = writeRiver("b.tmx", 30);
    MapView* v = view(map({a, b}, true, true));
    ASSERT_EQ(order(v), (std::vector<std::string>{"a.tmx"}));
    EXPECT_EQ(v->getTotals().boats, 1);
    EXPECT_EQ(v->getTotals().enemies, 1);
    EXPECT_EQ(v->getFragmentIndex(), 0);

    v->setScrollingSpeed(0, 10);
    v->refresh(1.0f); // not scrolling: nothing moves, nothing loads
    EXPECT_EQ(v->getFragments()[0]->getPositionY(), 0.0f);
    ASSERT_TRUE(scrollUntil(v, [&] { return v->getFragments().size() == 2; }));
    // The next one stands one point into the top of the stack.
    EXPECT_EQ(v->getFragments()[1]->getPositionY(), v->getFragments()[0]->getPositionY() + 799.0f);
    EXPECT_EQ(rec.with("on"), (std::vector<std::string>{"on " + a, "on " + b}));

    ASSERT_TRUE(scrollUntil(v, [&] { return !rec.with("looped").empty(); }));
    EXPECT_EQ(v->getFragmentIndex(), 0);
    EXPECT_EQ(v->getTotals().boats, 2) << "a dynamic map counts a fragment each time it loads it";
    ASSERT_TRUE(scrollUntil(v, [&] { return rec.with("looped").size() == 2; }));
    EXPECT_GE(rec.with("off " + a).size(), 1u);
    EXPECT_LE(v->getFragments().size(), 3u);

    // A non-looping dynamic map of one fragment ends when it is done and loads nothing more, and telling it
    // again and again is not its business once it has ended.
    RecordingListener once;
    MapView* single = MapView::create(controller.get(), &map({b}, true, false));
    single->setVisibleWindow(0, 0, 480, 800);
    single->addListener(&once);
    single->load();
    scene->addChild(single);
    single->setScrollingSpeed(0, 100);
    single->startScrolling();
    for (int i = 0; i < 100; ++i)
    {
        single->refresh(0.1f);
    }
    EXPECT_EQ(once.with("ended").size(), 1u);
    EXPECT_TRUE(single->isEnded());
    EXPECT_EQ(single->getFragmentIndex(), 1);
}

TEST_F(MapViewTest, ListenersAreToldInOrderAndRemovingOneAddedTwiceRemovesBoth)
{
    const std::string a = writeRiver("a.tmx", 25);
    std::vector<std::string> calls;
    struct Named : MapViewListener
    {
        Named(std::vector<std::string>& c, std::string n) : calls(c), name(std::move(n)) {}
        void onMapViewLooped() override { calls.push_back(name); }
        std::vector<std::string>& calls;
        std::string name;
    };
    Named first(calls, "first");
    Named second(calls, "second");
    MapView* v = view(map({a, a}, true, true));
    v->addListener(&first);
    v->addListener(&second);
    v->addListener(&first);
    ASSERT_TRUE(scrollUntil(v, [&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    calls.clear();
    v->removeListener(&first);
    ASSERT_TRUE(scrollUntil(v, [&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(MapViewTest, AFragmentThatCannotBeReadOrHasNoBackgroundIsLeftOut)
{
    const std::string good = writeRiver("good.tmx", 25);
    const std::string flat = writeFragment(
        "flat.tmx", 17, 25, [](int, int) { return 1; }, {}, false);
    const std::string missing = (data.path() / "nowhere.tmx").string();
    MapView* all = view(map({missing, good, flat}, false, false));
    EXPECT_EQ(order(all), (std::vector<std::string>{"good.tmx"}));

    // A dynamic map steps over them, also when it wraps.
    rec.log.clear();
    MapView* v = view(map({missing, good, flat}, true, true));
    EXPECT_EQ(order(v), (std::vector<std::string>{"good.tmx"}));
    EXPECT_EQ(v->getFragmentIndex(), 1);
    ASSERT_TRUE(scrollUntil(v, [&] { return v->getFragments().size() == 2; }));
    EXPECT_EQ(order(v), (std::vector<std::string>{"good.tmx", "good.tmx"}));
    EXPECT_EQ(rec.with("looped").size(), 1u);

    // Nothing readable at all: an empty map that refreshes without harm.
    MapView* none = view(map({missing}, true, false));
    none->setScrollingSpeed(0, 100);
    none->startScrolling();
    none->refresh(0.1f);
    EXPECT_TRUE(none->getFragments().empty());
}

} // namespace
