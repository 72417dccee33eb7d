// What the desktop shows for the game-services plug-in's leaderboard and achievement screens.
#pragma once

#include "platform/GameServices.h"

#include "engine/EventKeyboard.h"
#include "engine/Node.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine
{
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
} // namespace engine

/// Draws the screen the game-services stand-in has up, over everything in the main scene: a full-window
/// dim layer, a title ("Leaderboards" or "Achievements") and one row per entry the service listed (each
/// leaderboard with its best score, each achievement unlocked or with its steps). Hidden while no screen is up.
///
/// It polls the installed service (`platform::GameServices::getInstance`) in its own per-frame update, so it
/// follows the service from the moment it is in the running scene; the game is never told. While it shows, it
/// takes every touch and key press before the game's listeners do (fixed priorities below theirs), and a tap
/// anywhere or the back key closes the screen through the service. The release of a key whose press it took
/// is taken too, so no screen below sees half a key stroke.
class GameServicesScreenView : public engine::Node
{
public:
    /// One row of the list: the entry's name and what it has.
    struct Row
    {
        std::string name;
        std::string value;
        bool operator==(const Row&) const = default;
    };

    /// Above every screen and dialog of the main scene.
    static constexpr int kZOrder = 1000;
    /// The node's name in the main scene.
    static constexpr const char* kName = "GameServicesScreenView";
    /// Fixed priority of its touch and keyboard listeners: ahead of the game's (the earliest of which is -1).
    static constexpr int kListenerPriority = -100;
    /// The title's font.
    static constexpr const char* kTitleFont = "fonts/menu_font.ttf";
    /// The font of the rows and the closing hint.
    static constexpr const char* kTextFont = "fonts/main_font.ttf";

    /// Two-phase creation, laid out over the director's visible area; autoreleased; null when init fails.
    static GameServicesScreenView* create();
    bool init() override;
    /// Registers the touch and keyboard listeners (they are not tied to the node's place in the tree).
    void onEnter() override;
    /// Unregisters them.
    void onExit() override;

    /// Polls the service and shows the screen it has up, if any.
    void update(float dt) override;
    /// Takes the screen down, here and in the service (as the player's tap does). Nothing when hidden.
    void close();

    /// The view of that name among the children of `scene`, or null.
    static GameServicesScreenView* getFrom(const engine::Node* scene);

    /// True while a screen shows.
    bool isShowing() const { return m_kind != platform::GameServices::ScreenKind::None; }
    /// The kind of screen on show (None when hidden).
    platform::GameServices::ScreenKind getKind() const { return m_kind; }
    /// The title label; null when its font could not be loaded.
    engine::Label* getTitleLabel() const { return m_title; }
    /// The rows drawn now, top first (the last may say how many more did not fit); empty when hidden.
    std::vector<Row> getRows() const;

    /// The row of a leaderboard: its best score, or "no score".
    static Row rowFor(const platform::GameServices::LeaderboardEntry& entry);
    /// The row of an achievement: "unlocked", its steps ("3 steps"), or "locked" without any.
    static Row rowFor(const platform::GameServices::AchievementEntry& entry);
    /// The rows of a screen as they are listed, at most `maxRows` (at least 1): an empty list has one row
    /// saying so, and a longer list ends with a row naming how many entries did not fit.
    static std::vector<Row> rowsFor(const platform::GameServices::Screen& screen, size_t maxRows);

private:
    GameServicesScreenView() = default;
    void show(const platform::GameServices::Screen& screen);
    void hide();
    bool onTouchBegan();
    void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);

    platform::GameServices::ScreenKind m_kind = platform::GameServices::ScreenKind::None;
    const platform::GameServices* m_services = nullptr; // the service last seen, only compared
    unsigned m_serial = 0;                              // its screen count then
    size_t m_maxRows = 1;
    engine::Label* m_title = nullptr; // children, owned by the node tree
    engine::Node* m_rowsNode = nullptr;
    std::vector<std::pair<engine::Label*, engine::Label*>> m_rowLabels;
    std::vector<engine::EventKeyboard::KeyCode> m_takenKeys; // pressed while showing, not yet released
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
    engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
};
