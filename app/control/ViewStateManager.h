// The view director that turns the controller's state stack into screens and dialogs.
#pragma once

#include "ListenerList.h"
#include "State.h"
#include "StateListener.h"
#include "ViewDirector.h"
#include "ViewStateListener.h"

#include "engine/EventKeyboard.h"
#include "engine/Scene.h"

#include <functional>
#include <vector>

namespace engine
{
class Event;
class EventDispatcher;
class EventListenerKeyboard;
} // namespace engine

class GameController;
class ViewState;

/// A state change replaces the screen (reusing the one that the loader or a loading screen built ahead), a
/// push lays a dialog state over it and a pop closes the top dialog. It owns the main scene, routes released
/// and pressed keys to the current view, forwards every animation callback of its views to its
/// ViewStateListeners (the controller first), and performs the exit.
///
/// Pushed states without a view (33, 34, 39) are remembered as such, so that their pop leaves the views
/// alone and the view stack stays in step with the state stack.
class ViewStateManager : public ViewDirector, public StateListener
{
public:
    /// Two-phase creation; autoreleased; null when init fails. `controller` is not owned.
    static ViewStateManager* create(GameController* controller);
    ~ViewStateManager() override;

    /// The node, the main scene (with a physics world at 60 steps per second) holding this manager, the
    /// keyboard listener at fixed priority 1; then the controller: its state listener, its main scene, and
    /// the first of the view-state listeners.
    bool init(GameController* controller);
    using ViewDirector::init;

    /// Registers the early key-release listener (priority -1) the first time the manager joins the running
    /// scene.
    void onEnter() override;

    /// The scene the engine runs; the manager is its child. It lives while the director runs it (until then
    /// it is autoreleased: run it in the frame the manager was made).
    engine::Scene* getMainScene() const { return m_mainScene.get(); }
    GameController* getController() const { return m_controller; }

    void addListener(ViewStateListener* listener) { m_listeners.add(listener); }
    void removeListener(ViewStateListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    void onStateChanged() override;
    void onStatePushed() override;
    void onStatePopped() override;

    void onAnimationStart(ViewLayer* view) override;
    void onAnimationEnd(ViewLayer* view) override;
    void onAnimationInStart(ViewLayer* view) override;
    void onAnimationInEnd(ViewLayer* view) override;
    void onAnimationOutStart(ViewLayer* view) override;
    void onAnimationOutEnd(ViewLayer* view) override;

    /// Leaves the main scene, saves the progress, settings and highscore stores, ends the engine.
    void doExit();
    /// Writes the progress, settings and highscore stores, in that order, as the exit state does (each store
    /// writes only when it changed). The application calls it too however the game is left.
    static void saveStores();
    /// Shutdown: terminates every view, unregisters the keyboard listeners and lets go of the controller.
    /// Afterwards the manager calls nobody.
    void term();

    /// Makes the screen or dialog state of `state`, initialised (autoreleased) and set up with `controller`,
    /// or null when it has no class for it; `current` is the manager's current view (may be null).
    using ViewFactory = std::function<ViewState*(State state, GameController* controller, ViewState* current)>;
    /// The factory of the real screens and dialogs; the program sets it before the first state.
    void setViewFactory(ViewFactory factory) { m_factory = std::move(factory); }

    /// Builds the screen or dialog state for `state`: constructed, initialised (autoreleased) and set up with
    /// the controller; null for a state without a view. The one place where screens and dialogs are made:
    /// the view factory's when it makes one, else a placeholder that stands in for the missing class. For the
    /// launch and loading states, whose screens the factory makes, a null from the factory while a screen is
    /// shown is null here too: that screen stays.
    ViewState* createView(State state);

    /// The key routines of the keyboard listeners; true when the current view handled the key.
    bool handleKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);
    bool handleKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event);

    /// The current view as a state view, or null.
    ViewState* getCurrentState() const;

private:
    ViewStateManager() = default;
    /// The prepared next view of the current screen when it has one, else a new view for `state`.
    ViewState* takePreparedView(State state);
    /// True for the states whose screens have their own classes, made by the view factory (1, 2, 14 to 18).
    static bool hasScreenClass(State state);
    template <class F> void forward(ViewLayer* view, F&& f);

    engine::WeakPtr<engine::Scene> m_mainScene; // the scene owns the manager, not the other way round
    GameController* m_controller = nullptr;
    ListenerList<ViewStateListener> m_listeners;
    engine::RefPtr<engine::EventDispatcher> m_dispatcher; // where the keyboard listeners are registered
    engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
    engine::RefPtr<engine::EventListenerKeyboard> m_earlyKeyListener;
    std::vector<bool> m_pushedWithView; // per pushed state, bottom first: did it get a view?
    ViewFactory m_factory;
};
