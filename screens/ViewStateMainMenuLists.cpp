// The main menu's list pages: campaigns, missions and the hangar with its coins panel.
#include "ViewStateMainMenu.h"

#include "Campaign.h"
#include "CampaignsManager.h"
#include "Game.h"
#include "GameController.h"
#include "HangarManager.h"

#include "engine/ui/ScrollView.h"

using namespace engine;

namespace
{

/// The player's current campaign; one that matches no campaign falls back to the first, which becomes the
/// current one, so the missions page and the stage it starts agree.
Campaign* currentCampaignOf(Game* game)
{
    if (!game)
        return nullptr;
    if (Campaign* current = game->getCurrentCampaign())
        return current;
    CampaignsManager* campaigns = game->getCampaignsManager();
    if (!campaigns || campaigns->getCampaigns().empty())
        return nullptr;
    Campaign* first = campaigns->getCampaigns().front().get();
    game->setCurrentCampaign(first->getId());
    return first;
}

} // namespace

void ViewStateMainMenu::initScreenCampaigns()
{
    m_screenCampaigns = createPageRoot();
    PageFrame frame = initPageFrame(m_screenCampaigns, "IDS_MENU_TITLE_CAMPAIGNS");
    m_scrollCampaigns = frame.scroll;
    currentCampaignOf(m_controller ? m_controller->getGame() : nullptr);
    m_screenCampaigns->addChild(m_scrollCampaigns);
}

void ViewStateMainMenu::initScreenMissions()
{
    if (!m_screenMissions)
    {
        m_screenMissions = createPageRoot();
        PageFrame frame = initPageFrame(m_screenMissions, "IDS_MENU_TITLE_MISSIONS");
        m_scrollMissions = frame.scroll;
        m_screenMissions->addChild(m_scrollMissions);
    }
    m_scrollMissions->removeAllChildren();
}

void ViewStateMainMenu::initScreenHangar()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    HangarManager* hangar = game ? game->getHangarManager() : nullptr;
    if (hangar)
        hangar->refresh();
    m_screenHangar = createPageRoot();
    PageFrame frame = initPageFrame(m_screenHangar, "IDS_MENU_TITLE_HANGAR");
    m_scrollHangar = frame.scroll;
    m_screenHangar->addChild(m_scrollHangar);
}

void ViewStateMainMenu::refreshHangarItems()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (HangarManager* hangar = game ? game->getHangarManager() : nullptr)
        hangar->refresh();
}

void ViewStateMainMenu::refreshHangarItem(HangarItemId /*id*/) {}

void ViewStateMainMenu::onItemBought(HangarItemId id)
{
    refreshHangarItem(id);
}

void ViewStateMainMenu::onItemUsed(HangarItemId id)
{
    refreshHangarItem(id);
}

void ViewStateMainMenu::onItemNotUsed(HangarItemId id)
{
    refreshHangarItem(id);
}

void ViewStateMainMenu::onItemAvailable(HangarItemId id)
{
    refreshHangarItem(id);
}

void ViewStateMainMenu::onItemNotAvailable(HangarItemId id)
{
    refreshHangarItem(id);
}

// ---------------------------------------------------------------------------------------------------------
// Coins panel

void ViewStateMainMenu::initPanelCoins() {}

void ViewStateMainMenu::showPanelCoins(bool /*animated*/) {}

void ViewStateMainMenu::hidePanelCoins(bool /*animated*/) {}

void ViewStateMainMenu::onSpend(float /*amount*/) {}

void ViewStateMainMenu::onCharged(float /*amount*/) {}
