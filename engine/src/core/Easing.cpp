/*
 * Pure curve functions that map progress t, from 0 to 1, to an eased value that starts at 0 and
 * ends at 1. Back and elastic curves leave that range on the way. In-out forms double t and join
 * two half-height curves at t = 0.5.
 */
#include "engine/Easing.h"

#include <cmath>

namespace engine::easing
{

namespace
{
constexpr float kPi = 3.14159265358979323846f;
constexpr float kOvershoot = 1.70158f;
} // namespace

float easeIn(float t, float rate)
{
    return std::pow(t, rate);
}

float easeOut(float t, float rate)
{
    // The inverse exponent of easeIn: with rate 2, t = 0.25 gives 0.5. A rate of zero would divide
    // by zero.
    return std::pow(t, 1.0f / rate);
}

float easeInOut(float t, float rate)
{
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, so the halves mirror each other.
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float quadraticIn(float t)
{
    return t * t;
}

float quadraticOut(float t)
{
    return t * (2.0f - t);
}

float sineIn(float t)
{
    return 1.0f - std::cos(t * kPi / 2.0f);
}

float sineOut(float t)
{
    return std::sin(t * kPi / 2.0f);
}

float sineInOut(float t)
{
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float exponentialIn(float t)
{
    // The power alone gives about 0.001 at t = 0, so the start is pinned to exactly 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

float exponentialOut(float t)
{
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float exponentialInOut(float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

float backIn(float t)
{
    // Dips to about -0.1 near t = 0.42 before it climbs to 1.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

float backOut(float t)
{
    t -= 1.0f;
    return t * t * ((kOvershoot + 1.0f) * t + kOvershoot) + 1.0f;
}

float backInOut(float t)
{
    // Each half is drawn at half height; the larger factor keeps the dip at about 0.1.
    const float s = kOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float elasticIn(float t, float period)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // The quarter-period shift puts the sine at -1 when t reaches 1, so the curve arrives at 1.
    // The period must not be zero.
    float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
}

float elasticOut(float t, float period)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float elasticInOut(float t, float period)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    float s = period / 4.0f;
    t = t * 2.0f - 1.0f;
    if (t < 0.0f)
        return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) * 0.5f + 1.0f;
}

float bounceOut(float t)
{
    // Four parabola arcs that meet at height 1. At t = 1/2.75 the first gives 1, and the second
    // starts at 0.25 + 0.75 = 1. The low points rise from 0.75 to 0.9375 to 0.984375.
    if (t < 1.0f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.0f / 2.75f)
    {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f)
    {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t)
{
    // The same bounces run backwards and upside down.
    return 1.0f - bounceOut(1.0f - t);
}

float bounceInOut(float t)
{
    if (t < 0.5f)
        return 0.5f * bounceIn(t * 2.0f);
    return 0.5f * bounceOut(t * 2.0f - 1.0f) + 0.5f;
}

} // namespace engine::easing
