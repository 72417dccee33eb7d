/*
 * Builds a scrolling list of score rows, a back button and a logo, and slides them in and out.
 * Setup runs in a fixed order, because the logo is placed from the scroll view's final position
 * and size. The resting places of the rows are stored while the list is laid out and those of the
 * button and logo when the in-animation starts; the in-animation moves the nodes off the screen
 * and brings them back to these places. A touch on the button and the back key end in the same
 * callback, which acts only with the focus and a controller.
 */
#include "ViewStateHighscore.h"

#include "Game.h"
#include "GameController.h"
#include "HighscoreItemView.h"
#include "HighscoreManager.h"
#include "Logo.h"
#include "MenuItemImageBright.h"
#include "Misc.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

ViewStateHighscore::ViewStateHighscore() : ViewState(State::Highscore) {}

ViewStateHighscore* ViewStateHighscore::create()
{
    // The new screen is still owned here, so a failed init has to delete it. Only after a
    // successful init does autorelease hand it to the pool, and the caller must then add or retain
    // it to keep it.
    auto* view = new ViewStateHighscore();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ViewStateHighscore::init()
{
    if (!ViewState::init())
        return false;
    setName("StateHighscore");
    return true;
}

void ViewStateHighscore::setup(GameController* controller)
{
    ViewState::setup(controller);
    // The menu is created with whatever focus state holds now, and onFocus and onLostFocus switch
    // it later. The list must come before the logo, since initLogo reads m_scroll without a null
    // check.
    initMenu();
    loadScores();
    initLogo();
}

void ViewStateHighscore::initMenu()
{
    const Size size = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    m_menu = Menu::create();
    m_menu->setPosition(Vec2::ZERO);
    // Until the screen has the focus the button takes no touch.
    m_menu->setEnabled(isFocused());
    addChild(m_menu, 1);

    Sprite* image = Sprite::create("gfx/menu/menu_back.png");
    // Without the picture the menu stays empty and m_back stays null, which is why both animations
    // test m_back. The back key does not depend on the button and goes on working.
    if (!image)
        return;
    m_back = MenuItemImageBright::create();
    m_back->setNormalImage(image);
    m_back->setCallback([this](Ref*) { onMenuBackCallback(); });
    const Size is = image->getContentSize();
    // The button's centre lies three quarters of its size in from the left and top edges, which
    // leaves a gap of a quarter of its size. A picture 80 wide has its centre at x = 60 and its
    // left edge at 20, counted from the visible origin.
    m_back->setPosition(origin.x + 0.75f * is.width, origin.y + size.height - 0.75f * is.height);
    m_menu->addChild(m_back);
}

Node* ViewStateHighscore::createRow(int place, HighscoreItem* item) const
{
    return item ? HighscoreItemView::create(m_controller, place, item) : nullptr;
}

void ViewStateHighscore::loadScores()
{
    const Size size = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    m_scroll = ui::ScrollView::create();
    m_scroll->setContentSize(size);
    m_scroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_scroll->setBounceEnabled(false);
    m_scroll->setTouchEnabled(true);
    m_scroll->setScrollBarEnabled(false);

    Game* game = m_controller ? m_controller->getGame() : nullptr;
    HighscoreManager* scores = game ? game->getHighscoreManager() : nullptr;
    // A damaged store can leave the table without rows: the list is then empty, laid out with a default row
    // height, and no first row is ever read.
    std::vector<Node*> made;
    int place = 0;
    if (scores)
    {
        for (const auto& entry : scores->getRows())
        {
            // The place counts table entries, not finished rows. If the second of three entries
            // yields no row, the others keep the places 1 and 3, while on the screen they follow
            // each other without a hole.
            ++place;
            if (Node* row = createRow(place, entry.get()))
                made.push_back(row);
        }
    }
    // The first finished row sets the height for the whole layout, so the rows are taken to be
    // equally high. A first row of height zero leaves the default in place.
    if (!made.empty() && made.front()->getContentSize().height > 0.0f)
        m_rowHeight = made.front()->getContentSize().height;
    const float r = m_rowHeight;
    const float count = static_cast<float>(made.size());
    // Each row takes its height plus a gap of 20, and 40 is added once for the margin. Ten rows of
    // height 56 need 10 × 76 + 40 = 800. Three rows need only 268, so on a screen 640 high the
    // inner area stays at 640 and is never lower than the visible part of the list.
    const Size inner(size.width, std::max(size.height, count * (r + 20.0f) + 40.0f));
    for (size_t i = 0; i < made.size(); ++i)
    {
        Node* row = made[i];
        // Rows are laid from the top down, while y grows upward. In an inner area 800 high with
        // rows of 56, the first row lies at 760, the second at 684 and the tenth at 76.
        row->setPosition(0.5f * inner.width, inner.height - 40.0f - static_cast<float>(i) * (r + 20.0f));
        m_scroll->addChild(row);
        m_rows.push_back(row);
        // Kept parallel to m_rows: index i in both vectors means the same row. The in-animation
        // relies on this, so a row must be added to both or to neither.
        m_rowHomes.push_back(row->getPosition());
    }
    // The viewport is the screen height less five row heights and 80. With a height of 640 and
    // rows of 56 it is 280 high and starts 112 above the origin, leaving room for the logo above
    // it. The lower limit of 0 keeps tall rows on a low screen from giving a negative size.
    m_scroll->setContentSize(Size(size.width, std::max(0.0f, size.height - 5.0f * r - 80.0f)));
    m_scroll->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_scroll->setPosition(origin.x, origin.y + 2.0f * r);
    m_scroll->setInnerContainerSize(inner);
    addChild(m_scroll, 0);
}

void ViewStateHighscore::initLogo()
{
    m_logo = Logo::create();
    if (!m_logo)
        return;
    const Size size = Director::getInstance()->getVisibleSize();
    // Measured from the list's top edge, so the logo follows a change of row height. With the list
    // at 112 and 280 high the edge is at 392, and a logo 100 high gets its centre at 452.
    const float y =
        m_scroll->getPositionY() + m_scroll->getContentSize().height + 0.6f * m_logo->getContentSize().height;
    m_logo->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_logo->setPosition(0.5f * size.width, y);
    m_logo->setScale(0.8f);
    m_logo->startAnimation();
    addChild(m_logo, 2);
}

void ViewStateHighscore::onFocus()
{
    // The menu is missing until setup has run. A focus gained before that is not lost, because
    // initMenu asks isFocused itself.
    if (m_menu)
        m_menu->setEnabled(true);
}

void ViewStateHighscore::onLostFocus()
{
    if (m_menu)
        m_menu->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// Animations

void ViewStateHighscore::onInitAnimationIn()
{
    const Size size = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        Node* row = m_rows[i];
        const float width = row->getContentSize().width;
        const bool fromRight = i % 2 == 0; // the first, third, fifth ... row
        // The start position is derived from the stored home, not from the row's present place.
        // Rows with an even index wait one row width beyond the right edge, the others one row
        // width beyond the left, at the height where they will rest.
        row->setPosition(fromRight ? origin.x + size.width + width : origin.x - width, m_rowHomes[i].y);
        // TargetedAction lets an action of the screen move another node. The random delay staggers
        // the rows so that they don't arrive as one block.
        addActionIn(TargetedAction::create(
            row, Sequence::create(DelayTime::create(Misc::getNextFloat(0.1f, 0.3f)),
                                  EaseQuadraticActionOut::create(MoveTo::create(0.6f, m_rowHomes[i])))));
    }
    if (m_back)
    {
        // The home must be read before the next line moves the button away, since it is the target
        // of the move. The logo below follows the same order.
        m_backHome = m_back->getPosition();
        m_back->setPositionX(origin.x - m_back->getContentSize().width);
        addActionIn(TargetedAction::create(m_back, MoveTo::create(0.3f, m_backHome)));
    }
    if (m_logo)
    {
        m_logoHome = m_logo->getPosition();
        m_logo->setPositionY(origin.y + size.height + 0.7f * m_logo->getContentSize().height);
        addActionIn(TargetedAction::create(
            m_logo, Sequence::create(DelayTime::create(0.2f),
                                     EaseQuadraticActionOut::create(MoveTo::create(0.3f, m_logoHome)))));
    }
    // Covers the slowest possible row: at most 0.3 s of delay and 0.6 s of movement. The logo is
    // done after 0.5 s and the button after 0.3 s, so a longer row movement would need a longer
    // duration here.
    setInDuration(0.9f);
}

void ViewStateHighscore::onInitAnimationOut()
{
    const Size size = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    if (m_back)
    {
        addActionOut(TargetedAction::create(
            m_back, MoveTo::create(0.3f, Vec2(origin.x - m_back->getContentSize().width, m_back->getPositionY()))));
    }
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        Node* row = m_rows[i];
        const float width = row->getContentSize().width;
        // The same parity as on the way in, so each row leaves on the side it came from.
        const float x = i % 2 == 0 ? origin.x + size.width + width : origin.x - width;
        addActionOut(TargetedAction::create(
            row, Sequence::create(DelayTime::create(Misc::getNextFloat(0.1f, 0.3f)),
                                  EaseQuadraticActionIn::create(MoveTo::create(0.4f, Vec2(x, row->getPositionY()))))));
    }
    if (m_logo)
    {
        addActionOut(TargetedAction::create(
            m_logo,
            Sequence::create(DelayTime::create(0.1f),
                             EaseQuadraticActionIn::create(MoveTo::create(
                                 0.3f, Vec2(m_logo->getPositionX(),
                                            origin.y + size.height + 0.7f * m_logo->getContentSize().height))))));
    }
    setOutDuration(0.3f);
}

void ViewStateHighscore::onAnimationOutEnd()
{
    stopAllActions();
}

// ---------------------------------------------------------------------------------------------------------
// Back

void ViewStateHighscore::onMenuBackCallback()
{
    // The focus is tested here as well as through the menu's enabled state, because the back key
    // reaches this method without passing the menu. The controller test also covers callBack,
    // which uses the pointer unchecked.
    if (!isFocused() || !m_controller)
        return;
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    callBack();
}

bool ViewStateHighscore::handleBackButton()
{
    onMenuBackCallback();
    // The key counts as handled even when the callback ignored it for lack of focus, so a press
    // during a transition has no other effect.
    return true;
}

void ViewStateHighscore::callBack()
{
    m_controller->doMainMenu();
}
