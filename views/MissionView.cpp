/*
 * Assembles a mission tile on top of `CustomButton`, whose `init` supplies the main picture
 * `m_icon`. `create` runs `load`, which chooses the picture by the lock state, adds the points
 * plate, lets `initContent` fill in labels and badges and finally has `TileLayout` arrange the
 * row. A null mission is treated as locked throughout. After that only `setCurrent` alters the
 * tile, so a mission unlocked later needs a new one.
 */
#include "MissionView.h"

#include "Mission.h"
#include "TileLayout.h"
#include "ViewKit.h"

using namespace engine;

namespace
{

const Color3B kText(128, 226, 175);
const Color3B kGoal(117, 250, 157);
const Color3B kLocked(60, 60, 60);

// Indexed by the number behind the mission's goal, so the entries must keep the order of the goal
// values.
const char* const kTargetKeys[] = {
    "IDS_MISSION_TARGET_DESTROY_ALL_BRIDGES",  "IDS_MISSION_TARGET_DONT_LOSE_LIFE",
    "IDS_MISSION_TARGET_RESCUE_ALL_SURVIVORS", "IDS_MISSION_TARGET_COLLECT_COINS",
    "IDS_MISSION_TARGET_DONT_SHOOT",           "IDS_MISSION_TARGET_DESTROY_ALL_ENEMIES",
    "IDS_MISSION_TARGET_DESTROY_ALL_RADARS",   "IDS_MISSION_TARGET_DESTROY_ALL_MINES",
    "IDS_MISSION_TARGET_FIND_THE_WAY",         "IDS_MISSION_TARGET_TIME_RAID",
};

// Indexed by the number of orders, not by the digits in the names: two orders take the frame
// ending in 101.
const char* const kOrdersFrames[] = {
    "gfx/menu/mission_orders_000.png",
    "gfx/menu/mission_orders_100.png",
    "gfx/menu/mission_orders_101.png",
    "gfx/menu/mission_orders_111.png",
};

} // namespace

