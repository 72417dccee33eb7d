// Shared set-up of the application-core tests: a fresh director running an empty scene, fresh stores in a
// temporary writable folder, the built assets as the search path, and a controller with its state manager and
// background director as the launch wires them.
#pragma once

#include "GameController.h"
#include "HeadlessTest.h"
#include "ViewBackgroundDirector.h"
#include "ViewState.h"
#include "ViewStateManager.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <vector>

/// The director, the files and the stores, fresh for each test.
class EngineTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = kFrameSeconds;

    void SetUp() override;
    void TearDown() override;
    /// Runs `n` frames of 1/60 s.
    void frames(int n) { runFrames(n); }
    /// Runs frames until `done` holds, at most `limit`; true when it held.
    template <class F> bool runUntil(F&& done, int limit = 1200)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
            {
                return true;
            }
            frames(1);
        }
        return done();
    }

    TempFolder data;
    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

/// The controller wired as at launch: the background director and the state manager under the manager's
/// main scene (run by the director), placeholders for every screen and dialog.
class ControllerTest : public EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    /// The game model loaded as the staged loading leaves it (settings, progress, game, game data).
    void loadModel();
    /// Every state on the stack, bottom first, as numbers.
    std::vector<int> stack() const;
    /// The states of the stacked views, top first.
    std::vector<int> viewStates() const;

    std::unique_ptr<GameController> controller;
    ViewStateManager* manager = nullptr;
    ViewBackgroundDirector* background = nullptr;
    engine::RefPtr<ViewStateManager> managerRef;
};
