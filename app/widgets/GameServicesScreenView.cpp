/*
 * Mirrors the screen of the installed game service as a node that builds its fixed parts once and
 * its rows anew for each screen. The per-frame update compares the service and its screen count
 * with those last seen and calls show or hide. m_kind is the shared switch: while it is not None,
 * the listeners registered in onEnter claim touches and keys, and a tap or the back key runs
 * close, which tells the service as well. Rows are made as plain text by rowsFor before they
 * become labels.
 */
#include "GameServicesScreenView.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;
using platform::GameServices;
using Kind = GameServices::ScreenKind;

namespace
{
constexpr Color4B kDim{8, 12, 20, 225};
constexpr Color4B kRule{255, 214, 120, 160};
constexpr Color3B kTitleInk{255, 214, 120};
constexpr Color3B kNameInk{240, 240, 240};
constexpr Color3B kValueInk{170, 220, 255};
constexpr Color3B kHintInk{150, 150, 160};
constexpr float kMargin = 36.0f;
constexpr float kTitleSize = 40.0f;
constexpr float kRowSize = 24.0f;
constexpr float kHintSize = 18.0f;
constexpr float kTitleFromTop = 70.0f;
constexpr float kRuleFromTop = 108.0f;
constexpr float kFirstRowFromTop = 148.0f;
constexpr float kRowHeight = 36.0f;
constexpr float kHintFromBottom = 40.0f;
constexpr float kRowsEndFromBottom = 80.0f;
constexpr float kColumnGap = 16.0f;

std::string stepsText(double steps)
{
    char buffer[32];
    if (std::floor(steps) == steps && std::fabs(steps) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", steps);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", steps);
    return std::string(buffer) + (steps == 1 ? " step" : " steps");
}

} // namespace

GameServicesScreenView* GameServicesScreenView::create()
{
    auto* view = new GameServicesScreenView();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GameServicesScreenView::init()
{
    if (!Node::init())
    {
        return false;
    }
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    const float top = origin.y + size.height;
    const float midX = origin.x + size.width * 0.5f;

    if (LayerColor* dim = LayerColor::create(kDim, size.width, size.height))
    {
        dim->setPosition(origin);
        addChild(dim);
    }
    m_title = Label::createWithTTF("Leaderboards", kTitleFont, kTitleSize);
    if (m_title)
    {
        m_title->setColor(kTitleInk);
        m_title->setPosition(Vec2(midX, top - kTitleFromTop));
        addChild(m_title);
    }
    if (LayerColor* rule = LayerColor::create(kRule, size.width - 2 * kMargin, 2.0f))
    {
        rule->setPosition(Vec2(origin.x + kMargin, top - kRuleFromTop));
        addChild(rule);
    }
    // The rows have a parent of their own, so show and hide can drop them all in one call and
    // leave the title, rule and hint in place.
    m_rowsNode = Node::create();
    addChild(m_rowsNode);
    if (Label* hint = Label::createWithTTF("Tap or press Back to close", kTextFont, kHintSize))
    {
        hint->setColor(kHintInk);
        hint->setPosition(Vec2(midX, origin.y + kHintFromBottom));
        addChild(hint);
    }
    const float listHeight = size.height - kFirstRowFromTop - kRowsEndFromBottom;
    // The added 1 counts the row at the very top, since n gaps hold n + 1 rows. With a visible
    // height of 640 the list has 640 - 148 - 80 = 412 points, 412 / 36 rounds down to 11, and 12
    // rows fit. The lower bound of 1 also keeps a negative height out of the unsigned conversion.
    m_maxRows = static_cast<size_t>(std::max(1.0f, std::floor(listHeight / kRowHeight) + 1));

    setVisible(false);
    scheduleUpdate();
    return true;
}

void GameServicesScreenView::onEnter()
{
    Node::onEnter();
    EventDispatcher* dispatcher = getEventDispatcher();
    // A set touch listener means both are registered already; adding a second pair would handle
    // each event twice.
    if (!dispatcher || m_touchListener)
    {
        return;
    }
    // Fixed priorities: the plug-in's screen covers the game, so it hears input before any screen below.
    m_touchListener = EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](Touch*, Event*) { return onTouchBegan(); };
    m_touchListener->onTouchEnded = [this](Touch*, Event*) { close(); };
    dispatcher->addEventListenerWithFixedPriority(m_touchListener.get(), kListenerPriority);

    m_keyListener = EventListenerKeyboard::create();
    m_keyListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) { onKeyPressed(code, event); };
    m_keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); };
    dispatcher->addEventListenerWithFixedPriority(m_keyListener.get(), kListenerPriority);
}

