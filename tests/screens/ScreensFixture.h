// Shared set-up of the screen tests: a headless engine at the design size, the built assets, fresh stores in a
// temporary writable folder, a real controller, and a plain view director that shows the screen under test.
#pragma once

#include "CustomEventListener.h"
#include "GameController.h"
#include "GameListener.h"
#include "HeadlessTest.h"
#include "StateListener.h"
#include "ViewDirector.h"
#include "ViewState.h"

#include "engine/Node.h"
#include "engine/Scene.h"

#include <memory>
#include <string>
#include <vector>

/// A view director with nothing of the state manager: it shows exactly the screens a test hands it.
class ScreenHost : public ViewDirector
{
public:
    static ScreenHost* create();
};

/// Writes one line per custom event ("event 39"), state change ("state 2"), and level load or start
/// ("level loaded", "level started"), in the order they happen.
class Recorder : public CustomEventListener, public GameListener, public StateListener
{
public:
    explicit Recorder(GameController* controller) : m_controller(controller) {}
    void onEvent(CustomEventType type, int value, float amount) override;
    void onLevelLoaded() override { log.push_back("level loaded"); }
    void onLevelStarted() override { log.push_back("level started"); }
    void onStateChanged() override;
    /// The lines that start with `prefix`, in order.
    std::vector<std::string> only(const std::string& prefix) const;
    /// How many lines equal `line`.
    int count(const std::string& line) const;

    std::vector<std::string> log;

private:
    GameController* m_controller;
};

class ScreensTest : public HeadlessTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Shows `view` on the host with an animated change (the state manager's way).
    void show(ViewState* view);
    /// Runs the controller's loading operations, as the loader's game step does.
    void loadGame();
    /// Writes the settings `values` into the settings file, as an earlier launch would have, and loads them
    /// into the controller as a launch does.
    void writeSettings(std::initializer_list<std::pair<const char*, bool>> values);
    /// The boolean setting `key` as the settings file holds it.
    static bool savedSetting(const char* key, bool defaultValue);

    engine::Scene* m_scene = nullptr;
    ScreenHost* m_host = nullptr;
    engine::RefPtr<ScreenHost> m_hostKeep; // a test may run another scene
    std::unique_ptr<GameController> m_controller;
    std::unique_ptr<Recorder> m_recorder;
};
