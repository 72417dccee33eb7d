// What the play screens of a stage, the raid and the tutorial share: the game view, the cockpit, the menu
// button, the steering devices, and the flow from the first press to the level's end.
#pragma once

#include "CustomEventListener.h"
#include "GameListener.h"
#include "InputListener.h"
#include "PlayView.h"
#include "ViewState.h"

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

#include <string>

class CockpitView;
class InputsManager;

/// A play screen: built by `setup` (game view, cockpit, menu button, inputs, hint), refreshed every frame
/// with the steering of the previous frame, following the game's events to scroll, stop and bring the
/// aircraft back. The level's end is the controller's: it pushes the result dialogs over this screen. Every
/// use of the game view, the cockpit and the inputs is skipped while they are missing.
class ViewStatePlay : public ViewState, public GameListener, public CustomEventListener, public InputListener
{
public:
    ~ViewStatePlay() override;

    /// The screen's initialisation: the layer's name and the waits-for-successor flag.
    bool init() override;
    /// Builds everything and sends the aircraft in (see the subclasses for what differs).
    void setup(GameController* controller) override;
    void onTerm() override;
    void onFocus() override;
    void onLostFocus() override;
    void refresh(float dt) override;
    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInEnd() override;
    void onAnimationOutEnd() override;
    /// Asks whether to stop the game (pauses it); handled.
    bool handleBackButton() override;

    void onGameStarted() override;
    void onGameStopped() override;
    void onGameResumed() override;
    void onGamePaused() override;
    void onPlayerChanged() override;
    void onPlayerCrashed() override;
    void onLevelContinue() override;
    void onEvent(CustomEventType type, int value, float amount) override;
    void onPress(InputBase* input) override;
    void onRelease(InputBase* input) override {}

    /// Starts the game when the screen has focus, the aircraft is in and the game is stopped; true when it did.
    bool startGame();
    /// The aircraft comes back after a continue.
    void onContinueCallback();
    /// Goes to the main menu through its loading screen; no button calls it.
    void onMenu();

    PlayView* getPlayView() const { return m_playView; }
    InputsManager* getInputsManager() const { return m_inputs; }
    CockpitView* getCockpit() const { return m_cockpit; }
    engine::ui::Button* getMenuButton() const { return m_menuButton; }
    engine::Vec2 getLastInput() const { return m_lastInput; }
    /// The hint shown until the first press (stage and raid), or null once it is gone.
    engine::Node* getInstruction() const { return m_instruction; }
    engine::Sprite* getFinger() const { return m_finger; }
    engine::Sprite* getFingerMove() const { return m_fingerMove; }

    /// The steering the controls setting chooses, as the screen adds it: touch, or tilt where an accelerometer
    /// has reported readings; any other stored value steers by touch.
    enum class Steering
    {
        Touch,
        Tilt,
    };
    static Steering steeringFor(int controlsSetting, bool accelerometerReports);

protected:
    ViewStatePlay(State state, const char* layerName);

    /// Creates the game view for the level's map, adds it as a child and returns its node; null on failure.
    virtual engine::Node* initGame() = 0;
    /// What the subclass does after the inputs exist (goal counter, steps, the aircraft's fly-in).
    virtual void setupPlay() = 0;
    /// The cockpit's part of the in-animation.
    virtual void animateCockpitIn();
    /// The menu button's pressed picture and what a touch on it does.
    virtual const char* menuPressedImage() const { return "gfx/menu/button_red_hover.png"; }
    virtual void onMenuButton();
    /// The figures of the player for the cockpit.
    virtual void updateCockpit();

    void initCockpit();
    void initControlPanel();
    /// Adds the hands that show how to steer and shoot to `parent` at `y`, on the sides by handedness.
    void addHands(engine::Node* parent, float y);
    void showControlInstruction();
    void hideControlInstruction();
    /// Sends the cockpit the points, lives, fuel, coins and `counter`, coins before or after the counter.
    void sendFigures(int counter, bool coinsLast);

    /// Set by initGame: the game view as the screen drives it.
    PlayView* m_playView = nullptr;
    InputsManager* m_inputs = nullptr; // children, owned by the node tree
    CockpitView* m_cockpit = nullptr;
    engine::Vec2 m_lastInput;
    engine::ui::Button* m_menuButton = nullptr;
    engine::Node* m_instruction = nullptr;
    engine::Sprite* m_finger = nullptr;
    engine::Sprite* m_fingerMove = nullptr;

private:
    void initMenuButton();
    void listen(bool on);

    std::string m_layerName;
    bool m_listening = false;
};
