/*
 * Bridges the game and the Java activity's ads in both directions. Requests go out as static Java
 * calls through `callVoid` and `callBool`; events come back through registered native functions,
 * which pass them by way of the public event methods to `tell` and so to the one current listener.
 * That listener is shared state, and every access to it here takes the same mutex. `init` has to
 * run before events from Java can arrive, since it registers the natives.
 */
#include "AdHelper.h"

#include "ActivityClass.h"
#include "platform/JavaBridge.h"

#include <mutex>

namespace
{

// Recursive, so that a listener may call `setListener` or `clearListener` from inside an event:
// the thread already holds the lock then and would block itself on a plain mutex. As a local
// static it is constructed on first use.
std::recursive_mutex& listenerMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// Not owned; null means that events are dropped.
AdHelperListener* g_listener = nullptr;

// "()V" is the JNI signature of a method without arguments or result; the Java method must match
// it as well as the name.
void callVoid(const char* method)
{
    platform::JavaBridge::getInstance().callStaticMethod(AdHelperAppActivityClassName, method, "()V");
}

// "()Z" stands for no arguments and a boolean result.
bool callBool(const char* method)
{
    return platform::JavaBridge::getInstance().callStaticBooleanMethod(AdHelperAppActivityClassName, method, "()Z");
}

// The event is a template argument, so each `tell<&AdHelperListener::onReward>()` is its own
// function with the member call built in.
template <void (AdHelperListener::*Event)()>
void tell()
{
    // Held during the whole event, not just while the pointer is read: another thread that clears
    // the listener waits until the event has returned. The event runs on the thread that called
    // in, and a slow one holds up the others.
    std::lock_guard<std::recursive_mutex> lock(listenerMutex());
    if (g_listener)
        (g_listener->*Event)();
}

// The activity's native methods: no arguments, no result.
void nativeRewardVideoGranted()
{
    AdHelper::rewardVideoGranted();
}
void nativeRewardVideoLoaded()
{
    AdHelper::rewardVideoLoaded();
}
void nativeRewardVideoShown()
{
    AdHelper::rewardVideoShown();
}
void nativeRewardVideoDismissed()
{
    AdHelper::rewardVideoDismissed();
}
void nativeInterstitialShown()
{
    AdHelper::interstitialShown();
}
void nativeInterstitialDismissed()
{
    AdHelper::interstitialDismissed();
}
void nativeInterstitialPlayShown()
{
    AdHelper::interstitialPlayShown();
}
void nativeInterstitialPlayDismissed()
{
    AdHelper::interstitialPlayDismissed();
}

} // namespace

void AdHelper::init()
{
    // Detached before the natives are registered, so no event reaches a listener left from
    // earlier.
    setListener(nullptr);
    registerNatives();
}

void AdHelper::registerNatives()
{
    // Each entry joins a Java method name and signature to its function; a name changed here must
    // change in the activity too.
    platform::JavaBridge::getInstance().registerNatives(
        AdHelperAppActivityClassName, {
                                          {"callbackRewardVideoGranted", "()V", &nativeRewardVideoGranted},
                                          {"callbackRewardVideoLoaded", "()V", &nativeRewardVideoLoaded},
                                          {"callbackRewardVideoShown", "()V", &nativeRewardVideoShown},
                                          {"callbackRewardVideoDismissed", "()V", &nativeRewardVideoDismissed},
                                          {"callbackInterstitialShown", "()V", &nativeInterstitialShown},
                                          {"callbackInterstitialDismissed", "()V", &nativeInterstitialDismissed},
                                          {"callbackInterstitialPlayShown", "()V", &nativeInterstitialPlayShown},
                                          {"callbackInterstitialPlayDismissed", "()V", &nativeInterstitialPlayDismissed},
                                      });
}

void AdHelper::setListener(AdHelperListener* listener)
{
    std::lock_guard<std::recursive_mutex> lock(listenerMutex());
    g_listener = listener;
}

