// Runs the game program headless as a player's script would, and checks what it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace
{

struct RunResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HarrowfellRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hf-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs the program with `args`; `dropDisplay` removes DISPLAY and WAYLAND_DISPLAY from its environment.
    RunResult run(const std::vector<std::string>& args, bool dropDisplay = true)
    {
        return finish(start(args, dropDisplay));
    }

    // Starts the program with `args` and returns its process id (0 when it could not be started). Its output
    // goes to files named after `tag`, so runs with different tags may run side by side.
    pid_t start(const std::vector<std::string>& args, bool dropDisplay = true, const std::string& tag = "")
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
        {
            std::string var = *e;
            if (dropDisplay && (var.rfind("DISPLAY=", 0) == 0 || var.rfind("WAYLAND_DISPLAY=", 0) == 0))
                continue;
            // Never write into the real per-user directory, whatever the options say.
            if (var.rfind("XDG_DATA_HOME=", 0) == 0)
                continue;
            env.push_back(var);
        }
        env.push_back("XDG_DATA_HOME=" + (dir / "xdg").string());
        std::vector<char*> envp;
        for (auto& v : env)
            envp.push_back(v.data());
        envp.push_back(nullptr);

        std::vector<std::string> argStore{HF_PROGRAM};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::string outPath = (dir / (tag + "stdout.txt")).string(), errPath = (dir / (tag + "stderr.txt")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, HF_PROGRAM, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : 0;
    }

    // Waits for a started program to end and gathers what it left.
    RunResult finish(pid_t pid, const std::string& tag = "")
    {
        RunResult r;
        if (pid == 0)
            return r;
        std::string outPath = (dir / (tag + "stdout.txt")).string(), errPath = (dir / (tag + "stderr.txt")).string();
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = readFile(outPath);
        r.err = readFile(errPath);
        return r;
    }

    // Width and height from a PNG's header; zero when the file is not a PNG.
    static std::pair<uint32_t, uint32_t> pngSize(const fs::path& path)
    {
        std::string bytes = readFile(path);
        static const char signature[] = "\x89PNG\r\n\x1a\n";
        if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
            return {0, 0};
        auto be32 = [&](size_t at)
        {
            return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
                   (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
        };
        return {be32(16), be32(20)};
    }

    // The --trace lines that start with `prefix` ("state ", "event "), in order.
    static std::vector<std::string> traceLines(const std::string& err, const std::string& prefix)
    {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // A settings store in the data folder with the intro on launch switched off.
    void writeSettingsWithoutIntro(const fs::path& data)
    {
        fs::create_directories(data);
        std::ofstream(data / "UserConfig.dat")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>prefIntroOnLaunch</key><false/><key>prefPrAct</key><false/></dict></plist>\n";
    }

    fs::path dir;
};

} // namespace

TEST_F(HarrowfellRun, HeadlessRunWritesTheRequestedScreenshots)
{
    fs::path shots = dir / "shots";
    fs::path data = dir / "data";
    RunResult r = run({"--headless", "--frames", "120", "--screenshot-every", "60", "--out", shots.string(),
                       "--data-dir", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(pngSize(shots / "frame_000060.png"), (std::pair<uint32_t, uint32_t>(480, 800)));
    EXPECT_EQ(pngSize(shots / "frame_000120.png"), (std::pair<uint32_t, uint32_t>(480, 800)));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(shots))
        ++files;
    EXPECT_EQ(files, 2u);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_FALSE(fs::exists(dir / "xdg" / "harrowfell")) << "--data-dir must replace the per-user directory";
}

TEST_F(HarrowfellRun, ScriptedQuitEndsTheRunAndBadLinesOnlyWarn)
{
    std::ofstream(dir / "play.txt") << "# touches and keys\n"
                                       "2 touch down 0 240 400\n"
                                       "3 touch up 0 240 400\n"
                                       "4 key down space\n"
                                       "5 key up space\n"
                                       "6 back\n"
                                       "7 bogus words here\n"
                                       "8 background\n"
                                       "9 foreground\n"
                                       "12 quit\n";
    fs::path shots = dir / "shots";
    RunResult r = run({"--headless", "--frames", "100", "--screenshot-every", "5", "--out", shots.string(), "--input",
                       (dir / "play.txt").string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("line 7"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(shots / "frame_000005.png"));
    EXPECT_TRUE(fs::exists(shots / "frame_000010.png"));
    EXPECT_FALSE(fs::exists(shots / "frame_000015.png")) << "the run should have ended before frame 12";
}

TEST_F(HarrowfellRun, WithoutADisplayTheWindowedRunFallsBackToHeadless)
{
    RunResult r = run({"--frames", "3", "--size", "600x800", "--screenshot-every", "3", "--out", dir.string(),
                       "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
    // A frame relatively wider than the design keeps the design height and widens the visible area.
    EXPECT_EQ(pngSize(dir / "frame_000003.png"), (std::pair<uint32_t, uint32_t>(600, 800)));
}

TEST_F(HarrowfellRun, HoweverTheGameIsLeftTheStoresReachTheDisk)
{
    // The launch counters of the rating and sharing prompts are counted at every launch and written only when
    // the game is left: here by the frame limit (which ends the run as closing the window does) and by a
    // termination signal.
    fs::path data = dir / "data";
    writeSettingsWithoutIntro(data);
    auto storedLaunches = [&data]
    {
        const std::string text = readFile(data / "UserConfig.dat");
        const size_t at = text.find("<key>rLC</key>");
        return at == std::string::npos ? std::string() : text.substr(at, 40);
    };
    RunResult limited = run({"--headless", "--frames", "300", "--data-dir", data.string()});
    ASSERT_EQ(limited.exitCode, 0) << limited.err;
    EXPECT_NE(storedLaunches().find("<integer>1</integer>"), std::string::npos) << storedLaunches();

    const pid_t pid = start({"--headless", "--trace", "--frames", "1000000", "--data-dir", data.string()});
    ASSERT_NE(pid, 0);
    // Signalled once the launch was counted and the main menu is up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readFile(dir / "stderr.txt").find("state change 3") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGTERM);
    RunResult signalled = finish(pid);
    ASSERT_EQ(signalled.exitCode, 0) << signalled.err;
    EXPECT_NE(storedLaunches().find("<integer>2</integer>"), std::string::npos) << storedLaunches();
}

TEST_F(HarrowfellRun, HelpAndBadCommandLines)
{
    RunResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--headless", "--frames", "--screenshot-every", "--out", "--data-dir", "--input", "--trace", "--seed", "--help"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    RunResult bad = run({"--frames", "zero"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--frames"), std::string::npos) << bad.err;

    RunResult missingScript = run({"--headless", "--input", (dir / "nope.txt").string()});
    EXPECT_EQ(missingScript.exitCode, 2);
}

TEST_F(HarrowfellRun, HeadlessLaunchWalksFromThePrivacyNoticeThroughTheIntroToTheMainMenu)
{
    // A first launch waits on the privacy notice until the player accepts it (the button's centre at 480 x 800).
    // Then the player taps the intro's next button (under its caption) through the ten steps of the story.
    std::ofstream script(dir / "accept.txt");
    script << "230 touch down 0 340 310\n"
              "231 touch up 0 340 310\n";
    for (int frame = 380; frame < 380 + 12 * 15; frame += 15)
        script << frame << " touch down 0 240 89\n" << frame + 1 << " touch up 0 240 89\n";
    script.close();
    RunResult r = run({"--headless", "--trace", "--frames", "760", "--data-dir", (dir / "data").string(), "--input",
                       (dir / "accept.txt").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The first launch plays the intro, which goes on to the main menu through its loading screen.
    EXPECT_EQ(traceLines(r.err, "state change "),
              (std::vector<std::string>{"state change 1", "state change 2", "state change 12", "state change 14",
                                        "state change 3"}))
        << r.err;
    const std::vector<std::string> events = traceLines(r.err, "event ");
    EXPECT_NE(std::find(events.begin(), events.end(), "event 45 0 0.000"), events.end()) << r.err; // intro music
    EXPECT_NE(std::find(events.begin(), events.end(), "event 39 0 0.000"), events.end()) << r.err; // menu music
}

TEST_F(HarrowfellRun, BackKeyAndTheTripToTheBackgroundOnTheMainMenu)
{
    fs::path data = dir / "data";
    writeSettingsWithoutIntro(data);
    // The main menu is up well before frame 300; the daily reward is offered over it on a first launch.
    std::ofstream(dir / "play.txt") << "300 back\n" // collects the reward and closes its dialog
                                       "340 back\n" // the main menu asks whether to leave
                                       "380 back\n" // the question closes
                                       "420 background\n"
                                       "430 foreground\n";
    RunResult r = run({"--headless", "--trace", "--frames", "480", "--data-dir", data.string(), "--input",
                       (dir / "play.txt").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(traceLines(r.err, "state "),
              (std::vector<std::string>{"state change 1", "state change 2", "state change 3", "state push 42",
                                        "state pop 42", "state push 31", "state pop 31"}))
        << r.err;
    // Each back-key answer clicked; nothing was pushed by the trip to the background.
    const std::vector<std::string> events = traceLines(r.err, "event ");
    EXPECT_EQ(std::count(events.begin(), events.end(), "event 4 0 0.000"), 3) << r.err;
    EXPECT_TRUE(fs::exists(data / "UserData.dat")); // the reward's coins were saved
}

TEST_F(HarrowfellRun, TheSameSeedAndScriptRepeatTheRunFrameForFrame)
{
    // Through the main menu (its demo map drawn behind it), the first campaign's first mission and a few
    // seconds of flight with fire: weather, map order, water tiles, particles and the sky's timers all draw
    // random numbers on the way.
    std::ofstream(dir / "play.txt") << "300 back\n"
                                       "340 touch down 0 240 380\n"
                                       "342 touch up 0 240 380\n"
                                       "400 touch down 0 226 540\n"
                                       "402 touch up 0 226 540\n"
                                       "460 touch down 0 226 540\n"
                                       "462 touch up 0 226 540\n"
                                       "530 back\n"
                                       "790 back\n"
                                       "850 touch down 0 240 300\n"
                                       "854 touch up 0 240 300\n"
                                       "900 key down space\n"
                                       "902 key up space\n"
                                       "920 key down left\n"
                                       "950 key up left\n"
                                       "960 key down space\n"
                                       "962 key up space\n";
    struct Run
    {
        std::string name;
        std::string seed;
        pid_t pid = 0;
    };
    std::vector<Run> runs = {{"first", "7"}, {"again", "7"}, {"other", "8"}};
    for (Run& run : runs)
    {
        const fs::path data = dir / run.name / "data";
        writeSettingsWithoutIntro(data);
        run.pid = start({"--headless", "--seed", run.seed, "--frames", "1000", "--screenshot-every", "50", "--out",
                         (dir / run.name / "shots").string(), "--data-dir", data.string(), "--input",
                         (dir / "play.txt").string()},
                        true, run.name);
        ASSERT_NE(run.pid, 0);
    }
    for (Run& run : runs)
    {
        RunResult r = finish(run.pid, run.name);
        ASSERT_EQ(r.exitCode, 0) << run.name << ": " << r.err;
    }
    auto frame = [&](const std::string& name, int n)
    {
        char file[32];
        std::snprintf(file, sizeof file, "frame_%06d.png", n);
        return readFile(dir / name / "shots" / file);
    };
    int differentFromOther = 0;
    for (int n = 50; n <= 1000; n += 50)
    {
        SCOPED_TRACE("frame " + std::to_string(n));
        const std::string first = frame("first", n);
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(first == frame("again", n));
        differentFromOther += first != frame("other", n) ? 1 : 0;
    }
    EXPECT_GT(differentFromOther, 0) << "another seed should change the run";
    // The play's outcome in the stores: coins, points and the lifetime figures.
    for (const char* store : {"UserData.dat", "UserStats.dat"})
    {
        const std::string first = readFile(dir / "first" / "data" / store);
        EXPECT_FALSE(first.empty()) << store;
        EXPECT_EQ(first, readFile(dir / "again" / "data" / store)) << store;
    }
}
