// Survivors, coins and the jammer.
#include "ObjectsFixture.h"

#include "CoinView.h"
#include "JammerView.h"
#include "SurvivorView.h"

#include <ctime>

using engine::Value;
using engine::Vec2;

namespace
{
using PickupsTest = ObjectsTest;
}

TEST_F(PickupsTest, ASurvivorStandsStillTouchesByCircleAndIsRescuedOnce)
{
    SurvivorView* s = add(SurvivorView::create(controller.get()));
    // Properties that would make an ordinary object patrol, given to show that a survivor ignores
    // them.
    s->setProperties(
        {{"x", Value(100)}, {"y", Value(100)}, {"static", Value(false)}, {"speedx", Value(60)}, {"maxx", Value(300)}});
    ASSERT_TRUE(s->load());
    s->move();
    refresh(s, 30);
    EXPECT_EQ(s->getPosition(), Vec2(100, 100));
    EXPECT_EQ(s->sprite->getNumberOfRunningActions(), 0u); // no side loop: a still frame

    SurvivorView* other = SurvivorView::create(controller.get());
    ASSERT_TRUE(other->load());
    const float w = s->getContentSize().width; // half of each width: w apart
    // Two circles with a radius of w / 2 just meet at a distance of w, and that does not count;
    // half a unit closer does. The box test of the base differs here, as it counts touching edges.
    EXPECT_FALSE(s->collide(other, Vec2(100 + w, 100)));
    EXPECT_TRUE(s->collide(other, Vec2(100 + w - 0.5f, 100)));

    s->rescue();
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->active); // the fragment's tests skip it: never rescued twice
    // A rescue does not outlast a restart: the survivor can be seen and picked up again.
    s->restart();
    EXPECT_TRUE(s->isVisible() && s->active);
}

TEST_F(PickupsTest, ADelayedCoinStaysHiddenAndUntouchableUntilItShows)
{
    CoinView* now = add(CoinView::create(controller.get(), 0.0f, false));
    ASSERT_TRUE(now->load());
    now->move();
    EXPECT_TRUE(now->isVisible());
    frames(8); // hopping up, on the second of six frames
    EXPECT_GT(now->sprite->getPositionY(), 0.0f);
    EXPECT_TRUE(shows(now->sprite, "gfx/objects/coin/coin_1.png"));
    // 32 frames in all, about 0.53 s, by which time the hop is over and the sprite is back at its
    // own zero height.
    frames(24);
    EXPECT_NEAR(now->sprite->getPositionY(), 0.0f, 0.01f); // and back down

    CoinView* late = add(CoinView::create(controller.get(), 0.5f, true));
    ASSERT_TRUE(late->load());
    late->move();
    EXPECT_TRUE(late->bonus);
    EXPECT_FALSE(late->isVisible());
    // Tested at the coin's own position, where a shown coin does touch the other one, so only the
    // delay can make this false.
    EXPECT_FALSE(late->collide(now, late->getPosition()));
    // 28 frames are about 0.47 s, just short of the 0.5 s delay; 4 more bring it to about 0.53 s.
    frames(28);
    EXPECT_FALSE(late->isVisible());
    EXPECT_FALSE(late->collide(now, late->getPosition()));
    frames(4);
    EXPECT_TRUE(late->isVisible());
    EXPECT_TRUE(late->collide(now, late->getPosition()));

    // Coins use their own factors for the box, wider than the 70 percent of the base.
    EXPECT_FLOAT_EQ(now->getCollisionWidth(), 0.8f * now->getContentSize().width);
    EXPECT_FLOAT_EQ(now->getCollisionHeight(), 0.85f * now->getContentSize().height);
}

TEST_F(PickupsTest, ACollectedCoinNeverComesBackAndHeartsShowOnValentinesDay)
{
    CoinView* c = add(CoinView::create(controller.get(), 0.0f, false));
    ASSERT_TRUE(c->load());
    c->move();
    c->active = false;
    c->crash();
    EXPECT_FALSE(c->isVisible());
    // Other objects come back on restart, but a collected coin must stay hidden and inactive, or
    // it could be collected twice.
    c->restart();
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->active);

    std::tm valentine{};
    // tm counts years from 1900 and months from 0, so month 1 is February. Noon keeps the date the
    // same even if the local clock shifts by an hour.
    valentine.tm_year = 2030 - 1900;
    valentine.tm_mon = 1;
    valentine.tm_mday = 14;
    valentine.tm_hour = 12;
    // The date has to be set before the next coin is loaded, since the heart picture is already
    // there right after load.
    controller->initAt(std::mktime(&valentine));
    ASSERT_TRUE(controller->isValentines());
    CoinView* heart = add(CoinView::create(controller.get(), 0.0f, false));
    ASSERT_TRUE(heart->load());
    EXPECT_TRUE(shows(heart->sprite, "gfx/objects/coin/heart_0.png"));
    heart->move();
    frames(8);
    EXPECT_TRUE(shows(heart->sprite, "gfx/objects/coin/heart_1.png"));
}

TEST_F(PickupsTest, TheJammerZigZagsDownAndIsGoneBelowItsBound)
{
    JammerView* j = add(JammerView::create(controller.get()));
    ASSERT_TRUE(j->load());
    EXPECT_TRUE(j->enemy);
    j->setPosition(240, 800);
    j->speedX = 100;
    j->speedY = -100;
    j->minX = -50;
    j->maxX = 50;
    j->minY = 400;
    j->isStatic = false;
    j->move();
    ASSERT_TRUE(j->movingRight);
    // 0.45 s at speed 100 is an offset of 45, still inside the bound of 50.
    j->refresh(0.45f); // offset 45
    EXPECT_TRUE(j->movingRight);
    j->refresh(0.1f); // offset 55: turns in the same frame, clamped to the bound
    EXPECT_TRUE(j->movingLeft);
    EXPECT_EQ(j->offsetX, 50.0f);
    // Both refreshes count in full: 0.55 s at speed 100 gives 240 + 55 = 295 across and 800 - 55 =
    // 745 down.
    EXPECT_FLOAT_EQ(j->getPositionX(), 295); // the position itself is not clamped
    EXPECT_FLOAT_EQ(j->getPositionY(), 745);
    // Only director frames run here, so the picture loop advances while the jammer stays where it
    // is.
    frames(13);
    EXPECT_TRUE(shows(j->sprite, "gfx/objects/jammer/jammer_2.png")); // moves never stop its loop
    // Each refresh lowers it by 1 unit. The half unit of margin absorbs rounding, so the loop ends
    // at about 400 and the next refresh goes below minY, which is compared with the position here
    // and not with an offset.
    while (j->getPositionY() > 400.5f)
    {
        EXPECT_FALSE(j->gone);
        j->refresh(0.01f);
    }
    j->refresh(0.01f);
    EXPECT_TRUE(j->gone);
}
