// harrowfell-monkey: random play over a fresh install. Each seed gets an empty data directory and plays the
// real game, headless, for a number of frames: random taps (mostly on what answers a touch: menu items and
// widgets on screen), taps anywhere, drags, two-finger touches, keys held and released, back presses and
// trips to the background and back. When the game ends itself (its exit) it is launched again on the same
// data, as a player would. Every launch runs in a process of its own, watched from outside: a crash or a
// frame that does not return within the hang limit fails the seed, and after every launch the stores it
// left must read whole. Prints per seed what it did and which screens and dialogs it reached.
//
//   harrowfell-monkey [--seed N] [--seeds K] [--frames N] [--minutes M] [--jobs J] [--keep]
//
// --seeds K plays seeds N .. N+K-1; --minutes M keeps taking new seeds until M minutes have passed (then
// --seeds is the least number played); --jobs J plays J seeds side by side; --keep keeps the data
// directories. Exit code 0 when every seed held.
#include "GameDriver.h"
#include "StoreCheck.h"

#include "engine/EventKeyboard.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::EventKeyboard;
using engine::Vec2;
using proof::GameDriver;

namespace
{

constexpr int kHangSeconds = 30;
constexpr int kMaxStates = 64;

/// What a launch's process reports to its watcher, in memory both share.
struct Progress
{
    std::atomic<long> frames{0}; // frames of this launch
    std::atomic<int> state{0};
    std::atomic<bool> launched{false};
    std::atomic<bool> ended{false}; // the game ended itself
    std::atomic<bool> done{false};  // the launch finished its frames or its game
    std::atomic<bool> seen[kMaxStates];
    long taps = 0, targetTaps = 0, drags = 0, twoFinger = 0, keys = 0, backs = 0, trips = 0;
    int targetsSeen = 0;
    char action[120] = {};
};

struct Options
{
    unsigned seed = 1;
    int seeds = 1;
    long frames = 20000;
    double minutes = 0;
    int jobs = 1;
    bool keep = false;
};

/// The monkey of one launch: a gesture at a time, started at random moments.
class Monkey
{
public:
    Monkey(GameDriver& game, std::mt19937& rng, Progress& progress) : m_game(game), m_rng(rng), m_progress(progress) {}

    void beforeFrame()
    {
        if (m_backgroundLeft > 0)
        {
            if (--m_backgroundLeft == 0)
                m_game.foreground();
            return;
        }
        if (m_left > 0)
        {
            continueGesture();
            return;
        }
        if (chance(0.18))
            startGesture();
    }

    /// Lifts what is still held (before the game is terminated).
    void release()
    {
        if (m_left > 0)
        {
            m_left = 1;
            continueGesture();
        }
        if (m_backgroundLeft > 0)
            m_game.foreground();
        m_backgroundLeft = 0;
    }

private:
    enum class Kind
    {
        Tap,
        Drag,
        TwoFinger,
        Key,
    };

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    Vec2 anywhere()
    {
        return Vec2(static_cast<float>(between(-10, 490)), static_cast<float>(between(-10, 810)));
    }
    Vec2 inside(const engine::Rect& r)
    {
        std::uniform_real_distribution<float> fx(0.2f, 0.8f);
        return Vec2(r.origin.x + fx(m_rng) * r.size.width, r.origin.y + fx(m_rng) * r.size.height);
    }
    void say(const std::string& what)
    {
        std::snprintf(m_progress.action, sizeof m_progress.action, "%s", what.c_str());
    }

