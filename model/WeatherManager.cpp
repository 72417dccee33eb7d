/*
 * Runs the weather as four countdowns that refresh advances: time of day, condition, lightning and
 * clouds. When one passes its interval, the matching next method draws a new interval, updates the
 * state and tells the listeners. Lightning also leans on the condition timer, because a strike is
 * scheduled only if it fits in before the next condition change. Two flags gate the work: refresh
 * needs both enabled and running, while start, stop and reset need enabled alone.
 */
#include "WeatherManager.h"

#include "Misc.h"

WeatherManager::WeatherManager() = default;

// The new lists count from the next draw on; the current time and condition stay, even when the
// new lists lack them.
void WeatherManager::updateWeather(const std::vector<WeatherTimeOfDay>& times,
                                   const std::vector<WeatherCondition>& conditions)
{
    m_allowedTimes = times;
    m_allowedConditions = conditions;
}

// Timers keep their elapsed time through stop and start, so this resumes where the weather paused.
// On a fresh object the intervals are still 0, so without a reset the first refresh with a
// positive dt fires time of day, condition and cloud together.
void WeatherManager::start()
{
    if (m_enabled)
    {
        m_running = true;
    }
}

void WeatherManager::stop()
{
    if (m_enabled)
    {
        m_running = false;
    }
}

void WeatherManager::enableWeather()
{
    if (m_enabled)
    {
        return;
    }
    // Must be set before start and reset, as both do nothing while disabled.
    m_enabled = true;
    start();
    reset();
}

void WeatherManager::disableWeather()
{
    if (!m_enabled)
    {
        return;
    }
    // Must come before the flag is cleared, as stop does nothing once disabled.
    stop();
    m_enabled = false;
    const WeatherTimeOfDay oldTime = m_timeOfDay;
    m_timeOfDay = WeatherTimeOfDay::Day;
    // Sent even when it was day already, unlike in nextTimeOfDay; the condition below is treated
    // the same way.
    m_listeners.notify([&](WeatherListener& l) { l.onTimeOfDayChange(oldTime, WeatherTimeOfDay::Day); });
    const WeatherCondition oldCondition = m_condition;
    m_condition = WeatherCondition::Sunny;
    m_listeners.notify([&](WeatherListener& l) { l.onConditionChange(oldCondition, WeatherCondition::Sunny); });
}

void WeatherManager::reset()
{
    if (!m_enabled)
    {
        return;
    }
    nextTimeOfDay();
    nextCondition();
    nextLightning();
    nextCloud();
}

void WeatherManager::refresh(float dt)
{
    if (!m_enabled || !m_running)
    {
        return;
    }
    m_timeOfDayTimer.elapsed += dt;
    // A firing sets elapsed back to 0 and drops the excess, so a dt of 100 against an interval of
    // 40 brings one change, not two.
    if (m_timeOfDayTimer.elapsed > m_timeOfDayTimer.interval)
    {
        nextTimeOfDay();
    }
    m_conditionTimer.elapsed += dt;
    if (m_conditionTimer.elapsed > m_conditionTimer.interval)
    {
        nextCondition();
        // A storm just drawn needs its own schedule. The condition timer has restarted with at
        // least 20 seconds, which leaves 18 or more, so a lightning interval below 8 fits and gets
        // armed.
        if (m_condition == WeatherCondition::Storm)
        {
            nextLightning();
        }
    }
    if (m_lightningArmed && m_condition == WeatherCondition::Storm)
    {
        m_lightningTimer.elapsed += dt;
        if (m_lightningTimer.elapsed > m_lightningTimer.interval)
        {
            // Rescheduled before the listeners hear of the strike, so the lightning state they can
            // read is that of the next one.
            nextLightning();
            m_listeners.notify([](WeatherListener& l) { l.onLightning(); });
        }
    }
    m_cloudTimer.elapsed += dt;
    if (m_cloudTimer.elapsed > m_cloudTimer.interval)
    {
        nextCloud();
    }
}

void WeatherManager::restartTimer(Timer& timer)
{
    timer.elapsed = 0.0f;
    timer.interval = Misc::getNextFloat(timer.minimum, timer.maximum);
}

