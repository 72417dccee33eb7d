// The main menu's list pages: campaigns, missions and the hangar with its coins panel.
#include "ViewStateMainMenu.h"

#include "Campaign.h"
#include "CampaignView.h"
#include "CampaignsManager.h"
#include "Game.h"
#include "GameController.h"
#include "HangarItem.h"
#include "HangarItemView.h"
#include "HangarManager.h"
#include "MissionView.h"
#include "PanelCoins.h"
#include "Player.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace
{

// Draws the coins panel above the bar buttons, which are added to the same parent with the default
// order.
constexpr int kPanelZ = 10;
constexpr float kTileGap = 30.0f;
constexpr float kHangarGap = 50.0f;

/// The player's current campaign; one that matches no campaign falls back to the first, which becomes the
/// current one, so the missions page and the stage it starts agree.
Campaign* currentCampaignOf(Game* game)
{
    if (!game)
        return nullptr;
    if (Campaign* current = game->getCurrentCampaign())
        return current;
    // No game, no manager or an empty list all end in null, which the page builders take as
    // nothing to mark or list.
    CampaignsManager* campaigns = game->getCampaignsManager();
    if (!campaigns || campaigns->getCampaigns().empty())
        return nullptr;
    Campaign* first = campaigns->getCampaigns().front().get();
    game->setCurrentCampaign(first->getId());
    return first;
}

/// Places `tiles` down the inner container from its top: the first centre `firstGap` + half its height below
/// the top, each next one (height of the one before + `gap`) lower. Answers the y of the tile at `marked` (an
/// index into `tiles`), or 0 when there is none.
template <class Tile>
float stackTiles(const std::vector<Tile*>& tiles, float innerWidth, float innerHeight, float firstGap, float gap,
                 size_t marked)
{
    // Stays 0 when `marked` is past the end, as with the SIZE_MAX the pages start from.
    float markedY = 0.0f;
    float y = 0.0f;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        const float h = tiles[i]->getContentSize().height;
        // Rows are taken to be of one height, as the callers' inner height also assumes. With an
        // inner height of 1000, gaps of 30 and tiles 100 high, the centres are 920, 790 and 660.
        y = i == 0 ? innerHeight - firstGap - 0.5f * h : y - (tiles[i - 1]->getContentSize().height + gap);
        tiles[i]->setPosition(0.5f * innerWidth, y);
        if (i == marked)
            markedY = y;
    }
    return markedY;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Campaigns

void ViewStateMainMenu::initScreenCampaigns()
{
    m_screenCampaigns = createPageRoot();
    PageFrame frame = initPageFrame(m_screenCampaigns, "IDS_MENU_TITLE_CAMPAIGNS");
    m_scrollCampaigns = frame.scroll;

    Game* game = m_controller ? m_controller->getGame() : nullptr;
    // Asked before the tiles are made, since this call may itself set the game's current campaign.
    // The tile marked below is then the one the missions page will list.
    Campaign* current = currentCampaignOf(game);
    CampaignsManager* campaigns = game ? game->getCampaignsManager() : nullptr;

    std::vector<CampaignView*> tiles;
    size_t marked = SIZE_MAX;
    if (campaigns)
    {
        for (const auto& campaign : campaigns->getCampaigns())
        {
            campaign->calculateAll();
            // A tile that could not be built is left out; the list closes up around it.
            if (CampaignView* tile = CampaignView::create(m_controller, campaign.get()))
            {
                // The mark is an index into `tiles`, not into the campaigns, because tiles that
                // fail are skipped. If the first campaign has no tile and the third is current,
                // the mark is 1.
                if (campaign.get() == current)
                    marked = tiles.size();
                tiles.push_back(tile);
            }
        }
    }
    const Size view = m_scrollCampaigns->getContentSize();
    const float th = tiles.empty() ? kDefaultTileHeight : tiles.front()->getContentSize().height;
    // Room for each tile with a gap, plus two gaps over. Five tiles 100 high need 5 * 130 + 60 =
    // 710, and a taller view wins so that the list hangs from the top. With no tiles the default
    // height is multiplied by 0 and has no effect.
    const float inner = std::max(view.height, tiles.size() * (th + kTileGap) + 2.0f * kTileGap);
    const float markedY = stackTiles(tiles, view.width, inner, kTileGap, kTileGap, marked);
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        CampaignView* tile = tiles[i];
        tile->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { onCampaignCallback(sender, type); });
        m_scrollCampaigns->addChild(tile);
        m_campaignViews.push_back(tile);
        if (i == marked)
            tile->setCurrent(true);
    }
    m_scrollCampaigns->setInnerContainerSize(Size(view.width, inner));
    // Set after the container size, because the offset is worked out for that inner height.
    m_scrollCampaigns->setInnerContainerPosition(Vec2(0.0f, centredOffset(m_scrollCampaigns, markedY, inner)));
    m_screenCampaigns->addChild(m_scrollCampaigns);
}

