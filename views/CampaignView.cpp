/*
 * Builds one campaign tile from the campaign's state at that moment, in an unlocked or a locked
 * form; a null campaign takes the locked form. `create` runs `load`, which makes the button
 * picture, then the points plate, then the content, and last lays the row out. The order matters:
 * the content is placed on the picture and writes the points on the plate, and the layout needs
 * the finished badges. Nothing here refreshes the labels later, so changed progress needs a new
 * tile.
 */
#include "CampaignView.h"

#include "Campaign.h"
#include "TileLayout.h"
#include "ViewKit.h"

#include <algorithm>

using namespace engine;

namespace
{

const Color3B kText(128, 226, 175);

} // namespace

CampaignView* CampaignView::create(GameController* controller, Campaign* campaign)
{
    auto* tile = new CampaignView(controller, campaign);
    if (!tile->load())
    {
        // The tile is not in the autorelease pool yet, so it is deleted directly; after
        // `autorelease` that would free it twice.
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    tile->setTouchEnabled(true);
    // The opposite of the `unlocked` test in `load`, so the disabled state and the "off" picture
    // go together. Keep the two tests the same.
    if (!campaign || !campaign->isUnlocked())
    {
        tile->setEnabled(false);
        tile->setHighlighted(false);
        tile->setBright(false);
    }
    return tile;
}

bool CampaignView::load()
{
    const bool unlocked = m_campaign && m_campaign->isUnlocked();
    if (!CustomButton::init(unlocked ? "gfx/menu/button_campaign_on.png" : "gfx/menu/button_campaign_off.png", true))
    {
        return false;
    }
    if (unlocked)
    {
        m_pointsPlate = Sprite::createWithSpriteFrameName("gfx/menu/campaign_points.png");
        if (m_pointsPlate)
        {
            const Size plate = m_pointsPlate->getContentSize();
            // Rests the plate on the top edge of the picture, flush left. With a picture 100 high
            // and a plate 30 high the centre is at y = 115, so the plate spans 100 to 130.
            m_pointsPlate->setPosition(plate.width * 0.5f, m_icon->getContentSize().height + plate.height * 0.5f);
            m_icon->addChild(m_pointsPlate);
        }
    }
    initContent();
    // Without either badge the layout is skipped and the tile still counts as loaded. The plate
    // may be null here, as it is on a locked tile.
    if (m_numberBadge && m_ordersBadge)
    {
        TileLayout::layOut(this, m_icon, m_numberBadge, m_ordersBadge, m_pointsPlate);
    }
    return true;
}

void CampaignView::initContent()
{
    const Size p = m_icon->getContentSize();
    const bool unlocked = m_campaign && m_campaign->isUnlocked();
    if (unlocked)
    {
        const float progress = std::clamp(m_campaign->getCompletion(), 0.0f, 1.0f);
        m_statusBar = Sprite::create("gfx/menu/button_campaign_status.png");
        if (m_statusBar)
        {
            // The anchor at the left end keeps that end in place when the bar is cut below, so
            // progress grows to the right.
            m_statusBar->setAnchorPoint(Vec2(0.0f, 0.5f));
            m_statusBar->setPosition(p.width * 0.025f, p.height * 0.55f);
            Rect rect = m_statusBar->getTextureRect();
            // Cuts the picture instead of scaling it: a bar 200 wide at progress 0.7 shows its
            // first 140. The clamp above keeps the cut inside the picture.
            rect.size.width = m_statusBar->getTexture() ? rect.size.width * progress : 0.0f;
            m_statusBar->setTextureRect(rect);
            m_icon->addChild(m_statusBar);
        }
        // The finished missions are counted back from the progress, so that 7 of 10 shows 70 %, not the
        // 69 % that 0.7 in single precision times 100 would give.
        const int missions = m_campaign->getMissionCount();
        // Rounding absorbs the float error: 2 of 3 missions gives about 0.6667 * 3, which rounds
        // to 2. With no missions there is no count to go back to, so the progress is converted
        // directly.
        const int percent =
            missions > 0 ? ViewKit::wholePercent(static_cast<int64_t>(std::lround(progress * missions)), missions, 0)
                         : ViewKit::wholePercent(progress);
        TileLayout::addLabel(m_icon, std::to_string(percent) + "%", 18.0f, p.width * 0.86f, kText, p.width * 0.43f,
                             p.height * 0.5f);
    }
    else
    {
        TileLayout::addLabel(m_icon, "-", 22.0f, p.width * 0.86f, kText, p.width * 0.43f, p.height * 0.55f);
    }

    m_numberBadge = Sprite::createWithSpriteFrameName("gfx/menu/button_campaign_number.png");
    if (m_numberBadge)
    {
        const Size n = m_numberBadge->getContentSize();
        addChild(m_numberBadge);
        // A locked campaign still shows its number; "S" appears only when there is no campaign.
        TileLayout::addLabel(m_numberBadge, m_campaign ? m_campaign->getIdRoman() : "S", 20.0f, n.width * 0.9f, kText,
                             n.width * 0.5f, n.height * 0.5f);
    }

    m_ordersBadge = Sprite::createWithSpriteFrameName("gfx/menu/button_campaign_orders.png");
    // Leaves the member null, which makes `load` skip the layout.
    if (!m_ordersBadge)
    {
        return;
    }
    addChild(m_ordersBadge);
    const Size o = m_ordersBadge->getContentSize();
    if (unlocked)
    {
        Sprite* mark = Sprite::createWithSpriteFrameName("gfx/menu/order.png");
        // Zero when the mark is missing, which centres the label on the badge. With a badge 100
        // wide and a mark 20 wide, the mark covers 5 to 25 and the label gets a width of 75 around
        // x = 60.
        const float markWidth = mark ? mark->getContentSize().width : 0.0f;
        if (mark)
        {
            mark->setPosition(markWidth * 0.75f, o.height * 0.5f);
            m_ordersBadge->addChild(mark);
        }
        // Three orders a mission: 12 orders in a campaign of 10 missions read "12/30".
        const std::string orders =
            std::to_string(m_campaign->getOrders()) + "/" + std::to_string(m_campaign->getMissionCount() * 3);
        TileLayout::addLabel(m_ordersBadge, orders, 16.0f, o.width * 0.95f - markWidth, kText,
                             o.width * 0.5f + markWidth * 0.5f, o.height * 0.5f);
        if (m_pointsPlate)
        {
            const Size plate = m_pointsPlate->getContentSize();
            // The cap is the largest number of seven digits, matching the padding to 7; change
            // both together.
            TileLayout::addLabel(m_pointsPlate,
                                 ViewKit::padded(ViewKit::wholeCapped(m_campaign->getPoints(), 9999999), 7), 16.0f,
                                 plate.width * 0.9f, kText, plate.width * 0.5f, plate.height * 0.45f);
        }
    }
    else
    {
        // Three empty marks side by side around the middle: 20 wide on a badge of 100, they sit at
        // 30, 50 and 70.
        for (int i = -1; i <= 1; ++i)
        {
            if (Sprite* mark = Sprite::createWithSpriteFrameName("gfx/menu/order_empty.png"))
            {
                mark->setPosition(o.width * 0.5f + i * mark->getContentSize().width, o.height * 0.5f);
                m_ordersBadge->addChild(mark);
            }
        }
    }
}

void CampaignView::setCurrent(bool current)
{
    m_current = current;
}
