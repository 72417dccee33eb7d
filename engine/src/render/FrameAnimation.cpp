/*
 * Builds animations from lists of sprite frame names by looking each name up in the shared frame
 * cache.
 */
#include "engine/FrameAnimation.h"

#include "engine/SpriteFrameCache.h"

namespace engine
{

Animation* createAnimationWithFrameNames(const std::vector<std::string>& names, float delay, unsigned loops)
{
    std::vector<SpriteFrame*> frames;
    frames.reserve(names.size());
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const std::string& name : names)
    {
        if (SpriteFrame* frame = cache->getSpriteFrameByName(name))
        {
            frames.push_back(frame);
        }
    }
    // Unknown names are dropped, so three names with one missing give a two-frame animation; with
    // no frame left, or an empty list, the result is null.
    if (frames.empty())
    {
        return nullptr;
    }
    return Animation::createWithSpriteFrames(frames, delay, loops);
}

Animate* createAnimateWithFrameNames(const std::vector<std::string>& names, float delay, unsigned loops)
{
    Animation* animation = createAnimationWithFrameNames(names, delay, loops);
    return animation ? Animate::create(animation) : nullptr;
}

} // namespace engine
