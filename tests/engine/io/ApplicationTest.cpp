/*
 * Runs the application loop headless with a recording delegate and checks what a run leaves
 * behind: exit code, frame count, delegate callbacks, delivered input and screenshot files. The
 * fixture resets the shared Director around its tests and gives each one fresh options and a
 * temporary directory. A test sets the options and, when it needs something to happen inside the
 * run, a launch hook that registers listeners or schedules work; app.run then calls the delegate,
 * which calls the hook. Listeners and the delegate's background callbacks write to one log, so a
 * single comparison checks both content and order.
 */
#include "engine/Application.h"

#include "TempDir.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;

namespace
{

// Only the background and foreground switches go into the log here; launches and terminations are
// counted instead, so expected logs hold no lines for them.
class RecordingDelegate : public ApplicationDelegate
{
public:
    bool applicationDidFinishLaunching() override
    {
        // Counted before the result is looked at, so a refused launch counts too.
        ++launched;
        if (!launchResult)
            return false;
        // The scene is handed to the Director before the hook runs. A refused launch gets neither.
        Director::getInstance()->runWithScene(Scene::create());
        if (onLaunch)
            onLaunch();
        return true;
    }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }
    void applicationWillTerminate() override { ++terminated; }

    bool launchResult = true;
    std::function<void()> onLaunch;
    int launched = 0;
    int terminated = 0;
    std::vector<std::string> log;
};

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The Director is one object for the whole process, so whatever an earlier test left in it
        // has to go before this one starts.
        Director::getInstance()->reset();
        options.headless = true;
        // Puts the run's writable path inside the temporary directory, so no test writes to the
        // user's own data.
        options.dataDir = dir / "data";
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // A script file in the temporary directory.
    std::string script(const std::string& text)
    {
        std::string path = dir / "script.txt";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned. A second call in the same test overwrites the first script.
        std::ofstream(path) << text;
        return path;
    }

    // Listens at fixed priority to touches, keys and tilt, writing one line per event to `delegate.log`.
    void listenToEverything()
    {
        EventDispatcher* d = Director::getInstance()->getEventDispatcher();
        auto* touches = EventListenerTouchOneByOne::create();
        // Formats "id x y" with coordinates cut to whole numbers. The listeners below copy this
        // lambda, because they are called long after this function has returned.
        auto at = [](Touch* t) {
            return std::to_string(t->getId()) + " " + std::to_string(int(t->getLocation().x)) + " " +
                   std::to_string(int(t->getLocation().y));
        };
        touches->onTouchBegan = [this, at](Touch* t, Event*) {
            delegate.log.push_back("began " + at(t));
            // True claims the touch; the move, end and cancel lines that the tests expect depend
            // on it.
            return true;
        };
        touches->onTouchMoved = [this, at](Touch* t, Event*) { delegate.log.push_back("moved " + at(t)); };
        touches->onTouchEnded = [this, at](Touch* t, Event*) { delegate.log.push_back("ended " + at(t)); };
        touches->onTouchCancelled = [this, at](Touch* t, Event*) { delegate.log.push_back("cancelled " + at(t)); };
        d->addEventListenerWithFixedPriority(touches, 1);

        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode k, Event*) {
            delegate.log.push_back("pressed " + std::to_string(int(k)));
        };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode k, Event*) {
            delegate.log.push_back("released " + std::to_string(int(k)));
            // Ending the director on the release of Q lets a script stop the run from inside a
            // listener. The log line is written first, so it is still recorded.
            if (k == EventKeyboard::KeyCode::KEY_Q)
                Director::getInstance()->end();
        };
        d->addEventListenerWithFixedPriority(keys, 1);

        auto* tilt = EventListenerAcceleration::create([this](Acceleration* a, Event*) {
            // Tenths as whole numbers keep the log free of decimal formatting: 0.5 -0.5 -1 becomes
            // "tilt 5 -5 -10".
            delegate.log.push_back("tilt " + std::to_string(int(a->x * 10)) + " " + std::to_string(int(a->y * 10)) +
                                   " " + std::to_string(int(a->z * 10)));
        });
        d->addEventListenerWithFixedPriority(tilt, 1);
    }

    TempDir dir;
    RecordingDelegate delegate;
    ApplicationOptions options;
};

// Gives a key code the same decimal text that the keyboard listener logs, so expected logs can
// name keys instead of numbers.
std::string key(EventKeyboard::KeyCode k) { return std::to_string(int(k)); }

} // namespace

