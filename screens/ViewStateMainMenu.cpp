/*
 * Builds the main menu screen, lays out its cockpit frame and moves between its pages. setup
 * creates the overlay, pages, bars and frame in a fixed order, then registers the screen as a
 * listener with the managers it finds. From then on page changes go through showScreen, which
 * picks a pair of slides from a table keyed on m_currentScreen and the target. The show and hide
 * methods hand the movement to four file-local helpers, which run actions on the page nodes. The
 * frame panels slide separately, between places outside the screen and the home positions recorded
 * by initPanels.
 */
#include "ViewStateMainMenu.h"

#include "CustomDrawNode.h"
#include "Game.h"
#include "GameController.h"
#include "HangarManager.h"
#include "LanguageManager.h"
#include "Logo.h"
#include "PlayManager.h"
#include "StorageConfig.h"
#include "WalletManager.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace
{

// Pages and overlay are added without a z order, so this value keeps the frame drawn above them
// whatever the order of creation.
constexpr int kFrameZ = 10;
constexpr float kShowSeconds = 0.5f;
// Half of kShowSeconds: when two pages change over, the leaving one is hidden midway through the
// other's slide.
constexpr float kHideSeconds = 0.25f;

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

Vec2 visibleOrigin()
{
    return Director::getInstance()->getVisibleOrigin();
}

// A null node measures as zero by zero, so layout sums still work when a sprite could not be
// created.
Size sizeOf(const Node* node)
{
    return node ? node->getContentSize() : Size();
}

} // namespace

ViewStateMainMenu::ViewStateMainMenu() : ViewState(State::MainMenu) {}

