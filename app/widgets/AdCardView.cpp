#include "AdCardView.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"

using namespace engine;
using AdCard = platform::DesktopActivity::AdCard;

namespace
{
// An alpha of 190 out of 255 lets about a quarter of the game show through.
constexpr Color4B kDim{0, 0, 0, 190};
constexpr Color4B kPanel{238, 234, 222, 255};
constexpr Color4B kPanelEdge{60, 60, 60, 255};
constexpr Color3B kInk{30, 34, 40};
constexpr Color4B kBanner{250, 250, 250, 235};
constexpr float kPanelHeight = 240.0f;
constexpr float kEdge = 3.0f;
} // namespace

// Returns an autoreleased view, so the caller has to add it to a parent or retain it to keep it. A
// failed init gives null.
AdCardView* AdCardView::create()
{
    auto* view = new AdCardView();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool AdCardView::init()
{
    if (!Node::init())
    {
        return false;
    }
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    m_cardNode = Node::create();
    addChild(m_cardNode);
    if (LayerColor* dim = LayerColor::create(kDim, size.width, size.height))
    {
        dim->setPosition(origin);
        m_cardNode->addChild(dim);
    }
    // The panel takes 80% of the width and is centred: a visible width of 1000 gives a panel of
    // 800 with 100 free on either side.
    const float panelWidth = size.width * 0.8f;
    const Vec2 panelAt(origin.x + (size.width - panelWidth) * 0.5f, origin.y + (size.height - kPanelHeight) * 0.5f);
    // A slightly larger rectangle added before the panel, so it lies beneath and only a 3-unit
    // border shows. For an 800-wide panel it measures 806 by 246.
    if (LayerColor* edge = LayerColor::create(kPanelEdge, panelWidth + 2 * kEdge, kPanelHeight + 2 * kEdge))
    {
        edge->setPosition(Vec2(panelAt.x - kEdge, panelAt.y - kEdge));
        m_cardNode->addChild(edge);
    }
    if (LayerColor* panel = LayerColor::create(kPanel, panelWidth, kPanelHeight))
    {
        panel->setPosition(panelAt);
        m_cardNode->addChild(panel);
    }
    const float midX = origin.x + size.width * 0.5f;
    const float midY = origin.y + size.height * 0.5f;
    m_title = Label::createWithTTF("Advertisement", kFont, 40.0f);
    // A label that could not be created is left out, and the card still works without its text.
    if (m_title)
    {
        m_title->setColor(kInk);
        m_title->setPosition(Vec2(midX, midY + 40.0f));
        m_cardNode->addChild(m_title);
    }
    m_kind = Label::createWithTTF(kindText(AdCard::Interstitial), kFont, 26.0f);
    if (m_kind)
    {
        m_kind->setColor(kInk);
        m_kind->setPosition(Vec2(midX, midY - 30.0f));
        m_cardNode->addChild(m_kind);
    }
    m_cardNode->setVisible(false);

    m_bannerNode = Node::create();
    addChild(m_bannerNode);
    if (LayerColor* strip = LayerColor::create(kBanner, size.width, kBannerHeight))
    {
        strip->setPosition(origin);
        m_bannerNode->addChild(strip);
    }
    if (Label* text = Label::createWithTTF("Advertisement", kFont, 20.0f))
    {
        text->setColor(kInk);
        text->setPosition(Vec2(midX, origin.y + kBannerHeight * 0.5f));
        m_bannerNode->addChild(text);
    }
    // Both nodes start hidden because show sets visibility only when the look changes.
    m_bannerNode->setVisible(false);

    // A full-window ad covers the game: no touch may reach what lies under it.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning true claims the touch, which is then swallowed. With a banner or nothing showing
    // it returns false, and the touch passes on to the game.
    touches->onTouchBegan = [this](Touch*, Event*) { return m_look == Look::Card; };
    // Scene-graph priority follows drawing order, so this view has to lie above the game's nodes
    // to be asked first.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    scheduleUpdate();
    return true;
}

void AdCardView::setActivity(const platform::DesktopActivity* activity)
{
    if (!activity)
    {
        m_source = nullptr;
        return;
    }
    // The lambda keeps the bare pointer and reads it every frame, so the activity must outlive
    // this view or be cleared with setActivity(nullptr).
    m_source = [activity]
    {
        Showing showing;
        showing.card = activity->getCard();
        showing.banner = activity->isBannerShown();
        return showing;
    };
}

AdCardView* AdCardView::getFrom(const Node* scene)
{
    // Searches only the scene's direct children, so the view has to be added there under kName to
    // be found.
    return scene ? dynamic_cast<AdCardView*>(scene->getChildByName(kName)) : nullptr;
}

void AdCardView::update(float)
{
    show(m_source ? m_source() : Showing{});
}

void AdCardView::show(const Showing& showing)
{
    // A card takes precedence: if a card and a banner are both reported, only the card is shown.
    const Look look = showing.card != AdCard::None ? Look::Card : showing.banner ? Look::Banner : Look::Hidden;
    // Handled before the early return below, because one kind of card may follow another while the
    // look stays Card. An unchanged kind leaves the label alone, although this runs every frame.
    if (look == Look::Card && showing.card != m_card && m_kind)
    {
        m_kind->setString(kindText(showing.card));
    }
    m_card = look == Look::Card ? showing.card : AdCard::None;
    if (look == m_look)
    {
        return;
    }
    m_look = look;
    m_cardNode->setVisible(look == Look::Card);
    m_bannerNode->setVisible(look == Look::Banner);
}

std::string AdCardView::kindText(AdCard card)
{
    switch (card)
    {
    case AdCard::Interstitial:
        return "Interstitial";
    case AdCard::InterstitialPlay:
        return "In-play interstitial";
    case AdCard::RewardedVideo:
        return "Rewarded video";
    case AdCard::None:
        break;
    }
    return "";
}