void WeatherManager::nextTimeOfDay()
{
    restartTimer(m_timeOfDayTimer);
    const WeatherTimeOfDay oldTime = m_timeOfDay;
    WeatherTimeOfDay newTime = oldTime;
    // Without a list, day and night alternate, while dusk and sunrise stay as they are.
    if (m_allowedTimes.empty())
    {
        if (oldTime == WeatherTimeOfDay::Day)
        {
            newTime = WeatherTimeOfDay::Night;
        }
        else if (oldTime == WeatherTimeOfDay::Night)
        {
            newTime = WeatherTimeOfDay::Day;
        }
    }
    else
    {
        const int n = static_cast<int>(m_allowedTimes.size());
        newTime = m_allowedTimes[static_cast<size_t>(Misc::getNextInt(0, n))];
    }
    if (newTime != oldTime)
    {
        m_timeOfDay = newTime;
        m_listeners.notify([&](WeatherListener& l) { l.onTimeOfDayChange(oldTime, newTime); });
    }
}

void WeatherManager::nextCondition()
{
    restartTimer(m_conditionTimer);
    const WeatherCondition oldCondition = m_condition;
    WeatherCondition newCondition;
    const int n = static_cast<int>(m_allowedConditions.size());
    if (n == 0)
    {
        newCondition = getRandomCondition();
    }
    else if (n == 1)
    {
        newCondition = m_allowedConditions.front();
    }
    else
    {
        // Up to 32 draws for a condition that differs; the last draw stands either way.
        newCondition = m_allowedConditions[static_cast<size_t>(Misc::getNextInt(0, n))];
        // The cap lets the loop end when no entry differs, as with a list of Rain, Rain while it
        // rains.
        for (int again = 0; again < 31 && newCondition == oldCondition; ++again)
        {
            newCondition = m_allowedConditions[static_cast<size_t>(Misc::getNextInt(0, n))];
        }
    }
    m_condition = newCondition;
    if (newCondition != oldCondition)
    {
        m_listeners.notify([&](WeatherListener& l) { l.onConditionChange(oldCondition, newCondition); });
    }
}

void WeatherManager::nextLightning()
{
    m_lightningArmed = true;
    restartTimer(m_lightningTimer);
    // Time left in this condition, less a margin of 2 seconds. With 25 of 30 seconds gone it is 3,
    // so a drawn interval of 5 disarms lightning; with 10 gone it is 18 and the strike stays
    // armed.
    const float left = m_conditionTimer.interval - m_conditionTimer.elapsed - 2.0f;
    if (m_lightningTimer.interval > left)
    {
        m_lightningArmed = false; // no strike before the condition changes
    }
    else if (Misc::getNextInt(0, 3) == 0)
    {
        // One chance in three of a quick strike. The check above passed with a longer interval, so
        // 1 second fits too.
        m_lightningTimer.interval = 1.0f;
    }
}

void WeatherManager::nextCloud()
{
    restartTimer(m_cloudTimer);
    const CloudType type = Misc::getNextInt(0, 8);
    m_listeners.notify([&](WeatherListener& l) { l.onCloudSpawned(type); });
}

WeatherTimeOfDay WeatherManager::getRandomTimeOfDay() const
{
    return Misc::getNextInt(0, 2) == 1 ? WeatherTimeOfDay::Night : WeatherTimeOfDay::Day;
}

WeatherCondition WeatherManager::getRandomCondition() const
{
    // Sunny fills three of the eight slots, so it comes up 3 times in 8 and each other condition
    // once in 8.
    static const WeatherCondition kTable[] = {
        WeatherCondition::Sunny, WeatherCondition::Rain,      WeatherCondition::Snow,     WeatherCondition::Sunny,
        WeatherCondition::Storm, WeatherCondition::Snowstorm, WeatherCondition::Blizzard, WeatherCondition::Sunny,
    };
    return kTable[Misc::getNextInt(0, 8)];
}

std::string WeatherManager::toStringTimeOfDay(WeatherTimeOfDay time)
{
    switch (time)
    {
    case WeatherTimeOfDay::Day:
        return "Day";
    case WeatherTimeOfDay::Dusk:
        return "Dusk";
    case WeatherTimeOfDay::Night:
        return "Night";
    case WeatherTimeOfDay::Sunrise:
        return "Sunrise";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Not set";
}

std::string WeatherManager::toStringCondition(WeatherCondition condition)
{
    switch (condition)
    {
    case WeatherCondition::Sunny:
        return "Sunny";
    case WeatherCondition::Rain:
        return "Rain";
    case WeatherCondition::Storm:
        return "Storm";
    case WeatherCondition::Snow:
        return "Snow";
    case WeatherCondition::Snowstorm:
        return "Snowstorm";
    case WeatherCondition::Blizzard:
        return "Blizzard";
    }
    return "Not set";
}

void WeatherManager::setConditionTimer(float elapsed, float interval)
{
    m_conditionTimer.elapsed = elapsed;
    m_conditionTimer.interval = interval;
}
