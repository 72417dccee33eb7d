// The game killed with SIGKILL at random instants while it launches, plays and saves, again and again on one
// data directory. After every kill each store must be the file it was before the launch or a whole new one as
// the writer writes it (never torn, never lost, never set aside as damaged); after a launch that ran to its
// end no temporary of a save may be left; and progress once on disk never goes back.
#include "StoreCheck.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace
{

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Starts the game headless on `data` with an input script; its output goes to `log`.
pid_t startGame(const fs::path& data, const fs::path& script, long frames, const fs::path& log)
{
    std::vector<std::string> args = {HF_PROGRAM,    "--headless", "--frames",      std::to_string(frames),
                                     "--data-dir", data.string(), "--input", script.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, HF_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
}

/// Waits until the game starts writing a store in `data` (a temporary of the atomic writer appears or grows)
/// or `timeout` has passed. Returns whether a write was seen.
bool waitForSave(int watch, std::chrono::duration<double> timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    alignas(inotify_event) char buffer[4096];
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{watch, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; n > 0 && at < n;)
        {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            if (e->len > 0 && std::string(e->name).find(".tmp-") != std::string::npos)
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

/// A player's input without looking: taps anywhere, back presses, keys and trips to the background. The
/// first launch accepts the privacy notice as a player does (its OK button), so later launches reach the menu.
std::string blindScript(std::mt19937& rng, long frames, bool acceptPrivacy)
{
    std::string s = acceptPrivacy ? "230 touch down 0 340 310\n232 touch up 0 340 310\n" : "";
    std::uniform_int_distribution<int> x(0, 480), y(0, 800), roll(0, 999), hold(1, 8);
    for (long f = acceptPrivacy ? 240 : 30; f < frames; ++f)
    {
        const int r = roll(rng);
        const std::string at = std::to_string(f);
        if (r < 12)
        {
            const std::string where = std::to_string(x(rng)) + " " + std::to_string(y(rng));
            s += at + " touch down 0 " + where + "\n" + std::to_string(f + hold(rng)) + " touch up 0 " + where + "\n";
        }
        else if (r < 14)
            s += at + " back\n";
        else if (r < 16)
            s += at + " key down space\n" + std::to_string(f + hold(rng)) + " key up space\n";
        else if (r < 17)
            s += at + " background\n" + std::to_string(f + hold(rng)) + " foreground\n";
    }
    return s;
}

/// Progress that a later launch may never undo once it is on disk: the privacy notice accepted, the first
/// launch over, counters and statistics that only grow, missions and campaigns unlocked or finished, best
/// stars and points.
struct Progress
{
    std::map<std::string, double> atLeast; // "store/key" -> the least value it may hold from now on
    std::map<std::string, bool> fixed;     // "store/key" -> the value it keeps

    static bool counts(const std::string& store, const std::string& key)
    {
        return (store == "UserStats.dat" && key.rfind("pS", 0) == 0) ||
               (store == "UserConfig.dat" && (key == "rLC" || key == "sLC")) ||
               (store == "UserData.dat" && (key.rfind("pMissionOrders_", 0) == 0 || key.rfind("pMissionPoints_", 0) == 0));
    }
    static bool once(const std::string& store, const std::string& key)
    {
        return (store == "UserConfig.dat" && (key == "prefPrAct" || key == "prefVeryFirstTime")) ||
               (store == "UserData.dat" &&
                (key.rfind("prefMissionUnlocked_", 0) == 0 || key.rfind("prefMissionFinished_", 0) == 0 ||
                 key.rfind("prefCampaignUnlocked_", 0) == 0));
    }

    /// The rules broken by what is on disk now; then what is on disk becomes the new floor.
    std::vector<std::string> check(const std::map<std::string, engine::ValueMap>& stores)
    {
        std::vector<std::string> broken;
        for (auto& [id, least] : atLeast)
        {
            const auto slash = id.find('/');
            auto store = stores.find(id.substr(0, slash));
            auto v = store == stores.end() ? nullptr : &store->second;
            auto it = v ? v->find(id.substr(slash + 1)) : engine::ValueMap::const_iterator();
            if (!v || it == v->end())
                broken.push_back(id + " is gone (it was " + std::to_string(least) + ")");
            else if (it->second.asDouble() < least)
                broken.push_back(id + " went back from " + std::to_string(least) + " to " +
                                 std::to_string(it->second.asDouble()));
        }
        for (auto& [id, value] : fixed)
        {
            const auto slash = id.find('/');
            auto store = stores.find(id.substr(0, slash));
            auto v = store == stores.end() ? nullptr : &store->second;
            auto it = v ? v->find(id.substr(slash + 1)) : engine::ValueMap::const_iterator();
            if (!v || it == v->end() || it->second.asBool() != value)
                broken.push_back(id + " no longer holds " + (value ? "true" : "false"));
        }
        for (const auto& [store, map] : stores)
            for (const auto& [key, value] : map)
            {
                const std::string id = store + "/" + key;
                if (counts(store, key))
                    atLeast[id] = std::max(atLeast.count(id) ? atLeast[id] : value.asDouble(), value.asDouble());
                else if (once(store, key) && value.asBool() != (key == "prefPrAct" || key == "prefVeryFirstTime"))
                    fixed[id] = value.asBool(); // off the launch defaults: that may never be undone
            }
        return broken;
    }
};

} // namespace

TEST(KillDuringSaves, EveryStoreStaysOldOrNewAndProgressStaysThroughKillsAtRandomInstants)
{
    const fs::path root = fs::temp_directory_path() / ("hf-kills-" + std::to_string(::getpid()));
    const fs::path data = root / "data";
    fs::remove_all(root);
    fs::create_directories(data);
    std::mt19937 rng(20);
    // Launches of 60 to 700 frames (fewer where the sanitizers slow every frame down).
    constexpr long kShort = 60 / HF_PROOF_SLOWDOWN, kLong = 700 / HF_PROOF_SLOWDOWN;
    std::uniform_int_distribution<long> framesOf(kShort, kLong);

    // The first launch accepts the privacy notice and runs to its end; two more, short and long, learn how
    // long a launch and its frames take on this machine.
    int status = 0;
    pid_t pid = 0;
    double took[3] = {};
    const long calibration[3] = {std::max(300L, 900 / HF_PROOF_SLOWDOWN), kShort, kLong};
    for (int i = 0; i < 3; ++i)
    {
        std::ofstream(root / "script.txt", std::ios::trunc) << blindScript(rng, calibration[i], i == 0);
        const auto t0 = std::chrono::steady_clock::now();
        pid = startGame(data, root / "script.txt", calibration[i], root / "log.txt");
        ASSERT_NE(pid, 0);
        ::waitpid(pid, &status, 0);
        took[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(root / "log.txt");
        ASSERT_TRUE(proof::checkDataDirectory(data.string(), true).empty());
    }
    const double learntPerFrame = std::max(1e-5, (took[2] - took[1]) / static_cast<double>(kLong - kShort));
    const double learntLaunch = std::max(0.0, took[1] - static_cast<double>(kShort) * learntPerFrame);
    double secondsPerFrame = learntPerFrame, launchSeconds = learntLaunch;

    Progress progress;
    EXPECT_TRUE(progress.check(proof::readStores(data.string())).empty());
    ASSERT_EQ(progress.fixed.count("UserConfig.dat/prefPrAct"), 1u) << "the privacy notice was not accepted";

    // A watch on the data directory lets a third of the kills strike as a save begins, a few microseconds to
    // a few milliseconds into the write (random instants alone seldom meet a write of a few kilobytes).
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, data.c_str(), IN_CREATE | IN_MODIFY), 0);
    auto drain = [&]
    {
        char buffer[4096];
        while (::read(watch, buffer, sizeof buffer) > 0)
        {
        }
    };

    int kills = 0, midWrite = 0, finished = 3, launches = 3, replaced = 0, atSave = 0;
    while (kills < HF_PROOF_KILLS && launches < 10 * HF_PROOF_KILLS)
    {
        const long frames = framesOf(rng);
        std::ofstream(root / "script.txt", std::ios::trunc) << blindScript(rng, frames, false);
        std::map<std::string, std::string> before;
        for (const char* name : proof::kPropertyListStores)
            if (fs::exists(data / name))
                before[name] = readFile(data / name);
        // Anywhere from the launch to just past the run's own end; a quarter of the kills aim at that end, where
        // the final save is written.
        const double planned = launchSeconds + secondsPerFrame * static_cast<double>(frames);
        const int aim = std::uniform_int_distribution<int>(0, 11)(rng);
        const bool aimAtEnd = aim < 3, aimAtSave = aim >= 8;
        const auto delay = std::chrono::duration<double>(
            std::uniform_real_distribution<double>(aimAtEnd ? 0.8 * planned : 0, 1.05 * planned)(rng));
        const auto intoTheWrite = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng));
        drain();
        pid = startGame(data, root / "script.txt", frames, root / "log.txt");
        ASSERT_NE(pid, 0);
        ++launches;
        if (aimAtSave)
        {
            // The run's last save comes at its end, which a busy machine may put well past the plan.
            if (waitForSave(watch, std::chrono::duration<double>(3.0 * planned + 2.0)))
            {
                ++atSave;
                std::this_thread::sleep_for(intoTheWrite);
            }
        }
        else
            std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (killed)
            ++kills;
        else
        {
            // It ended before the kill: the machine runs faster than learnt (or was busier when it learnt).
            // The plan shortens, never below half of what was learnt, so that kills still reach the saves.
            ++finished;
            secondsPerFrame = std::max(0.5 * learntPerFrame, 0.9 * secondsPerFrame);
            launchSeconds = std::max(0.5 * learntLaunch, 0.9 * launchSeconds);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "launch " << launches << " failed:\n" << readFile(root / "log.txt");
        }
        if (!proof::temporaries(data.string()).empty())
            ++midWrite;

        const auto problems = proof::checkDataDirectory(data.string(), !killed);
        ASSERT_TRUE(problems.empty()) << "launch " << launches << (killed ? " (killed)" : "") << ": " << problems[0];
        for (const auto& [name, bytes] : before)
        {
            ASSERT_TRUE(fs::exists(data / name)) << name << " was lost at launch " << launches;
            // Not the old file: then a whole new one (checkDataDirectory holds it to the writer's own text).
            if (readFile(data / name) != bytes)
                ++replaced;
        }
        const auto broken = progress.check(proof::readStores(data.string()));
        ASSERT_TRUE(broken.empty()) << "launch " << launches << ": " << broken[0];
    }
    ::close(watch);
    // A last launch that runs to its end: it clears what the kills left and saves whole.
    std::ofstream(root / "script.txt", std::ios::trunc) << blindScript(rng, kShort, false);
    pid = startGame(data, root / "script.txt", kShort, root / "log.txt");
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(proof::checkDataDirectory(data.string(), true).empty());
    EXPECT_TRUE(progress.check(proof::readStores(data.string())).empty());

    EXPECT_GE(kills, HF_PROOF_KILLS);
    const double launchesCounted = progress.atLeast["UserConfig.dat/rLC"];
    std::printf("kills during saves: %d launches on one data directory, %d killed at random instants (%d of them "
                "while a save was being written, %d aimed at a save as it began), %d ran to their end; stores replaced by whole new files %d times; "
                "launches counted on disk: %.0f; %zu progress figures held throughout\n",
                launches + 1, kills, midWrite, atSave, finished + 1, replaced, launchesCounted,
                progress.atLeast.size() + progress.fixed.size());
    // Under the sanitizers the launches are too short to get past the loader, which is when a launch counts.
    if (HF_PROOF_SLOWDOWN == 1)
    {
        EXPECT_GT(launchesCounted, 1.0) << "no launch after the first was ever saved";
    }
    fs::remove_all(root);
}
