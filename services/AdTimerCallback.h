// Target of the ad timer.
#pragma once

/// Told once when the ad timer fires.
class AdTimerCallback
{
public:
    virtual ~AdTimerCallback() = default;
    virtual void callback(float dt) = 0;
};