void ViewStateMainMenu::onCampaignCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    // Acts on the finished touch only, so one tap counts once, and ignores taps while the menu
    // does not have the focus.
    if (type != ui::Widget::TouchEventType::ENDED || !isFocused() || !m_controller)
        return;
    auto* tile = dynamic_cast<CampaignView*>(sender);
    Game* game = m_controller->getGame();
    if (!tile || !tile->getCampaign() || !game)
        return;
    // Holds a reference to the menu for the rest of the call. The event and the page change run
    // other code, and the members are still used after them.
    RefPtr<ViewStateMainMenu> keep(this);
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    game->setCurrentCampaign(tile->getCampaign()->getId());
    // Clears every tile before marking one, so the old mark goes without having to be remembered.
    for (CampaignView* view : m_campaignViews)
        view->setCurrent(false);
    tile->setCurrent(true);
    // The campaign must be set by now: the missions page builds its tiles from the game's current
    // campaign.
    showScreen(ScreenType::Missions);
    game->save();
}

// ---------------------------------------------------------------------------------------------------------
// Missions

void ViewStateMainMenu::initScreenMissions()
{
    // Can be called again. The page and its frame are made once, while the tiles are rebuilt on
    // each call, because they depend on the campaign chosen at that time.
    if (!m_screenMissions)
    {
        m_screenMissions = createPageRoot();
        PageFrame frame = initPageFrame(m_screenMissions, "IDS_MENU_TITLE_MISSIONS");
        m_scrollMissions = frame.scroll;
        m_screenMissions->addChild(m_scrollMissions);
    }
    // The scroll view and m_missionViews are emptied together. onMissionCallback walks that list,
    // and an old entry would stand for a tile that is no longer on the page.
    m_scrollMissions->removeAllChildren();
    m_missionViews.clear();

    Game* game = m_controller ? m_controller->getGame() : nullptr;
    Campaign* campaign = currentCampaignOf(game);
    Player* player = game ? game->getPlayer() : nullptr;
    // -1 equals no list index, so without a player no mission is marked.
    const int currentMission = player ? player->getCurrentMissionId() : -1;

    std::vector<MissionView*> tiles;
    size_t marked = SIZE_MAX;
    if (campaign)
    {
        const auto& missions = campaign->getMissions();
        for (size_t i = 0; i < missions.size(); ++i)
        {
            if (MissionView* tile = MissionView::create(m_controller, missions[i].get()))
            {
                if (static_cast<int>(i) == currentMission)
                    marked = tiles.size();
                tiles.push_back(tile);
            }
        }
    }
    const Size view = m_scrollMissions->getContentSize();
    const float th = tiles.empty() ? kDefaultTileHeight : tiles.front()->getContentSize().height;
    // Same sum as on the campaigns page: a gap per tile and two over, but never less than the
    // view.
    const float inner = std::max(view.height, tiles.size() * (th + kTileGap) + 2.0f * kTileGap);
    const float markedY = stackTiles(tiles, view.width, inner, kTileGap, kTileGap, marked);
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        MissionView* tile = tiles[i];
        tile->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { onMissionCallback(sender, type); });
        m_scrollMissions->addChild(tile);
        m_missionViews.push_back(tile);
        if (i == marked)
            tile->setCurrent(true);
    }
    m_scrollMissions->setInnerContainerSize(Size(view.width, inner));
    // Done on every rebuild, so the page opens around the marked mission and not where the last
    // list was left.
    m_scrollMissions->setInnerContainerPosition(Vec2(0.0f, centredOffset(m_scrollMissions, markedY, inner)));
}

