#include "DesktopLauncher.h"

#include "AdCardView.h"
#include "DemoGameMap.h"
#include "GameServicesScreenView.h"
#include "ScreenFactory.h"

#include "platform/GameServices.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

DesktopLauncher::DesktopLauncher()
{
    m_game.setViewFactory(&ScreenFactory::createView);
    DemoGameMap::install(); // the demo mission's game view behind the menus
}

// Covers runs that end without applicationWillTerminate(), such as a failed launch; the activity
// then goes with its unique_ptr.
DesktopLauncher::~DesktopLauncher() { platform::GameServices::uninstall(); }

void DesktopLauncher::initGLContextAttrs() { m_game.initGLContextAttrs(); }

bool DesktopLauncher::applicationDidFinishLaunching()
{
    const std::string data = engine::FileUtils::getInstance()->getWritablePath();
    platform::DesktopActivity::Config activity;
    activity.dataDir = data;
    activity.ads = platform::DesktopActivity::fakeAdsFromEnvironment();
    activity.openUrl = [](const std::string& url)
    {
        // Looked up on each call, so a missing application gives false instead of a stale pointer.
        engine::Application* application = engine::Application::getInstance();
        return application && application->openURL(url);
    };
    m_activity = std::make_unique<platform::DesktopActivity>(activity);
    platform::GameServices::Config services;
    // Joined without a separator, so the writable path has to end with one.
    services.storePath = data + "GameServices.dat";
    platform::GameServices::install(services);
    if (!m_game.applicationDidFinishLaunching())
    {
        return false;
    }
    addGameServicesScreen();
    linkAdCard(m_activity.get());
    return true;
}

void DesktopLauncher::applicationDidEnterBackground() { m_game.applicationDidEnterBackground(); }

void DesktopLauncher::applicationWillEnterForeground() { m_game.applicationWillEnterForeground(); }

void DesktopLauncher::applicationWillTerminate()
{
    // The card is found through the running scene and points at the activity, so it is unlinked
    // before the game shuts down and the activity is destroyed.
    linkAdCard(nullptr);
    m_game.applicationWillTerminate();
    platform::GameServices::uninstall();
    m_activity.reset();
}

void DesktopLauncher::linkAdCard(const platform::DesktopActivity* activity)
{
    if (AdCardView* card = AdCardView::getFrom(engine::Director::getInstance()->getRunningScene()))
    {
        card->setActivity(activity);
    }
}

void DesktopLauncher::addGameServicesScreen()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !platform::GameServices::getInstance())
    {
        return;
    }
    if (GameServicesScreenView* view = GameServicesScreenView::create())
    {
        scene->addChild(view, GameServicesScreenView::kZOrder, GameServicesScreenView::kName);
    }
}
