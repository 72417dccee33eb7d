// A loaded game with small mission files of its own, an event log behind the game and a listener log.
#pragma once

#include "ModelFixture.h"

#include "Game.h"

#include <string>
#include <vector>

/// Records every custom event that reaches it (it is registered after the game).
struct EventLog : CustomEventListener
{
    void onEvent(CustomEventType type, int, float) override { events.push_back(static_cast<int>(type)); }
    std::vector<int> events;
};

/// Records the game's notifications by name, leaving out the frequent player changes.
struct GameLog : GameListener
{
    void onPlayerCrashed() override { log.push_back("crashed"); }
    void onGameStarted() override { log.push_back("started"); }
    void onGamePaused() override { log.push_back("paused"); }
    void onGameResumed() override { log.push_back("resumed"); }
    void onGameStopped() override { log.push_back("stopped"); }
    void onLevelLoaded() override { log.push_back("loaded"); }
    void onLevelStarted() override { log.push_back("levelStarted"); }
    void onLevelFinished() override { log.push_back("finished"); }
    void onLevelFailed() override { log.push_back("failed"); }
    void onLevelContinue() override { log.push_back("continue"); }
    void onPlayerChanged() override { ++playerChanges; }
    std::vector<std::string> log;
    int playerChanges = 0;
};

class GameFixture : public ModelFixture
{
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        writeAsset(Game::kRaidFile, "RAID\n1\nDAY\nSUNNY\n1\n1\n1\nraid_a\n");
        writeAsset(Game::kTutorialFile, "TUTORIAL\n1\nDAY\nSUNNY\n0\n0\n1\ntut_a\n");
        writeAsset(Game::kDemoFile, "DEMO\n1\nDAY\nSUNNY\n1\n0\n1\ndemo_a\n");
        Storage::getInstance()->load();
        game = std::make_unique<Game>();
        game->preload();
        game->load();
        game->getCustomEventsManager()->addListener(&events);
        game->addListener(&hooks);
    }

    void TearDown() override
    {
        game.reset();
        ModelFixture::TearDown();
    }

    /// Writes the mission file of mission `number` (from 1) of a campaign with a goal count.
    void writeStage(int number, MissionTarget goal, int count, CampaignId campaign = 1)
    {
        char path[64];
        std::snprintf(path, sizeof path, "campaigns/campaign_%02d/mission_%02d.txt", campaign, number);
        const std::string header =
            Mission::getHeaderLines(goal) == 2 ? "GOAL\n" + std::to_string(count) + "\n" : "GOAL\n";
        writeAsset(path, header + "1\nDAY\nSUNNY\n0\n1\n1\nstage_a\n");
    }

    /// Makes mission `id` of a campaign current (unlocking it), loads it, sets the goal counter as the
    /// play state does, starts the level and the game.
    void startStage(int id = 0, CampaignId campaign = 1)
    {
        Campaign* c = game->getCampaignsManager()->getCampaign(campaign);
        c->getMission(id)->setUnlocked(true);
        game->setCurrentCampaign(campaign);
        game->setCurrentMission(id);
        game->loadLevelStage();
        Mission* m = game->getCurrentMission();
        if (int* counter = game->getPlayer()->getGoalCounter(m->getGoal()))
        {
            *counter = m->getGoalCount();
        }
        game->playLevelStage();
        game->startGame();
        clearLogs();
    }

    void startRaid()
    {
        game->loadLevelRaid();
        game->playLevelRaid();
        game->startGame();
        clearLogs();
    }

    void startTutorial()
    {
        game->loadTutorial();
        game->playTutorial();
        game->startGame();
        clearLogs();
    }

    void clearLogs()
    {
        events.events.clear();
        hooks.log.clear();
        hooks.playerChanges = 0;
    }

    void send(CustomEventType type, int value = 0) { game->getCustomEventsManager()->dispatch(type, value, 0.0f); }

    void frames(int n, float dt)
    {
        for (int i = 0; i < n; ++i)
        {
            game->refresh(dt);
        }
    }

    Player& player() { return *game->getPlayer(); }

    std::unique_ptr<Game> game;
    EventLog events;
    GameLog hooks;
};

using E = CustomEventType;