void ViewStateMainMenu::onMissionCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || !isFocused() || !m_controller)
        return;
    auto* tile = dynamic_cast<MissionView*>(sender);
    Game* game = m_controller->getGame();
    if (!tile || !tile->getMission() || !game)
        return;
    RefPtr<ViewStateMainMenu> keep(this); // the stage replaces the screen
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    // Stored in the game before doStage, which is given no mission of its own here.
    game->setCurrentMission(tile->getMission()->getId());
    for (MissionView* view : m_missionViews)
        view->setCurrent(false);
    tile->setCurrent(true);
    // Saved ahead of doStage, so the choice is already stored when the stage takes over. Keep
    // doStage last, as the menu may be on its way out afterwards.
    game->save();
    m_controller->doStage();
}

// ---------------------------------------------------------------------------------------------------------
// Hangar

void ViewStateMainMenu::initScreenHangar()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    HangarManager* hangar = game ? game->getHangarManager() : nullptr;
    // Refreshed before the views are made, so that they are built from up-to-date items.
    if (hangar)
        hangar->refresh();
    m_screenHangar = createPageRoot();
    PageFrame frame = initPageFrame(m_screenHangar, "IDS_MENU_TITLE_HANGAR");
    m_scrollHangar = frame.scroll;

    std::vector<HangarItemView*> views;
    size_t marked = SIZE_MAX;
    if (hangar)
    {
        // No aircraft in use leaves the list at its top end, as an offset of 0 would.
        const HangarItem* used = hangar->getItemUsed();
        for (const auto& item : hangar->getItems())
        {
            if (HangarItemView* view = HangarItemView::create(m_controller, item.get()))
            {
                // The SIZE_MAX test keeps the first match, should an id occur twice.
                if (used && item->id == used->id && marked == SIZE_MAX)
                    marked = views.size();
                views.push_back(view);
            }
        }
    }
    const Size view = m_scrollHangar->getContentSize();
    const float ih = views.empty() ? kDefaultHangarItemHeight : views.front()->getContentSize().height;
    // One gap per item and one over. Four items 150 high give 4 * 200 + 50 = 850. The first gap
    // passed to stackTiles is 0, so the top item touches the top edge, and the last one, centred
    // at 175, leaves 100 free below it.
    const float inner = std::max(view.height, views.size() * (ih + kHangarGap) + kHangarGap);
    const float markedY = stackTiles(views, view.width, inner, 0.0f, kHangarGap, marked);
    // Unlike the tiles of the other two lists, these views get no touch listener here. The menu
    // learns of changes through the onItem methods below.
    for (HangarItemView* item : views)
    {
        m_scrollHangar->addChild(item);
        m_hangarItemViews.push_back(item);
    }
    m_scrollHangar->setInnerContainerSize(Size(view.width, inner));
    m_scrollHangar->setInnerContainerPosition(Vec2(0.0f, centredOffset(m_scrollHangar, markedY, inner)));
    m_screenHangar->addChild(m_scrollHangar);
}

void ViewStateMainMenu::refreshHangarItems()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    // The manager goes first and the views after it, so that they show the new state. No view is
    // added or removed, so an item that appears later needs the page to be built again.
    if (HangarManager* hangar = game ? game->getHangarManager() : nullptr)
        hangar->refresh();
    for (HangarItemView* view : m_hangarItemViews)
        view->refresh();
}

