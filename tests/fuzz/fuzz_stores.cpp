// The player's stores as a launch reads them: the input holds the five store files (progress, settings,
// game-service state, highscores, statistics), joined by the file separator. The game model loads them as
// the launch does and saves them; whatever the bytes were, a second launch must read the saved stores
// without finding any damaged, and saving again must leave them as they were (read sound, saved sound).
#include "FuzzSupport.h"

#include "Game.h"
#include "RewardsManager.h"
#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"

#include "engine/FileUtils.h"

#include <map>

namespace
{

const char* const kStores[] = {"UserData.dat", "UserConfig.dat", "UserPlay.dat", "UserScores.dat", "UserStats.dat"};

std::vector<StorageBase*> stores()
{
    return {Storage::getInstance(), StorageConfig::getInstance(), StoragePlay::getInstance(),
            StorageHighscore::getInstance(), StatisticsStorage::getInstance()};
}

void forgetStores()
{
    StorageConfig::destroyInstance();
    Storage::destroyInstance();
    StoragePlay::destroyInstance();
    StorageHighscore::destroyInstance();
    StatisticsStorage::destroyInstance();
}

/// One launch of the model: every store read, the game built over them and its figures read, then saved.
void launch()
{
    forgetStores();
    for (StorageBase* store : stores())
        store->load();
    {
        Game game;
        game.preload();
        game.load();
        RewardsManager rewards;
        rewards.load();
        rewards.update();
        if (Campaign* c = game.getCurrentCampaign())
            (void)c->getMissionCount();
        if (Mission* m = game.getCurrentMission())
            (void)m->getOrders();
        HighscoreManager* scores = game.getHighscoreManager();
        for (int row = 0; scores && row < 12; ++row)
            (void)scores->getScores(row);
        game.save();
        game.term();
    }
    for (StorageBase* store : stores())
        store->save();
    forgetStores();
}

std::map<std::string, std::string> files()
{
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchDir() + "data"))
        out[entry.path().filename().string()] = fuzz::readFile(entry.path().string());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* assets = std::getenv("HF_ASSETS");
    if (!assets || !*assets)
    {
        std::fprintf(stderr, "fuzz_stores needs HF_ASSETS: the built asset tree (its mission files)\n");
        std::exit(2);
    }
    auto* fileUtils = engine::FileUtils::getInstance();
    fileUtils->setSearchPaths({assets});
    fileUtils->setWritablePath(fuzz::scratchDir() + "data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string dir = fuzz::scratchDir() + "data/";
    std::filesystem::create_directories(dir);
    fuzz::clearDir(dir);
    const auto parts = fuzz::splitFiles(std::string_view(reinterpret_cast<const char*>(data), size), 5);
    for (size_t i = 0; i < 5; ++i)
        if (!parts[i].empty())
            fuzz::writeFile(dir + kStores[i], parts[i]);
    launch();
    // What the damaged stores were kept as is not read again.
    for (const auto& [name, bytes] : files())
        if (name.find(".damaged-") != std::string::npos)
            std::filesystem::remove(dir + name);
    const auto saved = files();
    launch();
    const auto again = files();
    for (const auto& [name, bytes] : again)
    {
        if (name.find(".damaged-") != std::string::npos)
            fuzz::fail("a store the game saved reads as damaged: " + name + "\n" + bytes);
        auto before = saved.find(name);
        if (before == saved.end())
            fuzz::fail("a second launch wrote a store the first did not: " + name + "\n" + bytes);
        if (before->second != bytes)
            fuzz::fail("a saved store changes when read and saved again: " + name + "\n" + before->second +
                       "\n--- then ---\n" + bytes);
    }
    return 0;
}
