/*
 * Installs the activity and the game services with one mode and one writable directory, and
 * removes them in the opposite order.
 */
#include "DesktopPlatform.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "platform/GameServices.h"

DesktopPlatform::DesktopPlatform(platform::CallbackQueue::Mode mode)
{
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();

    platform::DesktopActivity::Config activity;
    activity.dataDir = writable;
    activity.ads = platform::DesktopActivity::fakeAdsFromEnvironment();
    activity.mode = mode;
    activity.openUrl = [](const std::string& url) {
        // Looked up when a link is opened, not at construction; without an application the answer
        // is false.
        engine::Application* app = engine::Application::getInstance();
        return app && app->openURL(url);
    };
    m_activity = std::make_unique<platform::DesktopActivity>(activity);

    platform::GameServices::Config services;
    // Joined without a separator, so the writable path has to end in one.
    services.storePath = writable + "GameServices.dat";
    services.mode = mode;
    platform::GameServices::install(services);
}

DesktopPlatform::~DesktopPlatform()
{
    platform::GameServices::uninstall();
    m_activity.reset();
}
