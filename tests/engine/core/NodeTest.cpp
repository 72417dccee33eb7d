/*
 * Exercises the node tree: child order, drawing, entering and leaving a scene, ownership,
 * coordinate conversion and inherited colour. Nodes come from factories that leave them to the
 * autorelease pool, so a raw pointer stays good until a frame is run, and after that just while a
 * parent or a handle keeps the node. Tests about order use Probe nodes that append to a shared
 * log, and the log is compared as a whole. Tests about lifetime run one frame to empty the pool
 * and then watch the node through a WeakPtr.
 */
#include "CoreFixture.h"

#include "engine/Node.h"
#include "engine/Renderer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::test
{
namespace
{

struct NodeTest : CoreTest
{
    // Outlives nodes left in the scene, which still log when the fixture tears the director down.
    std::vector<std::string> sceneLog;
};

void expectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Records its name into a shared log when drawn or when its life-cycle hooks run.
struct Probe : Node
{
    // The log is borrowed and must outlive the probe, since leaving the scene still writes to it.
    // The probe is owned by the pool, so attach it or hold it before the next frame.
    static Probe* make(std::vector<std::string>* log, std::string name)
    {
        auto* p = createAutoreleased<Probe>();
        p->log = log;
        p->setName(name);
        return p;
    }
    void draw(Renderer&, const AffineTransform&, uint32_t) override
    {
        log->push_back(getName());
        // The callback may detach this node and drop its last owner in the tree, so it comes last
        // and no member is read after it.
        if (onDraw)
            onDraw();
    }
    void onEnter() override
    {
        // The base call passes the event on to the children, so logging after it puts children
        // before their parent: "enter c" comes before "enter p". Logging first would reverse the
        // order that EnterAndExitFollowTheRunningScene expects.
        Node::onEnter();
        log->push_back("enter " + getName());
    }
    void onExit() override
    {
        Node::onExit();
        log->push_back("exit " + getName());
    }
    std::vector<std::string>* log = nullptr;
    std::function<void()> onDraw;
};

TEST_F(NodeTest, ChildrenOrderedByZThenArrivalAndDrawnNegativeFirst)
{
    std::vector<std::string> log;
    Probe* root = Probe::make(&log, "root");
    root->addChild(Probe::make(&log, "a"), 1);
    root->addChild(Probe::make(&log, "b"), -1);
    root->addChild(Probe::make(&log, "c"), 0);
    root->addChild(Probe::make(&log, "d"), 1);
    root->addChild(Probe::make(&log, "e"), -1);
    Node* hidden = Probe::make(&log, "hidden");
    // Hiding a node also skips its subtree. Neither "hidden" nor "under-hidden" may appear in the
    // draw log, although the hidden node still counts as a child.
    hidden->setVisible(false);
    hidden->addChild(Probe::make(&log, "under-hidden"));
    root->addChild(hidden, 5);

    std::vector<std::string> names;
    for (Node* child : root->getChildren())
        names.push_back(child->getName());
    // Sorted by z, with ties in order of arrival: b and e at -1, c at 0, a and d at 1, hidden at
    // 5.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "e", "c", "a", "d", "hidden"}));

    root->getChildByName("a")->setLocalZOrder(1); // same z: nothing moves
    root->getChildByName("c")->setLocalZOrder(1); // becomes the last of z 1
    Renderer renderer;
    root->visit(renderer, AffineTransform::identity(), 0);
    // Children with negative z are drawn before the node itself and the rest after it, so "root"
    // stands between e and a. c now follows d because its change of z counted as a new arrival
    // among the nodes at 1.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "e", "root", "a", "d", "c"}));
}

TEST_F(NodeTest, DrawMayRemoveAndFreeNodesOfTheWalk)
{
    std::vector<std::string>& log = sceneLog;
    Probe* root = Probe::make(&log, "root");
    scene->addChild(root);
    Probe* first = Probe::make(&log, "first");
    Probe* second = Probe::make(&log, "second");
    root->addChild(first);
    root->addChild(second);
    frames(1); // only the tree holds them now
    WeakPtr<Node> weakFirst(first), weakSecond(second);
    // Runs in the middle of the walk over root's children. It removes a sibling whose turn has not
    // come yet and then the very node being drawn, so the walk has to cope with both the list and
    // its current node changing.
    first->onDraw = [first, second] {
        second->removeFromParent();
        first->removeFromParent();
    };
    Renderer renderer;
    // Drops the entries written by entering the scene and by the frame above, so that the
    // comparison sees this one visit.
    log.clear();
    scene->visit(renderer, AffineTransform::identity(), 0);
    // No frame runs between the visit and these checks, so anything the walk held to protect the
    // nodes must be let go by the time visit returns. "second" is missing from the log because a
    // node removed before its turn is not drawn.
    EXPECT_EQ(weakFirst.get(), nullptr);
    EXPECT_EQ(weakSecond.get(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"root", "first", "exit second", "exit first"}));
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TagsNamesAndRemoval)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, "bee");
    parent->addChild(a); // already has a parent: ignored
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(a->getParent(), parent);
    // Having a parent is not enough: getScene stays null until some ancestor hangs in a scene, and
    // then it answers for the whole subtree.
    EXPECT_EQ(a->getScene(), nullptr);
    scene->addChild(parent);
    EXPECT_EQ(a->getScene(), scene);

    // No frame has run in this test, so the pool still owns a and b after they are detached and
    // both raw pointers can be used.
    parent->removeChildByTag(7);
    EXPECT_EQ(a->getParent(), nullptr);
    b->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene)
{
    std::vector<std::string> log;
    Probe* parent = Probe::make(&log, "p");
    Probe* child = Probe::make(&log, "c");
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter c", "enter p"}));

    log.clear();
    // Passing false skips the cleanup, but the exit hooks must run all the same, child first as on
    // entry.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"exit c", "exit p"}));
}