    void startGesture()
    {
        const double r = std::uniform_real_distribution<double>(0, 1)(m_rng);
        if (r < 0.45)
        {
            const auto targets = m_game.targets();
            if (!targets.empty())
            {
                // The front-most ones more often: those are what a player sees on top.
                const size_t pick = chance(0.5) ? 0 : static_cast<size_t>(between(0, static_cast<int>(targets.size()) - 1));
                const auto& t = targets[std::min(pick, targets.size() - 1)];
                m_seenTargets.insert(t.name + "@" + std::to_string(static_cast<int>(t.rect.origin.x)) + "," +
                                     std::to_string(static_cast<int>(t.rect.origin.y)));
                m_progress.targetsSeen = static_cast<int>(m_seenTargets.size());
                ++m_progress.targetTaps;
                startTap(inside(t.rect), "tap on " + (t.name.empty() ? std::string("an unnamed target") : t.name));
                return;
            }
            startTap(anywhere(), "tap anywhere");
        }
        else if (r < 0.60)
            startTap(anywhere(), "tap anywhere");
        else if (r < 0.72)
        {
            m_kind = Kind::Drag;
            m_from = anywhere();
            m_to = anywhere();
            m_length = m_left = between(4, 60);
            m_game.touchDown(0, m_from);
            ++m_progress.drags;
            say("drag");
        }
        else if (r < 0.75)
        {
            m_kind = Kind::TwoFinger;
            m_from = anywhere();
            m_to = anywhere();
            m_length = m_left = between(4, 30);
            m_game.touchDown(0, m_from);
            m_game.touchDown(1, m_to);
            ++m_progress.twoFinger;
            say("two fingers");
        }
        else if (r < 0.90)
        {
            static const EventKeyboard::KeyCode keys[] = {
                EventKeyboard::KeyCode::KEY_SPACE,       EventKeyboard::KeyCode::KEY_ENTER,
                EventKeyboard::KeyCode::KEY_LEFT_ARROW,  EventKeyboard::KeyCode::KEY_RIGHT_ARROW,
                EventKeyboard::KeyCode::KEY_UP_ARROW,    EventKeyboard::KeyCode::KEY_DOWN_ARROW,
                EventKeyboard::KeyCode::KEY_A,           EventKeyboard::KeyCode::KEY_D,
                EventKeyboard::KeyCode::KEY_W,           EventKeyboard::KeyCode::KEY_S,
                EventKeyboard::KeyCode::KEY_ESCAPE,      EventKeyboard::KeyCode::KEY_BACKSPACE,
                EventKeyboard::KeyCode::KEY_DPAD_CENTER, EventKeyboard::KeyCode::KEY_TAB,
            };
            m_kind = Kind::Key;
            m_key = keys[between(0, static_cast<int>(std::size(keys)) - 1)];
            // Steering and fire are held long, as in play.
            m_length = m_left = chance(0.3) ? between(30, 240) : between(1, 12);
            m_game.key(m_key, true);
            ++m_progress.keys;
            say("key " + std::to_string(static_cast<int>(m_key)));
        }
        else if (r < 0.97)
        {
            m_game.back();
            ++m_progress.backs;
            say("back");
        }
        else
        {
            m_game.background();
            m_backgroundLeft = between(1, 90);
            ++m_progress.trips;
            say("to the background");
        }
    }

    void startTap(Vec2 at, const std::string& what)
    {
        m_kind = Kind::Tap;
        m_from = m_to = at;
        m_length = m_left = between(1, 8);
        m_game.touchDown(0, at);
        ++m_progress.taps;
        say(what);
    }

    void continueGesture()
    {
        --m_left;
        const float t = m_length > 0 ? 1.0f - static_cast<float>(m_left) / static_cast<float>(m_length) : 1.0f;
        const Vec2 at(m_from.x + (m_to.x - m_from.x) * t, m_from.y + (m_to.y - m_from.y) * t);
        switch (m_kind)
        {
        case Kind::Tap:
            if (m_left == 0)
                m_game.touchUp(0, m_from);
            break;
        case Kind::Drag:
            m_game.touchMove(0, at);
            if (m_left == 0)
                m_game.touchUp(0, at);
            break;
        case Kind::TwoFinger:
            m_game.touchMove(0, at);
            m_game.touchMove(1, Vec2(m_to.x - (m_to.x - m_from.x) * t, m_to.y - (m_to.y - m_from.y) * t));
            if (m_left == 0)
            {
                m_game.touchUp(1, m_from);
                m_game.touchUp(0, at);
            }
            break;
        case Kind::Key:
            if (m_left == 0)
                m_game.key(m_key, false);
            break;
        }
    }

