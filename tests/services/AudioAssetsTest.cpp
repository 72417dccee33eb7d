/*
 * Loads the built sound bank and music through the real audio back-end and checks that every name
 * AudioManager gives for the tested indexes can be played.
 */
#include "AudioInterfaceCricket.h"
#include "AudioManager.h"
#include "ServicesFixture.h"
#include "engine/FileUtils.h"

#include <cstdlib>
#include <filesystem>

TEST_F(ServicesTest, TheBuiltBankAndTracksHoldEverySoundTheGameNames)
{
    const char* built = std::getenv("HF_ASSETS");
    // The null check must come first, since a std::string cannot be built from a null pointer.
    if (!built || !std::filesystem::exists(std::string(built) + "/" + AudioManager::kSoundBank))
        GTEST_SKIP() << "the asset pipeline has not run";
    engine::FileUtils::getInstance()->setSearchPaths({built});
    AudioInterfaceCricket audio;
    audio.init();
    audio.preloadSound(AudioManager::kSoundBank);
    ASSERT_TRUE(audio.isBankLoaded());
    // Covers indexes 0 to 39; a sound added beyond them is not checked until this bound grows.
    for (int i = 0; i < 40; ++i)
    {
        const std::string name = AudioManager::getSound(static_cast<AudioManager::AudioSound>(i));
        EXPECT_NE(audio.playSound(name, false), -1) << name;
    }
    for (int i = 0; i < 7; ++i)
    {
        const std::string file = AudioManager::getMusic(static_cast<AudioManager::AudioMusic>(i));
        EXPECT_NE(audio.playMusic(file, false), -1) << file;
    }
    // Counted after a refresh of half a second, so a track must still be playing then, not merely
    // have been given an id.
    audio.refresh(0.5f);
    EXPECT_EQ(audio.getMusicCount(), 7u) << "every track decodes and plays";
    audio.term();
}
