// The cockpit that frames play: the instrument board with its stick, the side panels, the top bar with the
// pilot's face, and the top panel with the points, fuel, lives, goal counter and coins.
#pragma once

#include "CustomEventListener.h"

#include "engine/Node.h"
#include "engine/Sprite.h"

class CustomEventsManager;
class GameController;
class PanelCoins;
class PanelCounter;
class PanelFace;
class PanelFuel;
class PanelLifes;
class PanelPoints;

/// Built by a play screen over the whole visible area. It slides its pieces in and out with the screen, moves
/// the stick with the steering, pushes it on every shot, shows the figures the play screen passes in and
/// changes the pilot's face in answer to custom events, which it hears from `init` on. It never reads the game
/// model itself. Every operation skips the pieces that `load` has not built yet.
class CockpitView : public engine::Node, public CustomEventListener
{
public:
    /// A new cockpit over `rect` (x, y, width, height), autoreleased, or null when `init` fails. `flag` is
    /// kept and changes nothing.
    static CockpitView* create(GameController* controller, const engine::Rect& rect, bool flag);
    /// Leaves the custom events if it still listens.
    ~CockpitView() override;

    /// The node's init, then joins the custom events of the controller's game.
    bool init() override;
    /// Builds the layout (`initPanels`) and starts the board's animated centre; called once, after `create`.
    void load();
    void initPanels();

    /// Mirrors the stick for the left hand and moves its rest half its width left; nothing when unchanged.
    void setVolantFlip(bool flip);
    /// Places the stick a fifth of its size times the steering vector away from its rest.
    void updateVolant(const engine::Vec2& v);

    /// The slides; each returns its nominal length in seconds (1.5, 0.6, 1.5, 1.5).
    float animateIn();
    float animateOut();
    float animateFramesIn();
    float animateControlsIn();
    /// Hides at once the board, the stick, the bars, the holders, the side panels and the top panel with its
    /// fuel gauge and coins frame (what hangs below them goes with them); 0.
    float allOut();
    /// The stick's push: whatever moves it stops, then the pushed picture for 0.1 s and back.
    void runShot();

    /// The stick on a shot, and the pilot's face as the event table says; other events are ignored.
    void onEvent(CustomEventType type, int value, float amount) override;

    void updatePoints(float points);
    void updateLifes(int lives);
    void updateFuel(float fuel);
    void updateCounter(int count);
    void updateCoins(int coins);

    /// Accepted without effect on what the cockpit shows.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void fuelLow() {}
    void fuelOk() {}

    /// The custom events reach the cockpit while it is on a screen, and before it ever was.
    void onEnter() override;
    /// Leaving the screen (the screen goes, or the app ends) leaves the custom events while the game lives.
    void onExit() override;

    const engine::Rect& getRect() const { return m_rect; }
    engine::Sprite* getCockpitMain() const { return m_cockpitMain; }
    engine::Sprite* getCockpitAnim() const { return m_cockpitAnim; }
    engine::Node* getFrameTop() const { return m_frameTop; }
    engine::Node* getFrameMain() const { return m_frameMain; }
    engine::Sprite* getCoinsFrame() const { return m_coinsFrame; }
    engine::Sprite* getPanelLeft() const { return m_panelLeft; }
    engine::Sprite* getPanelRight() const { return m_panelRight; }
    engine::Sprite* getPanelTop() const { return m_panelTop; }
    engine::Sprite* getHolderLeft() const { return m_holderLeft; }
    engine::Sprite* getHolderRight() const { return m_holderRight; }
    engine::Sprite* getVolant() const { return m_volant; }
    PanelFuel* getPanelFuel() const { return m_panelFuel; }
    PanelPoints* getPanelPoints() const { return m_panelPoints; }
    PanelLifes* getPanelLifes() const { return m_panelLifes; }
    PanelCounter* getPanelCounter() const { return m_panelCounter; }
    PanelCoins* getPanelCoins() const { return m_panelCoins; }
    PanelFace* getPanelFace() const { return m_panelFace; }
    bool isVolantFlip() const { return m_volantFlip; }
    engine::Vec2 getVolantRest() const { return m_volantRest; }
    bool isJammed() const { return m_jammed; }
    bool isFuelWarning() const { return m_fuelWarning; }
    bool isListening() const { return m_events != nullptr; }

private:
    CockpitView(GameController* controller, const engine::Rect& rect, bool flag)
        : m_controller(controller), m_rect(rect), m_flag(flag)
    {
    }

    /// Joins or leaves the game's custom events (nothing when already done).
    void listen();
    void stopListening();
    /// The game's event manager, or null when there is no game any more.
    CustomEventsManager* gameEvents() const;
    /// The side rails' slide in, shared by the whole cockpit and the tutorial's frames.
    void slideRailsIn();
    /// The slide in of the board, stick, holders, bars and top panel; the board takes `boardDuration`, eased
    /// by a sine in when `boardEased`.
    void slideControlsIn(float boardDuration, bool boardEased);
    /// Two mirrored nine-patch halves of `picture` across the width, at `y` under `parent`; the halves' height.
    float addHalves(engine::Node* parent, const std::string& picture, float y);

    GameController* m_controller = nullptr; // not owned
    engine::Rect m_rect;
    engine::Sprite* m_cockpitMain = nullptr; // all pieces are children of the cockpit's tree
    engine::Sprite* m_cockpitAnim = nullptr;
    engine::Node* m_frameTop = nullptr;
    engine::Node* m_frameMain = nullptr;
    engine::Sprite* m_coinsFrame = nullptr;
    engine::Sprite* m_panelLeft = nullptr;
    engine::Sprite* m_panelRight = nullptr;
    engine::Sprite* m_panelTop = nullptr;
    engine::Sprite* m_holderLeft = nullptr;
    engine::Sprite* m_holderRight = nullptr;
    engine::Sprite* m_volant = nullptr;
    PanelFuel* m_panelFuel = nullptr;
    PanelPoints* m_panelPoints = nullptr;
    PanelLifes* m_panelLifes = nullptr;
    PanelCounter* m_panelCounter = nullptr;
    PanelCoins* m_panelCoins = nullptr;
    PanelFace* m_panelFace = nullptr;
    bool m_volantFlip = false;
    engine::Vec2 m_volantRest;
    bool m_jammed = false;
    bool m_fuelWarning = false;
    bool m_flag = false;
    bool m_enabled = true;
    CustomEventsManager* m_events = nullptr; // the manager listened to, while listening
};
