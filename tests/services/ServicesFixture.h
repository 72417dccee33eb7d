// Shared set-up of the services tests: fresh stores in a temporary writable folder, assets in another, and a
// stand-in for the application core.
#pragma once

#include "AudioFixtures.h"
#include "Game.h"
#include "ServicesHost.h"

#include <gtest/gtest.h>

#include <memory>

/// The application core as the services see it; every answer is a plain field.
class FakeHost : public ServicesHost
{
public:
    Game* getGame() const override { return game; }
    PlayManager* getPlayManager() const override { return play; }
    bool isRaidSelected() const override { return raidSelected; }
    bool isIntroOnLaunch() const override { return introOnLaunch; }
    float getCoins() const override { return game ? game->getWalletManager()->getCoins() : coins; }

    Game* game = nullptr;
    PlayManager* play = nullptr;
    bool raidSelected = false;
    bool introOnLaunch = false;
    float coins = 0;
};

/// Per test: the writable directory and the asset search path point at fresh temporary folders, every store
/// singleton starts afresh, and the Mersenne Twister is seeded.
class ServicesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes the game's bank (all 40 effect names, `effectSeconds` each) and the seven tracks
    /// (`musicSeconds` each) into the asset folder.
    void writeGameAudio(double effectSeconds = 0.2, double musicSeconds = 0.3);
    /// A game model over the fresh stores, preloaded and loaded; the host points at it.
    Game& makeGame();

    fixtures::TempDir writable;
    fixtures::TempDir assets;
    FakeHost host;
    std::unique_ptr<Game> game;
};