// Redraws the views of one item without asking the manager to refresh. Before the hangar page is
// built the list is empty and the call does nothing, so item events may come at any time.
void ViewStateMainMenu::refreshHangarItem(HangarItemId id)
{
    for (HangarItemView* view : m_hangarItemViews)
    {
        if (view->getItem() && view->getItem()->id == id)
            view->refresh();
    }
}

void ViewStateMainMenu::onItemBought(HangarItemId id)
{
    refreshHangarItem(id);
}

// Only the named item is redrawn. When one aircraft takes over from another, the old one needs its
// own onItemNotUsed call to lose its mark.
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

void ViewStateMainMenu::initPanelCoins()
{
    // The panel may be missing afterwards, so each method that uses m_panelCoins tests it first.
    m_panelCoins = PanelCoins::create(m_controller);
    if (!m_panelCoins)
        return;
    // Loaded before the size is read, since the position is worked out from that size.
    m_panelCoins->load();
    const Size panel = m_panelCoins->getContentSize();
    const float h = Director::getInstance()->getVisibleSize().height;
    m_panelCoins->setScale(1.0f);
    m_panelCoins->setPosition(0.8f * panel.width, h - panel.height);
    if (m_controller)
        m_panelCoins->updateCoins(m_controller->getCoins());
    // Added to the menu itself and not to a page, so it does not come and go with any one page.
    addChild(m_panelCoins, kPanelZ);
}

void ViewStateMainMenu::showPanelCoins(bool animated)
{
    if (!m_panelCoins)
        return;
    const Size panel = m_panelCoins->getContentSize();
    const float s = m_panelCoins->getScale();
    const float h = Director::getInstance()->getVisibleSize().height;
    const float insetTop = m_controller ? m_controller->getSafeAreaInsetTop() : 0.0f;
    // Keeps the panel below the safe area at the top. At scale 1, a panel of 200 by 50 on a screen
    // 800 high with an inset of 40 goes to (160, 710).
    const Vec2 target(s * 0.8f * panel.width, h - insetTop - s * panel.height);
    // A hide still under way ends by making the panel invisible. Without this stop it would blank
    // the panel just after it was shown.
    m_panelCoins->stopAllActions();
    m_panelCoins->setVisible(true);
    if (animated)
        m_panelCoins->runAction(EaseSineOut::create(MoveTo::create(0.4f, target)));
    else
        m_panelCoins->setPosition(target);
}

void ViewStateMainMenu::hidePanelCoins(bool animated)
{
    if (!m_panelCoins)
        return;
    const Size panel = m_panelCoins->getContentSize();
    const float s = m_panelCoins->getScale();
    const float h = Director::getInstance()->getVisibleSize().height;
    // Same x as when shown, so the slide is straight up. The y lies above the screen: 800 + 0.6 *
    // 50 = 830 in the same example. The inset plays no part, as the panel only has to leave the
    // screen.
    const Vec2 target(s * 0.8f * panel.width, h + s * 0.6f * panel.height);
    m_panelCoins->stopAllActions();
    if (animated)
    {
        // Hide comes last in the sequence, so the panel stays visible while it slides. Both
        // branches end in the same state, out of view and invisible.
        m_panelCoins->runAction(Sequence::create(EaseSineIn::create(MoveTo::create(0.25f, target)), Hide::create()));
    }
    else
    {
        m_panelCoins->setPosition(target);
        m_panelCoins->setVisible(false);
    }
}

void ViewStateMainMenu::onSpend(float /*amount*/)
{
    // Shows the controller's full balance and does not subtract the amount, so a repeated event
    // cannot make the number drift. The balance must have changed before this is called.
    if (m_panelCoins && m_controller)
        m_panelCoins->updateCoins(m_controller->getCoins());
}

void ViewStateMainMenu::onCharged(float /*amount*/)
{
    if (m_panelCoins && m_controller)
        m_panelCoins->updateCoins(m_controller->getCoins());
}