TEST_F(ApplicationTest, HeadlessRunCountsFramesAndTellsTheDelegate)
{
    Application app(&delegate);
    EXPECT_EQ(Application::getInstance(), &app);
    options.frames = 5;
    options.trace = true;
    // The total belongs to the shared Director, so the test compares the difference over the run
    // and not the absolute value.
    unsigned before = Director::getInstance()->getTotalFrames();
    EXPECT_EQ(app.run(options), 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, 5u);
    EXPECT_EQ(app.getFrameNumber(), 5);
    EXPECT_TRUE(app.isHeadless());
    EXPECT_TRUE(Application::isTraceEnabled());
    EXPECT_EQ(delegate.launched, 1);
    EXPECT_EQ(delegate.terminated, 1);
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), dir / "data/");
    EXPECT_EQ(Director::getInstance()->getRenderer(), nullptr) << "the renderer must not outlive the run";
}

TEST_F(ApplicationTest, TerminationSignalEndsTheRunThroughTheDelegate)
{
    // SetUp runs once for the whole test, not once per signal, so the loop body builds a new
    // Application and resets the Director itself.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        SCOPED_TRACE(signal);
        Application app(&delegate);
        // One delegate serves all three runs; without this the second run would end with a count
        // of 2.
        delegate.terminated = 0;
        // Only the address matters: it identifies the scheduled callback's target. Being static,
        // it stays valid after the launch hook has returned.
        static int token = 0;
        delegate.onLaunch = [signal]
        {
            // Raised once from inside a running frame, after a delay of 0.05 seconds. std::raise
            // returns only after the handler has run, so the frame then continues and the loop has
            // to notice the request by itself.
            Director::getInstance()->getScheduler()->schedule([signal](float) { std::raise(signal); }, &token, 0.0f,
                                                              0, 0.05f, false, "signal");
        };
        // An upper bound: if the signal were ignored, the run would still stop and fail the frame
        // check below instead of hanging.
        options.frames = 600;
        EXPECT_EQ(app.run(options), 0);
        EXPECT_LT(app.getFrameNumber(), 10) << "the loop ends at the frame after the signal";
        EXPECT_EQ(delegate.terminated, 1);
        Director::getInstance()->reset();
    }
    // The handlers are the former ones again after the run.
    struct sigaction now{};
    // With no new action given, sigaction only reports the current one. Expecting SIG_DFL assumes
    // that nothing in the test process had set a SIGTERM handler before the run.
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(ApplicationTest, LeftoverTemporariesOfAKilledSaveGoAtLaunch)
{
    // The data directory must exist before the run so that the leftover can be planted in it.
    std::filesystem::create_directories(dir / "data");
    // The first number is in the place of the writer's process id. 1073741823 is 0x3fffffff, more
    // than any Linux process id, so no living process can own the file.
    const std::string leftover = dir / "data/UserData.dat.tmp-1073741823-4";
    std::ofstream(leftover) << "half a save";
    Application app(&delegate);
    options.frames = 1;
    EXPECT_EQ(app.run(options), 0);
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(ApplicationTest, FailedLaunchEndsWithExitCodeOne)
{
    Application app(&delegate);
    delegate.launchResult = false;
    options.frames = 5;
    EXPECT_EQ(app.run(options), 1);
    // Five frames were asked for, but the loop is not entered after a refused launch.
    EXPECT_EQ(app.getFrameNumber(), 0);
}

TEST_F(ApplicationTest, ScriptedInputReachesTheListeners)
{
    Application app(&delegate);
    delegate.onLaunch = [this] { listenToEverything(); };
    // More frames than the script needs, so stopping at 10 can only come from the Q release.
    options.frames = 20;
    options.inputFile = script("1 touch down 0 240 400\n"
                               "2 touch move 0 250 410\n"
                               "3 touch up 0 250 410\n"
                               "4 key down space\n"
                               "4 key up space\n"
                               "5 back\n"
                               "6 tilt 0.5 -0.5 -1\n"   // accelerometer off: not delivered
                               "7 touch down 2 10 20\n"
                               "8 background\n"         // cancels the touch that is down
                               "8 background\n"         // already there: nothing
                               "9 foreground\n"
                               "10 key up q\n");        // the listener ends the director
    EXPECT_EQ(app.run(options), 0);
    using K = EventKeyboard::KeyCode;
    // One "back" line produces both a press and a release. Touch 2 is cancelled before the
    // delegate hears of the background switch, so the order of these two lines matters. The tilt
    // and the second background line leave no trace.
    std::vector<std::string> expected = {
        "began 0 240 400",
        "moved 0 250 410",
        "ended 0 250 410",
        "pressed " + key(K::KEY_SPACE),
        "released " + key(K::KEY_SPACE),
        "pressed " + key(K::KEY_BACK),
        "released " + key(K::KEY_BACK),
        "began 2 10 20",
        "cancelled 2 10 20",
        "background",
        "foreground",
        "released " + key(K::KEY_Q),
    };
    EXPECT_EQ(delegate.log, expected);
    // Frame 10's input ended the director before frame 10 ran.
    EXPECT_EQ(app.getFrameNumber(), 10);
}

TEST_F(ApplicationTest, TiltIsDeliveredOnlyWhileTheAccelerometerIsOn)
{
    Application app(&delegate);
    delegate.onLaunch = [this, &app] {
        listenToEverything();
        // Switched on during launch, so it is already on when the tilt of frame 1 is due.
        app.setAccelerometerEnabled(true);
    };
    options.frames = 5;
    // The tilt of frame 3 lies behind the quit of frame 2 and must not reach the log.
    options.inputFile = script("1 tilt 0.5 -0.5 -1\n2 quit\n3 tilt 1 1 1\n");
    EXPECT_EQ(app.run(options), 0);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"tilt 5 -5 -10"}));
    EXPECT_EQ(app.getFrameNumber(), 2);
}

