// The Java class path of the app's activity, as the helpers that call it name it.
#pragma once

#include "platform/DesktopActivity.h"

/// The activity class whose static methods the ad helper calls.
inline constexpr const char* AdHelperAppActivityClassName = platform::DesktopActivity::kClassName;
/// The activity class of the analytics methods.
inline constexpr const char* AnalyticsAppActivityClassName = platform::DesktopActivity::kClassName;
/// The activity class of the rating and sharing methods.
inline constexpr const char* RatingAppActivityClassName = platform::DesktopActivity::kClassName;
