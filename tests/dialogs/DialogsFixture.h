// Shared set-up of the dialog tests: a headless engine at the design size with the built assets and the main
// sheet, fresh stores in a temporary folder, the controller wired to its state manager and the real factory
// of screens and dialogs as at launch, and the game model loaded as the staged loading leaves it.
#pragma once

#include "CustomEventListener.h"
#include "GameController.h"
#include "HeadlessTest.h"
#include "StateListener.h"
#include "ViewBackgroundDirector.h"
#include "ViewStateManager.h"

#include "platform/DesktopActivity.h"

#include "engine/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DialogView;
class DialogViewState;

/// The lines of a flow that the tests compare: clicks, "level lost" and the stack's changes.
std::vector<std::string> flowOf(const std::vector<std::string>& lines);
/// A step of a case table that pushes `state`.
std::function<void(GameController*)> pushing(State state);

/// One line per custom event ("event 4") and per change of the state stack ("change 14", "push 22",
/// "pop"), in the order they happen. `onClick` runs on every click event, as it is heard.
class FlowLog : public CustomEventListener, public StateListener
{
public:
    explicit FlowLog(GameController* controller) : m_controller(controller) {}
    void onEvent(CustomEventType type, int value, float amount) override;
    void onStateChanged() override;
    void onStatePushed() override;
    void onStatePopped() override { lines.push_back("pop"); }
    int count(const std::string& line) const;

    std::vector<std::string> lines;
    std::function<void()> onClick;

private:
    GameController* m_controller;
};

class DialogsTest : public HeadlessTest
{
public: // the case tables of the tests name the screens to set up

    void SetUp() override;
    void TearDown() override;

    /// The screen beneath: a stage, raid or tutorial level loaded and started and its play state shown; or
    /// the main menu.
    void playStage();
    void playRaid();
    void playTutorial();
    void showMainMenu();
    /// Pushes `state` and returns its dialog state (null when it is not the top view).
    DialogViewState* push(State state);
    /// The top view as a dialog state, and its dialog.
    DialogViewState* topDialogState() const;
    DialogView* topDialog() const;

    /// The first node named `name` under `root` (depth first), or null.
    static engine::Node* find(engine::Node* root, const std::string& name) { return findNamed(root, name); }
    /// The button `name` of the top dialog; fails the test when there is none.
    engine::Node* button(const std::string& name) const;
    /// The back key, pressed and released.
    void pressBack();

    /// The desktop ad stand-in in `mode` with a manual clock, the controller's ads initialised and a rewarded
    /// video asked for and, when the mode fills, ready.
    void useAds(platform::DesktopActivity::FakeAds mode);
    /// The stand-in's time passes and its callbacks reach the game.
    void adsWait(double seconds);

    /// The stack as numbers, bottom first.
    std::vector<int> stack() const;
    /// The log lines since the last call (events of the click kept), then cleared.
    std::vector<std::string> takeLog();

    std::unique_ptr<GameController> m_controller;
    ViewStateManager* m_manager = nullptr;
    engine::RefPtr<ViewStateManager> m_managerKeep;
    ViewBackgroundDirector* m_background = nullptr;
    std::unique_ptr<FlowLog> m_log;
    std::unique_ptr<platform::DesktopActivity> m_activity;
};
