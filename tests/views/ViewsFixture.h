// Shared set-up of the view tests: a headless engine at the design size with the built assets and the main
// sheet, fresh stores in a temporary writable folder, and a real controller with its game model loaded.
#pragma once

#include "CustomEventListener.h"
#include "GameController.h"
#include "HeadlessTest.h"
#include "ViewState.h"

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class PanelDigits;

/// A bare screen state to hold views under test; unfocused until `focus`.
class TestScreen : public ViewState
{
public:
    static TestScreen* create();

private:
    TestScreen() : ViewState(State::MainMenu) {}
};

/// Writes the number of every custom event it hears.
class EventLog : public CustomEventListener
{
public:
    void onEvent(CustomEventType type, int value, float amount) override { events.push_back(static_cast<int>(type)); }
    int count(int type) const;
    std::vector<int> events;
};

class ViewsTest : public HeadlessTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The game model loaded as the staged loading leaves it (stores, game, audio, language, data).
    void loadGame();
    /// Adds `node` to the running scene (so that its actions run and touches reach it).
    void show(engine::Node* node);

    /// True when `sprite` shows the sheet frame `name`.
    static bool shows(const engine::Sprite* sprite, const std::string& name);
    /// The digits a panel shows, read from the frames of its font ("?" for a digit that shows none of them).
    static std::string digitsOf(const PanelDigits* panel);
    /// The texts of the labels among the direct children of `node`, in child order.
    static std::vector<std::string> labelsOf(const engine::Node* node);
    /// The first label among the direct children of `node`, or null.
    static engine::Label* firstLabel(const engine::Node* node);
    /// A focused screen in the running scene, for views whose controls act only while their screen has focus.
    TestScreen* focusedScreen();

    engine::Scene* m_scene = nullptr;
    std::unique_ptr<GameController> m_controller;
    EventLog m_events;
};
