// The tile of one mission on the missions page: number badge, main picture with the goal, orders badge.
#pragma once

#include "CustomButton.h"

#include "engine/Sprite.h"

#include <string>

class GameController;
class Mission;

/// Reads its mission once, when created. A locked tile shows the locked text and no orders and takes no
/// touches. The "current" mark shows the current-mission picture. The page listens to the tile's touches.
class MissionView : public CustomButton
{
public:
    /// A new tile, autoreleased, or null when its main picture cannot be made. Touches are enabled; a locked
    /// mission's tile is disabled, not highlighted and not bright.
    static MissionView* create(GameController* controller, Mission* mission);

    /// The main picture, the points plate (unlocked only), the content, then the row's layout; false only when
    /// the main picture cannot be made.
    bool load();
    /// Builds the badges and labels.
    void initContent();
    /// The goal text of the mission's target; empty for a target without a goal text.
    std::string getTargetString() const;
    /// A new sprite of the orders frame for the mission's orders; the empty orders for a count outside 0 to 3.
    engine::Sprite* getOrdersIcon() const;
    /// When the mark changes: the current-mission picture for true, the picture `load` chose for false.
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    void onChangedToNormal() override { CustomButton::onChangedToNormal(); }
    void onChangedToPressed() override { CustomButton::onChangedToPressed(); }
    void onChangedToDisabled() override { CustomButton::onChangedToDisabled(); }

    /// The language key of a mission target's goal text; empty for a target outside 0 to 9.
    static std::string getTargetKey(int target);
    /// The orders frame for a number of orders; the empty orders for a count outside 0 to 3.
    static std::string getOrdersFrame(int orders);

    Mission* getMission() const { return m_mission; }
    engine::Sprite* getOrdersIconSprite() const { return m_ordersIcon; }
    engine::Sprite* getPointsPlate() const { return m_pointsPlate; }
    engine::Sprite* getOrdersBadge() const { return m_ordersBadge; }
    engine::Sprite* getNumberBadge() const { return m_numberBadge; }

private:
    MissionView(GameController* controller, Mission* mission) : m_controller(controller), m_mission(mission) {}

    GameController* m_controller = nullptr; // not owned
    Mission* m_mission = nullptr;           // not owned
    engine::Sprite* m_ordersIcon = nullptr; // children, below
    engine::Sprite* m_pointsPlate = nullptr;
    engine::Sprite* m_ordersBadge = nullptr;
    engine::Sprite* m_numberBadge = nullptr;
    std::string m_picture; // the main picture `load` chose
    bool m_current = false;
};
