// The main menu: one screen whose pages slide in and out behind a cockpit frame and a bottom bar.
#pragma once

#include "HangarListener.h"
#include "PlayListener.h"
#include "ViewState.h"
#include "WalletListener.h"

#include "engine/Types.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine
{
class Label;
class Node;
class Sprite;
namespace ui
{
class Button;
class ScrollView;
} // namespace ui
} // namespace engine

class CampaignView;
class CustomDrawNode;
class HangarItemView;
class Logo;
class MissionView;
class PanelCoins;
class SettingsItemView;
class StatisticGlobalItemView;

/// State 3. Holds seven pages: the main page (logo, raid, campaigns, hangar), the campaigns, the missions of
/// the current campaign, the hangar, the settings, the help and the statistics. Pages change only through
/// showScreen, by a fixed table of moves, each with its slide; the back key walks back page by page and, on
/// the main page, asks to leave the game. Over the pages: the cockpit frame at the screen's edges, the bottom
/// bar (settings, help, achievements, leaderboards, or a single back button on the inner pages) and, on the
/// hangar page, the coins panel. The demo map runs beneath, dimmed by the screen's translucent overlay.
///
/// Buttons act when a touch ends on them and only while the screen has the focus (never through a dialog
/// laid over it).
class ViewStateMainMenu : public ViewState, public HangarListener, public WalletListener, public PlayListener
{
public:
    /// The page shown.
    enum class ScreenType
    {
        Menu = 0,
        Campaigns = 1,
        Missions = 2,
        Hangar = 3,
        Settings = 4,
        Help = 5,
        Statistics = 6,
        Initial = 8, ///< a new screen before its first layout
    };

    /// A new screen, initialised and autoreleased (not set up); null when the initialisation fails.
    static ViewStateMainMenu* create();
    /// Leaves the hangar's, the wallet's and the game services' listeners.
    ~ViewStateMainMenu() override;
    /// Taken off its director: leaves the listeners (the controller's managers may go first).
    void onTerm() override;

    /// The layer's initialisation; node name "StateMainMenu".
    bool init() override;
    /// Builds the overlay, every page, the bottom bar, the coins panel and the frame, lays out the main page
    /// and joins the hangar's, the wallet's and the game services' listeners. Needs the loaded game.
    void setup(GameController* controller) override;

    void onFocus() override {}
    void onLostFocus() override {}
    void refresh(float dt) override {}
    /// The frame slides in; the screen's in-animation lasts 0.5 s.
    void onInitAnimationIn() override;
    /// The frame slides out; the screen's out-animation lasts 0.6 s.
    void onInitAnimationOut() override;
    /// The logo starts to shine.
    void onAnimationInEnd() override;
    /// Stops what still runs on the screen node.
    void onAnimationOutEnd() override;
    /// One page back, or the exit question on the main page; does nothing without the focus. Always true.
    bool handleBackButton() override;

    /// Changes the page by the table of allowed moves; any other move, or the page shown, does nothing.
    void showScreen(ScreenType target);
    ScreenType getCurrentScreen() const { return m_currentScreen; }

    /// Stacks a help section's labels 10 apart, the column centred on the section's origin, and gives the
    /// section the column's height.
    static void positionSection(engine::Node* section);

    /// The statistics button of the settings page: click, then the statistics page. Does not test the focus.
    void statisticsCallback(engine::Ref* sender);

    // HangarListener: each refreshes the views of that aircraft.
    void onItemBought(HangarItemId id) override;
    void onItemUsed(HangarItemId id) override;
    void onItemNotUsed(HangarItemId id) override;
    void onItemAvailable(HangarItemId id) override;
    void onItemNotAvailable(HangarItemId id) override;
    // WalletListener: the coins panel shows the whole balance.
    void onSpend(float amount) override;
    void onCharged(float amount) override;
    /// Stores whether the player is signed in and, once signed in, opens the screen a button asked for. A
    /// change reported off the engine's main thread is handled there, at the start of the next frame.
    void onPlayConnectionChanged(PlayConnectStatus status) override;

