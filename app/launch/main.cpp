// The entry point of Harrowfell. On the desktop this program also plays the part of the phone's platform
// around the game: it installs the stand-ins for the app's activity (ads, analytics, rating, sharing) and for
// the game-services plug-in while the game runs.
#include "AdCardView.h"
#include "GameApp.h"
#include "GameServicesScreenView.h"
#include "ScreenFactory.h"

#include "platform/DesktopActivity.h"
#include "platform/GameServices.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

#include <memory>

namespace
{

/// The platform around the game: the stand-ins come up once the writable directory is known (the engine
/// sets it from --data-dir before launching) and go after the game has shut down.
class DesktopLauncher : public engine::ApplicationDelegate
{
public:
    DesktopLauncher() { m_game.setViewFactory(&ScreenFactory::createView); }

    void initGLContextAttrs() override { m_game.initGLContextAttrs(); }

    bool applicationDidFinishLaunching() override
    {
        const std::string data = engine::FileUtils::getInstance()->getWritablePath();
        platform::DesktopActivity::Config activity;
        activity.dataDir = data;
        activity.ads = platform::DesktopActivity::fakeAdsFromEnvironment();
        activity.openUrl = [](const std::string& url)
        {
            engine::Application* application = engine::Application::getInstance();
            return application && application->openURL(url);
        };
        m_activity = std::make_unique<platform::DesktopActivity>(activity);
        platform::GameServices::Config services;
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

    void applicationDidEnterBackground() override { m_game.applicationDidEnterBackground(); }
    void applicationWillEnterForeground() override { m_game.applicationWillEnterForeground(); }

    void applicationWillTerminate() override
    {
        linkAdCard(nullptr);
        m_game.applicationWillTerminate();
        platform::GameServices::uninstall();
        m_activity.reset();
    }

    ~DesktopLauncher() override { platform::GameServices::uninstall(); }

private:
    /// The fake ads' card follows the activity that shows them; null unlinks it before the activity goes.
    static void linkAdCard(const platform::DesktopActivity* activity)
    {
        if (AdCardView* card = AdCardView::getFrom(engine::Director::getInstance()->getRunningScene()))
        {
            card->setActivity(activity);
        }
    }

    /// The plug-in's leaderboard and achievement screens, drawn over everything in the game's scene.
    static void addGameServicesScreen()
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

    std::unique_ptr<platform::DesktopActivity> m_activity; // destroyed after the game below
    GameApp m_game;
};

} // namespace

int main(int argc, char** argv)
{
    int code = 0;
    {
        DesktopLauncher launcher;
        engine::Application application(&launcher);
        code = application.run(argc, argv);
    }
    // The scenes go last, after the game that built them has shut down.
    engine::Director::destroyInstance();
    return code;
}
