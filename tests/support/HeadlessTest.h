// What the engine-backed tests share: the frame loop and touches of the headless director, and a fixture that
// runs a headless engine at the design size with the built assets over fresh stores in a temporary folder.
#pragma once

#include "TestStores.h"

#include "engine/Director.h"
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class GameController;

/// One frame of the headless run, in seconds.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;
/// Runs `n` frames of the director.
void runFrames(int n);
/// The number of whole frames that cover `seconds`.
int framesCovering(float seconds);

/// The world position of the centre of `node`.
engine::Vec2 centreOf(const engine::Node* node);
/// A touch that begins and ends at `at` (world points).
void tapAt(const engine::Vec2& at, int id = 1);
/// The first node named `name` among `root` and the nodes under it, depth first; null when there is none.
engine::Node* findNamed(engine::Node* root, const std::string& name);

/// The game model loaded as the staged loading leaves it after the settings: stores, game, audio, skins,
/// language, the others and the game data.
void loadGameModel(GameController& controller);

/// Per test: a fresh temporary folder as the writable path, the built assets (HF_ASSETS) as the search path,
/// fresh stores, and the director reset at the design size of 480 x 800. Afterwards the director and every
/// cache of frames, textures, fonts and programs go, the autorelease pool is emptied, the stores are fresh
/// again and the files are back to their defaults.
class HeadlessTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = kFrameSeconds;

    void SetUp() override;
    void TearDown() override;

    /// Runs `n` frames of 1/60 s.
    void frames(int n) { runFrames(n); }
    /// Runs whole frames covering `seconds`.
    void run(float seconds) { runFrames(framesCovering(seconds)); }
    static engine::Vec2 centreOf(const engine::Node* node) { return ::centreOf(node); }
    void tapAt(const engine::Vec2& at, int id = 1) { ::tapAt(at, id); }
    /// A touch that begins and ends on the centre of `node`; fails the test when there is no node.
    void tap(const engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        ::tapAt(::centreOf(node));
    }

    TempFolder m_folder;
    const std::filesystem::path& m_root = m_folder.path();
    engine::Director* m_director = nullptr;
};
