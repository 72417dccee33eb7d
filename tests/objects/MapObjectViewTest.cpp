// The map object base: placement properties, patrol, waiting, the box test, crash and restart.
#include "ObjectsFixture.h"

#include "ObjectAnimation.h"
#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"

#include "engine/Actions.h"

#include <cmath>

using engine::Value;
using engine::ValueMap;
using engine::Vec2;

namespace
{

/// A plain object: a sprite of the given size whose looks only count how often they start, a loop on the sprite
/// for the normal look, and the vehicle pattern's crash (sprite hidden at once, node 1 s later).
class Probe : public MapObjectView
{
public:
    // Size and explosion flag must be set before load, which reads both. The returned probe is
    // already loaded and belongs to the autorelease pool, so a test that needs its actions to run
    // has to add it to the scene.
    static Probe* create(engine::Size size = {100, 100}, bool explosion = true)
    {
        auto* p = new Probe();
        p->m_size = size;
        p->m_explosion = explosion;
        p->init();
        p->autorelease();
        p->load();
        return p;
    }
    bool init() override { return Node::init(); }
    void term() override {}
    bool load() override
    {
        sprite = engine::Sprite::create();
        addChild(sprite);
        setContentSize(m_size);
        // A count of 0 leaves explosionParticles null while the crash emitter is still made; the
        // test for a missing emitter depends on this.
        return addParticles(m_explosion ? 15 : 0, 0.5f, 0.2f, 10, 0.4f, 0.4f);
    }
    void runNormalAnimation() override
    {
        ++normal;
        // Each call adds another endless action and stops none. Any clearing must therefore come
        // from the base class, and a loop left behind shows up in the sprite's action count.
        sprite->runAction(engine::RepeatForever::create(engine::DelayTime::create(1.0f)));
    }
    void runLeftAnimation() override { ++left; }
    void runRightAnimation() override { ++right; }
    void runFrontAnimation() override { ++front; }
    void runBackAnimation() override { ++back; }
    void runCrashAnimation() override
    {
        sprite->setVisible(false);
        // The delayed hide runs as an action of the sprite, so stopping the sprite's actions also
        // cancels it. Without that, an object restarted within the second would vanish again.
        ObjectAnimation::after(sprite, 1.0f, [this] { hideCallback(); });
    }

    // Counts of how often each look was started; nothing resets them, so a test reads totals since
    // creation.
    int normal = 0, left = 0, right = 0, front = 0, back = 0;

private:
    engine::Size m_size;
    bool m_explosion = true;
};

using MapObjectViewTest = ObjectsTest;

} // namespace

TEST_F(MapObjectViewTest, AnObjectPlacedWithoutPropertiesKeepsTheDefaults)
{
    Probe* p = add(Probe::create());
    // Placed by hand first, to show that an empty property map leaves the position alone and does
    // not copy it into startPosition, which stays at (0, 0).
    p->setPosition(30, 40);
    p->setProperties({});
    p->move();
    EXPECT_EQ(p->direction, MapObjectView::kRight);
    EXPECT_EQ(p->startDirection, MapObjectView::kRight);
    EXPECT_TRUE(p->isStatic);
    EXPECT_FALSE(p->waiting);
    // canMove is the opposite of waiting in these tests: true here, false once the "waiting"
    // property is set, and true again after stopWaiting.
    EXPECT_TRUE(p->canMove);
    EXPECT_FALSE(p->startWaiting);
    EXPECT_EQ(p->speedX, 0.0f);
    EXPECT_EQ(p->speedY, 0.0f);
    EXPECT_EQ(p->waitingDistance, 200.0f);
    EXPECT_EQ(p->getPosition(), Vec2(30, 40));
    EXPECT_EQ(p->startPosition, Vec2(0, 0));
    EXPECT_EQ(p->normal, 1); // static: the normal look
    EXPECT_TRUE(p->active && p->collidable && p->groundCollidable && p->objectCollidable);
    EXPECT_FALSE(p->enemy);
}

