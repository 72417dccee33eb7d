// The main menu's frame: the page moves and their slides, the back key page by page, the bottom bar, the
// translucent overlay, and the achievements and leaderboards buttons with their sign-in.
#include "MainMenuFixture.h"

#include "CustomDrawNode.h"
#include "PlayManager.h"
#include "StorageConfig.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

#include <functional>
#include <thread>

using namespace engine;

namespace
{

using Page = ViewStateMainMenu::ScreenType;

/// One way of acting on the menu.
struct Act
{
    const char* name;
    std::function<void(MainMenuTest&, ViewStateMainMenu*)> run;
};

/// One row of the navigation table: the pages walked to first (by showScreen), what is done there and the
/// page that follows; `enters` is the side the new page comes in from (+1 right, −1 left, 0 no move).
struct Move
{
    std::vector<Page> path;
    const char* act;
    Page next;
    int enters;
};

} // namespace

class MainMenuNavigationTest : public MainMenuTest
{
protected:
    void act(const char* name)
    {
        const std::string n = name;
        auto tapButton = [this](ui::Button* b)
        {
            ASSERT_NE(b, nullptr);
            tap(b);
        };
        if (n == "back key")
            EXPECT_TRUE(m_menu->handleBackButton());
        else if (n == "back button")
            tapButton(m_menu->getButtonBack());
        else if (n == "campaign button")
            tapButton(m_menu->getButtonCampaign());
        else if (n == "hangar button")
            tapButton(m_menu->getButtonHangar());
        else if (n == "settings button")
            tapButton(m_menu->getButtonSettings());
        else if (n == "help button")
            tapButton(m_menu->getButtonHelp());
        else if (n == "statistics")
            m_menu->statisticsCallback(nullptr);
        else if (n.rfind("show ", 0) == 0)
            m_menu->showScreen(static_cast<Page>(std::stoi(n.substr(5))));
        else
            FAIL() << "no act " << n;
    }
};

TEST_F(MainMenuNavigationTest, PagesFollowTheTableWithTheirSlides)
{
    ASSERT_NE(openMenu(), nullptr);
    const Move moves[] = {
        {{}, "campaign button", Page::Campaigns, +1},
        {{}, "hangar button", Page::Hangar, +1},
        {{}, "settings button", Page::Settings, +1},
        {{}, "help button", Page::Help, +1},
        {{Page::Campaigns}, "show 2", Page::Missions, +1},
        {{Page::Campaigns, Page::Missions}, "back key", Page::Campaigns, -1},
        {{Page::Campaigns, Page::Missions}, "back button", Page::Campaigns, -1},
        {{Page::Campaigns}, "back key", Page::Menu, -1},
        {{Page::Campaigns}, "back button", Page::Menu, -1},
        {{Page::Hangar}, "back key", Page::Menu, -1},
        {{Page::Settings}, "back button", Page::Menu, -1},
        {{Page::Help}, "back key", Page::Menu, -1},
        {{Page::Settings}, "statistics", Page::Statistics, +1},
        {{Page::Settings, Page::Statistics}, "back key", Page::Settings, -1},
        // Moves that are not in the table change nothing.
        {{}, "show 2", Page::Menu, 0},
        {{}, "show 6", Page::Menu, 0},
        {{}, "show 0", Page::Menu, 0},
        {{Page::Campaigns}, "show 3", Page::Campaigns, 0},
        {{Page::Help}, "show 4", Page::Help, 0},
    };
    const Page all[] = {Page::Menu,     Page::Campaigns, Page::Missions,  Page::Hangar,
                        Page::Settings, Page::Help,      Page::Statistics};
    for (const Move& m : moves)
    {
        SCOPED_TRACE(std::string(m.act) + " towards " + std::to_string(static_cast<int>(m.next)));
        for (Page p : m.path)
        {
            m_menu->showScreen(p);
            run(1.0f);
        }
        const Page before = m_menu->getCurrentScreen();
        act(m.act);
        EXPECT_EQ(m_menu->getCurrentScreen(), m.next);
        if (m.enters != 0)
        {
            // Half-way through the slide the new page is on its way in from its side, the old one leaving.
            run(0.15f);
            EXPECT_EQ(offsetOf(m.next) > 0.05f ? 1 : offsetOf(m.next) < -0.05f ? -1 : 0, m.enters);
            EXPECT_TRUE(m_menu->getPage(before)->isVisible());
        }
        run(1.0f);
        for (Page p : all)
        {
            EXPECT_EQ(m_menu->getPage(p)->isVisible(), p == m.next) << static_cast<int>(p);
            if (p == m.next)
            {
                EXPECT_NEAR(offsetOf(p), 0.0f, 1e-4f);
            }
        }
        // The bar: four buttons on the main page, the back button alone on the others.
        const float upY = 1.4f * m_menu->getButtonBack()->getContentSize().height;
        if (m.next == Page::Menu)
        {
            EXPECT_NEAR(m_menu->getButtonLeaderboards()->getPositionY(), upY, 1e-3f);
            EXPECT_LT(m_menu->getButtonBack()->getPositionY(), 0.0f);
        }
        else
        {
            EXPECT_NEAR(m_menu->getButtonBack()->getPositionY(), upY, 1e-3f);
            EXPECT_LT(m_menu->getButtonLeaderboards()->getPositionY(), 0.0f);
        }
        // Back to the main page for the next row.
        while (m_menu->getCurrentScreen() != Page::Menu)
            m_menu->handleBackButton();
        run(1.0f);
    }
}