    GameDriver& m_game;
    std::mt19937& m_rng;
    Progress& m_progress;
    Kind m_kind = Kind::Tap;
    int m_left = 0;
    int m_length = 0;
    int m_backgroundLeft = 0;
    Vec2 m_from, m_to;
    EventKeyboard::KeyCode m_key = EventKeyboard::KeyCode::KEY_NONE;
    std::set<std::string> m_seenTargets;
};

/// One launch in this (child) process: at most `frames` frames, or until the game ends itself. What the game
/// prints goes to `log`.
[[noreturn]] void runLaunch(const std::string& dataDir, const std::string& log, unsigned seed, long frames,
                            Progress& progress)
{
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0)
    {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(fd);
    }
    std::mt19937 rng(seed);
    {
        GameDriver game(dataDir);
        progress.launched = game.ok();
        if (!game.ok())
            _exit(4);
        Monkey monkey(game, rng, progress);
        for (long f = 0; f < frames && !game.ended(); ++f)
        {
            monkey.beforeFrame();
            game.frame();
            progress.frames = game.frames();
            for (State s : game.stack())
                if (toInt(s) >= 0 && toInt(s) < kMaxStates)
                    progress.seen[toInt(s)] = true;
            progress.state = toInt(game.state());
        }
        progress.ended = game.ended();
        if (!game.ended())
            monkey.release();
    } // terminated here: the stores are saved as at the program's end
    progress.done = true;
    std::fflush(nullptr);
    _exit(0);
}

struct SeedResult
{
    unsigned seed = 0;
    bool ok = true;
    std::string report;
};

std::string stateList(const bool* seen)
{
    std::string names;
    int count = 0;
    for (int s = 0; s < kMaxStates; ++s)
    {
        if (!seen[s])
            continue;
        names += (count++ ? ", " : "") + std::string(getStateName(static_cast<State>(s)));
    }
    return "states reached (" + std::to_string(count) + "): " + names;
}