void GameServicesScreenView::onExit()
{
    if (EventDispatcher* dispatcher = getEventDispatcher())
    {
        if (m_touchListener)
        {
            dispatcher->removeEventListener(m_touchListener.get());
        }
        if (m_keyListener)
        {
            dispatcher->removeEventListener(m_keyListener.get());
        }
    }
    // Null again, so that the next onEnter registers a new pair.
    m_touchListener = nullptr;
    m_keyListener = nullptr;
    // The releases of these keys no longer reach this view, so entries left here would wrongly
    // claim a later release.
    m_takenKeys.clear();
    Node::onExit();
}

GameServicesScreenView* GameServicesScreenView::getFrom(const Node* scene)
{
    return scene ? dynamic_cast<GameServicesScreenView*>(scene->getChildByName(kName)) : nullptr;
}

void GameServicesScreenView::update(float)
{
    const GameServices* services = GameServices::getInstance();
    if (!services)
    {
        // Forgetting the service makes the next one count as new, even if it has the same address
        // and the same screen count.
        m_services = nullptr;
        hide();
        return;
    }
    // The count says whether a new screen came up since the last frame; the lists are copied only then. A
    // service installed in place of another counts afresh.
    const unsigned serial = services->getScreenCount();
    if (services != m_services || serial != m_serial)
    {
        const GameServices::Screen screen = services->getScreen();
        m_services = services;
        m_serial = screen.serial;
        if (screen.kind == Kind::None)
            hide();
        else
            show(screen);
    }
    else if (isShowing() && !services->isScreenShowing())
    {
        // The count is unchanged but the service has no screen up any more, so it was closed there
        // and not through this view.
        hide();
    }
}

void GameServicesScreenView::close()
{
    if (!isShowing())
    {
        return;
    }
    // The service has to be told too: with the view merely hidden, the service would still have
    // its screen up, and update would not draw it again because the count is the same.
    if (GameServices* services = GameServices::getInstance())
    {
        services->closeScreen();
    }
    // Hides at once instead of at the next update, so input arriving later in this frame is no
    // longer claimed.
    hide();
}

void GameServicesScreenView::show(const GameServices::Screen& screen)
{
    m_kind = screen.kind;
    if (m_title)
    {
        m_title->setString(screen.kind == Kind::Achievements ? "Achievements" : "Leaderboards");
    }
    // m_rowLabels holds plain pointers to labels that the rows node owns, so both are emptied
    // together; otherwise getRows would read freed labels.
    m_rowsNode->removeAllChildren();
    m_rowLabels.clear();

    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    const float left = origin.x + kMargin;
    const float right = origin.x + size.width - kMargin;
    float y = origin.y + size.height - kFirstRowFromTop;
    for (const Row& row : rowsFor(screen, m_maxRows))
    {
        Label* name = Label::createWithTTF(row.name, kTextFont, kRowSize);
        Label* value = Label::createWithTTF(row.value, kTextFont, kRowSize);
        if (!name || !value)
        {
            // Without its font a row cannot be drawn; the list ends here, but the screen still
            // comes up and can be closed.
            break;
        }
        name->setColor(kNameInk);
        name->setAnchorPoint(Vec2(0.0f, 0.5f));
        name->setPosition(Vec2(left, y));
        value->setColor(kValueInk);
        value->setAnchorPoint(Vec2(1.0f, 0.5f));
        value->setPosition(Vec2(right, y));
        // A long name shrinks rather than run into its value.
        const float room = right - left - value->getContentSize().width - kColumnGap;
        const float width = name->getContentSize().width;
        // In a window 800 wide, a value 100 wide leaves 728 - 100 - 16 = 612 for the name, so a
        // name 720 wide is scaled by 0.85. When no room is left the name keeps its size, as a zero
        // or negative scale would hide or mirror it.
        if (width > room && room > 0)
        {
            name->setScale(room / width);
        }
        m_rowsNode->addChild(name);
        m_rowsNode->addChild(value);
        m_rowLabels.emplace_back(name, value);
        y -= kRowHeight;
    }
    setVisible(true);
}

