// The test pilot's seat: the real launch (application, screens, dialogs, loading screens) on a headless engine, a
// level started as the menus start it, and the planner flying it through a steering device of the play screen.
//
// To see why a flight goes wrong: HF_PILOT_TRACE=1 prints fuel, refuelling, rescues, every lost life with the
// planner's last decisions, and the survivors, radars (and, in a hunt, enemies) passed by; HF_PILOT_TRACE=2 adds
// the decisions before each of those; HF_PILOT_SHOTS=DIR:FROM:TO:EVERY draws every EVERY-th frame of the flight
// from FROM to TO into DIR; HF_PILOT_DUMP=N prints the planner's view at its N-th decision.
#pragma once

#include "CustomEventListener.h"
#include "MissionTarget.h"
#include "State.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Game;
class GameApp;
class GameController;
class MapLayerView;
class PilotInput;
class PilotPlanner;
class ViewState;

/// What the pilot's flight came to.
struct FlightLog
{
    int frames = 0;
    float points = 0.0f;
    int stars = 0;
    int livesLost = 0;
    int shots = 0;
    int hits = 0;
    int coinsCollected = 0;  // coin events
    float coinsCharged = 0;  // what they are worth in the wallet
    int survivorsRescued = 0;
    State end = State::None; // the controller's state when the flight ended
};

/// Counts the events of the flight that the model's figures are checked against.
class FlightEvents : public CustomEventListener
{
public:
    void onEvent(CustomEventType type, int value, float amount) override;
    FlightLog log;
    /// The events of the frame being run, for a trace.
    std::vector<std::string> frame;
};

class PilotFlight : public ::testing::Test
{
protected:
    /// Fixed steps of a 60th of a second; nothing is drawn.
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    /// Launches the game over a fresh data folder (privacy accepted, intro off) and waits for the main menu.
    void launch();
    /// Terminates the application (it saves its stores as on leaving the game).
    void terminate();

    GameController* controller() const;
    Game* game() const;
    ViewState* currentState() const;
    State state() const;
    bool runUntil(State state, float seconds);
    void runFor(float seconds);
    /// The top dialog's button `name`, tapped as a finger taps it; false when there is none.
    bool tap(const std::string& name);

    /// Flies the level whose play screen `play` is up now until the controller leaves it (a result dialog
    /// over it, or another screen), at most `seconds` of play; `mapLayer` gives the layer to read.
    FlightLog fly(State play, MissionTarget goal, float seconds);

    /// Prints one line of the table: "pilot: <name>: frames N, points P, stars S, lives lost L".
    static void print(const std::string& name, const FlightLog& log);

    std::filesystem::path m_root;
    std::unique_ptr<GameApp> m_app;
    std::unique_ptr<FlightEvents> m_events;
    bool m_listening = false;
};
