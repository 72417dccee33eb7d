/*
 * Gives each services test its own folders and newly loaded stores and, on request, writes small
 * audio files or builds a loaded Game for the fake host.
 */
#include "ServicesFixture.h"

#include "AudioManager.h"
#include "Misc.h"
#include "TestStores.h"
#include "engine/FileUtils.h"

#include <filesystem>

void ServicesTest::SetUp()
{
    engine::FileUtils::getInstance()->reset();
    // Set after the reset, which would undo it, and before freshStores(), so that the stores next
    // load from this folder.
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::FileUtils::getInstance()->setSearchPaths({assets.path()});
    freshStores();
    Misc::seed(12345);
}

void ServicesTest::TearDown()
{
    // The game ends and goes before the stores it works over are dropped.
    if (game)
        game->term();
    game.reset();
    freshStores();
    engine::FileUtils::getInstance()->reset();
}

void ServicesTest::writeGameAudio(double effectSeconds, double musicSeconds)
{
    using Sound = AudioManager::AudioSound;
    using Music = AudioManager::AudioMusic;
    // Every effect of the game's own sound table, as a short flat sound.
    std::vector<platform::SoundBankEntry> effects;
    // MissileHover1 is the last effect and is included, while Music::None below is no track and
    // ends its loop.
    for (int i = 0; i <= static_cast<int>(Sound::MissileHover1); ++i)
        effects.push_back(fixtures::flatSound(AudioManager::getSound(static_cast<Sound>(i)), effectSeconds, 8000));
    const std::string bank = assets.file(AudioManager::kSoundBank);
    std::filesystem::create_directories(std::filesystem::path(bank).parent_path());
    ASSERT_TRUE(fixtures::writeBank(bank, effects));
    for (int i = 0; i < static_cast<int>(Music::None); ++i)
    {
        const std::string track = assets.file(AudioManager::getMusic(static_cast<Music>(i)));
        std::filesystem::create_directories(std::filesystem::path(track).parent_path());
        ASSERT_TRUE(fixtures::writeOgg(track, musicSeconds, 1));
    }
}

Game& ServicesTest::makeGame()
{
    game = std::make_unique<Game>();
    game->preload();
    game->load();
    // The host only borrows the game, which lives until TearDown or the next makeGame().
    host.game = game.get();
    return *game;
}
