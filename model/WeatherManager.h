// The weather timeline: time of day, condition, lightning and clouds on random timers.
#pragma once

#include "ListenerList.h"
#include "WeatherListener.h"

#include <string>
#include <vector>

/// Draws the time of day and the condition from the lists the current map allows, schedules lightning in
/// storms and spawns clouds, telling its listeners of every change. Random draws come from Misc.
class WeatherManager
{
public:
    /// One random timer: a new interval is drawn in [minimum, maximum) each time it fires.
    struct Timer
    {
        float minimum = 0.0f;
        float maximum = 0.0f;
        float elapsed = 0.0f;
        float interval = 0.0f;
    };

    /// Day, sunny, no allowed lists, enabled and not running.
    WeatherManager();
    virtual ~WeatherManager() = default;

    /// Appends a listener (not owned).
    void addListener(WeatherListener* listener) { m_listeners.add(listener); }
    /// Removes every entry equal to it.
    void removeListener(WeatherListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    /// Replaces the allowed lists with copies; draws nothing and tells nobody.
    void updateWeather(const std::vector<WeatherTimeOfDay>& times, const std::vector<WeatherCondition>& conditions);
    /// Running := true, when enabled.
    void start();
    /// Running := false, when enabled.
    void stop();
    /// When disabled: enables, starts and resets.
    void enableWeather();
    /// When enabled: stops, disables and goes to day and sunny, telling both changes.
    void disableWeather();
    /// When enabled: draws a new time of day, condition, lightning schedule and cloud.
    void reset();
    /// Advances the timers; nothing unless enabled and running.
    void refresh(float dt);

    void nextTimeOfDay();
    void nextCondition();
    void nextLightning();
    void nextCloud();
    /// Day or night with equal chance.
    WeatherTimeOfDay getRandomTimeOfDay() const;
    /// A condition from the fixed table sunny, rain, snow, sunny, storm, snowstorm, blizzard, sunny.
    WeatherCondition getRandomCondition() const;

    /// "Day", "Dusk", "Night", "Sunrise"; "Not set" otherwise.
    static std::string toStringTimeOfDay(WeatherTimeOfDay time);
    /// "Sunny", "Rain", "Storm", "Snow", "Snowstorm", "Blizzard"; "Not set" otherwise.
    static std::string toStringCondition(WeatherCondition condition);

    WeatherTimeOfDay getTimeOfDay() const { return m_timeOfDay; }
    WeatherCondition getCondition() const { return m_condition; }
    const std::vector<WeatherTimeOfDay>& getAllowedTimes() const { return m_allowedTimes; }
    const std::vector<WeatherCondition>& getAllowedConditions() const { return m_allowedConditions; }
    bool isRunning() const { return m_running; }
    bool isEnabled() const { return m_enabled; }
    bool isLightningArmed() const { return m_lightningArmed; }
    const Timer& getTimeOfDayTimer() const { return m_timeOfDayTimer; }
    const Timer& getConditionTimer() const { return m_conditionTimer; }
    const Timer& getLightningTimer() const { return m_lightningTimer; }
    const Timer& getCloudTimer() const { return m_cloudTimer; }
    /// Sets the condition timer's state (tests of the lightning schedule).
    void setConditionTimer(float elapsed, float interval);

private:
    static void restartTimer(Timer& timer);

    WeatherTimeOfDay m_timeOfDay = WeatherTimeOfDay::Day;
    WeatherCondition m_condition = WeatherCondition::Sunny;
    std::vector<WeatherTimeOfDay> m_allowedTimes;
    std::vector<WeatherCondition> m_allowedConditions;
    Timer m_timeOfDayTimer{30.0f, 50.0f};
    Timer m_conditionTimer{20.0f, 40.0f};
    Timer m_lightningTimer{3.0f, 8.0f};
    bool m_lightningArmed = false;
    Timer m_cloudTimer{0.5f, 2.0f};
    bool m_running = false;
    bool m_enabled = true;
    ListenerList<WeatherListener> m_listeners;
};
