// Clouds with their weather looks and lightning, and birds.
#include "ObjectsFixture.h"

#include "BirdView.h"
#include "CloudView.h"

#include "Misc.h"

#include <functional>

using engine::Vec2;

namespace
{

// Checks how clouds change their look with the weather, when their lightning can hit, and when
// clouds and birds have drifted out of their band. A cloud shows either its main or its dark
// sprite, and a change of weather fades between the two over several frames, whereas the force
// calls set a look directly. Only a cloud with lightning can become collidable, and only while the
// rain storm look is on. Drifting is tested with refresh alone, using steps that land on or near
// the limits.
class SkyTest : public ObjectsTest
{
protected:
    // The position is fixed because the strike and drift tests calculate from a height of 500.
    CloudView* cloud(CloudType t)
    {
        CloudView* c = CloudView::create(controller.get(), t);
        EXPECT_TRUE(c->load());
        c->setPosition(240, 500);
        return add(c);
    }
    /// Visible and at full opacity.
    static bool seen(const engine::Sprite* s) { return s && s->isVisible() && s->getOpacity() == 255; }
    // No sprite counts as hidden, so clouds without lightning go through the same checks as storm
    // clouds.
    static bool hidden(const engine::Sprite* s) { return !s || !s->isVisible(); }
};

} // namespace