TEST_F(ApplicationTest, ScreenshotsFollowTheFrameNumbers)
{
    Application app(&delegate);
    options.frames = 7;
    // With 7 frames and a step of 3, the multiples 3 and 6 get a picture; 7 is the last frame but
    // no multiple, so it gets none.
    options.screenshotEvery = 3;
    // The test does not create this directory; the run has to.
    options.outDir = dir / "shots";
    EXPECT_EQ(app.run(options), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "shots/frame_000003.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "shots/frame_000006.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "shots/frame_000007.png"));
}

TEST_F(ApplicationTest, UnwritableScreenshotsFailTheRun)
{
    Application app(&delegate);
    options.frames = 2;
    options.screenshotEvery = 1;
    options.outDir = dir / "shots";
    delegate.onLaunch = [this] {
        // A directory standing where the first screenshot should go.
        std::filesystem::create_directories(dir / "shots/frame_000001.png");
    };
    // The frames themselves can run, but a screenshot that could not be saved still turns the exit
    // code into 1.
    EXPECT_EQ(app.run(options), 1);
}

TEST(ApplicationUrls, OnlyPlainWebAddressesAreOpened)
{
    struct Case
    {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.org/harrowfell", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/?q=a&b=c#x", true},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::isOpenableURL(c.url), c.ok) << c.url;

    // Without a window nothing is ever started.
    RecordingDelegate delegate;
    Application app(&delegate);
    EXPECT_FALSE(app.openURL("https://example.org"));
}

TEST(ApplicationLanguage, LocaleNamesGiveLanguageCodes)
{
    struct Case
    {
        const char* locale;
        const char* code;
    };
    // The code is the part before the first underscore, dash, dot or at sign, in lower case:
    // "de_DE@euro" gives "de" and "PL" gives "pl". C, POSIX, an empty name and a name that starts
    // with digits fall back to "en".
    const Case cases[] = {
        {"pl_PL.UTF-8", "pl"}, {"en_US.UTF-8", "en"}, {"de_DE@euro", "de"}, {"pt-BR", "pt"}, {"PL", "pl"},
        {"C", "en"},           {"POSIX", "en"},       {"C.UTF-8", "en"},    {"", "en"},      {"12_34", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::languageCodeOfLocale(c.locale), c.code) << c.locale;

    RecordingDelegate delegate;
    Application app(&delegate);
    std::string saved[3];
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Tells a variable that was unset from one that was set but empty, since both are saved as an
    // empty string.
    bool had[3];
    for (int i = 0; i < 3; ++i)
    {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        // Copied at once, because the pointer from getenv need not survive the unsetenv that
        // follows.
        saved[i] = v ? v : "";
        ::unsetenv(names[i]);
    }
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::ENGLISH);
    ::setenv("LANG", "pl_PL.UTF-8", 1);
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::POLISH);
    ::setenv("LC_ALL", "en_GB.UTF-8", 1); // LC_ALL wins over LANG
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    ::setenv("LC_ALL", "fi_FI", 1);
    // A known locale without a language value of its own gives OTHER, while no locale at all gives
    // ENGLISH. LANG still says Polish here, so this also shows LC_ALL winning.
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::OTHER);
    // The checks above are EXPECTs, which do not return on failure, so the environment is put back
    // even when one fails.
    for (int i = 0; i < 3; ++i)
    {
        if (had[i])
            ::setenv(names[i], saved[i].c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}