TEST_F(MainMenuNavigationTest, FirstLayoutPlacesTheMainPageAndHidesTheRest)
{
    ASSERT_NE(openMenu(), nullptr);
    const float w = Director::getInstance()->getVisibleSize().width;
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Menu);
    EXPECT_EQ(m_menu->getName(), "StateMainMenu");
    EXPECT_EQ(m_menu->getState(), State::MainMenu);
    // The inner pages wait off screen to the right, the main page in place.
    EXPECT_NEAR(m_menu->getPage(Page::Campaigns)->getPositionX(), 1.5f * w, 1e-3f);
    EXPECT_NEAR(m_menu->getPage(Page::Missions)->getPositionX(), 1.5f * w, 1e-3f);
    EXPECT_NEAR(m_menu->getPage(Page::Hangar)->getPositionX(), 1.5f * w, 1e-3f);
    EXPECT_NEAR(offsetOf(Page::Menu), 0.0f, 1e-4f);
    // The frame strips stand at the screen's edges, stretched to its height.
    ASSERT_NE(m_menu->getPanelLeft(), nullptr);
    ASSERT_NE(m_menu->getPanelCornerRight(), nullptr);
    const Rect left = m_menu->getPanelLeft()->getBoundingBox();
    EXPECT_NEAR(left.origin.x, 0.0f, 1e-3f);
    EXPECT_NEAR(left.size.height, Director::getInstance()->getVisibleSize().height, 1e-2f);
    const Rect right = m_menu->getPanelRight()->getBoundingBox();
    EXPECT_NEAR(right.origin.x + right.size.width, w, 1e-3f);
    EXPECT_TRUE(m_menu->getPanelCornerRight()->isFlippedX());
}

TEST_F(MainMenuNavigationTest, ReturningWhileThePageSlidesInSendsItBackToTheRight)
{
    ASSERT_NE(openMenu(), nullptr);
    m_menu->showScreen(Page::Campaigns);
    run(1.0f);
    m_menu->showScreen(Page::Missions);
    run(0.1f);
    m_menu->handleBackButton();
    run(1.0f);
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Campaigns);
    EXPECT_FALSE(m_menu->getPage(Page::Missions)->isVisible());
    EXPECT_GT(offsetOf(Page::Missions), 0.5f);
    m_menu->showScreen(Page::Missions);
    run(0.15f);
    EXPECT_GT(offsetOf(Page::Missions), 0.05f);
    run(1.0f);
    EXPECT_NEAR(offsetOf(Page::Missions), 0.0f, 1e-4f);
}