TEST_F(MapObjectViewTest, PropertiesAreReadByKeyWithTheirQuirks)
{
    struct Case
    {
        const char* name;
        ValueMap properties;
        // The expected numbers are 0 for left, 1 for right, 2 for forward and 3 for back. A
        // missing or null value keeps the default 1, while a string other than exactly "left",
        // "right" or "up" gives 3.
        int direction;
        float speedX;
        bool hasStart; // "x" and "y" both present
    };
    const Case cases[] = {
        {"left", {{"direction", Value("left")}}, 0, 0, false},
        {"right", {{"direction", Value("right")}}, 1, 0, false},
        {"up", {{"direction", Value("up")}}, 2, 0, false},
        {"down is back", {{"direction", Value("down")}}, 3, 0, false},
        {"words are exact", {{"direction", Value("Down")}}, 3, 0, false},
        {"Left is not left", {{"direction", Value("Left")}}, 3, 0, false},
        {"an empty word is back", {{"direction", Value("")}}, 3, 0, false},
        {"a null value is no value", {{"direction", Value()}}, 1, 0, false},
        {"speedx", {{"speedx", Value(40)}}, 1, 40, false},
        {"speedy sets the sideways speed and wins", {{"speedx", Value(40)}, {"speedy", Value(10)}}, 1, 10, false},
        {"x alone places nothing", {{"x", Value(12)}}, 1, 0, false},
        {"x and y", {{"x", Value("12")}, {"y", Value(34.5f)}}, 1, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Probe* p = Probe::create();
        // A position no row uses, so that it shows whether the properties placed the object. With
        // "x" alone it stays at (5, 6); with both keys it becomes (12, 34.5), and startPosition
        // with it.
        p->setPosition(5, 6);
        p->setProperties(c.properties);
        EXPECT_EQ(p->direction, c.direction);
        EXPECT_EQ(p->startDirection, c.direction);
        EXPECT_EQ(p->speedX, c.speedX);
        EXPECT_EQ(p->speedY, 0.0f);
        EXPECT_EQ(p->startPosition, c.hasStart ? Vec2(12, 34.5f) : Vec2(0, 0));
        EXPECT_EQ(p->getPosition(), c.hasStart ? Vec2(12, 34.5f) : Vec2(5, 6));
    }

    Probe* p = Probe::create();
    // "waiting" is passed as the string "true" to show that text is converted to a boolean, just
    // as "12" was read as a number above.
    p->setProperties({{"static", Value(false)},
                      {"waiting", Value("true")},
                      {"waitingDistance", Value(350)},
                      {"minx", Value(-10)},
                      {"maxx", Value(20)},
                      {"miny", Value(-30)},
                      {"maxy", Value(40)}});
    EXPECT_FALSE(p->isStatic);
    EXPECT_TRUE(p->waiting);
    EXPECT_FALSE(p->canMove);
    EXPECT_TRUE(p->startWaiting);
    EXPECT_EQ(p->waitingDistance, 350.0f);
    EXPECT_EQ(p->minX, -10.0f);
    EXPECT_EQ(p->maxX, 20.0f);
    EXPECT_EQ(p->minY, -30.0f);
    EXPECT_EQ(p->maxY, 40.0f);

    // startWaiting follows the waiting state even without the key.
    Probe* q = Probe::create();
    // Waiting is switched on before an empty map is applied, so startWaiting can only have come
    // from the current state and not from a key.
    q->setWaiting(true);
    q->setProperties({});
    EXPECT_TRUE(q->startWaiting);
}

TEST_F(MapObjectViewTest, APatrolTurnsAtItsBoundsAroundThePlacedPosition)
{
    Probe* p = add(Probe::create());
    // The bounds are offsets from the placed position, so -100 and 100 around x = 200 allow a path
    // from 100 to 300.
    p->setProperties({{"x", Value(200)},
                      {"y", Value(300)},
                      {"static", Value(false)},
                      {"speedx", Value(100)},
                      {"minx", Value(-100)},
                      {"maxx", Value(100)}});
    p->move();
    EXPECT_TRUE(p->movingRight);
    EXPECT_EQ(p->right, 1);
    // Extreme starting values, so that the first refresh replaces both.
    float lowest = 1e9f, highest = -1e9f;
    std::vector<float> turns; // x where the direction changed
    int lastDirection = p->direction;
    // 600 steps of 0.01 s at speed 100 cover 600 units. The offset reaches 100 near step 100, -100
    // near step 300 and 100 again near step 500, which gives the three turns needed below.
    for (int i = 0; i < 600; ++i)
    {
        p->refresh(0.01f);
        lowest = std::min(lowest, p->offsetX);
        highest = std::max(highest, p->offsetX);
        if (p->direction != lastDirection)
        {
            turns.push_back(p->getPositionX());
            lastDirection = p->direction;
        }
    }
    EXPECT_GE(lowest, -100.0f);
    EXPECT_LE(highest, 100.0f);
    ASSERT_GE(turns.size(), 3u);
    // One step is 1 unit, so a tolerance of 0.5 absorbs rounding in the summed steps but still
    // catches a turn made one step early or late.
    EXPECT_NEAR(turns[0], 300.0f, 0.5f); // 100 right, turn
    EXPECT_NEAR(turns[1], 100.0f, 0.5f); // 200 left, turn
    EXPECT_NEAR(turns[2], 300.0f, 0.5f);
    EXPECT_EQ(p->getPositionY(), 300.0f);
    // The mirror flag must agree with the direction at whatever point of the patrol the loop
    // ended.
    EXPECT_TRUE(p->left >= 1 && p->sprite->isFlippedX() == p->movingLeft);
}

TEST_F(MapObjectViewTest, VerticalPatrolAndZeroBoundsTurnEveryFrame)
{
    Probe* p = add(Probe::create());
    p->isStatic = false;
    p->direction = MapObjectView::kForward;
    // Set on the field directly, because the property key "speedy" would change the sideways speed
    // instead.
    p->speedY = 50;
    p->minY = -100;
    p->maxY = 100;
    p->move();
    float highest = 0;
    for (int i = 0; i < 200; ++i) // 4 s: 100 up, then back down through the start
    {
        p->refresh(0.02f);
        highest = std::max(highest, p->getPositionY());
    }
    // 50 units a second for 4 s is 200 units: 100 up to the bound, then 100 back to the start, so
    // the object ends at 0 still moving back.
    EXPECT_NEAR(highest, 100.0f, 0.01f);
    EXPECT_NEAR(p->getPositionY(), 0.0f, 0.01f);
    EXPECT_TRUE(p->movingBack);

    // Both horizontal bounds 0: the offset reaches the bound after the first step, every frame.
    Probe* q = add(Probe::create());
    q->isStatic = false;
    q->speedX = 60;
    q->move();
    for (int i = 1; i <= 4; ++i)
    {
        q->refresh(0.1f);
        // Each step of 6 units passes the bound of 0 on the side it is heading for, so the
        // direction flips and the offset is set back to 0. Odd frames end facing left, even ones
        // facing right.
        EXPECT_EQ(q->direction, i % 2 == 1 ? MapObjectView::kLeft : MapObjectView::kRight) << i;
        EXPECT_EQ(q->offsetX, 0.0f);
    }

    // Moving forward with no vertical speed and zero bounds: turns every frame without moving.
    Probe* r = add(Probe::create());
    r->isStatic = false;
    // It starts out moving back, so the first refresh already meets the lower bound of 0 and turns
    // it forward; the position holds because speedY is 0.
    r->direction = MapObjectView::kBack;
    r->setPosition(7, 8);
    r->move();
    for (int i = 1; i <= 4; ++i)
    {
        r->refresh(0.1f);
        EXPECT_EQ(r->direction, i % 2 == 1 ? MapObjectView::kForward : MapObjectView::kBack) << i;
        EXPECT_EQ(r->getPosition(), Vec2(7, 8));
    }
}

TEST_F(MapObjectViewTest, AWaitingObjectStaysUntilItStopsWaiting)
{
    Probe* p = add(Probe::create());
    p->setProperties({{"static", Value(false)},
                      {"waiting", Value(true)},
                      {"direction", Value("left")},
                      {"speedx", Value(50)},
                      {"minx", Value(-500)}});
    // While waiting, move shows the normal look and leaves the left look for stopWaiting to start.
    p->move();
    EXPECT_EQ(p->normal, 1);
    EXPECT_TRUE(p->sprite->isFlippedX()); // waiting facing left: mirrored
    p->movingLeft = true;                 // even with a move flag set
    // Ten steps of 0.1 s at speed 50 would carry a free object to -50, inside its bound of -500,
    // so x = 0 can only mean that waiting blocked the move.
    refresh(p, 10, 0.1f);
    EXPECT_EQ(p->getPositionX(), 0.0f);

    // The flag forced on above is cleared, so that finding it set again proves stopWaiting did it.
    p->movingLeft = false;
    p->stopWaiting();
    EXPECT_FALSE(p->waiting);
    EXPECT_TRUE(p->canMove);
    EXPECT_TRUE(p->movingLeft);
    EXPECT_EQ(p->left, 1);
    // 0.1 s at speed 50 is 5 units to the left.
    p->refresh(0.1f);
    EXPECT_FLOAT_EQ(p->getPositionX(), -5.0f);
}

TEST_F(MapObjectViewTest, TheBoxTestUsesSeventyPercentBoxesAndCountsTouchingEdges)
{
    Probe* a = Probe::create();
    Probe* b = Probe::create();
    a->setPosition(0, 0);
    // The second argument is the place where the other object is tested. b itself was never moved
    // from (0, 0), so using its own position would make the 71 case true as well. Two boxes of 100
    // reduced to 70 have half widths of 35 each, so they still touch at a distance of 70.
    EXPECT_TRUE(a->collide(b, Vec2(70, 0)));
    EXPECT_FALSE(a->collide(b, Vec2(71, 0)));
    // Both axes sit exactly on the limit here. The axes are tested separately: the boxes meet at a
    // corner even though the straight distance is about 99.
    EXPECT_TRUE(a->collide(b, Vec2(-70, 70)));
    EXPECT_FALSE(a->collide(b, Vec2(0, -70.5f)));
    // A null object counts as no collision.
    EXPECT_FALSE(a->collide(nullptr, Vec2(0, 0)));
    EXPECT_FLOAT_EQ(a->getCollisionWidth(), 70.0f);
}

TEST_F(MapObjectViewTest, CrashStartsTheEmittersAndRestartBringsThePlacedStateBack)
{
    Probe* p = add(Probe::create());
    p->setProperties({{"x", Value(100)},
                      {"y", Value(100)},
                      {"static", Value(false)},
                      {"waiting", Value(true)},
                      {"direction", Value("right")},
                      {"speedx", Value(100)},
                      {"maxx", Value(300)}});
    p->move();
    p->stopWaiting();
    // 30 steps of 0.05 s at speed 100 make 150 units, so the object is about halfway to its bound
    // of 300 and has not turned by itself.
    refresh(p, 30, 0.05f);
    // Turning by hand leaves the object moved, reversed and mirrored, so restart has direction,
    // offsets and flip to undo.
    p->switchHorizontalMove(); // now heading left, mirrored
    ASSERT_TRUE(p->sprite->isFlippedX());
    const float crashedAt = p->getPositionX();

    // The flag is cleared here, before crash, and is what keeps the refreshes below from moving
    // the object.
    p->active = false;
    p->crash();
    EXPECT_FALSE(p->movingLeft || p->movingRight || p->movingForward || p->movingBack);
    EXPECT_TRUE(p->explosionParticles->isVisible() && p->explosionParticles->running);
    EXPECT_TRUE(p->crashParticles->isVisible() && p->crashParticles->running);
    // The sprite is hidden at once, while the node stays visible for the emitters under it. After
    // these 30 frames and 40 more, about 1.17 s have passed and the delayed hide has run.
    refresh(p, 30);
    EXPECT_EQ(p->getPositionX(), crashedAt); // an inactive object does not move
    EXPECT_FALSE(p->sprite->isVisible());
    refresh(p, 40);
    EXPECT_FALSE(p->isVisible()); // hidden 1 s after the hit

    p->restart();
    EXPECT_TRUE(p->active);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->sprite->isVisible()); // never active and deadly but invisible
    EXPECT_EQ(p->sprite->getOpacity(), 255);
    EXPECT_EQ(p->getPosition(), Vec2(100, 100));
    EXPECT_EQ(p->direction, MapObjectView::kRight);
    // stopWaiting had cleared this before the crash, so restart must take it from startWaiting.
    EXPECT_TRUE(p->waiting);
    EXPECT_EQ(p->offsetX, 0.0f);
    EXPECT_EQ(p->offsetY, 0.0f);
    EXPECT_FALSE(p->sprite->isFlippedX()); // waiting facing right again
    EXPECT_FALSE(p->explosionParticles->isVisible() || p->explosionParticles->running);
    EXPECT_FALSE(p->crashParticles->isVisible() || p->crashParticles->running);
    // The one action left is the normal look's loop, started once because the object waits again.
    EXPECT_EQ(p->sprite->getNumberOfRunningActions(), 1u); // the pending hide went with the crash look
    refresh(p, 90);
    EXPECT_TRUE(p->isVisible());
}

