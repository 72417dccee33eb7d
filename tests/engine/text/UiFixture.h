// A fresh director running one scene, plain-colour sheet frames for widget pictures, and touch helpers.
#pragma once

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FontAtlasCache.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test
{

class UiTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        director = Director::getInstance();
        director->reset();
        scene = Scene::create();
        director->runWithScene(scene);
    }

    void TearDown() override
    {
        Director::destroyInstance();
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
        auto* tex = new Texture2D();
        ASSERT_TRUE(tex->initWithRGBA(px.data(), w, h));
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        tex->release();
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            director->mainLoop(kFrame);
    }

    EventDispatcher* events() const { return director->getEventDispatcher(); }
    void down(Vec2 p, int id = 1) { events()->dispatchTouchBegan(id, p); }
    void move(Vec2 p, int id = 1) { events()->dispatchTouchMoved(id, p); }
    void up(Vec2 p, int id = 1) { events()->dispatchTouchEnded(id, p); }
    void cancel(Vec2 p, int id = 1) { events()->dispatchTouchCancelled(id, p); }
    /// A tap: down and up at the same place.
    void tap(Vec2 p, int id = 1)
    {
        down(p, id);
        up(p, id);
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
};

} // namespace engine::test
