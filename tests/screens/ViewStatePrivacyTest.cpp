// The privacy screen: the logo sequence, the notice until it was accepted once, and the gates it closes.
#include "ScreensFixture.h"

#include "LoadingManager.h"
#include "StorageConfig.h"
#include "ViewStateLoader.h"
#include "ViewStatePrivacy.h"

#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"

using namespace engine;

namespace
{

class PrivacyTest : public ScreensTest
{
protected:
    ViewStatePrivacy* showPrivacy()
    {
        ViewStatePrivacy* privacy = ViewStatePrivacy::create();
        privacy->setup(m_controller.get());
        show(privacy);
        return privacy;
    }

    static bool savedAsAccepted() { return !savedSetting("prefPrAct", true); }
};

} // namespace

TEST_F(PrivacyTest, NoticeWaitsForAcceptWhichActsOnceAndIsSavedAtOnce)
{
    ViewStatePrivacy* privacy = showPrivacy();
    EXPECT_EQ(privacy->getName(), "StatePrivacy");
    EXPECT_TRUE(privacy->isHoldsPredecessors());

    run(2.4f); // both logos
    EXPECT_EQ(privacy->getDialog(), nullptr);
    run(0.2f); // the second logo has been shown: the notice is built, still transparent
    Node* dialog = privacy->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getOpacity(), 0);
    // A tap on the notice before it shows accepts nothing.
    tap(dialog->getChildByName(ViewStatePrivacy::ACCEPT_BUTTON));
    EXPECT_FALSE(savedAsAccepted());
    run(1.0f);
    EXPECT_EQ(dialog->getOpacity(), 255);

    auto* accept = dialog->getChildByName(ViewStatePrivacy::ACCEPT_BUTTON);
    auto* policy = dialog->getChildByName(ViewStatePrivacy::POLICY_BUTTON);
    ASSERT_NE(accept, nullptr);
    ASSERT_NE(policy, nullptr);

    // Neither the back key, nor the policy button, nor a touch that leaves the accept button moves on.
    EXPECT_TRUE(privacy->handleBackButton());
    for (int i = 0; i < 3; ++i)
        tap(policy);
    EventDispatcher* events = m_director->getEventDispatcher();
    events->dispatchTouchBegan(1, centreOf(accept));
    events->dispatchTouchMoved(1, Vec2(5, 5));
    events->dispatchTouchEnded(1, Vec2(5, 5));
    events->dispatchTouchBegan(2, centreOf(accept));
    events->dispatchTouchCancelled(2, centreOf(accept));
    run(1.0f);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{});
    EXPECT_EQ(privacy->getDialog(), dialog);
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_FALSE(savedAsAccepted());

    // A double tap asks for one loader; the acceptance is in the file before the gates start to close.
    tap(accept);
    tap(accept);
    EXPECT_TRUE(savedAsAccepted());
    frames(1);
    tap(accept);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{"state 2"});
    run(0.5f);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{"state 2"});
}

TEST_F(PrivacyTest, AcceptedBeforeGoesOnAfterTheLogos)
{
    writeSettings({{"prefPrAct", false}});

    ViewStatePrivacy* privacy = showPrivacy();
    run(2.45f);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{});
    run(0.1f);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{"state 2"});
    run(1.0f);
    EXPECT_EQ(privacy->getDialog(), nullptr);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{"state 2"});
}

TEST_F(PrivacyTest, GatesCloseOntoTheLoadersClosedGates)
{
    writeSettings({{"prefPrAct", false}});
    ViewStatePrivacy* privacy = showPrivacy();
    RefPtr<ViewStatePrivacy> keep(privacy);
    run(2.55f);
    ASSERT_EQ(m_controller->getCurrentState(), State::Loader);

    // What the state manager does on state 2.
    ViewStateLoader* loader = ViewStateLoader::create();
    loader->setup(m_controller.get());
    show(loader);
    EXPECT_FLOAT_EQ(privacy->getOutDuration(), 0.85f);
    EXPECT_FALSE(privacy->isFocused());

    run(0.7f); // the gates have closed; the loader still waits
    std::vector<Sprite*> privacyGates, loaderGates;
    for (Node* child : privacy->getChildren())
        if (child->getLocalZOrder() == 10)
            privacyGates.push_back(static_cast<Sprite*>(child));
    ASSERT_EQ(privacyGates.size(), 2u);
    for (Node* child : loader->getChildren())
        if (child->getLocalZOrder() == 0)
            loaderGates.push_back(static_cast<Sprite*>(child));
    ASSERT_EQ(loaderGates.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_NEAR(privacyGates[i]->getPositionX(), loaderGates[i]->getPositionX(), 0.01f) << i;
        EXPECT_NEAR(privacyGates[i]->getPositionY(), loaderGates[i]->getPositionY(), 0.01f) << i;
        EXPECT_FLOAT_EQ(privacyGates[i]->getScale(), loaderGates[i]->getScale());
        EXPECT_EQ(loaderGates[i]->getOpacity(), 0);
    }
    EXPECT_EQ(loader->getLoadingManager()->getCountedCalls(), 0);

    run(0.2f); // 0.85 s: the privacy screen is gone and the loader has started
    EXPECT_EQ(privacy->getParent(), nullptr);
    EXPECT_EQ(loaderGates[0]->getOpacity(), 255);
    EXPECT_GT(loader->getLoadingManager()->getCountedCalls(), 0);
}