TEST_F(MapObjectViewTest, CrashAndRestartSkipAMissingEmitter)
{
    Probe* p = add(Probe::create({40, 40}, false));
    // hasParticles is true with only one of the two emitters present, so it cannot stand in for a
    // null check on either pointer.
    ASSERT_TRUE(p->hasParticles);
    ASSERT_EQ(p->explosionParticles, nullptr);
    p->active = false;
    p->crash();
    EXPECT_TRUE(p->crashParticles->running);
    refresh(p, 5);
    // The emitter update is also called by itself, since it too has to cope with the null pointer.
    p->refreshParticles(kFrame);
    p->restart();
    EXPECT_FALSE(p->crashParticles->running);
}

TEST_F(MapObjectViewTest, StartingTheNormalLookAgainNeverPilesUpAnimations)
{
    Probe* p = add(Probe::create());
    // A waiting object gets the normal look from every move, so 20 moves make 20 starts. One
    // running action at the end means each earlier loop was stopped first.
    p->setWaiting(true);
    for (int i = 0; i < 20; ++i)
    {
        p->move(); // as a restart or a fragment might, every frame
        frames(1);
    }
    EXPECT_EQ(p->normal, 20);
    EXPECT_EQ(p->sprite->getNumberOfRunningActions(), 1u);
    // Restart starts the look as well, and five in a row with no frame between them must still
    // leave one loop.
    for (int i = 0; i < 5; ++i)
    {
        p->restart();
    }
    EXPECT_EQ(p->sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(MapObjectViewTest, ABuiltLoopOrDelayedCallRunsAgainFromItsStartWithTheSameAction)
{
    const std::vector<std::string> names = ObjectAnimation::names("gfx/objects/aircraft/aircraft_", 1, 3);
    engine::Sprite* a = add(engine::Sprite::createWithSpriteFrameName(names[0]));
    engine::Sprite* b = add(engine::Sprite::createWithSpriteFrameName(names[0]));
    ASSERT_TRUE(a && b);

    FrameLoop loop;
    EXPECT_EQ(loop.run(a), nullptr); // not built: nothing runs
    loop.build(names, 0.1f);
    engine::Action* first = loop.run(a);
    ASSERT_NE(first, nullptr);
    // 8 frames are about 0.13 s: past the first picture's 0.1 s and still within the second's.
    frames(8);
    EXPECT_TRUE(shows(a, names[1]));
    EXPECT_EQ(loop.run(a), first); // the same action, from its first frame again
    frames(1);
    EXPECT_TRUE(shows(a, names[0]));
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    // An action has one target at a time, so running the loop on b has to take it off a.
    EXPECT_EQ(loop.run(b, 0.05f), first); // moved over, at the delay given
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    // At 0.05 s a picture, 5 frames (about 0.083 s) land within the second one; at the built delay
    // of 0.1 s the first would still show.
    frames(5);
    EXPECT_TRUE(shows(b, names[1]));
    a->stopAllActions();
    // Getting the same pointer back after both sprites dropped the action means the loop holds it
    // itself and does not rely on a sprite to keep it alive.
    b->stopAllActions(); // a stopped loop runs again as well
    EXPECT_EQ(loop.run(a), first);
    frames(1);
    EXPECT_TRUE(shows(a, names[0]));

    int calls = 0;
    // The counter is declared before this object, so it outlives the callback that refers to it.
    DelayedCall later;
    EXPECT_EQ(later.run(a, 1.0f), nullptr);
    later.build([&calls] { ++calls; });
    engine::Action* wait = later.run(a, 0.5f);
    frames(20);
    // After 20 of the 30 frames that 0.5 s takes, the wait begins again at 0.25 s, or 15 frames.
    // The next 14 frames pass the moment the first wait would have ended, so a count of 0 shows
    // that it was dropped.
    EXPECT_EQ(later.run(a, 0.25f), wait); // a new run starts the wait again
    frames(14);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    // A full second more shows that the call is made once for each run and does not repeat.
    frames(60);
    EXPECT_EQ(calls, 1);
    // With a delay of 0 the call is due by the next director frame, so one frame is enough.
    EXPECT_EQ(later.run(a, 0.0f), wait); // done, then again
    frames(1);
    EXPECT_EQ(calls, 2);
}