TEST_F(MainMenuNavigationTest, QuickReturnSlidesTheBarUpAgain)
{
    ASSERT_NE(openMenu(), nullptr);
    m_menu->showScreen(Page::Help);
    run(0.1f); // the bar is still on its way down
    m_menu->handleBackButton();
    run(0.05f);
    EXPECT_LT(m_menu->getButtonLeaderboards()->getPositionY(), 0.0f); // started again from below
    run(1.0f);
    const float upY = 1.4f * m_menu->getButtonSettings()->getContentSize().height;
    for (ui::Button* b : {m_menu->getButtonSettings(), m_menu->getButtonHelp(), m_menu->getButtonAchievements(),
                          m_menu->getButtonLeaderboards()})
        EXPECT_NEAR(b->getPositionY(), upY, 1e-3f);
}

// ---------------------------------------------------------------------------------------------------------
// The back key and the buttons' focus

TEST_F(MainMenuTest, BackKeyOnTheMainPageAsksToLeaveAndClicksOnce)
{
    ASSERT_NE(openMenu(), nullptr);
    m_controller->changeState(State::MainMenu);
    EXPECT_TRUE(m_menu->handleBackButton());
    EXPECT_EQ(m_controller->getCurrentState(), State::ConfirmExitGame);
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Menu);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(MainMenuTest, BackButtonClicksOncePerPress)
{
    ASSERT_NE(openMenu(), nullptr);
    m_menu->showScreen(Page::Help);
    run(1.0f);
    const int before = clicks();
    tap(m_menu->getButtonBack());
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Menu);
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(MainMenuTest, UnderADialogButtonsAndTheBackKeyDoNothing)
{
    ASSERT_NE(openMenu(), nullptr);
    m_controller->changeState(State::MainMenu);
    pushDialog();
    ASSERT_FALSE(m_menu->isFocused());
    const int before = clicks();
    EXPECT_TRUE(m_menu->handleBackButton()); // consumed all the same
    for (ui::Button* b :
         {m_menu->getButtonRaid(), m_menu->getButtonCampaign(), m_menu->getButtonHangar(), m_menu->getButtonSettings(),
          m_menu->getButtonHelp(), m_menu->getButtonAchievements(), m_menu->getButtonLeaderboards()})
        tap(b);
    run(1.0f);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Menu);
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    // Nor do the game services hear of it: no sign-in was started.
    EXPECT_FALSE(m_menu->isPendingAchievements());
    EXPECT_FALSE(m_menu->isPendingLeaderboards());
    for (const std::string& call : m_services->getCalls())
        EXPECT_EQ(call.rfind("signIn", 0), std::string::npos) << call;
}

TEST_F(MainMenuTest, RaidButtonAsksTheTutorialQuestionOnAFreshInstall)
{
    ASSERT_NE(openMenu(), nullptr);
    m_controller->changeState(State::MainMenu);
    tap(m_menu->getButtonRaid());
    EXPECT_EQ(m_controller->getCurrentState(), State::TutorialQuestion);
    EXPECT_TRUE(m_controller->isRaidSelected());
    m_controller->setTutorialActive(false);
    m_controller->changeState(State::MainMenu);
    tap(m_menu->getButtonRaid());
    EXPECT_EQ(m_controller->getCurrentState(), State::LoadingPlayRaid);
}

// ---------------------------------------------------------------------------------------------------------
// Overlay and settings

TEST_F(MainMenuTest, OverlayLetsTheDemoMapShowThrough)
{
    ASSERT_NE(openMenu(), nullptr);
    CustomDrawNode* overlay = m_menu->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOpacity(), ViewStateMainMenu::kOverlayOpacity);
    // Over white, 150 of 255 of the dimming colour.
    Renderer renderer;
    renderer.beginFrame(480, 800, Color4B(255, 255, 255, 255));
    overlay->visit(renderer, AffineTransform::identity(), FLAGS_TRANSFORM_DIRTY);
    renderer.endFrame();
    const Color4B c = renderer.pixelAt(240, 400);
    const float a = 150.0f / 255.0f;
    EXPECT_NEAR(c.r, a * 76 + (1 - a) * 255, 3);
    EXPECT_NEAR(c.g, a * 40 + (1 - a) * 255, 3);
    EXPECT_NEAR(c.b, a * 88 + (1 - a) * 255, 3);
}

