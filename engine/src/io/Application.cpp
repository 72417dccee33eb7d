/*
 * Runs the game from launch to exit: it applies the options, sets up a window or headless backend
 * and a renderer, then loops over input, the Director's frame, presenting and screenshots. The
 * delegate is called before the loop to launch, on background changes, and after the loop to
 * terminate. run returns 0 on success, 1 when the game cannot start or a screenshot failed, and 2
 * for bad options, directories or scripts. Screen and accelerometer settings are remembered here,
 * so they can be made before a backend exists.
 */
#include "engine/Application.h"

#include "backend/HeadlessBackend.h"
#include "backend/KeyNames.h"
#include "backend/SdlBackend.h"
#include "engine/Director.h"
#include "engine/EventAcceleration.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/InputScript.h"
#include "engine/Renderer.h"
#include "io/PngWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace engine
{

namespace
{

Application* s_instance = nullptr;
bool s_trace = false;

constexpr float kFrameTime = 1.0f / 60.0f;
// The frame shown and saved before anything was drawn.
constexpr uint8_t kBlank[4] = {16, 16, 24, 255};

const char* const kProgram = "harrowfell";

// Set by a termination signal; the frame loop ends at its next check, so the game shuts down (and saves) as
// when the window is closed.
volatile std::sig_atomic_t s_stopSignal = 0;

// A signal handler may do little more than store to a volatile sig_atomic_t, so the real shutdown
// is left to the frame loop.
void onStopSignal(int signal) { s_stopSignal = signal; }

/// Catches the termination signals for the length of a run and restores the former handlers after it.
class StopSignals
{
public:
    StopSignals()
    {
        // A signal left over from an earlier run in this process must not end the new one.
        s_stopSignal = 0;
        struct sigaction action{};
        action.sa_handler = &onStopSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &action, &_saved[i]);
    }
    ~StopSignals()
    {
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &_saved[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool arrived() { return s_stopSignal != 0; }

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction _saved[std::size(kSignals)]{};
};

std::string lower(std::string s)
{
    // tolower is undefined for negative values, so each byte goes through unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool hasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

std::string absolutePath(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    // Falls back to the path as given when it cannot be resolved. The normalising works on the
    // text alone, so a/../b becomes b without a look at the disk.
    return ec ? path : p.lexically_normal().string();
}

// Starts `argv[0]` detached (it is reparented to init, so no zombie is left). True when the program was
// started; the exec status comes back through a close-on-exec pipe.
bool spawnDetached(const char* const argv[])
{
    int fds[2];
    // O_CLOEXEC lets a successful exec close the grandchild's write end, which the parent reads as
    // end of file. A failed exec leaves the end open, and errno is sent through it.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    pid_t child = ::fork();
    if (child < 0)
    {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0)
    {
        // Only async-signal-safe calls from here on.
        ::close(fds[0]);
        pid_t grandchild = ::fork();
        if (grandchild < 0)
        {
            int err = errno;
            (void)!::write(fds[1], &err, sizeof err);
            ::_exit(1);
        }
        if (grandchild == 0)
        {
            ::setsid();
            // Input and output go to /dev/null, while standard error stays shared with the game.
            // If /dev/null cannot be opened the program is started all the same.
            int null = ::open("/dev/null", O_RDWR);
            if (null >= 0)
            {
                ::dup2(null, STDIN_FILENO);
                ::dup2(null, STDOUT_FILENO);
            }
            ::execvp(argv[0], const_cast<char* const*>(argv));
            int err = errno;
            (void)!::write(fds[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    int status = 0;
    // StopSignals installs its handler without SA_RESTART, so a signal can interrupt this wait,
    // which is then taken up again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    int err = 0;
    ssize_t n;
    // Blocks until an errno arrives or the last write end closes. The parent had to close its own
    // write end first, or a successful start would leave this read waiting forever.
    do
        n = ::read(fds[0], &err, sizeof err);
    while (n < 0 && errno == EINTR);
    ::close(fds[0]);
    // Zero bytes read means that exec closed the pipe and the program started; any bytes are the
    // errno of a failed fork or exec.
    return n == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// The application constructed last is the one getInstance returns.
Application::Application(ApplicationDelegate* delegate) : _delegate(delegate) { s_instance = this; }

Application::~Application()
{
    // Detaches only its own renderer, since another Application may have given the Director a
    // different one.
    if (Director::getInstance()->getRenderer() == _renderer.get())
        Director::getInstance()->setRenderer(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

bool Application::isTraceEnabled() { return s_trace; }

int Application::run(int argc, char** argv)
{
    ApplicationOptions options;
    std::string error;
    if (!ApplicationOptions::parse(argc, argv, options, error))
    {
        std::cerr << kProgram << ": " << error << "\n\n" << ApplicationOptions::usage(kProgram);
        return 2;
    }
    // Help that was asked for goes to standard output with status 0, whereas a bad option prints
    // it on standard error with status 2.
    if (options.help)
    {
        std::cout << ApplicationOptions::usage(kProgram);
        return 0;
    }
    return run(options);
}

int Application::run(const ApplicationOptions& options)
{
    // Per-run state is reset here rather than in the constructor, so a second run counts its
    // frames from 1 again.
    _options = options;
    s_trace = options.trace;
    _frame = 0;
    _quit = false;
    _inBackground = false;
    FileUtils* files = FileUtils::getInstance();

    if (!options.dataDir.empty())
    {
        std::string dir = absolutePath(options.dataDir);
        if (!files->createDirectory(dir))
        {
            std::cerr << kProgram << ": cannot create the data directory " << dir << "\n";
            return 2;
        }
        // Set before the delegate is first called, so the game sees this directory from its first
        // file access.
        files->setWritablePath(dir);
    }
    // A save killed between writing and renaming left its temporary file behind.
    files->removeLeftoverTemporaries();
    if (options.screenshotEvery > 0 && !files->createDirectory(absolutePath(options.outDir)))
    {
        std::cerr << kProgram << ": cannot create the screenshot directory " << options.outDir << "\n";
        return 2;
    }
    _script.reset();
    if (!options.inputFile.empty())
    {
        auto script = std::make_unique<InputScript>();
        std::vector<std::string> warnings;
        if (!InputScript::loadFromFile(options.inputFile, *script, &warnings))
        {
            std::cerr << kProgram << ": cannot read the input script " << options.inputFile << "\n";
            return 2;
        }
        // Warnings are only printed and the script still plays; a script that cannot be read ends
        // the run above.
        for (const auto& w : warnings)
            std::cerr << kProgram << ": " << options.inputFile << ": " << w << "\n";
        _script = std::move(script);
    }

    if (_delegate)
        _delegate->initGLContextAttrs();

    // Installed before the window opens, so that SDL leaves these signals to us.
    StopSignals stopSignals;
    _backend.reset();
    if (!options.headless)
    {
        if (!hasDisplay())
            std::cerr << kProgram << ": no display found, running headless\n";
        else
        {
            std::string error;
            std::unique_ptr<Backend> window = makeSdlBackend();
            // _backend takes the window only after init succeeds. Left null, it selects the
            // headless backend below, so a missing display or a failed window does not end the
            // run.
            if (window && window->init(options, error))
                _backend = std::move(window);
            else
                std::cerr << kProgram << ": cannot open a window (" << error << "), running headless\n";
        }
    }
    if (!_backend)
    {
        std::string error;
        _backend = std::make_unique<HeadlessBackend>();
        _backend->init(options, error);
    }
    _headless = _backend->isHeadless();
    // Passes on settings made before this backend existed, for instance from initGLContextAttrs.
    _backend->setKeepScreenOn(_keepScreenOn);
    _backend->setAccelerometerEnabled(_accelerometerEnabled);

    Director* director = Director::getInstance();
    _renderer = std::make_unique<Renderer>();
    // The Director gets a plain pointer while _renderer keeps ownership, so the pointer must be
    // cleared before the renderer is destroyed.
    director->setRenderer(_renderer.get());

    // A missing delegate counts as a failed launch. This path returns without calling
    // applicationWillTerminate.
    if (!_delegate || !_delegate->applicationDidFinishLaunching())
    {
        std::cerr << kProgram << ": the game could not start\n";
        director->setRenderer(nullptr);
        _backend.reset();
        return 1;
    }

    // An explicit frame count wins. Without one a headless run gets the default limit, and a
    // window gets 0, which means no limit.
    long limit = options.frames > 0 ? options.frames : (_headless ? ApplicationOptions::DEFAULT_HEADLESS_FRAMES : 0);
    bool screenshotsOk = true;
    for (;;)
    {
        // Tested before the increment, so a limit of 3 runs frames 1, 2 and 3 and then stops.
        if (limit > 0 && _frame >= limit)
            break;
        ++_frame;
        _backend->pollEvents(*this);
        // Scripted input comes after the backend's events and before the Director's frame, so it
        // takes effect in the frame it is delivered in. A scripted quit drops the input left for
        // that frame.
        if (_script)
        {
            for (const ScriptedInput& input : _script->takeEventsUntil(_frame))
            {
                deliverScripted(input);
                if (_quit)
                    break;
            }
        }
        // Quitting here skips the update and drawing of this frame. The same test after the frame
        // avoids waiting for one that will not come.
        if (_quit || director->isEnded() || StopSignals::arrived())
            break;
        // The step is fixed at 1/60 s whatever the real time was, so game time depends only on the
        // number of frames.
        director->mainLoop(kFrameTime);
        _backend->present(*_renderer);
        // With a value of 60 this saves frames 60, 120 and so on. A failed write does not stop the
        // run but turns its result into 1.
        if (options.screenshotEvery > 0 && _frame % options.screenshotEvery == 0 && !writeScreenshot(_frame))
            screenshotsOk = false;
        if (_quit || director->isEnded() || StopSignals::arrived())
            break;
        _backend->waitForNextFrame();
    }

    // The delegate is told first, while the renderer and the backend still exist for its last
    // work.
    if (_delegate)
        _delegate->applicationWillTerminate();
    director->setRenderer(nullptr);
    _backend.reset();
    _renderer.reset();
    _script.reset();
    return screenshotsOk ? 0 : 1;
}

void Application::deliverScripted(const ScriptedInput& input)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    Vec2 at(input.x, input.y);
    switch (input.kind)
    {
    case ScriptedInput::Kind::TOUCH_DOWN:
        dispatcher->dispatchTouchBegan(input.touchId, at);
        break;
    case ScriptedInput::Kind::TOUCH_MOVE:
        dispatcher->dispatchTouchMoved(input.touchId, at);
        break;
    case ScriptedInput::Kind::TOUCH_UP:
        dispatcher->dispatchTouchEnded(input.touchId, at);
        break;
    case ScriptedInput::Kind::TOUCH_CANCEL:
        dispatcher->dispatchTouchCancelled(input.touchId, at);
        break;
    case ScriptedInput::Kind::KEY_DOWN:
    case ScriptedInput::Kind::KEY_UP: {
        EventKeyboard event(keyCodeFromName(input.key), input.kind == ScriptedInput::Kind::KEY_DOWN);
        dispatcher->dispatchEvent(&event);
        break;
    }
    // One scripted back press stands for a whole key stroke, so down and up are both sent within
    // the same frame.
    case ScriptedInput::Kind::BACK: {
        EventKeyboard down(EventKeyboard::KeyCode::KEY_BACK, true);
        dispatcher->dispatchEvent(&down);
        EventKeyboard up(EventKeyboard::KeyCode::KEY_BACK, false);
        dispatcher->dispatchEvent(&up);
        break;
    }
    case ScriptedInput::Kind::TILT:
        // Tilt is dropped unless the accelerometer has been enabled.
        if (_accelerometerEnabled)
        {
            Acceleration acc;
            acc.x = input.x;
            acc.y = input.y;
            acc.z = input.z;
            // Derived from the frame number and not from a clock: frame 120 gives about 2 seconds
            // in each run.
            acc.timestamp = static_cast<double>(_frame) * kFrameTime;
            EventAcceleration event(acc);
            dispatcher->dispatchEvent(&event);
        }
        break;
    case ScriptedInput::Kind::BACKGROUND:
        enterBackground();
        break;
    case ScriptedInput::Kind::FOREGROUND:
        enterForeground();
        break;
    case ScriptedInput::Kind::QUIT:
        _quit = true;
        break;
    }
}

bool Application::writeScreenshot(long frame)
{
    char name[32];
    // Zero padding keeps the names in order when sorted: frame 60 becomes frame_000060.png. Longer
    // numbers simply widen the name, and 32 bytes hold even the longest 64-bit one.
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    std::string path = absolutePath(_options.outDir) + "/" + name;
    bool ok = false;
    if (_renderer && _renderer->width() > 0 && _renderer->height() > 0)
        ok = writePngFile(path, reinterpret_cast<const uint8_t*>(_renderer->pixels()), _renderer->width(),
                          _renderer->height());
    else
    {
        int w = 0, h = 0;
        Director::getInstance()->getOpenGLView()->getRenderSize(w, h);
        // At least one pixel each way, so a render size of zero still gives an image to write.
        w = std::max(w, 1);
        h = std::max(h, 1);
        std::vector<uint8_t> blank(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (size_t i = 0; i < blank.size(); i += 4)
            std::copy(kBlank, kBlank + 4, blank.begin() + static_cast<std::ptrdiff_t>(i));
        ok = writePngFile(path, blank.data(), w, h);
    }
    if (!ok)
        std::cerr << kProgram << ": cannot write the screenshot " << path << "\n";
    return ok;
}

void Application::enterBackground()
{
    // The flag makes repeated calls do nothing, so the delegate gets background and foreground
    // calls strictly in turn, starting with background.
    if (_inBackground)
        return;
    _inBackground = true;
    // A finger that was down when the window went away will never be lifted.
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    if (_delegate)
        _delegate->applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (!_inBackground)
        return;
    _inBackground = false;
    if (_delegate)
        _delegate->applicationWillEnterForeground();
}

void Application::setKeepScreenOn(bool on)
{
    _keepScreenOn = on;
    if (_backend)
        _backend->setKeepScreenOn(on);
}

void Application::setAccelerometerEnabled(bool enabled)
{
    _accelerometerEnabled = enabled;
    if (_backend)
        _backend->setAccelerometerEnabled(enabled);
}

std::string Application::languageCodeOfLocale(const std::string& locale)
{
    // Cuts at the first separator, so pl_PL.UTF-8 gives pl; without a separator the whole name is
    // kept.
    std::string code = lower(locale.substr(0, locale.find_first_of("_.@-")));
    bool letters = !code.empty() && code.size() <= 3 &&
                   std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
    // C.UTF-8 is cut to c, and POSIX is longer than three letters, so both end up as English.
    if (!letters || code == "c")
        return "en";
    return code;
}

std::string Application::getCurrentLanguageCode() const
{
    // The first variable with a value decides, in the order POSIX gives for messages. An empty one
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return languageCodeOfLocale(value);
    }
    return "en";
}

LanguageType Application::getCurrentLanguage() const
{
    struct Entry
    {
        const char* code;
        LanguageType type;
    };
    static const Entry table[] = {
        {"en", LanguageType::ENGLISH}, {"pl", LanguageType::POLISH},     {"de", LanguageType::GERMAN},
        {"fr", LanguageType::FRENCH},  {"es", LanguageType::SPANISH},    {"it", LanguageType::ITALIAN},
        {"pt", LanguageType::PORTUGUESE}, {"ru", LanguageType::RUSSIAN}, {"uk", LanguageType::UKRAINIAN},
        {"cs", LanguageType::CZECH},   {"nl", LanguageType::DUTCH},
    };
    std::string code = getCurrentLanguageCode();
    // A code that is not in the table, such as ja, gives OTHER, while a missing locale has already
    // become en and gives ENGLISH.
    for (const auto& e : table)
    {
        if (code == e.code)
            return e.type;
    }
    return LanguageType::OTHER;
}

bool Application::isOpenableURL(const std::string& url)
{
    // Eight characters cover the longer of the two prefixes, so the scheme matches in any letter
    // case and the rest of the URL is left alone.
    std::string head = lower(url.substr(0, 8));
    size_t schemeLength = 0;
    if (head.rfind("https://", 0) == 0)
        schemeLength = 8;
    else if (head.rfind("http://", 0) == 0)
        schemeLength = 7;
    else
        return false;
    // Something other than a slash must follow the scheme, which refuses a URL with an empty host.
    if (url.size() <= schemeLength || url[schemeLength] == '/')
        return false;
    // Refuses spaces, control characters and DEL anywhere in the URL; bytes from 0x80 up are let
    // through.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool Application::openURL(const std::string& url)
{
    if (!isOpenableURL(url))
        return false;
    if (s_trace)
        std::cerr << "open url " << url << "\n";
    // Only a real window opens a browser: headless runs (tests, automation) never start one.
    if (!_backend || _backend->isHeadless())
        return false;
    // The URL is an argument of its own and not part of a shell command line, so it needs no
    // quoting. Because it begins with its scheme, it cannot be taken for an option.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // True means that xdg-open was started, not that a page was opened.
    return spawnDetached(argv);
}

} // namespace engine