AdHelperListener* AdHelper::getListener()
{
    std::lock_guard<std::recursive_mutex> lock(listenerMutex());
    return g_listener;
}

void AdHelper::clearListener(AdHelperListener* listener)
{
    std::lock_guard<std::recursive_mutex> lock(listenerMutex());
    // Only the current listener is removed. If A was replaced by B, a late `clearListener(A)`
    // leaves B in place.
    if (g_listener == listener)
        g_listener = nullptr;
}

void AdHelper::initAds()
{
    callVoid("initAds");
}
void AdHelper::initBannerAd()
{
    callVoid("initBannerAd");
}
void AdHelper::loadBannerAd()
{
    callVoid("loadBannerAd");
}
void AdHelper::showBannerAd()
{
    callVoid("showBannerAd");
}
void AdHelper::hideBannerAd()
{
    callVoid("hideBannerAd");
}
// Asks the activity on each call, as the other state queries do; no answer is kept on this side.
bool AdHelper::isBannerAdShown()
{
    return callBool("isBannerAdShown");
}
int AdHelper::getBannerHeight()
{
    // "()I" stands for no arguments and an integer result.
    return platform::JavaBridge::getInstance().callStaticIntMethod(AdHelperAppActivityClassName, "getBannerHeight",
                                                                   "()I");
}
void AdHelper::initInterstitialAd()
{
    callVoid("initInterstitialAd");
}
void AdHelper::loadInterstitialAd()
{
    callVoid("loadInterstitialAd");
}
void AdHelper::showInterstitialAd()
{
    callVoid("showInterstitialAd");
}
void AdHelper::resetInterstitial()
{
    callVoid("resetInterstitial");
}
bool AdHelper::isInterstitialReady()
{
    return callBool("isInterstitialReady");
}
bool AdHelper::isInterstitialFailed()
{
    return callBool("isInterstitialFailed");
}
void AdHelper::initInterstitialPlay()
{
    callVoid("initInterstitialPlay");
}
void AdHelper::loadInterstitialPlay()
{
    callVoid("loadInterstitialPlay");
}
void AdHelper::showInterstitialPlay()
{
    callVoid("showInterstitialPlay");
}
bool AdHelper::isInterstitialPlayReady()
{
    return callBool("isInterstitialPlayReady");
}
bool AdHelper::isInterstitialPlayFailed()
{
    return callBool("isInterstitialPlayFailed");
}
void AdHelper::initRewardedVideoAd()
{
    callVoid("initRewardedVideoAd");
}
void AdHelper::loadRewardedVideo()
{
    callVoid("loadRewardedVideo");
}
void AdHelper::showRewardedVideo()
{
    callVoid("showRewardedVideo");
}
bool AdHelper::isRewardedVideoReady()
{
    return callBool("isRewardedVideoReady");
}
bool AdHelper::isRewardedVideoFailed()
{
    return callBool("isRewardedVideoFailed");
}

void AdHelper::rewardVideoGranted()
{
    // Being public, the event methods can also be called without Java and take the same path to
    // the listener.
    tell<&AdHelperListener::onReward>();
}
void AdHelper::rewardVideoLoaded()
{
    tell<&AdHelperListener::onRewardLoaded>();
}
void AdHelper::rewardVideoShown()
{
    tell<&AdHelperListener::onRewardShown>();
}
void AdHelper::rewardVideoDismissed()
{
    tell<&AdHelperListener::onRewardDismissed>();
}
void AdHelper::interstitialShown()
{
    tell<&AdHelperListener::onInterstitialShown>();
}
void AdHelper::interstitialDismissed()
{
    tell<&AdHelperListener::onInterstitialDismissed>();
}
void AdHelper::interstitialPlayShown()
{
    tell<&AdHelperListener::onInterstitialPlayShown>();
}
void AdHelper::interstitialPlayDismissed()
{
    tell<&AdHelperListener::onInterstitialPlayDismissed>();
}
