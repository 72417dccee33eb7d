// Puts the desktop stand-ins of the app's Java activity and the game-services plug-in in place.
#pragma once

#include "platform/DesktopActivity.h"

#include <memory>

/// While it lives, the services talk to the desktop stand-ins: the Java activity (ads, analytics, rating,
/// sharing) and the game-services plug-in, both answering from their own worker threads. The launch code of
/// the application core makes one before it creates the managers and keeps it until they are gone.
///
/// - Ads fill only when the environment variable HARROWFELL_FAKE_ADS asks for it ("1" or "grant", "skip",
///   "fail"; see DesktopActivity::fakeAdsFromEnvironment); the ad card is a flag, DesktopActivity::getCard.
/// - Analytics events go to "analytics.log" in the engine's writable directory.
/// - Rating opens the game's page through the engine's Application::openURL; sharing puts the text on SDL's
///   clipboard when a window is up; both say what they did on standard error.
/// - The game services keep "GameServices.dat" in the writable directory.
class DesktopPlatform
{
public:
    /// `mode`: Worker for the game; Manual lets tests pump both stand-ins themselves.
    explicit DesktopPlatform(platform::CallbackQueue::Mode mode = platform::CallbackQueue::Mode::Worker);
    /// Removes both stand-ins (callbacks not yet raised are dropped).
    ~DesktopPlatform();

    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    platform::DesktopActivity* getActivity() const { return m_activity.get(); }

private:
    std::unique_ptr<platform::DesktopActivity> m_activity;
};
