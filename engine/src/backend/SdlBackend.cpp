/*
 * Runs the game in an SDL2 window: it turns SDL events into touches, keys, pad input and
 * accelerometer readings, shows the renderer's picture and paces frames at 60 per second. The
 * frame size is fixed once in init; afterwards frameInWindow computes where that frame lies in the
 * current window, and touch conversion, output scale and drawing all build on it, so they agree
 * after a resize. Events flow from pollEvents through handle to the director's dispatcher, the
 * application or a Controller. The window and renderer made by init must exist before anything is
 * polled or presented.
 */
#include "backend/SdlBackend.h"

#include "backend/SdlKeys.h"
#include "engine/Application.h"
#include "engine/Controller.h"
#include "engine/Director.h"
#include "engine/EventAcceleration.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine
{

namespace
{

constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 800;
// Seconds per frame; waitForNextFrame converts it to performance counter ticks.
constexpr double kFramePeriod = 1.0 / 60.0;
// The letterbox bars and the frame shown before anything was drawn.
constexpr SDL_Color kBars{0, 0, 0, 255};
constexpr SDL_Color kBlank{16, 16, 24, 255};

// Owns its SDL objects through raw pointers, which the destructor releases. Pointers are null
// until made, so destruction also works after an init that failed halfway.
class SdlBackend : public Backend
{
public:
    ~SdlBackend() override;
    bool init(const ApplicationOptions& options, std::string& error) override;
    void pollEvents(Application& app) override;
    void present(const Renderer& renderer) override;
    void waitForNextFrame() override;
    bool isHeadless() const override { return false; }
    void setKeepScreenOn(bool on) override;
    void setAccelerometerEnabled(bool enabled) override;

private:
    void handle(const SDL_Event& e, Application& app);
    void handleWindow(const SDL_WindowEvent& e, Application& app);
    void updateBackground(Application& app);
    // Window coordinates (y down) to design points, through the letterbox and the director's view.
    Vec2 toDesign(float windowX, float windowY) const;
    // Where the view's frame lies in the window, in window coordinates.
    SDL_FRect frameInWindow() const;
    // Screen pixels per frame pixel: the window's growth since launch times its pixel density.
    float outputScale() const;
    int touchIdForFinger(SDL_FingerID finger, bool create);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void openAccelerometer();
    void closeAccelerometer();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    // Streaming copy of the renderer's pixels, made on first use and again whenever the picture's
    // size changes.
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    // The frame the game was laid out for, in pixels; the window shows it scaled to fit.
    float _frameWidth = kDesignWidth;
    float _frameHeight = kDesignHeight;
    // True from a left press until its release or until the game goes to the background; mouse
    // motion counts as a touch only meanwhile.
    bool _mouseDown = false;
    // SDL finger to touch id, for fingers now down.
    std::map<SDL_FingerID, int> _fingers;
    // Open pads by joystick instance id, which stays the same while a pad is connected, unlike the
    // device index.
    std::map<SDL_JoystickID, SDL_GameController*> _controllers;
    SDL_Sensor* _accelerometer = nullptr;
    // Either being minimized or lacking focus puts the game in the background, so the two are
    // tracked apart.
    bool _minimized = false;
    bool _focused = true;
    // Performance counter value at which the next frame is due.
    Uint64 _nextFrame = 0;
};

SdlBackend::~SdlBackend()
{
    // Order matters from here on: SDL objects go before SDL_Quit, and the texture before its
    // renderer, because destroying a renderer also frees its textures.
    closeAccelerometer();
    // The game has been told the run ends: forget the pads without telling anyone.
    Controller::removeAll();
    for (auto& [id, pad] : _controllers)
        SDL_GameControllerClose(pad);
    _controllers.clear();
    if (_texture)
        SDL_DestroyTexture(_texture);
    if (_sdlRenderer)
        SDL_DestroyRenderer(_sdlRenderer);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool SdlBackend::init(const ApplicationOptions& options, std::string& error)
{
    // Stops SDL from making mouse events out of touches and touches out of mouse events; otherwise
    // one finger could arrive twice, as touch 0 and under its own id.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Linear filtering, for the frames where the picture has to be scaled. SDL reads this hint
    // when a texture is created, so it has to be set before then.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL turns the screen saver off by default; this leaves it on until setKeepScreenOn(true).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
    {
        error = SDL_GetError();
        return false;
    }

    int w = options.width > 0 ? options.width : kDesignWidth;
    int h = options.height > 0 ? options.height : kDesignHeight;
    if (options.width <= 0)
    {
        // The design size, scaled down to fit the screen's usable area when it is smaller.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        {
            // Room is left for the title bar and borders. With 1366 x 728 usable, the factors are
            // 1, 2.70 and 0.819, so the window becomes 393 x 655. The 1.0 keeps large screens from
            // enlarging it.
            double s = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.9 / h});
            w = std::max(1, static_cast<int>(std::lround(w * s)));
            h = std::max(1, static_cast<int>(std::lround(h * s)));
        }
    }
    _window = SDL_CreateWindow("Harrowfell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
    {
        error = SDL_GetError();
        SDL_Quit();
        return false;
    }
    // A software renderer is the fallback where no accelerated one can be made.
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_sdlRenderer)
        _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdlRenderer)
    {
        error = SDL_GetError();
        SDL_DestroyWindow(_window);
        _window = nullptr;
        SDL_Quit();
        return false;
    }
    // Set before the size is read below, since the minimum can enlarge a window that is smaller.
    SDL_SetWindowMinimumSize(_window, 120, 200);

    // The game lays itself out once, for the window it starts in; later sizes letterbox that frame.
    SDL_GetWindowSize(_window, &w, &h);
    _frameWidth = static_cast<float>(w);
    _frameHeight = static_cast<float>(h);
    Director::getInstance()->getOpenGLView()->setFrameSize(_frameWidth, _frameHeight);
    // The game is drawn at the screen's own pixels: as many as the frame covers in the window, HiDPI included.
    Director::getInstance()->getOpenGLView()->setOutputScale(outputScale());
    Controller::setDiscoveryHandler([] {}); // pads announce themselves through SDL's device events
    // The first wait adds one period to this, so the first frame is due a sixtieth of a second
    // from now.
    _nextFrame = SDL_GetPerformanceCounter();
    return true;
}