TEST_F(MainMenuTest, FirstLayoutSavesTheSettingsStore)
{
    loadAll();
    StorageConfig::getInstance()->setBoolForKey("prefIntroOnLaunch", false); // changed, not yet written
    ASSERT_TRUE(savedSetting("prefIntroOnLaunch", true));
    RefPtr<ViewStateMainMenu> menu(ViewStateMainMenu::create());
    menu->setup(m_controller.get());
    EXPECT_FALSE(savedSetting("prefIntroOnLaunch", true));
    menu->onTerm();
    menu.reset();
    AutoreleasePool::getInstance().clear(); // its rows go while the controller they belong to is still there
}

// ---------------------------------------------------------------------------------------------------------
// Achievements and leaderboards

TEST_F(MainMenuTest, SignInOpensTheScreenThatWasAskedForLast)
{
    ASSERT_NE(openMenu(), nullptr);
    ASSERT_FALSE(m_controller->getPlayManager()->isSignedIn());
    tap(m_menu->getButtonAchievements());
    EXPECT_TRUE(m_menu->isPendingAchievements());
    EXPECT_EQ(m_services->getScreen().kind, platform::GameServices::ScreenKind::None);
    tap(m_menu->getButtonLeaderboards()); // before the first sign-in answers
    EXPECT_FALSE(m_menu->isPendingAchievements());
    EXPECT_TRUE(m_menu->isPendingLeaderboards());
    answerServices();
    EXPECT_EQ(m_services->getScreen().kind, platform::GameServices::ScreenKind::Leaderboards);
    EXPECT_FALSE(m_menu->isPendingLeaderboards());
    EXPECT_TRUE(savedSetting("prefPlayAct", false));
    EXPECT_EQ(clicks(), 0); // these two buttons make no click of their own

    // Signed in, the button opens its screen at once.
    m_services->closeScreen();
    tap(m_menu->getButtonAchievements());
    EXPECT_EQ(m_services->getScreen().kind, platform::GameServices::ScreenKind::Achievements);
}

TEST_F(MainMenuTest, FailedSignInKeepsTheRequestAndStoresSignedOut)
{
    ASSERT_NE(openMenu(), nullptr);
    m_services->setSignInOutcome(platform::GameServices::kSignInCancelled);
    tap(m_menu->getButtonAchievements());
    answerServices();
    EXPECT_EQ(m_services->getScreen().kind, platform::GameServices::ScreenKind::None);
    EXPECT_TRUE(m_menu->isPendingAchievements());
    EXPECT_FALSE(savedSetting("prefPlayAct", true));
    // The next successful sign-in, whatever starts it, serves the request.
    m_services->setSignInOutcome(platform::GameServices::kConnected);
    m_controller->getPlayManager()->signIn();
    answerServices();
    EXPECT_EQ(m_services->getScreen().kind, platform::GameServices::ScreenKind::Achievements);
}

TEST_F(MainMenuTest, ConnectionChangeFromAnotherThreadWaitsForTheMainThread)
{
    ASSERT_NE(openMenu(), nullptr);
    m_controller->getPlayManager()->signIn();
    answerServices();
    StorageConfig::getInstance()->setPlayActive(false);
    StorageConfig::getInstance()->save();
    std::thread([this] { m_menu->onPlayConnectionChanged(PlayConnectStatus::CONNECTED); }).join();
    EXPECT_FALSE(savedSetting("prefPlayAct", false)); // nothing touched off the main thread
    frames(1);
    EXPECT_TRUE(savedSetting("prefPlayAct", false));

    // A screen gone before the next frame is never called.
    RefPtr<ViewStateMainMenu> gone(ViewStateMainMenu::create());
    gone->setup(m_controller.get());
    std::thread([&] { gone->onPlayConnectionChanged(PlayConnectStatus::CONNECTED); }).join();
    gone->onTerm();
    gone.reset();
    AutoreleasePool::getInstance().clear();
    frames(1);
}