    // What the tests and the headless tours look at.
    engine::Node* getPage(ScreenType page) const;
    engine::ui::ScrollView* getScroll(ScreenType page) const;
    engine::ui::Button* getButtonSettings() const { return m_buttonSettings; }
    engine::ui::Button* getButtonHelp() const { return m_buttonHelp; }
    engine::ui::Button* getButtonAchievements() const { return m_buttonAchievements; }
    engine::ui::Button* getButtonLeaderboards() const { return m_buttonLeaderboards; }
    engine::ui::Button* getButtonBack() const { return m_buttonBack; }
    /// The main page's buttons (children of the main page).
    engine::ui::Button* getButtonRaid() const { return m_buttonRaid; }
    engine::ui::Button* getButtonCampaign() const { return m_buttonCampaign; }
    engine::ui::Button* getButtonHangar() const { return m_buttonHangar; }
    CustomDrawNode* getOverlay() const { return m_overlay; }
    Logo* getLogo() const { return m_logo; }
    engine::Sprite* getPanelLeft() const { return m_panelLeft; }
    engine::Sprite* getPanelRight() const { return m_panelRight; }
    engine::Sprite* getPanelCornerLeft() const { return m_panelCornerLeft; }
    engine::Sprite* getPanelCornerRight() const { return m_panelCornerRight; }
    PanelCoins* getPanelCoins() const { return m_panelCoins; }
    const std::vector<CampaignView*>& getCampaignViews() const { return m_campaignViews; }
    const std::vector<MissionView*>& getMissionViews() const { return m_missionViews; }
    const std::vector<HangarItemView*>& getHangarItemViews() const { return m_hangarItemViews; }
    const std::vector<SettingsItemView*>& getSettingsItemViews() const { return m_settingsItemViews; }
    const std::vector<StatisticGlobalItemView*>& getStatisticItemViews() const { return m_statisticItemViews; }
    bool isPendingAchievements() const { return m_pendingAchievements; }
    bool isPendingLeaderboards() const { return m_pendingLeaderboards; }

    /// Opacity of the overlay over the demo map.
    static constexpr uint8_t kOverlayOpacity = 150;
    /// Colour of the overlay and of the list pages' scroll areas.
    static constexpr engine::Color3B kDim{76, 40, 88};
    /// The menus' text colour.
    static constexpr engine::Color4B kTextColor{121, 248, 157, 255};
    static constexpr const char* kMenuFont = "fonts/menu_font.ttf";
    /// Heights a list lays out with when its first item could not be measured (none, or not built).
    static constexpr float kDefaultTileHeight = 120.0f;
    static constexpr float kDefaultHangarItemHeight = 300.0f;

protected:
    ViewStateMainMenu();

private:
    /// The pieces of a list page's frame: title panel, borders and the scroll view between them.
    struct PageFrame
    {
        engine::Sprite* panel = nullptr;
        engine::Sprite* borderTop = nullptr;
        engine::Sprite* borderBottom = nullptr;
        engine::ui::ScrollView* scroll = nullptr;
    };

    // Frame and layout (ViewStateMainMenu.cpp).
    void stopListening();
    void initOverlay();
    void initPanels();
    void animatePanelsIn();
    void animatePanelsOut();
    /// A page root at the screen's centre, added to the screen.
    engine::Node* createPageRoot();
    /// The list pages' frame on `root` with the title of `titleKey`; the scroll view is made but not added.
    /// With `topInset` false the panel ignores the safe area's top inset (the statistics page).
    PageFrame initPageFrame(engine::Node* root, const char* titleKey, bool topInset = true);
    /// The scroll view's inner container to its top.
    static void scrollToTop(engine::ui::ScrollView* scroll);
    /// Offset that centres the item at `y` of the inner container, limited to the list.
    static float centredOffset(engine::ui::ScrollView* scroll, float y, float innerHeight);
    std::string text(const char* key) const;

    // Page slides.
    void showScreenMenu(bool animated);
    void hideScreenMenu(bool animated);
    void showScreenCampaigns(bool animated, float direction);
    void hideScreenCampaigns(bool animated, float direction);
    void showScreenMissions(bool animated);
    void hideScreenMissions(bool animated);
    void showScreenHangar(bool animated);
    void hideScreenHangar(bool animated);
    void showScreenSettings(bool animated, bool fromRight);
    void hideScreenSettings(bool animated, bool toLeft);
    void showScreenHelp(bool animated);
    void hideScreenHelp(bool animated);
    void showScreenStatistics(bool animated, bool fromRight);
    void hideScreenStatistics(bool animated, bool toLeft);

    // Main page and bottom bar (ViewStateMainMenuMain.cpp).
    void initScreenMenu();
    engine::Label* getMenuItemLabel(const std::string& text) const;
    engine::ui::Button* createMenuButton(const char* normal, const char* pressed, const char* titleKey);
    void initItems();
    /// A bar button at x = 0.5 w + `offset` × its own width, added to the screen.
    engine::ui::Button* createBarButton(const char* normal, const char* pressed, float offset,
                                        void (ViewStateMainMenu::*callback)());
    float barUpY(const engine::ui::Button* button) const;
    float barDownY(const engine::ui::Button* button) const;
    void showBottomMenu(float delay);
    void hideBottomMenu(float delay);
    void showBottomBack(float delay);
    void hideBottomBack(float delay, bool animated);
    /// Acts on a released touch only.
    void onButtonTouch(engine::ui::Widget::TouchEventType type, void (ViewStateMainMenu::*callback)());
    /// True while buttons may act: the screen has the focus. Then the click sounds.
    bool clickIfFocused();
    void menuPlayRideCallback();
    void menuPlayCampaignCallback();
    void menuHangarCallback();
    void menuSettingsCallback();
    void menuHelpCallback();
    void menuBackCallback();
    void menuAchievementsCallback();
    void menuLeaderboardsCallback();
    /// Opens the achievements (or the leaderboards) when signed in, else asks for them and signs in.
    void openOrSignIn(bool achievements);
    void handleConnectionChanged();