SDL_FRect SdlBackend::frameInWindow() const
{
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    // The smaller ratio makes the whole frame fit, and the spare room is split evenly on both
    // sides. A 480 x 800 frame in a 1000 x 800 window gets s = min(2.08, 1) = 1 and x = (1000 -
    // 480) / 2 = 260, so bars stand left and right.
    float s = std::min(ww / _frameWidth, wh / _frameHeight);
    SDL_FRect r;
    r.w = _frameWidth * s;
    r.h = _frameHeight * s;
    r.x = (static_cast<float>(ww) - r.w) * 0.5f;
    r.y = (static_cast<float>(wh) - r.h) * 0.5f;
    return r;
}

float SdlBackend::outputScale() const
{
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_sdlRenderer, &ow, &oh);
    // A window without a size would lead to a division by zero below.
    if (ww <= 0 || wh <= 0 || ow <= 0)
        return 1.0f;
    // A 480 x 800 frame in a 960 x 1600 window with 1920 output pixels across gives 2 * 2 = 4.
    return frameInWindow().w / _frameWidth * (static_cast<float>(ow) / static_cast<float>(ww));
}

Vec2 SdlBackend::toDesign(float windowX, float windowY) const
{
    SDL_FRect f = frameInWindow();
    float s = f.w / _frameWidth;
    if (s <= 0.0f)
        return {};
    // Undoes the letterbox: first the bar's offset, then the scale. Points on the bars are not
    // limited to the frame; with a 260 wide left bar and s = 1, window x 200 becomes -60.
    Vec2 framePixel((windowX - f.x) / s, (windowY - f.y) / s);
    return Director::getInstance()->getOpenGLView()->convertPixelToDesign(framePixel);
}

