// Turning a rendered stretch of sound into a loop that joins without a click.
#pragma once

#include <cstddef>
#include <vector>

namespace audiotools
{

/// Cuts a loop of about `loopFrames` frames out of `source` (mono) and cross-fades its seam.
///
/// The loop starts and ends at upward zero crossings of the source near the start and near `loopFrames`
/// (so the result may be a few frames longer or shorter); its first `fadeFrames` frames blend the material
/// that follows the loop's end into its beginning, so that the last frame of the loop runs into the first one
/// as two neighbouring frames of the source do. `source` must hold at least loopFrames + fadeFrames + a small
/// search margin frames; returns false (leaving `loop` empty) when it does not, or when loopFrames is zero.
bool makeSeamlessLoop(const std::vector<float>& source, size_t loopFrames, size_t fadeFrames, std::vector<float>& loop);

/// Frames of search margin that makeSeamlessLoop may need beyond loopFrames + fadeFrames, at 44.1 kHz.
constexpr size_t kLoopSearchMargin = 1024;

/// The largest step between neighbouring frames when `samples` plays as a loop, counting only the seam step
/// (last frame to first frame) when `seamOnly` is true, else every step inside the loop.
float largestStep(const std::vector<float>& samples, bool seamOnly);

} // namespace audiotools
