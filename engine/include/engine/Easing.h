// Easing curves mapping progress in [0, 1] to eased progress.
#pragma once

namespace engine::easing
{

/// t^rate.
float easeIn(float t, float rate);
/// t^(1/rate).
float easeOut(float t, float rate);
/// easeIn for the first half, mirrored for the second.
float easeInOut(float t, float rate);
float quadraticIn(float t);
float quadraticOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
/// Pulls back before going (overshoot 1.70158).
float backIn(float t);
float backOut(float t);
float backInOut(float t);
/// Elastic swing with the given period (0.3 is the usual one).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

} // namespace engine::easing