    // List pages (ViewStateMainMenuLists.cpp).
    void initScreenCampaigns();
    void initScreenMissions();
    /// The tiles' touch listeners: on a released touch while the screen has the focus, the campaign becomes
    /// current and its missions slide in; the mission becomes current and the stage begins.
    void onCampaignCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onMissionCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void initScreenHangar();
    void initPanelCoins();
    void showPanelCoins(bool animated);
    void hidePanelCoins(bool animated);
    void refreshHangarItem(HangarItemId id);
    /// The hangar's availability from the balance, then every hangar item view.
    void refreshHangarItems();

    // Help page (ViewStateMainMenuHelp.cpp).
    void initScreenHelp();
    engine::Node* getSectionIntroduction(const engine::Rect& rect) const;
    engine::Node* getSectionEnemies(const engine::Rect& rect) const;
    engine::Node* getSectionMission(const engine::Rect& rect) const;
    engine::Node* getSectionAbout(const engine::Rect& rect) const;
    engine::Node* createSection(const engine::Rect& rect, const char* titleKey,
                                const std::vector<std::string>& textKeys) const;

    // Settings and statistics pages (ViewStateMainMenuSettings.cpp).
    void initScreenSettings();
    void initScreenStatistics();
    /// Every settings row shows its setting again.
    void refreshSettingsRows();
    /// Adds the rows to the frame's scroll view, stacks them 40 apart from the top of its inner container,
    /// sizes that, sets it to (0, 0) and adds the scroll view to the page `root`.
    void finishRowsPage(engine::Node* root, const PageFrame& frame, const std::vector<engine::Node*>& rows);

    engine::ui::Button* m_buttonHelp = nullptr;
    engine::ui::Button* m_buttonSettings = nullptr;
    engine::ui::Button* m_buttonAchievements = nullptr;
    engine::ui::Button* m_buttonLeaderboards = nullptr;
    engine::ui::Button* m_buttonBack = nullptr;
    engine::ui::Button* m_buttonRaid = nullptr;
    engine::ui::Button* m_buttonCampaign = nullptr;
    engine::ui::Button* m_buttonHangar = nullptr;
    Logo* m_logo = nullptr;
    CustomDrawNode* m_overlay = nullptr;
    engine::Sprite* m_panelLeft = nullptr;
    engine::Sprite* m_panelRight = nullptr;
    engine::Sprite* m_panelTop = nullptr;
    engine::Sprite* m_panelCornerLeft = nullptr;
    engine::Sprite* m_panelCornerRight = nullptr;
    engine::ui::ScrollView* m_scrollCampaigns = nullptr;
    engine::ui::ScrollView* m_scrollMissions = nullptr;
    engine::ui::ScrollView* m_scrollHangar = nullptr;
    engine::ui::ScrollView* m_scrollSettings = nullptr;
    engine::ui::ScrollView* m_scrollHelp = nullptr;
    engine::ui::ScrollView* m_scrollStatistics = nullptr;
    PanelCoins* m_panelCoins = nullptr;
    std::vector<CampaignView*> m_campaignViews;
    std::vector<MissionView*> m_missionViews;
    std::vector<HangarItemView*> m_hangarItemViews;
    std::vector<SettingsItemView*> m_settingsItemViews;
    std::vector<StatisticGlobalItemView*> m_statisticItemViews;
    engine::Node* m_screenMenu = nullptr;
    engine::Node* m_screenCampaigns = nullptr;
    engine::Node* m_screenMissions = nullptr;
    engine::Node* m_screenHangar = nullptr;
    engine::Node* m_screenSettings = nullptr;
    engine::Node* m_screenHelp = nullptr;
    engine::Node* m_screenStatistics = nullptr;
    ScreenType m_currentScreen = ScreenType::Initial;
    bool m_pendingAchievements = false;
    bool m_pendingLeaderboards = false;
    bool m_listening = false; // joined the hangar's, the wallet's and the game services' listeners

    /// The frame panels' places once laid out; the slides start from and return to them.
    engine::Vec2 m_homeLeft, m_homeRight, m_homeTop, m_homeCornerLeft, m_homeCornerRight;

    /// Lives as long as the screen: a connection change posted from another thread finds it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::thread::id m_mainThread = std::this_thread::get_id();
};