void GameServicesScreenView::hide()
{
    if (!isShowing())
    {
        return;
    }
    m_kind = Kind::None;
    m_rowsNode->removeAllChildren();
    m_rowLabels.clear();
    setVisible(false);
}

std::vector<GameServicesScreenView::Row> GameServicesScreenView::getRows() const
{
    std::vector<Row> rows;
    for (const auto& [name, value] : m_rowLabels)
    {
        // Read back from the labels, so the result is what is drawn, including a list cut short by
        // a label that failed.
        rows.push_back({name->getString(), value->getString()});
    }
    return rows;
}

bool GameServicesScreenView::onTouchBegan()
{
    // Claimed touches are swallowed, their moves and end with them.
    return isShowing();
}

void GameServicesScreenView::onKeyPressed(EventKeyboard::KeyCode code, Event* event)
{
    if (!isShowing())
    {
        return;
    }
    // A key may report more than one press before its release, which erases a single entry, so
    // each key is listed once.
    if (std::find(m_takenKeys.begin(), m_takenKeys.end(), code) == m_takenKeys.end())
    {
        m_takenKeys.push_back(code);
    }
    event->stopPropagation();
}

void GameServicesScreenView::onKeyReleased(EventKeyboard::KeyCode code, Event* event)
{
    // Looked up whether or not the screen still shows: it may have closed between press and
    // release, and that release must not reach the game.
    auto taken = std::find(m_takenKeys.begin(), m_takenKeys.end(), code);
    const bool wasTaken = taken != m_takenKeys.end();
    if (wasTaken)
    {
        m_takenKeys.erase(taken);
    }
    // The game acts on the back key's release; one released while the screen shows is the screen's, even if
    // its press came before the screen did.
    const bool back = code == EventKeyboard::KeyCode::KEY_BACK && isShowing();
    if (back)
    {
        close();
    }
    if (wasTaken || back)
    {
        event->stopPropagation();
    }
}

GameServicesScreenView::Row GameServicesScreenView::rowFor(const GameServices::LeaderboardEntry& entry)
{
    // A negative score means there is none, while 0 is a real score and prints as "0".
    return {entry.name, entry.score >= 0 ? std::to_string(entry.score) : "no score"};
}

GameServicesScreenView::Row GameServicesScreenView::rowFor(const GameServices::AchievementEntry& entry)
{
    // Checked first, so an unlocked achievement never shows its steps.
    if (entry.unlocked)
        return {entry.name, "unlocked"};
    return {entry.name, entry.steps > 0 ? stepsText(entry.steps) : "locked"};
}

std::vector<GameServicesScreenView::Row> GameServicesScreenView::rowsFor(const GameServices::Screen& screen,
                                                                         size_t maxRows)
{
    std::vector<Row> rows;
    const bool achievements = screen.kind == Kind::Achievements;
    const size_t count = achievements ? screen.achievements.size() : screen.leaderboards.size();
    if (count == 0)
    {
        rows.push_back({achievements ? "No achievements yet" : "No scores yet", ""});
        return rows;
    }
    // With 0, the subtraction below would wrap around to a huge count.
    maxRows = std::max<size_t>(maxRows, 1);
    // When not everything fits, one row is given up for the closing line. With 12 rows, 12 entries
    // all show, while 15 entries give 11 rows and "and 4 more". With 1 row and 3 entries, only
    // "and 3 more" remains.
    const size_t shown = count <= maxRows ? count : maxRows - 1;
    for (size_t i = 0; i < shown; ++i)
    {
        rows.push_back(achievements ? rowFor(screen.achievements[i]) : rowFor(screen.leaderboards[i]));
    }
    if (shown < count)
    {
        rows.push_back({"and " + std::to_string(count - shown) + " more", ""});
    }
    return rows;
}