// Looks up the touch id of a finger. An unknown finger gets a new id when `create` is set and -1
// otherwise.
int SdlBackend::touchIdForFinger(SDL_FingerID finger, bool create)
{
    if (auto it = _fingers.find(finger); it != _fingers.end())
        return it->second;
    if (!create)
        return -1;
    // Id 0 is the mouse; fingers take the lowest free id from 1.
    int id = 1;
    // The map is ordered by finger, not by touch id, so the search starts over after each step up.
    // With ids 1 and 3 in use, 1 is found taken, then 2 is free and chosen.
    for (bool taken = true; taken; )
    {
        taken = false;
        for (const auto& [f, used] : _fingers)
        {
            if (used == id)
            {
                ++id;
                taken = true;
                break;
            }
        }
    }
    _fingers[finger] = id;
    return id;
}

void SdlBackend::pollEvents(Application& app)
{
    SDL_Event e;
    // Empties the whole queue each frame, in order of arrival, so input does not lag behind.
    while (SDL_PollEvent(&e))
        handle(e, app);
}

void SdlBackend::handle(const SDL_Event& e, Application& app)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    switch (e.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        app.requestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        app.enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        app.enterForeground();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e.window, app);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // The id check leaves out mouse events that SDL derived from a touch. A second press while
        // the button counts as held is dropped, so touch 0 never begins twice in a row.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !_mouseDown)
        {
            _mouseDown = true;
            dispatcher->dispatchTouchBegan(0, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && _mouseDown)
            dispatcher->dispatchTouchMoved(0, toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was forgotten on entering the background finds _mouseDown false
        // and is dropped.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && _mouseDown)
        {
            _mouseDown = false;
            dispatcher->dispatchTouchEnded(0, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        // SDL gives finger positions as fractions of the window: 0.5 in a window 480 wide is
        // window x 240.
        Vec2 at = toDesign(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        // Only a finger going down may get a new id. Motion or release of a finger that was
        // forgotten in the background yields -1 and is ignored.
        int id = touchIdForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            break;
        if (e.type == SDL_FINGERDOWN)
            dispatcher->dispatchTouchBegan(id, at);
        else if (e.type == SDL_FINGERMOTION)
            dispatcher->dispatchTouchMoved(id, at);
        else
        {
            // The id is given back after the release has been told, and the next finger down may
            // reuse it.
            dispatcher->dispatchTouchEnded(id, at);
            _fingers.erase(e.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Holding a key makes the system repeat it; the game sees one press and one release.
        if (e.key.repeat)
            break;
        // F11 switches full screen and is kept from the game, its release included. The frame size
        // does not change; the larger window just shows it scaled.
        if (e.key.keysym.sym == SDLK_F11)
        {
            if (e.type == SDL_KEYDOWN)
            {
                bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        }
        EventKeyboard::KeyCode code = keyCodeFromSdl(e.key.keysym.sym);
        if (code == EventKeyboard::KeyCode::KEY_NONE)
            break;
        // The event lives on the stack and is gone after this dispatch, so listeners must not keep
        // its address.
        EventKeyboard event(code, e.type == SDL_KEYDOWN);
        dispatcher->dispatchEvent(&event);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index; for the removal and the button and axis
        // events below it is the instance id. The two must not be mixed up.
        openController(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Controller* pad = Controller::getControllerByDeviceId(static_cast<int>(e.cbutton.which));
        int key = controllerKeyFromSdlButton(e.cbutton.button);
        // Buttons without an engine key and pads that are not registered are passed over.
        if (pad && key != Controller::KEY_NONE)
            pad->receiveKey(key, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Controller* pad = Controller::getControllerByDeviceId(static_cast<int>(e.caxis.which));
        int axis = controllerKeyFromSdlAxis(e.caxis.axis);
        if (pad && axis != Controller::KEY_NONE)
            pad->receiveAxis(axis, std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f));
        break;
    }
    case SDL_SENSORUPDATE:
        // The null check comes first because the sensor's id is asked of the open handle.
        if (_accelerometer && e.sensor.which == SDL_SensorGetInstanceID(_accelerometer) &&
            app.isAccelerometerEnabled())
        {
            // SDL reports m/s^2 with gravity read as a push away from the ground; the engine's readings are in
            // g with the opposite sign (a device lying face up reads z = -1).
            Acceleration acc;
            acc.x = -e.sensor.data[0] / SDL_STANDARD_GRAVITY;
            acc.y = -e.sensor.data[1] / SDL_STANDARD_GRAVITY;
            acc.z = -e.sensor.data[2] / SDL_STANDARD_GRAVITY;
            // SDL counts milliseconds: 3500 becomes 3.5 seconds.
            acc.timestamp = static_cast<double>(e.sensor.timestamp) / 1000.0;
            EventAcceleration event(acc);
            dispatcher->dispatchEvent(&event);
        }
        break;
    default:
        break;
    }
}

void SdlBackend::handleWindow(const SDL_WindowEvent& e, Application& app)
{
    switch (e.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _focused = true;
        break;
    default:
        // Other window events leave both flags alone. Resizing needs no handling here, as the
        // window size is asked anew wherever it is used.
        return;
    }
    updateBackground(app);
}

// Tells the application only about a real change. Minimizing a window can bring both a minimize
// and a focus event; the second finds the state already set. A restored window stays in the
// background until it also has the focus.
void SdlBackend::updateBackground(Application& app)
{
    bool background = _minimized || !_focused;
    if (background == app.isInBackground())
        return;
    if (background)
    {
        // Releases may go to another window while the game is away, so held touches are forgotten
        // now rather than staying down for good.
        _mouseDown = false;
        _fingers.clear();
        app.enterBackground();
    }
    else
        app.enterForeground();
}

void SdlBackend::present(const Renderer& renderer)
{
    SDL_SetRenderDrawColor(_sdlRenderer, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(_sdlRenderer);

    // The view's frame in window coordinates, then in the renderer's output pixels (they differ on HiDPI).
    SDL_FRect frame = frameInWindow();
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_sdlRenderer, &ow, &oh);
    // Output pixels per window unit, worked out for each axis: 2 on a display with twice the
    // density, 1 where they are the same.
    float px = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    float py = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    float s = frame.w / _frameWidth;

    // The rendered image covers the visible rectangle of the design (within the frame), which the view places
    // in its frame.
    GLView* view = Director::getInstance()->getOpenGLView();
    Rect shown = view->getRenderRectInWindow();
    // Frame pixels times s give window units, and those times px or py give output pixels. A 480
    // wide picture at x 0 with s = 2 and px = 2 lands at frame.x * 2 and is 1920 wide.
    SDL_FRect dest;
    dest.x = (frame.x + shown.getMinX() * s) * px;
    dest.y = (frame.y + shown.getMinY() * s) * py;
    dest.w = shown.size.width * s * px;
    dest.h = shown.size.height * s * py;

    // The frame buffer is drawn at the screen's pixels: shown one to one (at whole pixels) when its size matches,
    // scaled for the one frame after the window changed size. The next frame follows the new size.
    if (renderer.width() > 0 && renderer.height() > 0 && std::fabs(dest.w - renderer.width()) < 1.0f &&
        std::fabs(dest.h - renderer.height()) < 1.0f)
    {
        dest.x = std::round(dest.x);
        dest.y = std::round(dest.y);
        dest.w = static_cast<float>(renderer.width());
        dest.h = static_cast<float>(renderer.height());
    }
    // Runs after the placement above, so the present picture keeps its place and the new scale
    // counts for later drawing. The tolerance keeps rounding noise from setting the scale again
    // and again.
    if (float k = outputScale(); std::fabs(k - view->getOutputScale()) > 1e-4f)
        view->setOutputScale(k);
    if (renderer.width() > 0 && renderer.height() > 0)
    {
        if (!_texture || _textureWidth != renderer.width() || _textureHeight != renderer.height())
        {
            if (_texture)
                SDL_DestroyTexture(_texture);
            _texture = SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                         renderer.width(), renderer.height());
            _textureWidth = renderer.width();
            _textureHeight = renderer.height();
        }
        // When the texture could not be made, only the bars' colour shows, and the next call tries
        // again because _texture is still null.
        if (_texture)
        {
            // The last argument is the length of a row in bytes, four per pixel: 1920 for a
            // picture 480 wide.
            SDL_UpdateTexture(_texture, nullptr, renderer.pixels(), renderer.width() * 4);
            SDL_RenderCopyF(_sdlRenderer, _texture, nullptr, &dest);
        }
    }
    else
    {
        SDL_SetRenderDrawColor(_sdlRenderer, kBlank.r, kBlank.g, kBlank.b, kBlank.a);
        SDL_RenderFillRectF(_sdlRenderer, &dest);
    }
    SDL_RenderPresent(_sdlRenderer);
}

void SdlBackend::waitForNextFrame()
{
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto period = static_cast<Uint64>(static_cast<double>(frequency) * kFramePeriod);
    // Counts from the previous deadline, not from now, so a slightly late frame is followed by a
    // shorter wait and the average rate holds.
    _nextFrame += period;
    Uint64 now = SDL_GetPerformanceCounter();
    // After a stall (a dragged window, a debugger) start afresh instead of racing to catch up.
    if (now > _nextFrame + period * 15)
        _nextFrame = now;
    while (now < _nextFrame)
    {
        // SDL_Delay may sleep too long, so it gets one millisecond less than what is left, and the
        // rest is spent polling the counter. With 16.6 ms left it sleeps 15; at about 1.6 ms left,
        // ms is 1 and the loop only spins.
        Uint64 left = _nextFrame - now;
        auto ms = static_cast<Uint32>(left * 1000 / frequency);
        if (ms > 1)
            SDL_Delay(ms - 1);
        now = SDL_GetPerformanceCounter();
    }
}

void SdlBackend::setKeepScreenOn(bool on)
{
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlBackend::setAccelerometerEnabled(bool enabled)
{
    if (enabled)
        openAccelerometer();
    else
        closeAccelerometer();
}

void SdlBackend::openAccelerometer()
{
    if (_accelerometer)
        return;
    // Takes the first accelerometer that opens. Without one the pointer stays null and sensor
    // events are ignored.
    for (int i = 0; i < SDL_NumSensors(); ++i)
    {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
        {
            _accelerometer = SDL_SensorOpen(i);
            if (_accelerometer)
                return;
        }
    }
}

void SdlBackend::closeAccelerometer()
{
    if (_accelerometer)
        SDL_SensorClose(_accelerometer);
    // Cleared so that a second close does nothing and a later open starts afresh.
    _accelerometer = nullptr;
}

void SdlBackend::openController(int deviceIndex)
{
    // Joysticks for which SDL has no game controller mapping are left out.
    if (!SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad)
        return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // The same pad can be announced again. SDL counts how often a pad is opened, so the extra open
    // is closed and the first handle stays valid.
    if (_controllers.count(id))
    {
        SDL_GameControllerClose(pad);
        return;
    }
    _controllers[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    // SDL may have no name for a pad, hence the general one.
    Controller::connect(static_cast<int>(id), name ? name : "game pad");
}

void SdlBackend::closeController(SDL_JoystickID id)
{
    auto it = _controllers.find(id);
    if (it == _controllers.end())
        return;
    // The engine lets go of the pad before its handle is closed, and the entry is erased last
    // because the handle is read from it.
    Controller::disconnect(static_cast<int>(id));
    SDL_GameControllerClose(it->second);
    _controllers.erase(it);
}

} // namespace

// The class is local to this source, so callers get it as a plain Backend. No window exists until
// init is called.
std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

} // namespace engine
