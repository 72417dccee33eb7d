// The game-services store (GameServices.dat): any bytes are read as far as they read; what the service then
// holds is written back on the next save and reads back the same, without the saved file counting as damaged.
#include "FuzzSupport.h"

#include "platform/GameServices.h"

#include "engine/FileUtils.h"

using platform::GameServices;

namespace
{

struct Held
{
    std::vector<GameServices::LeaderboardEntry> leaderboards;
    std::vector<GameServices::AchievementEntry> achievements;
    bool operator==(const Held&) const = default;
};

std::unique_ptr<GameServices> open(const std::string& path)
{
    GameServices::Config config;
    config.storePath = path;
    config.mode = platform::CallbackQueue::Mode::Manual;
    config.latency = 0;
    auto services = std::make_unique<GameServices>(config);
    services->init();
    return services;
}

Held held(GameServices& services)
{
    Held h;
    services.showAllLeaderboards();
    h.leaderboards = services.getScreen().leaderboards;
    services.showAchievements();
    h.achievements = services.getScreen().achievements;
    services.closeScreen();
    return h;
}

bool anyDamaged(const std::string& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::FileUtils::getInstance()->setWritablePath(fuzz::scratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::scratchDir() + "GameServices.dat";
    fuzz::clearDir(fuzz::scratchDir());
    fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    Held before;
    {
        auto services = open(path);
        before = held(*services);
        // Signing in saves the store whole.
        services->signIn(false);
        services->getQueue().pump();
    }
    // The first read may have set the given bytes aside; only the saved file is read again.
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchDir()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            std::filesystem::remove(entry.path());
    auto again = open(path);
    if (anyDamaged(fuzz::scratchDir()))
        fuzz::fail("a store the service wrote reads as damaged:\n" + fuzz::readFile(path + ".damaged-1"));
    if (held(*again) != before)
        fuzz::fail("the store reads back different after a save:\n" + fuzz::readFile(path));
    return 0;
}
