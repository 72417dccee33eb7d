// A fresh director, empty caches and a private asset folder per test, for the drawable node tests.
#pragma once

#include "RenderTestUtil.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgramCache.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace rendertest
{

class NodeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        dir = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::FileUtils::getInstance()->addSearchPath(dir.string(), true);
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::GLProgramCache::destroyInstance();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::FileUtils::getInstance()->reset();
        std::filesystem::remove_all(dir);
    }

    /// Draws `node` alone into a fresh frame of w x h cleared to `clear`.
    void draw(engine::Node* node, int w, int h, engine::Color4B clear = {0, 0, 0, 255})
    {
        renderer.beginFrame(w, h, clear);
        node->visit(renderer, engine::AffineTransform::identity(), 0);
        renderer.endFrame();
    }
    /// The frame pixel at (x, y) counted from the bottom.
    engine::Color4B px(int x, int y) const { return at(renderer, x, y); }
    /// A path inside the test's asset folder.
    std::string path(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
    engine::Renderer renderer;
};

} // namespace rendertest
