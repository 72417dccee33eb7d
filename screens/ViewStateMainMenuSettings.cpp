// The main menu's settings page and the statistics page behind it.
#include "ViewStateMainMenu.h"

#include "GameController.h"
#include "SettingsItemControlsView.h"
#include "SettingsItemDevicePowerView.h"
#include "SettingsItemDeviceSensitivityView.h"
#include "SettingsItemGpsView.h"
#include "SettingsItemIntroView.h"
#include "SettingsItemMusicView.h"
#include "SettingsItemRateView.h"
#include "SettingsItemShareView.h"
#include "SettingsItemSoundView.h"
#include "SettingsItemStatisticsView.h"
#include "SettingsItemTutorialView.h"
#include "StatisticGlobalItemTextView.h"
#include "StatisticsFigures.h"
#include "StatisticsManager.h"

#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr float kRowGap = 40.0f;

} // namespace

void ViewStateMainMenu::finishRowsPage(Node* root, const PageFrame& frame, const std::vector<Node*>& rows)
{
    // The rows hang 40 apart from the top of the inner container, 40 above the first.
    ui::ScrollView* scroll = frame.scroll;
    const Size view = scroll->getContentSize();
    float total = kRowGap;
    for (Node* row : rows)
    {
        scroll->addChild(row);
        total += row->getContentSize().height + kRowGap;
    }
    const float innerHeight = std::max(view.height, total);
    const float borderWidth = frame.borderTop ? frame.borderTop->getContentSize().width : 0.0f;
    const float innerWidth = std::max(view.width, borderWidth);
    float top = innerHeight - kRowGap;
    for (Node* row : rows)
    {
        const float h = row->getContentSize().height;
        row->setPosition(0.5f * innerWidth, top - 0.5f * h);
        top -= h + kRowGap;
    }
    scroll->setInnerContainerSize(Size(innerWidth, innerHeight));
    scroll->setInnerContainerPosition(Vec2::ZERO);
    root->addChild(scroll);
}

void ViewStateMainMenu::initScreenSettings()
{
    m_screenSettings = createPageRoot();
    PageFrame frame = initPageFrame(m_screenSettings, "IDS_MENU_TITLE_SETTINGS");
    m_scrollSettings = frame.scroll;
    const float vw = m_scrollSettings->getContentSize().width;
    GameController* c = m_controller;
    SettingsItemView* rows[] = {
        SettingsItemMusicView::create(c, vw),
        SettingsItemSoundView::create(c, vw),
        SettingsItemControlsView::create(c, vw),
        SettingsItemDeviceSensitivityView::create(c, vw),
        SettingsItemDevicePowerView::create(c, vw),
        SettingsItemTutorialView::create(c, vw),
        SettingsItemGpsView::create(c, vw),
        SettingsItemRateView::create(c, vw),
        SettingsItemShareView::create(c, vw),
        SettingsItemIntroView::create(c, vw),
        SettingsItemStatisticsView::create(c, vw, [this](Ref* sender) { statisticsCallback(sender); }),
    };
    std::vector<Node*> stacked;
    for (SettingsItemView* row : rows)
    {
        if (!row) // a row that could not be built leaves no gap
            continue;
        m_settingsItemViews.push_back(row);
        stacked.push_back(row);
    }
    finishRowsPage(m_screenSettings, frame, stacked);
}

void ViewStateMainMenu::refreshSettingsRows()
{
    for (SettingsItemView* row : m_settingsItemViews)
        row->refresh();
}

void ViewStateMainMenu::initScreenStatistics()
{
    m_screenStatistics = createPageRoot();
    PageFrame frame = initPageFrame(m_screenStatistics, "IDS_MENU_TITLE_STATISTICS", false);
    m_scrollStatistics = frame.scroll;
    const float vw = m_scrollStatistics->getContentSize().width;
    std::vector<Node*> stacked;
    if (const StatisticsManager* statistics = m_controller ? m_controller->getStatisticsManager() : nullptr)
    {
        // Read once: the page shows the figures as they stood when this screen was built.
        for (const StatisticsFigures::Figure& figure : StatisticsFigures::of(*statistics))
        {
            StatisticGlobalItemTextView* row =
                StatisticGlobalItemTextView::create(m_controller, vw, text(figure.titleKey), figure.value);
            if (!row)
                continue;
            m_statisticItemViews.push_back(row);
            stacked.push_back(row);
        }
    }
    finishRowsPage(m_screenStatistics, frame, stacked);
}