SeedResult playSeed(unsigned seed, const Options& options)
{
    SeedResult result;
    result.seed = seed;
    const fs::path dir = fs::temp_directory_path() / ("hf-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    const fs::path log = dir.string() + ".log";
    fs::remove_all(dir);
    fs::remove(log);
    fs::create_directories(dir);

    auto* progress = static_cast<Progress*>(
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    bool seen[kMaxStates] = {};
    long frames = 0, launches = 0, exits = 0;
    long taps = 0, targetTaps = 0, drags = 0, twoFinger = 0, keys = 0, backs = 0, trips = 0;
    int targetsSeen = 0;
    std::ostringstream out;
    const auto started = std::chrono::steady_clock::now();
    while (frames < options.frames && result.ok)
    {
        new (progress) Progress();
        const unsigned launchSeed = seed * 7919u + static_cast<unsigned>(launches) * 104729u;
        const pid_t pid = ::fork();
        if (pid == 0)
            runLaunch(dir.string(), log.string(), launchSeed, options.frames - frames, *progress);
        ++launches;
        // Watch the launch: each frame must come within the hang limit.
        long lastFrames = -1;
        auto lastChange = std::chrono::steady_clock::now();
        int status = 0;
        bool hung = false;
        for (;;)
        {
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const long now = progress->frames;
            if (now != lastFrames)
            {
                lastFrames = now;
                lastChange = std::chrono::steady_clock::now();
            }
            else if (std::chrono::steady_clock::now() - lastChange > std::chrono::seconds(kHangSeconds))
            {
                hung = true;
                ::kill(pid, SIGABRT); // a stack from the sanitizers where they run
                ::waitpid(pid, &status, 0);
                break;
            }
        }
        frames += progress->frames;
        for (int s = 0; s < kMaxStates; ++s)
            seen[s] = seen[s] || progress->seen[s];
        taps += progress->taps;
        targetTaps += progress->targetTaps;
        drags += progress->drags;
        twoFinger += progress->twoFinger;
        keys += progress->keys;
        backs += progress->backs;
        trips += progress->trips;
        targetsSeen = std::max(targetsSeen, progress->targetsSeen);
        const std::string where = "launch " + std::to_string(launches) + ", frame " +
                                  std::to_string(progress->frames.load()) + ", in \"" +
                                  getStateName(static_cast<State>(progress->state.load())) + "\", last action: " +
                                  progress->action;
        if (hung)
        {
            result.ok = false;
            out << "  HANG: no frame for " << kHangSeconds << " s (" << where << ")\n";
        }
        else if (WIFSIGNALED(status))
        {
            result.ok = false;
            out << "  CRASH by signal " << WTERMSIG(status) << " (" << where << ")\n";
        }
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !progress->done)
        {
            result.ok = false;
            out << "  FAILED: the launch ended with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
                << (progress->launched ? "" : " before the game launched") << " (" << where << ")\n";
        }
        if (progress->ended)
            ++exits;
        for (const std::string& problem : proof::checkDataDirectory(dir.string(), true))
        {
            result.ok = false;
            out << "  STORE after launch " << launches << ": " << problem << "\n";
        }
        if (progress->frames == 0 && result.ok)
        {
            result.ok = false;
            out << "  FAILED: a launch that ran no frame\n";
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ::munmap(progress, sizeof(Progress));
    size_t storeCount = proof::readStores(dir.string()).size();

    std::ostringstream head;
    head << "monkey seed " << seed << ": " << (result.ok ? "held" : "FAILED") << ", " << frames << " frames in "
         << launches << " launches (" << exits << " ended by the game's own exit) in " << static_cast<int>(seconds)
         << " s\n  " << taps << " taps (" << targetTaps << " on " << targetsSeen << " different targets), " << drags
         << " drags, " << twoFinger << " two-finger touches, " << keys << " keys, " << backs << " backs, " << trips
         << " trips to the background\n  " << stateList(seen) << "\n  stores left: " << storeCount
         << " property lists" << (fs::exists(dir / proof::kGameServicesStore) ? " and the game-services store" : "")
         << ", every one whole\n";
    result.report = head.str() + out.str();
    if (!result.ok)
    {
        // The end of what the game printed, where a crash or a sanitizer says what went wrong.
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        result.report += "  the game's last words:\n";
        for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
            result.report += "    " + lines[i] + "\n";
    }
    if (!result.ok || options.keep)
        result.report += "  data directory kept: " + dir.string() + " (the game's output: " + log.string() + ")\n";
    else
    {
        fs::remove_all(dir);
        fs::remove(log);
    }
    return result;
}

bool parseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        auto value = [&](auto& out) -> bool
        {
            if (i + 1 >= argc)
                return false;
            std::istringstream in(argv[++i]);
            return static_cast<bool>(in >> out);
        };
        bool ok = true;
        if (a == "--seed")
            ok = value(o.seed);
        else if (a == "--seeds")
            ok = value(o.seeds) && o.seeds > 0;
        else if (a == "--frames")
            ok = value(o.frames) && o.frames > 0;
        else if (a == "--minutes")
            ok = value(o.minutes) && o.minutes >= 0;
        else if (a == "--jobs")
            ok = value(o.jobs) && o.jobs > 0;
        else if (a == "--keep")
            o.keep = true;
        else
            ok = false;
        if (!ok)
        {
            std::cerr << "usage: harrowfell-monkey [--seed N] [--seeds K] [--frames N] [--minutes M] [--jobs J] "
                         "[--keep]\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options))
        return 2;
    const auto started = std::chrono::steady_clock::now();
    auto timeLeft = [&]
    {
        return options.minutes > 0 &&
               std::chrono::steady_clock::now() - started < std::chrono::duration<double>(options.minutes * 60.0);
    };
    // Seeds run side by side, each in processes of its own; reports come back through pipes.
    struct Running
    {
        pid_t pid;
        int fd;
        unsigned seed;
    };
    std::vector<Running> running;
    unsigned next = options.seed;
    int played = 0, failed = 0;
    auto mayStart = [&] { return played + static_cast<int>(running.size()) < options.seeds || timeLeft(); };
    while (mayStart() || !running.empty())
    {
        while (static_cast<int>(running.size()) < options.jobs && mayStart())
        {
            int fds[2];
            if (::pipe(fds) != 0)
                return 3;
            const unsigned seed = next++;
            const pid_t pid = ::fork();
            if (pid == 0)
            {
                ::close(fds[0]);
                const SeedResult r = playSeed(seed, options);
                const std::string text = (r.ok ? "1" : "0") + r.report;
                ssize_t ignored = ::write(fds[1], text.data(), text.size());
                (void)ignored;
                _exit(0);
            }
            ::close(fds[1]);
            running.push_back({pid, fds[0], seed});
        }
        // Wait for the first of the running seeds to finish.
        Running r = running.front();
        running.erase(running.begin());
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(r.fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        ::close(r.fd);
        int status = 0;
        ::waitpid(r.pid, &status, 0);
        ++played;
        if (text.empty())
        {
            ++failed;
            std::cout << "monkey seed " << r.seed << ": FAILED, its watcher died\n";
            continue;
        }
        if (text[0] != '1')
            ++failed;
        std::cout << text.substr(1) << std::flush;
    }
    std::cout << "monkey: " << played << " seeds played, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
