// The tile of one campaign on the campaigns page: number badge, main picture with its progress, orders badge.
#pragma once

#include "CustomButton.h"

#include "engine/Sprite.h"

class Campaign;
class GameController;

/// Reads its campaign once, when created (progress, orders and points as `Campaign::calculateAll` last computed
/// them). A locked tile shows placeholders and takes no touches. The page that owns the tile listens to its
/// touches and decides what they do.
class CampaignView : public CustomButton
{
public:
    /// A new tile, autoreleased, or null when its main picture cannot be made. Touches are enabled; a locked
    /// campaign's tile is disabled, not highlighted and not bright.
    static CampaignView* create(GameController* controller, Campaign* campaign);

    /// The main picture, the points plate (unlocked only), the content, then the row's layout; false only when
    /// the main picture cannot be made.
    bool load();
    /// Builds the badges and labels.
    void initContent();
    /// Stores the mark; the campaign tile looks the same either way.
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    void onChangedToNormal() override { CustomButton::onChangedToNormal(); }
    void onChangedToPressed() override { CustomButton::onChangedToPressed(); }
    void onChangedToDisabled() override { CustomButton::onChangedToDisabled(); }

    Campaign* getCampaign() const { return m_campaign; }
    engine::Sprite* getStatusBar() const { return m_statusBar; }
    engine::Sprite* getPointsPlate() const { return m_pointsPlate; }
    engine::Sprite* getOrdersBadge() const { return m_ordersBadge; }
    engine::Sprite* getNumberBadge() const { return m_numberBadge; }

private:
    CampaignView(GameController* controller, Campaign* campaign) : m_controller(controller), m_campaign(campaign) {}

    GameController* m_controller = nullptr; // not owned
    Campaign* m_campaign = nullptr;         // not owned
    engine::Sprite* m_statusBar = nullptr;  // children, below
    engine::Sprite* m_pointsPlate = nullptr;
    engine::Sprite* m_ordersBadge = nullptr;
    engine::Sprite* m_numberBadge = nullptr;
    bool m_current = false;
};
