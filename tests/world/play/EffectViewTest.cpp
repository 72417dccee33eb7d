// The snow field: how it grows, empties, recycles and projects its flakes.
#include "EffectView.h"
#include "PlayFixture.h"

#include <algorithm>
#include <cmath>

namespace
{

class EffectViewTest : public PlayTest
{
protected:
    EffectView* makeField(int count, EffectView::Direction direction, float w = 480, float h = 800)
    {
        EffectView* field = EffectView::create();
        field->sidewaysMin = 10;
        field->sidewaysMax = 20;
        field->fallingMin = 100;
        field->fallingMax = 150;
        field->setDirection(direction);
        field->setCount(count);
        field->setFieldSize(engine::Size(w, h));
        director->getRunningScene()->addChild(field);
        return field;
    }
    static void run(EffectView* field, int n)
    {
        for (int i = 0; i < n; ++i)
            field->refresh(1.0f / 60.0f);
    }
};

TEST_F(EffectViewTest, ShrinkingTheCountDropsTheFirstFlakesShownOrNot)
{
    EffectView* field = makeField(200, EffectView::Down);
    field->startEffect();
    run(field, 10); // the first ten flakes are shown now
    EffectParticle* fiftieth = field->getParticles()[50];
    field->setCount(150);
    ASSERT_EQ(field->getParticles().size(), 150u);
    EXPECT_EQ(field->getParticles().front(), fiftieth);
    EXPECT_EQ(field->getMaxCount(), 150);
    EXPECT_EQ(field->getChildrenCount(), 150u);
    EXPECT_EQ(field->getShownCount(), 0) << "the shown flakes were among the first fifty";
    field->setCount(180);
    EXPECT_EQ(field->getParticles().size(), 180u);
    EXPECT_FALSE(field->getParticles().back()->isVisible());
}

TEST_F(EffectViewTest, AStartedFieldGrowsAFlakeAFrameWithinItsSpawnBounds)
{
    const float w = 480, h = 800;
    EffectView* field = makeField(150, EffectView::Down, w, h);
    EXPECT_FALSE(field->isRunning());
    field->startEffect();
    for (int frame = 1; frame <= 40; ++frame)
    {
        // Look at the flakes as they are placed, before they fall.
        std::vector<bool> before;
        for (EffectParticle* p : field->getParticles())
            before.push_back(p->isVisible());
        run(field, 1);
        EXPECT_EQ(field->getShownCount(), frame);
        for (size_t k = 0; k < field->getParticles().size(); ++k)
        {
            EffectParticle* p = field->getParticles()[k];
            if (before[k] || !p->isVisible())
                continue;
            // A new flake lies in the lower part of the field, deep; one that its projection already took
            // out of the field the same frame was put back at the top edge, nearer.
            const FieldPoint& at = p->getFieldPosition();
            EXPECT_GE(at.x, -w / 2 - 1);
            EXPECT_LT(at.x, w / 2 + 1);
            const float top = h / 2 + p->getSize().height / 2;
            const bool fresh = at.y >= -h / 2 - 3 && at.y < 0.7f * h && p->getDepth() >= 100 && p->getDepth() < 178.5f;
            const bool atTop = std::abs(at.y - top) < 3 && p->getDepth() >= 1 && p->getDepth() < 120;
            EXPECT_TRUE(fresh || atTop) << at.y << " at depth " << p->getDepth();
            EXPECT_LT(p->getVelocity().y, 0.0f) << "falling";
        }
    }
    // Every shown flake is drawn at its field position scaled by 200 / depth.
    for (EffectParticle* p : field->getParticles())
    {
        if (!p->isVisible())
            continue;
        const FieldPoint& at = p->getFieldPosition();
        EXPECT_NEAR(p->getPositionX(), at.x * 200 / p->getDepth(), 0.01f);
        EXPECT_NEAR(p->getPositionY(), at.y * 200 / p->getDepth(), 0.01f);
    }
}

TEST_F(EffectViewTest, DepthSetsScaleOpacityAndScreenSpeed)
{
    EffectView* field = makeField(2, EffectView::Down);
    EffectParticle* p = field->getParticles()[0];
    p->setDepth(100);
    field->resetParticle(p);
    EXPECT_NEAR(p->getScale(), 0.6078f, 0.001f);
    EXPECT_EQ(p->getOpacity(), 175);

    EffectParticle* near = field->getParticles()[1];
    near->setDepth(1);
    near->setFieldPosition({1, 1, 1});
    field->resetParticle(near);
    EXPECT_EQ(near->getOpacity(), 255);
    EXPECT_NEAR(near->getScale(), 0.996f, 0.001f);
    near->setVelocity({0, -60, 0});
    near->refresh(0.1f); // field y falls by 6 points, the screen position by 200 times that
    EXPECT_NEAR(near->getPositionY(), (1 - 6) * 200.0f, 0.5f);
}

TEST_F(EffectViewTest, AStoppedDownwardFieldEmptiesAndStartsAgain)
{
    EffectView* field = makeField(60, EffectView::Down);
    field->startEffect();
    run(field, 120);
    EXPECT_EQ(field->getShownCount(), 60);
    field->stopEffect();
    // Falling at 100 to 150 points a second, scaled up as they near, every flake leaves within a few seconds.
    for (int i = 0; i < 60 * 30 && field->isRunning(); ++i)
        run(field, 1);
    EXPECT_FALSE(field->isRunning());
    EXPECT_EQ(field->getShownCount(), 0);
    EXPECT_EQ(field->getActiveCount(), 0);

    field->startEffect();
    run(field, 3);
    EXPECT_EQ(field->getShownCount(), 3);
    EXPECT_TRUE(field->isRunning());
}

TEST_F(EffectViewTest, AnUpwardFieldRecyclesItsFlakesEvenWhileStopping)
{
    EffectView* field = makeField(30, EffectView::Up);
    field->startEffect();
    run(field, 60);
    field->stopEffect();
    run(field, 60 * 20);
    EXPECT_TRUE(field->isRunning());
    EXPECT_EQ(field->getShownCount(), 30);
    for (EffectParticle* p : field->getParticles())
        EXPECT_LE(p->getPositionY(), 400 + p->getSize().height) << "recycled at the bottom edge";
}

TEST_F(EffectViewTest, TurningDownToUpReversesEveryFlakeWhereItIs)
{
    EffectView* field = makeField(20, EffectView::Down);
    field->startEffect();
    run(field, 20);
    std::vector<float> speeds;
    std::vector<engine::Vec2> places;
    for (EffectParticle* p : field->getParticles())
    {
        speeds.push_back(p->getVelocity().y);
        places.push_back(p->getPosition());
    }
    field->setDirection(EffectView::Up);
    for (size_t k = 0; k < speeds.size(); ++k)
    {
        EXPECT_FLOAT_EQ(field->getParticles()[k]->getVelocity().y, -speeds[k]);
        EXPECT_EQ(field->getParticles()[k]->getPosition(), places[k]);
    }
}

// Shrinking the count while the field runs leaves an active count above the flakes that exist; every frame
// after must stay within the flake list.
TEST_F(EffectViewTest, LoopsStayWithinTheFlakesAfterTheCountShrinks)
{
    EffectView* field = makeField(200, EffectView::Down);
    field->startEffect();
    run(field, 180);
    ASSERT_EQ(field->getActiveCount(), 180);
    field->setCount(20);
    EXPECT_GT(field->getActiveCount(), 20);
    run(field, 120);
    EXPECT_LE(field->getShownCount(), 20);
    EXPECT_EQ(field->getActiveCount(), 20);
    field->setCount(0);
    run(field, 5);
    EXPECT_FALSE(field->isRunning());
}

} // namespace