TEST_F(SkyTest, CloudsAreBuiltFromTheirTypesFrames)
{
    CloudView* plain = cloud(3);
    EXPECT_TRUE(shows(plain->sprite, "gfx/objects/clouds/cloud_3.png"));
    EXPECT_TRUE(shows(plain->getDarkSprite(), "gfx/objects/clouds/cloud_dark_3.png"));
    EXPECT_FALSE(plain->hasLightning());
    EXPECT_FALSE(plain->collidable || plain->objectCollidable);
    EXPECT_EQ(plain->speedY, -20.0f);
    EXPECT_EQ(plain->getShadowSprite()->getOpacity(), 50);
    EXPECT_EQ(plain->getShadowSprite()->getBlendFunc(),
              (engine::BlendFunc{engine::GL_SRC_COLOR, engine::GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_TRUE(shows(cloud(9)->sprite, "gfx/objects/clouds/cloud_5.png")); // unknown types look like 5

    // Mirrored or not at random; the shadow keeps its place either way.
    bool seenMirrored = false;
    // Mirroring is random, so several clouds are needed to meet a mirrored one; with even odds,
    // twelve in a row without one would be 1 in 4096.
    for (int i = 0; i < 12; ++i)
    {
        CloudView* c = cloud(7);
        EXPECT_TRUE(shows(c->sprite, "gfx/objects/clouds/cloud_thunder_1.png"));
        EXPECT_EQ(c->getShadowSprite()->getPosition(), Vec2(25, -40));
        EXPECT_EQ(c->getLightningSprite()->isFlippedX(), c->sprite->isFlippedX());
        // More than half the cloud's height down, so the centre of the bolt lies below the cloud's
        // lower edge.
        EXPECT_LT(c->getLightningSprite()->getPositionY(), -0.5f * c->sprite->getContentSize().height);
        seenMirrored = seenMirrored || c->sprite->isFlippedX();
    }
    EXPECT_TRUE(seenMirrored);
}

TEST_F(SkyTest, WeatherLooksSetTheSpritesAndOnlyAStormArmsTheLightning)
{
    struct Case
    {
        const char* name;
        std::function<void(CloudView*)> look;
        bool main, dark, bolt; // shown after the look has played
        bool armed;            // collidable, for a storm cloud
        uint8_t grey;          // the main sprite's colour when shown
    };
    // The force and change rows for the same weather expect the same result: they may differ on
    // the way but not in the end. A snow storm leaves the lightning off.
    const Case cases[] = {
        {"force sunny", &CloudView::forceToSunny, true, false, false, false, 255},
        {"force rain", &CloudView::forceToRain, false, true, false, false, 255},
        {"force rain storm", &CloudView::forceToRainStorm, false, true, true, true, 255},
        {"force snow", &CloudView::forceToSnow, true, false, false, false, 200},
        {"force snow storm", &CloudView::forceToSnowStorm, true, false, false, false, 200},
        {"change sunny", &CloudView::changeToSunny, true, false, false, false, 255},
        {"change rain", &CloudView::changeToRain, false, true, false, false, 255},
        {"change rain storm", &CloudView::changeToRainStorm, false, true, true, true, 255},
        {"change snow", &CloudView::changeToSnow, true, false, false, false, 200},
        {"change snow storm", &CloudView::changeToSnowStorm, true, false, false, false, 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Type 2 is a plain cloud and type 6 a storm cloud, so each look is tried with and without
        // lightning.
        for (CloudType t : {2, 6})
        {
            CloudView* cl = cloud(t);
            cl->forceToRain(); // from a dark start, so every change has something to do
            c.look(cl);
            // 2.5 s, long enough for the fades to finish.
            frames(150);
            EXPECT_EQ(seen(cl->sprite), c.main);
            // Not the same check as the one before: a sprite stuck half-way through a fade is
            // neither seen nor hidden.
            EXPECT_EQ(hidden(cl->sprite), !c.main);
            EXPECT_EQ(seen(cl->getDarkSprite()), c.dark);
            EXPECT_EQ(hidden(cl->getDarkSprite()), !c.dark);
            if (c.main)
            {
                EXPECT_EQ(cl->sprite->getColor().r, c.grey);
            }
            const bool storm = t == 6;
            // It takes both a storm cloud and the rain storm look; a plain cloud under that look
            // stays harmless.
            EXPECT_EQ(!hidden(cl->getLightningSprite()), storm && c.bolt);
            EXPECT_EQ(cl->collidable, storm && c.armed);
            EXPECT_EQ(cl->objectCollidable, storm && c.armed);
            EXPECT_TRUE(cl->getShadowSprite()->isVisible());
        }
    }
}

TEST_F(SkyTest, AStormCloudStrikesBelowItselfOnlyWhenArmedByItsLightning)
{
    CloudView* storm = cloud(6);
    storm->forceToRainStorm();
    frames(13);
    EXPECT_TRUE(shows(storm->getDarkSprite(), "gfx/objects/clouds/cloud_thunder_dark_0_1.png")); // it flickers
    EXPECT_TRUE(shows(storm->getLightningSprite(), "gfx/objects/clouds/thunder_0_1.png"));
    CloudView* probe = cloud(0);
    // The middle of the bolt: down half the cloud and then half the bolt. With heights of 100 and
    // 80 that is 500 - 50 - 40 = 410.
    const float below = 500 - 0.5f * storm->sprite->getContentSize().height -
                        0.5f * storm->getLightningSprite()->getContentSize().height;
    EXPECT_TRUE(storm->collide(probe, Vec2(240, below)));
    EXPECT_FALSE(storm->collide(probe, Vec2(240, 500 + 200)));
    // The probe is asked about a point right on top of itself and still reports no hit.
    EXPECT_FALSE(probe->collide(storm, Vec2(240, 500))); // no lightning: never
    storm->changeToSnow();
    // No frame has passed since the change, so the cloud is disarmed at once and not when the fade
    // ends.
    EXPECT_FALSE(storm->collidable);
    EXPECT_FALSE(storm->getLightningSprite()->isVisible());
}

TEST_F(SkyTest, AChangeOnADarkCloudDoesNotFadeItAgainAndAQuickChangeNeverLeavesOnlyTheShadow)
{
    CloudView* c = cloud(1);
    c->forceToRain();
    c->changeToRain();
    // Checked before a frame passes: a fade started over would have left the opacity below 255.
    EXPECT_TRUE(seen(c->getDarkSprite())); // no fade of what is already there
    frames(150);
    EXPECT_TRUE(seen(c->getDarkSprite()));
    EXPECT_TRUE(hidden(c->sprite));

    // Sunny, then rain half a second later, then sunny again before the fades end, and so on.
    const std::vector<std::function<void(CloudView*)>> looks = {&CloudView::changeToSunny, &CloudView::changeToRain,
                                                                &CloudView::changeToSnow, &CloudView::changeToRain};
    // 0.5, 0.92 and 1.17 s, so that the next change cuts in at different points of the one before.
    for (int wait : {30, 55, 70})
    {
        SCOPED_TRACE(wait);
        CloudView* q = cloud(2);
        q->forceToSunny();
        for (const auto& look : looks)
        {
            look(q);
            frames(wait);
        }
        frames(150);
        EXPECT_TRUE(seen(q->getDarkSprite())); // the last look, rain, stands
        EXPECT_TRUE(hidden(q->sprite));
        // Counted over both sprites by tag. Cutting a fade short by stopping all their actions
        // would end the breathing too, and the count would drop.
        EXPECT_GT(q->sprite->getNumberOfRunningActionsByTag(CloudView::kBreathTag) +
                      q->getDarkSprite()->getNumberOfRunningActionsByTag(CloudView::kBreathTag),
                  1u); // still breathing
    }
}

TEST_F(SkyTest, CloudsAndBirdsDriftUntilTheyLeaveTheirBand)
{
    CloudView* c = cloud(0);
    c->minY = 450;
    // At 20 points a second the cloud sinks from 500 to 460, still above 450; the half second
    // after that takes it to 450, which counts as gone.
    c->refresh(2.0f);
    EXPECT_FALSE(c->gone);
    c->refresh(0.5f);
    EXPECT_TRUE(c->gone);

    BirdView* b = add(BirdView::create(controller.get(), 7));
    ASSERT_TRUE(b->load());
    EXPECT_TRUE(b->enemy);
    frames(1);
    EXPECT_TRUE(shows(b->sprite, "gfx/objects/birds/bird_4_1.png")); // unknown types look like 4
    frames(10);
    EXPECT_TRUE(shows(b->sprite, "gfx/objects/birds/bird_4_2.png"));
    b->setPosition(100, 300);
    b->minY = 280;
    b->maxY = 600;
    b->speedY = -20;
    b->refresh(1.0f); // exactly at minY
    EXPECT_FALSE(b->gone);
    // From 280 to 279, the first position below the band.
    b->refresh(0.05f);
    EXPECT_TRUE(b->gone);

    BirdView* up = add(BirdView::create(controller.get(), 1));
    ASSERT_TRUE(up->load());
    up->setPosition(100, 590);
    up->minY = 0;
    up->maxY = 600;
    up->speedY = 40;
    // 590 + 40 x 0.25 is exactly 600, which is still inside; the next 0.01 s takes the bird to
    // 600.4 and out.
    up->refresh(0.25f);
    EXPECT_FALSE(up->gone);
    up->refresh(0.01f);
    EXPECT_TRUE(up->gone);
}
