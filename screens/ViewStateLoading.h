// The transition screen between the main menu, the play screens and the outro.
#pragma once

#include "ViewState.h"

namespace engine
{
class Sprite;
} // namespace engine

/// States 14 to 18. Closes the loader's two gates over the screen being left, stops sounds and music where
/// the transition asks for it, loads the map and builds the next screen behind the closed gates
/// (`getNextView`), calls the controller's action for the target state and opens the gates again.
///
/// | loading state | target | next screen        | action at the end |
/// |---------------|--------|--------------------|-------------------|
/// | 14            | 3      | main menu          | doMainMenu        |
/// | 15            | 4      | stage play         | doPlayStage       |
/// | 16            | 5      | raid play          | doPlayRaid        |
/// | 17            | 6      | tutorial play      | doPlayTutorial    |
/// | 18            | 13     | outro              | doOutro           |
class ViewStateLoading : public ViewState
{
public:
    /// A new loading screen for `state` (14 to 18), initialised and autoreleased; null when the
    /// initialisation fails.
    static ViewStateLoading* create(State state);
    ~ViewStateLoading() override;

    /// The target state of a loading state (14 -> 3, 15 -> 4, 16 -> 5, 17 -> 6, 18 -> 13); None otherwise.
    static State getTargetOf(State loadingState);
    /// True when leaving `previous` for `target` stops every sound and the music first.
    static bool stopsAudio(State previous, State target);

    /// The layer's initialisation, node name "StateLoading", holds the screens it replaces.
    bool init() override;
    /// Stores the controller, the target state and the state this loading was entered from.
    virtual void setup(GameController* controller, State target);
    using ViewState::setup;
    /// The gates are created open and close in 0.6 s after the replaced screen's out-animation.
    void onInitAnimationIn() override;
    /// The gates open in 0.5 s; the next screen comes in after 0.1 s.
    void onInitAnimationOut() override;
    /// Gates closed: the audio stops by the transition table, the loading starts 1 s later, event 53.
    void onAnimationInEnd() override;
    /// Gates open: event 54.
    void onAnimationOutEnd() override;
    /// The back key does nothing here; it is consumed.
    bool handleBackButton() override { return true; }

    State getTargetState() const { return m_targetState; }
    /// The screen state this loading was entered from (read when it was set up).
    State getEnteredFrom() const { return m_enteredFrom; }

protected:
    explicit ViewStateLoading(State state);

    /// Loads the map, builds the next screen, starts the level and saves; endLoading follows 0.5 s later.
    void startLoading();
    /// Calls the controller's action for the target state.
    void endLoading();
    /// Creates and initialises the screen for `target` that is built ahead (autoreleased); null when it
    /// cannot be built.
    virtual ViewState* createNextView(State target);

private:
    State m_targetState = State::None;
    engine::Sprite* m_gateLeft = nullptr;
    engine::Sprite* m_gateRight = nullptr;
    State m_enteredFrom = State::None;
};
