/*
 * Checks that a DesktopPlatform puts replacements for the game services and the Java bridge in
 * place while it lives and removes them when destroyed; the inner block sets that lifetime. Ads,
 * analytics and sign-in are then used through the same managers and bridge calls as in the game.
 */
#include "ActivityClass.h"
#include "AdsManager.h"
#include "DesktopPlatform.h"
#include "PlayManager.h"
#include "ServicesFixture.h"
#include "platform/GameServices.h"
#include "engine/Director.h"
#include "platform/JavaBridge.h"

#include <filesystem>

TEST_F(ServicesTest, DesktopPlatformPutsBothStandInsInPlaceAndTakesThemAway)
{
    {
        DesktopPlatform desktop(platform::CallbackQueue::Mode::Manual);
        ASSERT_NE(platform::GameServices::getInstance(), nullptr);
        EXPECT_TRUE(platform::JavaBridge::getInstance().hasStaticMethod(AdHelperAppActivityClassName,
                                                                        "isInterstitialReady", "()Z"));
        AdsManager ads(1, 120);
        ads.init();
        EXPECT_FALSE(ads.isRewardedVideoReady()) << "no fake ads unless asked for";
        platform::JavaBridge::getInstance().callStaticMethod(AnalyticsAppActivityClassName, "logLevelStart", "(I)V",
                                                             {platform::JavaValue{3}});
        EXPECT_TRUE(std::filesystem::exists(writable.file("analytics.log")));

        PlayManager play;
        play.init();
        play.signIn();
        // In manual mode the sign-in result waits in the queue, so it must be advanced and pumped
        // before the player counts as signed in.
        platform::GameServices::getInstance()->getQueue().advance(1);
        platform::GameServices::getInstance()->getQueue().pump();
        EXPECT_TRUE(play.isSignedIn());
        EXPECT_TRUE(std::filesystem::exists(writable.file("GameServices.dat")));
    }
    EXPECT_EQ(platform::GameServices::getInstance(), nullptr);
    EXPECT_FALSE(platform::JavaBridge::getInstance().hasStaticMethod(AdHelperAppActivityClassName,
                                                                     "isInterstitialReady", "()Z"));
    // The director is shared by the whole process; resetting it keeps state out of later tests.
    engine::Director::getInstance()->reset();
}