// Until autorelease the object belongs to this function, which is why a failed init deletes it
// directly. The caller gets a view without pages and must call setup before showing it.
ViewStateMainMenu* ViewStateMainMenu::create()
{
    auto* view = new ViewStateMainMenu();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Covers a screen that is destroyed without onTerm. After onTerm the call returns at once, because
// m_listening is already false, and so it does not touch managers that may be gone by then.
ViewStateMainMenu::~ViewStateMainMenu()
{
    stopListening();
}

void ViewStateMainMenu::onTerm()
{
    // Off its director the screen is never shown again; the managers may go before the last reference.
    stopListening();
    ViewState::onTerm();
}

// Undoes the registrations made at the end of setup. The managers were given a plain pointer to
// this screen, so it has to leave them before it dies.
void ViewStateMainMenu::stopListening()
{
    if (!m_listening || !m_controller)
        return;
    // Cleared before the managers are looked up, so later calls do nothing. Each manager is tested
    // on its own, as setup may have joined only some of them.
    m_listening = false;
    if (Game* game = m_controller->getGame())
    {
        if (HangarManager* hangar = game->getHangarManager())
            hangar->removeListener(this);
        if (WalletManager* wallet = game->getWalletManager())
            wallet->removeListener(this);
    }
    if (PlayManager* play = m_controller->getPlayManager())
        play->removeListener(this);
}

// Only names the node. The pages wait for setup, since their texts and safe area insets come from
// the controller.
bool ViewStateMainMenu::init()
{
    if (!ViewState::init())
        return false;
    setName("StateMainMenu");
    return true;
}

// Meant to run once per screen: each builder adds nodes, and showScreen lays out the first page
// only while m_currentScreen is still Initial.
void ViewStateMainMenu::setup(GameController* controller)
{
    // Comes before the builders, because text and initPageFrame read m_controller.
    ViewState::setup(controller);
    // The overlay shares its z order with the page roots, and equal nodes draw in the order they
    // were added. Being first, it dims what lies beneath the screen and not the pages.
    initOverlay();
    initScreenMenu();
    initScreenCampaigns();
    initScreenMissions();
    initScreenHangar();
    initScreenSettings();
    initScreenHelp();
    initScreenStatistics();
    initItems();
    initPanelCoins();
    // Needs the pages, the bottom bar and the coins panel to exist: this first move shows or hides
    // each of them without animation.
    showScreen(ScreenType::Menu);
    initPanels();

    Game* game = controller ? controller->getGame() : nullptr;
    if (game && game->getHangarManager())
        game->getHangarManager()->addListener(this);
    if (game && game->getWalletManager())
        game->getWalletManager()->addListener(this);
    if (controller && controller->getPlayManager())
        controller->getPlayManager()->addListener(this);
    // Set even when a manager was absent; stopListening checks for each one again.
    m_listening = true;
}

// Without a controller or language manager the result is an empty string, so labels are still
// created, only blank.
std::string ViewStateMainMenu::text(const char* key) const
{
    LanguageManager* language = m_controller ? m_controller->getLanguageManager() : nullptr;
    return language ? language->getString(key) : std::string();
}

// ---------------------------------------------------------------------------------------------------------
// Overlay and frame

void ViewStateMainMenu::initOverlay()
{
    // A plain draw node would ignore its opacity and hide the demo map under solid purple: this one writes
    // the opacity into its shapes.
    const Size size = visibleSize();
    const Vec2 origin = visibleOrigin();
    m_overlay = CustomDrawNode::create();
    if (!m_overlay)
        return;
    // Drawn with full alpha; the translucency comes from the setOpacity call below, which leaves
    // the rectangle at 150 of 255, about 59 percent.
    m_overlay->drawSolidRect(origin, Vec2(origin.x + size.width, origin.y + size.height),
                             Color4F(Color4B(kDim.r, kDim.g, kDim.b, 255)));
    m_overlay->setOpacity(kOverlayOpacity);
    addChild(m_overlay);
}

// Places the five frame sprites at rest and records those places. A sprite that could not be
// created stays null and is skipped here and in both slide methods.
void ViewStateMainMenu::initPanels()
{
    const Size size = visibleSize();
    auto add = [this](const char* frame) -> Sprite*
    {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        if (sprite)
            addChild(sprite, kFrameZ);
        return sprite;
    };
    if ((m_panelTop = add("gfx/cockpit/cockpit_panel_top.png")))
    {
        m_panelTop->setPosition(0.5f * size.width, size.height - 0.5f * sizeOf(m_panelTop).height);
        m_panelTop->setVisible(false);
    }
    if ((m_panelLeft = add("gfx/cockpit/cockpit_panel_left.png")))
    {
        const Size s = sizeOf(m_panelLeft);
        // The side panels are stretched to the full screen height. Only y is scaled and the
        // content size ignores scale, so half of s.width is still the correct inset. The test
        // avoids dividing by zero.
        if (s.height > 0.0f)
            m_panelLeft->setScaleY(size.height / s.height);
        m_panelLeft->setPosition(0.5f * s.width, 0.5f * size.height);
    }
    if ((m_panelRight = add("gfx/cockpit/cockpit_panel_right.png")))
    {
        const Size s = sizeOf(m_panelRight);
        if (s.height > 0.0f)
            m_panelRight->setScaleY(size.height / s.height);
        m_panelRight->setPosition(size.width - 0.5f * s.width, 0.5f * size.height);
    }
    if ((m_panelCornerLeft = add("gfx/cockpit/cockpit_panel_corner.png")))
    {
        const Size s = sizeOf(m_panelCornerLeft);
        // With the centre at 0.2 of its height, part of the corner hangs below the edge: a sprite
        // 100 high reaches from -30 to 70.
        m_panelCornerLeft->setPosition(0.5f * s.width, 0.2f * s.height);
    }
    if ((m_panelCornerRight = add("gfx/cockpit/cockpit_panel_corner.png")))
    {
        const Size s = sizeOf(m_panelCornerRight);
        // Both corners use the same image, mirrored for the right side.
        m_panelCornerRight->setFlippedX(true);
        m_panelCornerRight->setPosition(size.width - 0.5f * s.width, 0.2f * s.height);
    }
    // Must run after the layout above and before any slide, since the slides move the sprites and
    // animatePanelsIn relies on these values to bring them back.
    auto home = [](const Sprite* sprite) { return sprite ? sprite->getPosition() : Vec2(); };
    m_homeTop = home(m_panelTop);
    m_homeLeft = home(m_panelLeft);
    m_homeRight = home(m_panelRight);
    m_homeCornerLeft = home(m_panelCornerLeft);
    m_homeCornerRight = home(m_panelCornerRight);
}

void ViewStateMainMenu::onInitAnimationIn()
{
    animatePanelsIn();
    // The panels are not part of this action. It only holds the screen's in-animation for 0.5 s,
    // while the slides run on the sprites themselves and last longer: the right corner ends after
    // 0.9 + 1.0 = 1.9 s.
    addActionIn(TargetedAction::create(this, DelayTime::create(0.5f)));
    setInDuration(0.5f);
}

void ViewStateMainMenu::onInitAnimationOut()
{
    animatePanelsOut();
    addActionOut(TargetedAction::create(this, DelayTime::create(0.6f)));
    setOutDuration(0.6f);
}

// Each panel is put at its outer place at once and waits there for its delay, so it is never seen
// at home before sliding in. The corners start fully outside, below and beside the screen.
void ViewStateMainMenu::animatePanelsIn()
{
    const Size size = visibleSize();
    const Vec2 origin = visibleOrigin();
    auto slide = [](Sprite* panel, Vec2 from, float delay, ActionInterval* move, bool eased)
    {
        // Drops a slide still running from an earlier call, which would otherwise fight the new
        // one over the position.
        panel->stopAllActions();
        panel->setPosition(from);
        ActionInterval* body = eased ? static_cast<ActionInterval*>(EaseSineOut::create(move)) : move;
        if (delay > 0.0f)
            panel->runAction(Sequence::create(DelayTime::create(delay), body));
        else
            panel->runAction(body);
    };
    if (m_panelCornerLeft)
    {
        const Size s = sizeOf(m_panelCornerLeft);
        slide(m_panelCornerLeft, Vec2(origin.x - 0.5f * s.width, origin.y - 0.5f * s.height), 0.7f,
              MoveTo::create(1.0f, m_homeCornerLeft), true);
    }
    if (m_panelCornerRight)
    {
        const Size s = sizeOf(m_panelCornerRight);
        slide(m_panelCornerRight, Vec2(origin.x + size.width + 0.5f * s.width, origin.y - 0.5f * s.height), 0.9f,
              MoveTo::create(1.0f, m_homeCornerRight), true);
    }
    if (m_panelTop)
    {
        const Size s = sizeOf(m_panelTop);
        slide(m_panelTop, Vec2(m_homeTop.x, origin.y + size.height + 0.5f * s.height), 0.0f,
              MoveTo::create(1.0f, m_homeTop), false);
    }
    if (m_panelLeft)
    {
        // The sides travel only half their width. A panel 100 wide has its home at x = 50, starts
        // at 0 with its inner half showing, and moves by 50.
        const float half = 0.5f * sizeOf(m_panelLeft).width;
        slide(m_panelLeft, Vec2(m_homeLeft.x - half, m_homeLeft.y), 0.2f, MoveBy::create(1.0f, Vec2(half, 0.0f)), true);
    }
    if (m_panelRight)
    {
        const float half = 0.5f * sizeOf(m_panelRight).width;
        slide(m_panelRight, Vec2(m_homeRight.x + half, m_homeRight.y), 0.2f, MoveBy::create(1.0f, Vec2(-half, 0.0f)),
              true);
    }
}

// Unlike the way in, no start position is set: each panel leaves from where it stands, even in the
// middle of a slide. Corners and top head for fixed places outside the screen, while the sides
// move by half their width from their current x.
void ViewStateMainMenu::animatePanelsOut()
{
    const Size size = visibleSize();
    const Vec2 origin = visibleOrigin();
    auto slide = [](Sprite* panel, float delay, ActionInterval* move, bool eased)
    {
        panel->stopAllActions();
        ActionInterval* body = eased ? static_cast<ActionInterval*>(EaseSineOut::create(move)) : move;
        if (delay > 0.0f)
            panel->runAction(Sequence::create(DelayTime::create(delay), body));
        else
            panel->runAction(body);
    };
    if (m_panelCornerLeft)
    {
        const Size s = sizeOf(m_panelCornerLeft);
        slide(m_panelCornerLeft, 0.06f,
              MoveTo::create(0.6f, Vec2(origin.x - 0.5f * s.width, origin.y - 0.5f * s.height)), true);
    }
    if (m_panelCornerRight)
    {
        const Size s = sizeOf(m_panelCornerRight);
        slide(m_panelCornerRight, 0.12f,
              MoveTo::create(0.6f, Vec2(origin.x + size.width + 0.5f * s.width, origin.y - 0.5f * s.height)), true);
    }
    if (m_panelTop)
    {
        const Size s = sizeOf(m_panelTop);
        slide(m_panelTop, 0.0f,
              MoveTo::create(0.6f, Vec2(m_panelTop->getPositionX(), origin.y + size.height + 0.5f * s.height)), false);
    }
    if (m_panelLeft)
        slide(m_panelLeft, 0.12f, MoveBy::create(0.6f, Vec2(-0.5f * sizeOf(m_panelLeft).width, 0.0f)), true);
    if (m_panelRight)
        slide(m_panelRight, 0.12f, MoveBy::create(0.6f, Vec2(0.5f * sizeOf(m_panelRight).width, 0.0f)), true);
}

void ViewStateMainMenu::onAnimationInEnd()
{
    if (m_logo)
        m_logo->startAnimation();
}

void ViewStateMainMenu::onAnimationOutEnd()
{
    // Reaches only actions run on the screen node; slides on panels and pages belong to those
    // nodes.
    stopAllActions();
}

// ---------------------------------------------------------------------------------------------------------
// Page frame

Node* ViewStateMainMenu::createPageRoot()
{
    const Size size = visibleSize();
    Node* root = Node::create();
    root->setPosition(0.5f * size.width, 0.5f * size.height);
    addChild(root);
    return root;
}

// Works downwards from the title panel and upwards from the bottom edge, then fits the scroll view
// between the two borders. Example without insets: screen height 1000, panel 100, borders 20 each.
// The panel stands at 500 - 150 = 350, the top border at 350 - 80 = 270, the bottom border at -500
// + 200 = -300, and the view runs from -290 to 260, 550 high.
ViewStateMainMenu::PageFrame ViewStateMainMenu::initPageFrame(Node* root, const char* titleKey, bool topInset)
{
    const Size size = visibleSize();
    const float insetTop = topInset && m_controller ? m_controller->getSafeAreaInsetTop() : 0.0f;
    const float insetBottom = m_controller ? m_controller->getSafeAreaInsetBottom() : 0.0f;
    PageFrame frame;
    // Each piece of the frame stands on the page's middle line at its own height.
    auto place = [root](Sprite* sprite, float y)
    {
        if (sprite)
        {
            sprite->setPosition(0.0f, y);
            root->addChild(sprite);
        }
        return sprite != nullptr;
    };

    frame.panel = Sprite::createWithSpriteFrameName("gfx/menu/menu_panel.png");
    const Size panel = sizeOf(frame.panel);
    const float panelY = 0.5f * size.height - insetTop - 1.5f * panel.height;
    if (place(frame.panel, panelY))
    {
        // The height of 0 leaves the label free to grow, so a long title wraps at 80 percent of
        // the panel's width. Its position is in the panel's own coordinates, counted from the
        // lower left corner.
        Label* title = Label::createWithTTF(text(titleKey), kMenuFont, 22.0f, Size(0.8f * panel.width, 0.0f),
                                            TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (title)
        {
            title->setTextColor(kTextColor);
            title->setPosition(0.5f * panel.width, 0.4f * panel.height);
            frame.panel->addChild(title);
        }
    }

    frame.borderTop = Sprite::createWithSpriteFrameName("gfx/menu/menu_border_top.png");
    const Size top = sizeOf(frame.borderTop);
    const float topY = panelY - 0.8f * panel.height;
    place(frame.borderTop, topY);

    frame.borderBottom = Sprite::createWithSpriteFrameName("gfx/menu/menu_border_bottom.png");
    const Size bottom = sizeOf(frame.borderBottom);
    const float bottomY = -0.5f * size.height + insetBottom + 2.0f * panel.height;
    place(frame.borderBottom, bottomY);

    frame.scroll = ui::ScrollView::create();
    const float viewBottom = bottomY + 0.5f * bottom.height;
    // On a very short screen the borders can meet or cross; the limit then gives an empty view
    // instead of a negative height.
    const float viewHeight = std::max(0.0f, (topY - 0.5f * top.height) - viewBottom);
    frame.scroll->setContentSize(Size(top.width, viewHeight));
    frame.scroll->setBackGroundColorType(ui::ScrollView::BackGroundColorType::SOLID);
    frame.scroll->setBackGroundColor(kDim);
    frame.scroll->setBackGroundColorOpacity(128);
    frame.scroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    frame.scroll->setBounceEnabled(false);
    frame.scroll->setTouchEnabled(true);
    frame.scroll->setScrollBarEnabled(false);
    // With this anchor the position below is the view's lower left corner, so minus half the width
    // centres it on the page.
    frame.scroll->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    frame.scroll->setPosition(-0.5f * top.width, viewBottom);
    return frame;
}

void ViewStateMainMenu::scrollToTop(ui::ScrollView* scroll)
{
    if (!scroll)
        return;
    const float view = scroll->getContentSize().height;
    const float inner = scroll->getInnerContainerSize().height;
    // The inner container is placed by its bottom edge, so its top meets the view's top at view -
    // inner: a view of 400 over a content of 1000 gives -600. Content that fits stays at 0.
    scroll->setInnerContainerPosition(Vec2(0.0f, inner > view ? view - inner : 0.0f));
}

// Example with a view of 400 and a list of 1000: an item at y = 700 gives 200 - 700 = -500, while
// one at 950 would give -750 and is limited to -600, the list's top. A list of 300, shorter than
// the view, gives 100, which aligns the tops.
float ViewStateMainMenu::centredOffset(ui::ScrollView* scroll, float y, float innerHeight)
{
    const float view = scroll->getContentSize().height;
    return std::max(view - innerHeight, std::min(0.0f, 0.5f * view - y));
}

Node* ViewStateMainMenu::getPage(ScreenType page) const
{
    // Initial has no page and yields null.
    switch (page)
    {
    case ScreenType::Menu:
        return m_screenMenu;
    case ScreenType::Campaigns:
        return m_screenCampaigns;
    case ScreenType::Missions:
        return m_screenMissions;
    case ScreenType::Hangar:
        return m_screenHangar;
    case ScreenType::Settings:
        return m_screenSettings;
    case ScreenType::Help:
        return m_screenHelp;
    case ScreenType::Statistics:
        return m_screenStatistics;
    default:
        return nullptr;
    }
}

ui::ScrollView* ViewStateMainMenu::getScroll(ScreenType page) const
{
    switch (page)
    {
    case ScreenType::Campaigns:
        return m_scrollCampaigns;
    case ScreenType::Missions:
        return m_scrollMissions;
    case ScreenType::Hangar:
        return m_scrollHangar;
    case ScreenType::Settings:
        return m_scrollSettings;
    case ScreenType::Help:
        return m_scrollHelp;
    case ScreenType::Statistics:
        return m_scrollStatistics;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Page changes

void ViewStateMainMenu::showScreen(ScreenType target)
{
    if (target == m_currentScreen)
        return;
    using S = ScreenType;
    const S from = m_currentScreen;
    // The bar starts to leave at once; callers give the back button a delay of 0.3 s, so that the
    // two follow one another.
    auto leaveMenu = [this]
    {
        hideScreenMenu(true);
        hideBottomMenu(0.0f);
    };
    auto backToMenu = [this]
    {
        hideBottomBack(0.0f, true);
        showScreenMenu(true);
        showBottomMenu(0.3f);
    };
    if (from == S::Initial && target == S::Menu)
    {
        showScreenMenu(false);
        showBottomMenu(0.0f);
        // The first layout happens without animation. Besides hiding the other pages it parks them
        // a width to the right, which is where Campaigns later slides in from.
        hideBottomBack(0.0f, false);
        hidePanelCoins(false);
        hideScreenCampaigns(false, 0.0f);
        hideScreenMissions(false);
        hideScreenHangar(false);
        hideScreenSettings(false, false);
        hideScreenHelp(false);
        hideScreenStatistics(false, false);
    }
    else if (from == S::Menu && target == S::Campaigns)
    {
        leaveMenu();
        showBottomBack(0.3f);
        showScreenCampaigns(true, -1.0f);
    }
    else if (from == S::Menu && target == S::Hangar)
    {
        leaveMenu();
        showPanelCoins(true);
        showBottomBack(0.3f);
        showScreenHangar(true);
    }
    else if (from == S::Menu && target == S::Settings)
    {
        leaveMenu();
        showBottomBack(0.3f);
        showScreenSettings(true, true);
    }
    else if (from == S::Menu && target == S::Help)
    {
        leaveMenu();
        showBottomBack(0.3f);
        showScreenHelp(true);
    }
    else if (from == S::Campaigns && target == S::Missions)
    {
        // Moves between Campaigns and Missions leave the bottom bar alone, as the back button
        // stays up on both.
        hideScreenCampaigns(true, -1.0f);
        showScreenMissions(true);
    }
    else if (from == S::Missions && target == S::Campaigns)
    {
        hideScreenMissions(true);
        showScreenCampaigns(true, 1.0f);
    }
    else if (from == S::Settings && target == S::Statistics)
    {
        hideScreenSettings(true, true);
        showScreenStatistics(true, true);
    }
    else if (from == S::Statistics && target == S::Settings)
    {
        hideScreenStatistics(true, false);
        showScreenSettings(true, false);
    }
    else if (from == S::Campaigns && target == S::Menu)
    {
        hideScreenCampaigns(true, 1.0f);
        backToMenu();
    }
    else if (from == S::Hangar && target == S::Menu)
    {
        // The same steps as backToMenu, with the coins panel leaving as well.
        hideScreenHangar(true);
        hideBottomBack(0.0f, true);
        hidePanelCoins(true);
        showScreenMenu(true);
        showBottomMenu(0.3f);
    }
    else if (from == S::Settings && target == S::Menu)
    {
        hideScreenSettings(true, false);
        backToMenu();
    }
    else if (from == S::Help && target == S::Menu)
    {
        hideScreenHelp(true);
        backToMenu();
    }
    else
    {
        return; // not a move of the table
    }
    // Reached only by moves of the table. During the slides above, m_currentScreen still holds the
    // page being left.
    m_currentScreen = target;
}

namespace
{

/// Shows `page` where it stands: slid to the middle in 0.5 s, sine-out, or put there at once.
void showInPlace(Node* page, bool animated)
{
    page->setVisible(true);
    const Size size = visibleSize();
    if (!animated)
    {
        page->setPosition(0.5f * size.width, 0.5f * size.height);
        return;
    }
    // A hide still under way ends by making the page invisible; without this stop it would blank
    // the page just shown.
    page->stopAllActions();
    // The target is absolute and the start is wherever the page was left, so it returns from the
    // side it went to.
    page->runAction(EaseSineOut::create(MoveTo::create(kShowSeconds, Vec2(0.5f * size.width, page->getPositionY()))));
}

/// Shows `page` from one side: it starts a width to the right (or left) and slides in by a width.
void showFromSide(Node* page, bool animated, bool fromRight)
{
    if (!animated)
    {
        showInPlace(page, false);
        return;
    }
    page->setVisible(true);
    page->stopAllActions();
    const float w = visibleSize().width;
    // The start is set afresh, whatever place the last hide left. With a width of 800 the page
    // goes from 1200 by -800, or from -400 by 800, and ends at 400, the middle, both ways.
    page->setPositionX(fromRight ? 1.5f * w : -0.5f * w);
    page->runAction(EaseSineOut::create(MoveBy::create(kShowSeconds, Vec2(fromRight ? -w : w, 0.0f))));
}

/// Hides `page`: slid by `dx` in 0.25 s, sine-in, then hidden; or at once moved to `x` and hidden.
void hidePage(Node* page, bool animated, float dx, float x)
{
    if (animated)
    {
        // The slide is relative, so one that interrupts a show ends short of the usual place. This
        // does not add up over time: showInPlace aims at a fixed x and showFromSide sets the start
        // itself.
        page->stopAllActions();
        page->runAction(
            Sequence::create(EaseSineIn::create(MoveBy::create(kHideSeconds, Vec2(dx, 0.0f))), Hide::create()));
        return;
    }
    page->setPositionX(x);
    page->setVisible(false);
}

/// Hides `page`, when there is one, a width along: slid by `slide` widths, or at once put `shift` widths
/// from where it stands.
void hideAlong(Node* page, bool animated, float slide, float shift)
{
    if (!page)
        return;
    const float w = visibleSize().width;
    hidePage(page, animated, slide * w, page->getPositionX() + shift * w);
}

} // namespace

void ViewStateMainMenu::showScreenMenu(bool animated)
{
    if (m_screenMenu)
        showInPlace(m_screenMenu, animated);
}

void ViewStateMainMenu::hideScreenMenu(bool animated)
{
    // From the middle, 0.5 widths, the page goes to -0.5, so showInPlace later brings it back from
    // the left.
    hideAlong(m_screenMenu, animated, -1.0f, -1.0f);
}

// The direction is not used: the side follows from where hideScreenCampaigns left the page, left
// after Missions and right after Menu.
void ViewStateMainMenu::showScreenCampaigns(bool animated, float /*direction*/)
{
    if (m_screenCampaigns)
        showInPlace(m_screenCampaigns, animated);
}

void ViewStateMainMenu::hideScreenCampaigns(bool animated, float direction)
{
    if (!m_screenCampaigns)
        return;
    const float w = visibleSize().width;
    // The direction counts in widths, -1 to the left and 1 to the right. The immediate form
    // ignores it and parks the page at 1.5 widths, so the first layout can pass 0.
    hidePage(m_screenCampaigns, animated, direction * w, 1.5f * w);
}

void ViewStateMainMenu::showScreenMissions(bool animated)
{
    if (!m_screenMissions)
        return;
    // Built again on each visit, because the list depends on the campaign that is current now. The
    // null test above keeps this from running before setup has made the page.
    initScreenMissions();
    showInPlace(m_screenMissions, animated);
}

void ViewStateMainMenu::hideScreenMissions(bool animated)
{
    if (!m_screenMissions)
        return;
    const float w = visibleSize().width;
    hidePage(m_screenMissions, animated, w, 1.5f * w);
}

void ViewStateMainMenu::showScreenHangar(bool animated)
{
    if (!m_screenHangar)
        return;
    // Done before the slide, so the items enter already matching the present balance.
    refreshHangarItems();
    showFromSide(m_screenHangar, animated, true);
}

void ViewStateMainMenu::hideScreenHangar(bool animated)
{
    hideAlong(m_screenHangar, animated, 1.0f, 1.0f);
}

void ViewStateMainMenu::showScreenSettings(bool animated, bool fromRight)
{
    if (!m_screenSettings)
        return;
    // Each visit starts at the top of the list, with every row read again from its setting.
    scrollToTop(m_scrollSettings);
    refreshSettingsRows();
    showFromSide(m_screenSettings, animated, fromRight);
}

void ViewStateMainMenu::hideScreenSettings(bool animated, bool toLeft)
{
    if (!m_screenSettings)
        return;
    // Both moves off this page, to Menu and to Statistics, pass through here, so the settings are
    // saved on leaving. The first layout calls it too and also saves.
    StorageConfig::getInstance()->save();
    hideAlong(m_screenSettings, animated, toLeft ? -1.0f : 1.0f, 1.0f);
}

void ViewStateMainMenu::showScreenHelp(bool animated)
{
    if (m_screenHelp)
        showFromSide(m_screenHelp, animated, true);
}

void ViewStateMainMenu::hideScreenHelp(bool animated)
{
    hideAlong(m_screenHelp, animated, 1.0f, 1.0f);
}

void ViewStateMainMenu::showScreenStatistics(bool animated, bool fromRight)
{
    if (!m_screenStatistics)
        return;
    scrollToTop(m_scrollStatistics);
    showFromSide(m_screenStatistics, animated, fromRight);
}

void ViewStateMainMenu::hideScreenStatistics(bool animated, bool toLeft)
{
    hideAlong(m_screenStatistics, animated, toLeft ? -1.0f : 1.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool ViewStateMainMenu::handleBackButton()
{
    // Without the focus the key is still consumed, but neither clicks nor changes the page, so a
    // dialog lying over the menu does not have the page move beneath it.
    if (!isFocused() || !m_controller)
        return true;
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    switch (m_currentScreen)
    {
    case ScreenType::Menu:
        m_controller->doConfirmExitGame();
        break;
    case ScreenType::Campaigns:
    case ScreenType::Hangar:
    case ScreenType::Settings:
    case ScreenType::Help:
        // These four pages are entered from Menu, and each has its return move in showScreen.
        showScreen(ScreenType::Menu);
        break;
    case ScreenType::Missions:
        showScreen(ScreenType::Campaigns);
        break;
    case ScreenType::Statistics:
        showScreen(ScreenType::Settings);
        break;
    default:
        break;
    }
    return true;
}

void ViewStateMainMenu::statisticsCallback(Ref* /*sender*/)
{
    if (m_controller)
        m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    // The table allows this move from Settings only; on another page the click is sent but the
    // page stays.
    showScreen(ScreenType::Statistics);
}
