// The main menu's first page (logo, raid, campaigns, hangar) and its bottom bar.
#include "ViewStateMainMenu.h"

#include "GameController.h"
#include "Logo.h"
#include "MainThread.h"
#include "PlayManager.h"
#include "StorageConfig.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/FontAtlas.h"
#include "engine/Label.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace
{

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Main page

void ViewStateMainMenu::initScreenMenu()
{
    m_screenMenu = createPageRoot();

    m_logo = Logo::create();
    float y = 0.0f;
    if (m_logo)
    {
        const float logoHeight = m_logo->getContentSize().height;
        m_logo->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        m_logo->setPosition(0.0f, 1.6f * logoHeight);
        m_screenMenu->addChild(m_logo);
        // Start of the column of buttons. A logo 100 high stands at 160 and gives 90, and without
        // a logo the column starts from 0.
        y = m_logo->getPositionY() - 0.7f * logoHeight;
    }

    float step = 0.0f;
    if ((m_buttonRaid = createMenuButton("gfx/menu/button_bkg_main.png", "gfx/menu/button_bkg_main_hover.png",
                                         "IDS_MENU_ITEM_RAID")))
    {
        // One step serves all three rows, taken from the raid button. If that button is 60 high
        // the step is 66, and from 90 the rows stand at 24, -42 and -108.
        step = 1.1f * m_buttonRaid->getContentSize().height;
    }
    // Pairs a button with the method it calls, so that one loop can place and connect them all.
    struct Entry
    {
        ui::Button* button;
        void (ViewStateMainMenu::*callback)();
    };
    m_buttonCampaign =
        createMenuButton("gfx/menu/button_bkg.png", "gfx/menu/button_bkg_hover.png", "IDS_MENU_ITEM_CAMPAIGN");
    m_buttonHangar =
        createMenuButton("gfx/menu/button_bkg.png", "gfx/menu/button_bkg_hover.png", "IDS_MENU_ITEM_HANGAR");
    const Entry entries[] = {{m_buttonRaid, &ViewStateMainMenu::menuPlayRideCallback},
                             {m_buttonCampaign, &ViewStateMainMenu::menuPlayCampaignCallback},
                             {m_buttonHangar, &ViewStateMainMenu::menuHangarCallback}};
    for (const Entry& entry : entries)
    {
        // Moves down before the null test, so a button that could not be made leaves its row empty
        // and the others keep their places.
        y -= step;
        if (!entry.button)
            continue;
        entry.button->setPosition(0.0f, y);
        // Copied so that the listener holds its own value. `entries` is gone once this method
        // returns, and the touch comes later.
        auto callback = entry.callback;
        entry.button->addTouchEventListener([this, callback](Ref*, ui::Widget::TouchEventType type)
                                            { onButtonTouch(type, callback); });
        m_screenMenu->addChild(entry.button);
    }
}

ui::Button* ViewStateMainMenu::createMenuButton(const char* normal, const char* pressed, const char* titleKey)
{
    ui::Button* button = ui::Button::create(normal, pressed, "", ui::Widget::TextureResType::PLIST);
    if (!button)
        return nullptr;
    button->setPressedActionEnabled(false);
    // Lets the title, a child of the button, fade together with it.
    button->setCascadeOpacityEnabled(true);
    if (Label* title = getMenuItemLabel(text(titleKey)))
    {
        // Centred on the face of the button, which stands on a lip at its bottom edge.
        const Size size = button->getContentSize();
        title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        // On a button 100 high the title is centred at 54, a little above the middle.
        title->setPosition(0.5f * size.width, 0.54f * size.height);
        button->addChild(title, 1);
    }
    return button;
}

// Gives a label without a wrapping width, so the title stays on one line. The caller sets anchor
// and position. Null means no label, and the button is then used without a title.
Label* ViewStateMainMenu::getMenuItemLabel(const std::string& title) const
{
    Label* label = Label::createWithTTF(title, kMenuFont, 20.0f, Size(), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (!label)
        return nullptr;
    label->setTextColor(kTextColor);
    // Turns off smoothing on the glyph texture, so the letters keep hard edges.
    if (FontAtlas* atlas = label->getFontAtlas())
        atlas->setAliasTexParameters();
    return label;
}

// ---------------------------------------------------------------------------------------------------------
// Bottom bar

ui::Button* ViewStateMainMenu::createBarButton(const char* normal, const char* pressed, float offset,
                                               void (ViewStateMainMenu::*callback)())
{
    ui::Button* button = ui::Button::create(normal, pressed, "", ui::Widget::TextureResType::PLIST);
    if (!button)
        return nullptr;
    const Size size = button->getContentSize();
    button->setPressedActionEnabled(false);
    // The offset counts in button widths from the middle of the screen. The height is only a first
    // value, as the show and hide methods below set their own.
    button->setPosition(0.5f * visibleSize().width + offset * size.width, 1.2f * size.height);
    button->addTouchEventListener([this, callback](Ref*, ui::Widget::TouchEventType type)
                                  { onButtonTouch(type, callback); });
    // A child of the menu and not of a page, so the bar outlives a page change and is shown or
    // hidden by its own methods.
    addChild(button);
    return button;
}

void ViewStateMainMenu::initItems()
{
    // The four offsets are 1.3 widths apart: buttons 60 wide stand at -117, -39, 39 and 117 from
    // the middle. The back button at 0 would overlap the two inner ones, so it and the four are
    // meant to be up in turn.
    m_buttonSettings = createBarButton("gfx/menu/button_settings.png", "gfx/menu/button_settings_hover.png", -1.95f,
                                       &ViewStateMainMenu::menuSettingsCallback);
    m_buttonHelp = createBarButton("gfx/menu/button_help.png", "gfx/menu/button_help_hover.png", -0.65f,
                                   &ViewStateMainMenu::menuHelpCallback);
    m_buttonAchievements = createBarButton("gfx/menu/button_achievements.png", "gfx/menu/button_achievements_hover.png",
                                           0.65f, &ViewStateMainMenu::menuAchievementsCallback);
    m_buttonLeaderboards = createBarButton("gfx/menu/button_leaderboards.png", "gfx/menu/button_leaderboards_hover.png",
                                           1.95f, &ViewStateMainMenu::menuLeaderboardsCallback);
    m_buttonBack = createBarButton("gfx/menu/button_back.png", "gfx/menu/button_back_hover.png", 0.0f,
                                   &ViewStateMainMenu::menuBackCallback);
}

// Resting height of a shown bar button, above the bottom inset. With an origin of 0, an inset of
// 34 and a button 60 high this is 34 + 84 = 118. The button must not be null, which the callers
// test.
float ViewStateMainMenu::barUpY(const ui::Button* button) const
{
    const float insetBottom = m_controller ? m_controller->getSafeAreaInsetBottom() : 0.0f;
    return Director::getInstance()->getVisibleOrigin().y + insetBottom + 1.4f * button->getContentSize().height;
}

// Resting place below the screen. A button 60 high goes to -36, so one placed by its centre has
// its top edge at -6, out of sight.
float ViewStateMainMenu::barDownY(const ui::Button* button) const
{
    return Director::getInstance()->getVisibleOrigin().y - 0.6f * button->getContentSize().height;
}

namespace
{

/// Runs `move` on `button` after `delay` (at once, without a delay action, when it is 0).
void runAfter(ui::Button* button, float delay, ActionInterval* move)
{
    if (delay > 0.0f)
        button->runAction(Sequence::create(DelayTime::create(delay), move));
    else
        button->runAction(move);
}

} // namespace

void ViewStateMainMenu::showBottomMenu(float delay)
{
    ui::Button* buttons[] = {m_buttonSettings, m_buttonHelp, m_buttonAchievements, m_buttonLeaderboards};
    // The buttons rise one after the other. With a delay of 0.2 they start at 0.2, 0.3, 0.4 and
    // 0.5, and the last one arrives at 0.85.
    for (int i = 0; i < 4; ++i)
    {
        ui::Button* button = buttons[i];
        if (!button)
            continue;
        // An earlier slide, or one still waiting for its delay, would otherwise go on and pull the
        // button elsewhere.
        button->stopAllActions();
        // Starts from below even if the button is already up, so the slide always covers the same
        // distance.
        button->setPositionY(barDownY(button));
        const Vec2 up(button->getPositionX(), barUpY(button));
        runAfter(button, delay + 0.1f * i, EaseSineOut::create(MoveTo::create(0.35f, up)));
    }
}

void ViewStateMainMenu::hideBottomMenu(float delay)
{
    ui::Button* buttons[] = {m_buttonSettings, m_buttonHelp, m_buttonAchievements, m_buttonLeaderboards};
    for (int i = 0; i < 4; ++i)
    {
        ui::Button* button = buttons[i];
        if (!button)
            continue;
        button->stopAllActions();
        // Closer together than when showing. Without a delay the four arrive at 0.3, 0.25, 0.3 and
        // 0.35. The slide starts from where the button is now, so a hide can break into a show
        // without a jump.
        const float d = delay + 0.05f * i;
        auto* move = MoveTo::create(i == 0 ? 0.3f : 0.2f, Vec2(button->getPositionX(), barDownY(button)));
        // Only a first button that leaves at once starts fast and slows down, so the bar answers
        // the press immediately. Those that wait start slowly.
        const bool easeOut = i == 0 && d <= 0.0f;
        // The cast gives both sides of the conditional a common type, since the two ease classes
        // do not convert to each other.
        runAfter(button, d,
                 easeOut ? static_cast<ActionInterval*>(EaseSineOut::create(move)) : EaseSineIn::create(move));
    }
}

void ViewStateMainMenu::showBottomBack(float delay)
{
    if (!m_buttonBack)
        return;
    m_buttonBack->stopAllActions();
    // As with the four buttons: stop, go below the screen, then rise, here over 0.5 seconds.
    m_buttonBack->setPositionY(barDownY(m_buttonBack));
    const Vec2 up(m_buttonBack->getPositionX(), barUpY(m_buttonBack));
    runAfter(m_buttonBack, delay, EaseSineOut::create(MoveTo::create(0.5f, up)));
}

void ViewStateMainMenu::hideBottomBack(float delay, bool animated)
{
    if (!m_buttonBack)
        return;
    m_buttonBack->stopAllActions();
    const Vec2 down(m_buttonBack->getPositionX(), barDownY(m_buttonBack));
    // Without animation the button jumps to its place below the screen, and the delay is not used.
    if (!animated)
    {
        m_buttonBack->setPosition(down);
        return;
    }
    auto* move = MoveTo::create(0.3f, down);
    if (delay <= 0.0f)
        m_buttonBack->runAction(EaseSineOut::create(move));
    else
        runAfter(m_buttonBack, delay, EaseSineIn::create(move));
}

// ---------------------------------------------------------------------------------------------------------
// Buttons

void ViewStateMainMenu::onButtonTouch(ui::Widget::TouchEventType type, void (ViewStateMainMenu::*callback)())
{
    // Each button reports every phase of a touch, and only the finished one may run the callback.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    RefPtr<ViewStateMainMenu> keep(this); // an action may replace the screen
    (this->*callback)();
}

// Test and click sound in one. Each success sends a ButtonClick, so call it once per press. True
// also means that m_controller is set, and the callbacks rely on this when they use it untested.
bool ViewStateMainMenu::clickIfFocused()
{
    if (!isFocused() || !m_controller)
        return false;
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    return true;
}

void ViewStateMainMenu::menuPlayRideCallback()
{
    if (clickIfFocused())
        m_controller->doRide();
}

void ViewStateMainMenu::menuPlayCampaignCallback()
{
    if (clickIfFocused())
        showScreen(ScreenType::Campaigns);
}

void ViewStateMainMenu::menuHangarCallback()
{
    if (clickIfFocused())
        showScreen(ScreenType::Hangar);
}

void ViewStateMainMenu::menuSettingsCallback()
{
    if (clickIfFocused())
        showScreen(ScreenType::Settings);
}

void ViewStateMainMenu::menuHelpCallback()
{
    if (clickIfFocused())
        showScreen(ScreenType::Help);
}

void ViewStateMainMenu::menuBackCallback()
{
    // The back key's own handling tests the focus and sounds the click: once per press.
    handleBackButton();
}

void ViewStateMainMenu::menuAchievementsCallback()
{
    openOrSignIn(true);
}

void ViewStateMainMenu::menuLeaderboardsCallback()
{
    openOrSignIn(false);
}

void ViewStateMainMenu::openOrSignIn(bool achievements)
{
    // No click of its own (the game services' screen answers); and never through a dialog over the menu.
    PlayManager* play = m_controller ? m_controller->getPlayManager() : nullptr;
    // Tested here and not through clickIfFocused, which would send the click event.
    if (!isFocused() || !play)
        return;
    if (play->isSignedIn())
    {
        if (achievements)
            play->showAchievements();
        else
            play->showAllLeaderboards();
        return;
    }
    // The request asked for last is the one a successful sign-in serves.
    m_pendingAchievements = achievements;
    // The two flags are always set as opposites, so a later press replaces the earlier one. After
    // Achievements and then Leaderboards, only the leaderboards open. They are set before signIn,
    // so that an answer coming during that call already finds them.
    m_pendingLeaderboards = !achievements;
    play->signIn();
}

// May be called from any thread. The status passed in is not used: handleConnectionChanged asks
// for the state when it runs, so a delayed task works with the current one.
void ViewStateMainMenu::onPlayConnectionChanged(PlayConnectStatus /*status*/)
{
    if (std::this_thread::get_id() == m_mainThread)
    {
        handleConnectionChanged();
        return;
    }
    // Views and stores belong to the main thread.
    std::weak_ptr<bool> alive = m_alive;
    // The task may run after the menu is gone. It then finds `alive` expired and leaves `this`
    // untouched. This needs m_alive to go with the menu, and on the main thread, so that the menu
    // cannot vanish between the test and the call.
    postToMainThread(
        [this, alive]
        {
            if (alive.lock())
                handleConnectionChanged();
        });
}

void ViewStateMainMenu::handleConnectionChanged()
{
    PlayManager* play = m_controller ? m_controller->getPlayManager() : nullptr;
    if (!play)
        return;
    const bool signedIn = play->isSignedIn();
    StorageConfig* config = StorageConfig::getInstance();
    // Stored for signing in and signing out alike, so it has to come before the return below.
    config->setPlayActive(signedIn);
    config->save();
    // The pending flags are kept here, so a request still waiting is served by a later sign-in.
    if (!signedIn)
        return;
    if (m_pendingAchievements)
    {
        // Both flags are cleared before the screen is opened, so a further change of connection
        // cannot open it again. It also makes the next test fail, so one sign-in opens one screen
        // at most.
        m_pendingAchievements = false;
        m_pendingLeaderboards = false;
        play->showAchievements();
    }
    if (m_pendingLeaderboards)
    {
        m_pendingAchievements = false;
        m_pendingLeaderboards = false;
        play->showAllLeaderboards();
    }
}
