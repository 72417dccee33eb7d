/*
 * Picks two upward zero crossings about one loop length apart, copies the frames between them and
 * fades the opening in from the material that follows the second crossing. The search returns its
 * centre when it finds no crossing, so silence can still be cut. The step measurement works on a
 * finished loop and lets the jump at the join be compared with the steps inside.
 */
#include "LoopSeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiotools
{
namespace
{

bool upwardCrossing(const std::vector<float>& s, size_t i)
{
    return i > 0 && s[i - 1] < 0.0f && s[i] >= 0.0f;
}

// The upward crossing nearest to `centre` within `radius` frames, staying inside [lo, hi]; `centre` if none.
size_t nearestCrossing(const std::vector<float>& s, size_t centre, size_t radius, size_t lo, size_t hi)
{
    // The distance grows from 0, so the nearest crossing wins, and at equal distance the earlier
    // frame does.
    for (size_t d = 0; d <= radius; ++d)
    {
        if (centre >= d && centre - d >= lo && centre - d <= hi && upwardCrossing(s, centre - d))
            return centre - d;
        if (centre + d >= lo && centre + d <= hi && upwardCrossing(s, centre + d))
            return centre + d;
    }
    return centre;
}

} // namespace

bool makeSeamlessLoop(const std::vector<float>& source, size_t loopFrames, size_t fadeFrames, std::vector<float>& loop)
{
    loop.clear();
    const size_t radius = kLoopSearchMargin / 4;
    if (loopFrames == 0 || fadeFrames >= loopFrames || source.size() < loopFrames + fadeFrames + kLoopSearchMargin)
        return false;

    const size_t start = nearestCrossing(source, radius, radius, 1, 2 * radius);
    // The fade reads up to source[end + fadeFrames - 1], so this limit keeps that read inside the
    // source.
    const size_t endLimit = source.size() - fadeFrames - 1;
    // The lower bound keeps the loop longer than its fade.
    const size_t end = nearestCrossing(source, start + loopFrames, radius, start + fadeFrames + 1, endLimit);
    const size_t length = end - start;

    loop.resize(length);
    for (size_t i = 0; i < length; ++i)
    {
        float value = source[start + i];
        if (i < fadeFrames)
        {
            // Raised-cosine weight: 0 at the first frame, so the loop begins with the frame that follows its end.
            const float w = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) /
                                                   static_cast<float>(fadeFrames));
            value = value * w + source[end + i] * (1.0f - w);
        }
        loop[i] = value;
    }
    return true;
}

float largestStep(const std::vector<float>& samples, bool seamOnly)
{
    if (samples.size() < 2)
        return 0.0f;
    if (seamOnly)
        return std::fabs(samples.front() - samples.back());
    float largest = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

} // namespace audiotools
