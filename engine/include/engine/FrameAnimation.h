// Frame animations built from the names of sprite-sheet frames.
#pragma once

#include "engine/Animate.h"
#include "engine/Animation.h"

#include <string>
#include <vector>

namespace engine
{

/// An animation of the frames named `names` in the SpriteFrameCache, `delay` seconds each, played `loops` times
/// (autoreleased). Names with no frame are skipped; null when none of them names a frame.
Animation* createAnimationWithFrameNames(const std::vector<std::string>& names, float delay, unsigned loops = 1);

/// An Animate playing createAnimationWithFrameNames(names, delay, loops) (autoreleased); null when no name names
/// a frame.
Animate* createAnimateWithFrameNames(const std::vector<std::string>& names, float delay, unsigned loops = 1);

} // namespace engine
