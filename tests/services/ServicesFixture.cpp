#include "ServicesFixture.h"

#include "Misc.h"
#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"
#include "engine/FileUtils.h"

#include <filesystem>

namespace
{

void freshStores()
{
    StorageConfig::destroyInstance();
    Storage::destroyInstance();
    StoragePlay::destroyInstance();
    StorageHighscore::destroyInstance();
    StatisticsStorage::destroyInstance();
}

} // namespace

void ServicesTest::SetUp()
{
    engine::FileUtils::getInstance()->reset();
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::FileUtils::getInstance()->setSearchPaths({assets.path()});
    freshStores();
    Misc::seed(12345);
}

void ServicesTest::TearDown()
{
    if (game)
        game->term();
    game.reset();
    freshStores();
    engine::FileUtils::getInstance()->reset();
}

void ServicesTest::writeGameAudio(double effectSeconds, double musicSeconds)
{
    std::filesystem::create_directories(assets.file("audio/sounds/cricket"));
    std::filesystem::create_directories(assets.file("audio/music/ogg"));
    ASSERT_TRUE(fixtures::writeBank(assets.file("audio/sounds/cricket/mainbank.ckb"),
                                    fixtures::gameBankEntries(effectSeconds)));
    for (const char* track : {"tutorial", "intro", "outro", "menu", "game_1", "game_2", "game_3"})
        ASSERT_TRUE(fixtures::writeOgg(assets.file(std::string("audio/music/ogg/music_") + track + ".ogg"),
                                       musicSeconds, 1));
}

Game& ServicesTest::makeGame()
{
    game = std::make_unique<Game>();
    game->preload();
    game->load();
    host.game = game.get();
    return *game;
}
