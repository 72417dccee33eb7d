// Game pads: connected devices, their buttons and axes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

/// A connected game pad. The platform back-end connects and feeds them; the events go to the director's
/// event dispatcher.
class Controller
{
public:
    /// Buttons and axes.
    enum Key
    {
        KEY_NONE = 0,
        BUTTON_A,
        BUTTON_B,
        BUTTON_X,
        BUTTON_Y,
        BUTTON_LEFT_SHOULDER,
        BUTTON_RIGHT_SHOULDER,
        BUTTON_START,
        BUTTON_SELECT,
        BUTTON_DPAD_UP,
        BUTTON_DPAD_DOWN,
        BUTTON_DPAD_LEFT,
        BUTTON_DPAD_RIGHT,
        BUTTON_LEFT_THUMBSTICK,
        BUTTON_RIGHT_THUMBSTICK,
        JOYSTICK_LEFT_X,
        JOYSTICK_LEFT_Y,
        JOYSTICK_RIGHT_X,
        JOYSTICK_RIGHT_Y,
        AXIS_LEFT_TRIGGER,
        AXIS_RIGHT_TRIGGER,
        KEY_MAX,
    };

    /// The platform's id of the device.
    int getDeviceId() const { return _deviceId; }
    const std::string& getDeviceName() const { return _deviceName; }
    /// Last value of an axis in [-1, 1] (0 before any event).
    float getAxisValue(int axis) const;
    /// True while a button is held.
    bool isKeyPressed(int key) const;

    /// Every connected controller, in order of connection.
    static std::vector<Controller*> getAllController();
    /// The controller with `deviceId`, or null.
    static Controller* getControllerByDeviceId(int deviceId);
    /// Asks the platform to look for game pads (runs the discovery handler, if any).
    static void startDiscoveryController();
    /// Sets what startDiscoveryController does (the platform back-end calls this).
    static void setDiscoveryHandler(std::function<void()> handler);

    // --- For the platform back-end (main thread) -------------------------------------------------------------
    /// Connects a device (or returns the one with that id) and dispatches a connection event.
    static Controller* connect(int deviceId, const std::string& name);
    /// Dispatches a disconnection event and forgets the device.
    static void disconnect(int deviceId);
    /// Forgets every device without events (tests, shutdown).
    static void removeAll();
    /// A button changed; dispatches a button event.
    void receiveKey(int key, bool pressed);
    /// An axis changed; dispatches an axis event.
    void receiveAxis(int axis, float value);

    Controller(int deviceId, std::string name) : _deviceId(deviceId), _deviceName(std::move(name)) {}

private:
    int _deviceId;
    std::string _deviceName;
    float _axes[KEY_MAX] = {};
    bool _keys[KEY_MAX] = {};
};

} // namespace engine