MissionView* MissionView::create(GameController* controller, Mission* mission)
{
    auto* tile = new MissionView(controller, mission);
    if (!tile->load())
    {
        // Deleted directly because the tile is not autoreleased yet; after `autorelease` the pool
        // would release it a second time.
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    tile->setTouchEnabled(true);
    if (!mission || !mission->isUnlocked())
    {
        tile->setEnabled(false);
        tile->setHighlighted(false);
        tile->setBright(false);
    }
    return tile;
}

std::string MissionView::getTargetKey(int target)
{
    // A goal outside the table (an unknown goal word, the raid's or the tutorial's) has no goal text.
    if (target < 0 || target >= static_cast<int>(std::size(kTargetKeys)))
    {
        return std::string();
    }
    return kTargetKeys[target];
}

// Unlike `getTargetKey`, an index outside the table still gives a usable name: 4 or -1 yields the
// first frame, so there is always a frame to ask for.
std::string MissionView::getOrdersFrame(int orders)
{
    if (orders < 0 || orders >= static_cast<int>(std::size(kOrdersFrames)))
    {
        return kOrdersFrames[0];
    }
    return kOrdersFrames[orders];
}

bool MissionView::load()
{
    const bool unlocked = m_mission && m_mission->isUnlocked();
    // Kept in a member because `setCurrent(false)` has to return to it.
    m_picture = unlocked ? "gfx/menu/button_mission_on.png" : "gfx/menu/button_mission_off.png";
    if (!CustomButton::init(m_picture, true))
    {
        return false;
    }
    if (unlocked)
    {
        // Made before `initContent`, which writes the points on it. For a locked mission it stays
        // null.
        m_pointsPlate = Sprite::createWithSpriteFrameName("gfx/menu/mission_points.png");
        if (m_pointsPlate)
        {
            const Size p = m_icon->getContentSize();
            // The plate rests on the picture's upper edge: with a picture 100 high and a plate 20
            // high, y is 110.
            m_pointsPlate->setPosition(p.width * 0.46f, p.height + m_pointsPlate->getContentSize().height * 0.5f);
            m_icon->addChild(m_pointsPlate);
        }
    }
    initContent();
    // The layout is run only with both badges present; the plate may be null here, as it is for a
    // locked mission.
    if (m_numberBadge && m_ordersBadge)
    {
        TileLayout::layOut(this, m_icon, m_numberBadge, m_ordersBadge, m_pointsPlate);
    }
    return true;
}

// Needs `m_icon` from `CustomButton::init`. The badges become children of the tile itself, beside
// the picture, while the goal text hangs on the picture.
void MissionView::initContent()
{
    const Size p = m_icon->getContentSize();
    const bool unlocked = m_mission && m_mission->isUnlocked();
    const std::string goal = unlocked ? getTargetString() : ViewKit::text(m_controller, "IDS_TITLE_MISSION_LOCKED");
    TileLayout::addLabel(m_icon, goal, 14.0f, p.width * 0.75f, unlocked ? kGoal : kLocked, p.width * 0.6f,
                         p.height * 0.5f);

    m_numberBadge = Sprite::createWithSpriteFrameName("gfx/menu/button_campaign_number.png");
    if (m_numberBadge)
    {
        const Size n = m_numberBadge->getContentSize();
        addChild(m_numberBadge);
        // Ids count from zero, so id 0 shows as "1"; a null mission shows "1" too.
        TileLayout::addLabel(m_numberBadge, std::to_string((m_mission ? m_mission->getId() : 0) + 1), 20.0f,
                             n.width * 0.9f, unlocked ? kText : kLocked, n.width * 0.5f, n.height * 0.5f);
    }

    m_ordersBadge = Sprite::createWithSpriteFrameName("gfx/menu/button_mission_orders.png");
    if (m_ordersBadge)
    {
        const Size o = m_ordersBadge->getContentSize();
        addChild(m_ordersBadge);
        // A locked mission shows no orders, whatever is stored for it.
        m_ordersIcon = unlocked ? getOrdersIcon() : Sprite::createWithSpriteFrameName(getOrdersFrame(0));
        if (m_ordersIcon)
        {
            m_ordersIcon->setPosition(o.width * 0.5f, o.height * 0.5f);
            m_ordersBadge->addChild(m_ordersIcon);
        }
    }

    // An unlocked state implies a mission, so `m_mission` needs no test of its own. The cap keeps
    // the text at six digits: 1500 shows as "001500" and 1200000 as "999999".
    if (unlocked && m_pointsPlate)
    {
        const Size plate = m_pointsPlate->getContentSize();
        TileLayout::addLabel(m_pointsPlate, ViewKit::padded(ViewKit::wholeCapped(m_mission->getPoints(), 999999), 6),
                             16.0f, plate.width * 0.9f, kText, plate.width * 0.5f, plate.height * 0.45f);
    }
}

std::string MissionView::getTargetString() const
{
    // A null mission becomes -1, which lies outside the table and so leads to an empty text
    // without a language lookup.
    const std::string key = getTargetKey(m_mission ? static_cast<int>(m_mission->getGoal()) : -1);
    return key.empty() ? std::string() : ViewKit::text(m_controller, key);
}

Sprite* MissionView::getOrdersIcon() const
{
    return Sprite::createWithSpriteFrameName(getOrdersFrame(m_mission ? m_mission->getOrders() : 0));
}

// The lock state is not consulted, so a locked tile marked as current shows the current picture as
// well. Only the frame is exchanged, and the labels on the picture stay.
void MissionView::setCurrent(bool current)
{
    if (current == m_current)
    {
        return;
    }
    m_current = current;
    if (m_icon)
    {
        m_icon->setSpriteFrame(current ? "gfx/menu/button_mission_current.png" : m_picture);
    }
}
