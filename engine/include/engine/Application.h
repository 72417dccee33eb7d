// The application: command line, platform back-end (window or headless), the 60 Hz frame loop and the
// services of the system around the game (language, web pages, screen and sensors).
#pragma once

#include "engine/ApplicationOptions.h"

#include <memory>
#include <string>

namespace engine
{

class Backend;
class InputScript;
class Renderer;
struct ScriptedInput;

/// What the game is told by the application. Every call comes on the main thread.
class ApplicationDelegate
{
public:
    virtual ~ApplicationDelegate() = default;
    /// Before the back-end exists: the place to ask for frame-buffer attributes (nothing to set here).
    virtual void initGLContextAttrs() {}
    /// The window (or headless frame) and the director are ready; build the first scene. False ends the run
    /// with exit code 1.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window was minimised or lost the focus (or a script said "background").
    virtual void applicationDidEnterBackground() {}
    /// The window is back (restored and focused, or a script said "foreground").
    virtual void applicationWillEnterForeground() {}
    /// The run is ending (the director ended, the window was closed, or the frame limit was reached).
    virtual void applicationWillTerminate() {}
};

/// Languages the game may be shown in.
enum class LanguageType
{
    ENGLISH,
    POLISH,
    GERMAN,
    FRENCH,
    SPANISH,
    ITALIAN,
    PORTUGUESE,
    RUSSIAN,
    UKRAINIAN,
    CZECH,
    DUTCH,
    OTHER,
};

/// The running application; one at a time, made by main.
///
/// The frame loop: frames are numbered from 1. Before frame N the back-end's pending input (window events,
/// mouse, touch, keys, game pads) and the input script's commands for frame N are delivered; then
/// Director::mainLoop(1/60) runs (it does nothing while the director's animation is stopped), the frame is
/// presented, and every N-th frame of --screenshot-every is written as "frame_%06d.png". The loop stops when
/// the director is ended, the window is closed, the script says "quit", the frame limit is reached, or a
/// termination signal (SIGTERM, SIGINT, SIGHUP) arrives; in every case the delegate's applicationWillTerminate
/// runs after it. At the start of a run the writable directory is rid of temporary files left by writes that
/// were killed (FileUtils::removeLeftoverTemporaries). In a
/// window the frames are paced by the clock at 60 Hz; headless they run back to back with the same fixed dt.
class Application
{
public:
    /// Makes the application for `delegate` (not owned; must outlive run()).
    explicit Application(ApplicationDelegate* delegate);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application being run, or null.
    static Application* getInstance();

    /// Parses the command line, then runs as run(options). --help prints the usage and returns 0; a bad
    /// command line prints the problem and the usage on standard error and returns 2.
    int run(int argc, char** argv);
    /// Runs the program with the given options; returns the exit code (0 on a normal end, 1 when launching
    /// or the back-end failed).
    int run(const ApplicationOptions& options);

    /// The options of the current run.
    const ApplicationOptions& getOptions() const { return _options; }
    /// True when --trace was given: the game then writes its trace lines on standard error.
    static bool isTraceEnabled();
    /// True when the run has no window (--headless, or no display was found).
    bool isHeadless() const { return _headless; }
    /// Frames started so far in this run.
    long getFrameNumber() const { return _frame; }
    /// True while the application is in the background.
    bool isInBackground() const { return _inBackground; }

    /// The system's language from LC_ALL, LC_MESSAGES or LANG (the first one set); English when none is set
    /// or the locale is "C" or "POSIX".
    LanguageType getCurrentLanguage() const;
    /// The two-letter code of the system's language ("pl", "en", ...); "en" when unknown.
    std::string getCurrentLanguageCode() const;
    /// Opens an http or https address in the user's browser (the address is one argument of xdg-open, no
    /// shell). False for any other kind of address, one with blanks or control characters, when headless
    /// (the request is then only traced), or when the opener cannot be started.
    bool openURL(const std::string& url);
    /// Keeps the screen from blanking while true (the screen saver is held off in a window).
    void setKeepScreenOn(bool on);
    bool isKeepScreenOn() const { return _keepScreenOn; }
    /// Turns accelerometer events on or off (scripted tilt is delivered only while on).
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }

    /// Makes the application go to the background as if the window was minimised (cancels every touch, then
    /// tells the delegate); nothing when already there. The back-ends and input scripts call it.
    void enterBackground();
    /// Brings the application back as if the window was restored; nothing when not in the background.
    void enterForeground();
    /// Ends the frame loop after the current frame.
    void requestQuit() { _quit = true; }

    /// True when `url` is an address openURL accepts.
    static bool isOpenableURL(const std::string& url);
    /// The language of a locale name such as "pl_PL.UTF-8" ("pl"); "en" for "", "C" and "POSIX".
    static std::string languageCodeOfLocale(const std::string& locale);

private:
    void deliverScripted(const ScriptedInput& input);
    bool writeScreenshot(long frame);

    ApplicationDelegate* _delegate;
    ApplicationOptions _options;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<InputScript> _script;
    long _frame = 0;
    bool _headless = false;
    bool _inBackground = false;
    bool _quit = false;
    bool _keepScreenOn = false;
    bool _accelerometerEnabled = false;
};

} // namespace engine
