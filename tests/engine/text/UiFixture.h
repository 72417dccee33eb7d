// A fresh director running one scene, plain-colour sheet frames for widget pictures, and touch helpers.
#pragma once

#include "../core/CoreFixture.h"

#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FontAtlasCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <string>
#include <vector>

namespace engine::test
{

/// The core fixture with empty sprite-frame, texture and font caches after each test.
class UiTest : public CoreTest
{
protected:
    void TearDown() override
    {
        CoreTest::TearDown();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FontAtlasCache::purgeCachedData();
        AutoreleasePool::getInstance().clear();
    }

    /// Registers a sheet frame `name` of w x h opaque pixels of one colour.
    static void addFrame(const std::string& name, int w, int h, Color4B c = Color4B(200, 100, 50, 255))
    {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4)
        {
            px[i] = c.r;
            px[i + 1] = c.g;
            px[i + 2] = c.b;
            px[i + 3] = c.a;
        }
        auto tex = makeRef<Texture2D>();
        ASSERT_TRUE(tex->initWithRGBA(px.data(), w, h));
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(tex.get(), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }

    EventDispatcher* events() const { return director->getEventDispatcher(); }
    void down(Vec2 p, int id = 1) { events()->dispatchTouchBegan(id, p); }
    void move(Vec2 p, int id = 1) { events()->dispatchTouchMoved(id, p); }
    void up(Vec2 p, int id = 1) { events()->dispatchTouchEnded(id, p); }
    void cancel(Vec2 p, int id = 1) { events()->dispatchTouchCancelled(id, p); }
    /// Adds a listener behind every node (fixed priority 1) that counts the touches reaching it into `count`.
    void countTouchesBehind(int& count)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&count](Touch*, Event*)
        {
            ++count;
            return false;
        };
        events()->addEventListenerWithFixedPriority(listener, 1);
    }
    /// A tap: down and up at the same place.
    void tap(Vec2 p, int id = 1)
    {
        down(p, id);
        up(p, id);
    }
};

} // namespace engine::test
