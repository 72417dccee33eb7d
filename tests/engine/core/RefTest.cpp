/*
 * Pins down reference counting: who holds a count, when the pool gives its count back, and what
 * weak pointers see afterwards. Objects report their own end through a counter, so a test can tell
 * an early, late or missing destruction apart. Running a frame is what drains the pool.
 */
#include "CoreFixture.h"

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine::test
{
namespace
{

struct Counted : Ref
{
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

// Counts live instances, so a node whose init fails can be seen to be destroyed and not leaked.
struct Failing : Node
{
    static int alive;
    Failing() { ++alive; }
    ~Failing() override { --alive; }
    bool init() override { return false; }
};
int Failing::alive = 0;

using RefTest = CoreTest;

TEST_F(RefTest, CountsHandlesAndPoolReleaseAtFrameEnd)
{
    int deaths = 0;
    auto* object = new Counted(&deaths);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->autorelease();
    {
        RefPtr<Counted> held(object);
        // Handing over to the pool adds no count: the initial one now belongs to the pool, and the
        // handle adds the second.
        EXPECT_EQ(object->getReferenceCount(), 2u);
        frames(1); // the pool drops its count; the handle keeps the object
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(object->getReferenceCount(), 1u);
        RefPtr<Counted> copy = held;
        RefPtr<Counted> moved = std::move(copy);
        // The copy adds a count and the move just transfers it, so held and moved make two.
        EXPECT_EQ(object->getReferenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1);

    auto* unowned = new Counted(&deaths);
    unowned->autorelease();
    frames(1);
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, WeakPointerTurnsNullWhenObjectDies)
{
    int deaths = 0;
    auto strong = makeRef<Counted>(&deaths);
    WeakPtr<Counted> weak(strong.get());
    WeakPtr<Counted> copy = weak;
    EXPECT_EQ(weak.get(), strong.get());
    strong = nullptr;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST_F(RefTest, CreateReturnsNullAndFreesWhenInitFails)
{
    size_t pending = AutoreleasePool::getInstance().size();
    EXPECT_EQ(createAutoreleased<Failing>(), nullptr);
    EXPECT_EQ(Failing::alive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), pending);
}

} // namespace
} // namespace engine::test
