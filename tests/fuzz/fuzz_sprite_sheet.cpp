// Sprite sheets (gfx/sheets/*.plist): whatever frames a sheet names, on whatever image, load or are skipped,
// and every loaded frame draws.
#include "FuzzSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

using namespace engine;

// Reads the bytes as a property-list dict, registers its frames on one 64 x 64 texture, and draws
// a sprite for each name the cache reports as loaded. Input that is no dict ends the run early.
// The names come from the cache and not from the sheet, so a skipped frame is not expected to make
// a sprite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ValueMap sheet;
    if (!FileUtils::parseValueMap(std::string_view(reinterpret_cast<const char*>(data), size), sheet))
        return 0;
    std::vector<uint8_t> rgba(64 * 64 * 4, 0x80);
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithRGBA(rgba.data(), 64, 64))
        fuzz::fail("a plain texture could not be made");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::vector<std::string> names;
    cache->addSpriteFramesWithDictionary(sheet, texture.get(), &names);
    Renderer renderer;
    renderer.beginFrame(64, 64, Color4B(0, 0, 0, 255));
    for (const std::string& name : names)
    {
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        if (!sprite)
            fuzz::fail("a loaded frame makes no sprite: " + name);
        sprite->setPosition(Vec2(32.0f, 32.0f));
        sprite->visit(renderer, AffineTransform::identity(), 0);
    }
    renderer.endFrame();
    // The cache is shared by all runs in the process; left alive, it could offer this input's
    // frames to the next one.
    SpriteFrameCache::destroyInstance();
    AutoreleasePool::getInstance().clear();
    return 0;
}
