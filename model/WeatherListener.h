// Receiver of the weather timeline's changes.
#pragma once

#include "WeatherTypes.h"

/// Told of every change of the weather timeline; every operation does nothing by default.
class WeatherListener
{
public:
    virtual ~WeatherListener() = default;

    virtual void onTimeOfDayChange(WeatherTimeOfDay oldTime, WeatherTimeOfDay newTime) {}
    virtual void onConditionChange(WeatherCondition oldCondition, WeatherCondition newCondition) {}
    virtual void onLightning() {}
    virtual void onCloudSpawned(CloudType type) {}
};