TEST_F(NodeTest, DestroyingParentReleasesChildren)
{
    WeakPtr<Node> child;
    {
        // The handle is the parent's lasting owner, and the inner braces end its life. The
        // parent's destruction must then drop the last count on the child.
        RefPtr<Node> parent(Node::create());
        Node* c = Node::create();
        child = c;
        parent->addChild(c);
        frames(1); // drain the pool: only the parent holds the child now
        EXPECT_TRUE(child.get());
    }
    EXPECT_EQ(child.get(), nullptr);
}

// One parent and child placement with a point given in both spaces. The child's content size is
// set in the test, 20 by 10, so an anchor of {0.5, 0.5} lies at (10, 5).
struct TransformCase
{
    const char* name;
    Vec2 parentPos;
    float parentScaleX, parentScaleY, parentRotation;
    Vec2 childPos;
    Vec2 childAnchor;
    float childRotation;
    Vec2 local;    // a point in the child's space
    Vec2 expected; // where it lands in the world
};

class NodeTransformTest : public CoreTest, public ::testing::WithParamInterface<TransformCase>
{
};

TEST_P(NodeTransformTest, ConvertsBothWays)
{
    const TransformCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(c.parentPos);
    parent->setScale(c.parentScaleX, c.parentScaleY);
    parent->setRotation(c.parentRotation);
    Node* child = Node::create();
    child->setContentSize({20.0f, 10.0f});
    child->setAnchorPoint(c.childAnchor);
    child->setPosition(c.childPos);
    child->setRotation(c.childRotation);
    parent->addChild(child);
    scene->addChild(parent);

    // From local to world: subtract the anchor, rotate, add the child's position, then scale,
    // rotate and move by the parent. For "scaled and rotated", (1, 0) + (5, 0) = (6, 0), doubled
    // to (12, 0), turned by -90 to (0, 12), and moved by (10, 20) to (10, 32).
    expectNear(child->convertToWorldSpace(c.local), c.expected, "to world");
    expectNear(child->convertToNodeSpace(c.expected), c.local, "to node");
    // The AR variants measure from the anchor point instead of the lower-left corner, so their
    // local value is smaller by exactly this offset.
    Vec2 ap = child->getAnchorPointInPoints();
    expectNear(child->convertToNodeSpaceAR(c.expected), c.local - ap, "to node AR");
    expectNear(child->convertToWorldSpaceAR(c.local - ap), c.expected, "to world AR");
}

