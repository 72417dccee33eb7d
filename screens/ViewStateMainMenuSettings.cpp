// The main menu's settings page and the statistics page behind it.
#include "ViewStateMainMenu.h"

#include "GameController.h"
#include "StatisticsFigures.h"

#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr float kRowGap = 40.0f;

} // namespace

void ViewStateMainMenu::stackRows(ui::ScrollView* scroll, const std::vector<Node*>& rows, float borderWidth)
{
    const Size view = scroll->getContentSize();
    float total = kRowGap;
    for (const Node* row : rows)
        total += row->getContentSize().height + kRowGap;
    const float innerHeight = std::max(view.height, total);
    const float innerWidth = std::max(view.width, borderWidth);
    float top = innerHeight - kRowGap;
    for (Node* row : rows)
    {
        const float h = row->getContentSize().height;
        row->setPosition(0.5f * innerWidth, top - 0.5f * h);
        top -= h + kRowGap;
    }
    scroll->setInnerContainerSize(Size(innerWidth, innerHeight));
}

void ViewStateMainMenu::initScreenSettings()
{
    m_screenSettings = createPageRoot();
    PageFrame frame = initPageFrame(m_screenSettings, "IDS_MENU_TITLE_SETTINGS");
    m_scrollSettings = frame.scroll;
    const float borderWidth = frame.borderTop ? frame.borderTop->getContentSize().width : 0.0f;
    stackRows(m_scrollSettings, {}, borderWidth);
    m_scrollSettings->setInnerContainerPosition(Vec2::ZERO);
    m_screenSettings->addChild(m_scrollSettings);
}

void ViewStateMainMenu::refreshSettingsRows() {}

void ViewStateMainMenu::initScreenStatistics()
{
    m_screenStatistics = createPageRoot();
    PageFrame frame = initPageFrame(m_screenStatistics, "IDS_MENU_TITLE_STATISTICS", false);
    m_scrollStatistics = frame.scroll;
    const float borderWidth = frame.borderTop ? frame.borderTop->getContentSize().width : 0.0f;
    stackRows(m_scrollStatistics, {}, borderWidth);
    m_scrollStatistics->setInnerContainerPosition(Vec2::ZERO);
    m_screenStatistics->addChild(m_scrollStatistics);
}
