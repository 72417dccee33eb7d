// A fresh director per test, with helpers to run frames.
#pragma once

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace engine::test
{

/// Each test starts from a fresh director running one empty scene.
class CoreTest : public ::testing::Test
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
    void TearDown() override { Director::destroyInstance(); }

    /// Runs `n` frames of 1/60 s.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            director->mainLoop(kFrame);
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
};

} // namespace engine::test
