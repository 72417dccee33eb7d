// Base of every screen state and dialog state.
#pragma once

#include "State.h"
#include "ViewLayer.h"

#include "engine/EventKeyboard.h"

class GameController;

/// A ViewLayer that knows its GameController and its State and answers keys. Screens accept input only
/// while focused; every screen and dialog of the game answers the back key with true.
///
/// A screen that builds the next screen ahead of time (the loader and the loading screens) keeps it as its
/// next view, which the ViewStateManager shows instead of building a new one.
class ViewState : public ViewLayer
{
public:
    /// The engine's key code of the back key (Escape on the desktop).
    static constexpr int kKeyBack = static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK);

    /// Stores the controller (not owned); every subclass calls it first.
    virtual void setup(GameController* controller);
    /// The back key was released; true when handled. Base: false.
    virtual bool handleBackButton() { return false; }
    /// A key was pressed; true when handled (the event then stops). Base: false.
    virtual bool handleKeyPressed(int keyCode) { return false; }
    /// A key other than back was released; true when handled. Base: false.
    virtual bool handleKeyReleased(int keyCode) { return false; }

    State getState() const { return m_state; }
    GameController* getController() const { return m_controller; }

    /// The screen built ahead for the state that follows, or null.
    ViewState* getNextView() const { return m_nextView.get(); }
    /// Keeps `view` (one reference) as the screen built ahead; null forgets it.
    void setNextView(ViewState* view) { m_nextView.reset(view); }

protected:
    explicit ViewState(State state) : m_state(state) {}

    /// Set by subclass constructors; informational.
    State m_state = State::None;
    GameController* m_controller = nullptr;

private:
    engine::RefPtr<ViewState> m_nextView;
};