// Rotation is clockwise: +90 turns the x axis to point down.
INSTANTIATE_TEST_SUITE_P(Cases, NodeTransformTest,
                         ::testing::Values(
                             TransformCase{"plain", {0, 0}, 1, 1, 0, {5, 5}, {0, 0}, 0, {1, 2}, {6, 7}},
                             TransformCase{"anchor", {0, 0}, 1, 1, 0, {5, 5}, {0.5f, 0.5f}, 0, {0, 0}, {-5, 0}},
                             TransformCase{"scaled parent", {100, 50}, 2, 3, 0, {10, 10}, {0, 0}, 0, {1, 1},
                                           {122, 83}},
                             TransformCase{"rotated parent", {100, 100}, 1, 1, 90, {10, 0}, {0, 0}, 0, {0, 0},
                                           {100, 90}},
                             TransformCase{"rotated child about anchor", {0, 0}, 1, 1, 0, {50, 50}, {0.5f, 0.5f},
                                           90, {20, 5}, {50, 40}},
                             TransformCase{"scaled and rotated", {10, 20}, 2, 2, -90, {5, 0}, {0, 0}, 0, {1, 0},
                                           {10, 32}}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so the spaces of the readable case names are
                             // replaced.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST_F(NodeTest, BoundingBoxIsInParentSpace)
{
    Node* n = Node::create();
    n->setContentSize({20.0f, 10.0f});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100.0f, 100.0f);
    n->setScale(2.0f);
    // Scaled size is 40 by 20, centred on (100, 100), which puts the corner at (80, 90).
    EXPECT_EQ(n->getBoundingBox(), Rect(80.0f, 90.0f, 40.0f, 20.0f));
    n->setRotation(90.0f);
    Rect r = n->getBoundingBox();
    // A quarter turn swaps width and height around the same centre. The sine and cosine leave
    // small errors, hence the tolerance in place of an exact comparison.
    EXPECT_NEAR(r.origin.x, 90.0f, 1e-3f);
    EXPECT_NEAR(r.origin.y, 80.0f, 1e-3f);
    EXPECT_NEAR(r.size.width, 20.0f, 1e-3f);
    EXPECT_NEAR(r.size.height, 40.0f, 1e-3f);

    n->setRotation(0.0f);
    n->setScale(1.0f);
    n->setIgnoreAnchorPointForPosition(true);
    // With the anchor ignored, the position names the lower-left corner, although the anchor is
    // still {0.5, 0.5}.
    EXPECT_EQ(n->getBoundingBox(), Rect(100.0f, 100.0f, 20.0f, 10.0f));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // Cascading is off until asked for, so the parent's 128 has no effect on the child yet.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Displayed opacity is the product of both values over 255: 128 * 128 / 255 = 64.25, stored as
    // 64. The child's own value of 128 is left alone, which is what lets the effect be undone
    // later.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    EXPECT_EQ(child->getOpacity(), 128);

    Node* late = Node::create();
    parent->addChild(late); // joins already faded
    EXPECT_EQ(late->getDisplayedOpacity(), 128);

    // Switching the cascade off must refresh children already attached, not just later ones.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    late->removeFromParent();
    // Colour cascading is still on at the parent, so it is the removal that gives the node its own
    // white back.
    EXPECT_EQ(late->getDisplayedColor(), Color3B::WHITE);
}

} // namespace
} // namespace engine::test
