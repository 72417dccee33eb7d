/*
 * Builds every piece a card may need at once and afterwards only switches what is visible. `load`
 * makes the background and the strip first, because the pictures hang on the one and the plate,
 * price, mark and buttons on the other, and it ends in `refresh`, which turns the item's flags
 * into visibility. A touch passes `canAct` and then reaches the hangar manager by the item's id.
 * Pieces that could not be made stay null, and the later steps test for that.
 */
#include "HangarItemView.h"

#include "Game.h"
#include "GameController.h"
#include "HangarItem.h"
#include "HangarManager.h"
#include "ViewKit.h"

#include <algorithm>

using namespace engine;
using engine::ui::Widget;

namespace
{

const Color3B kTitle(121, 248, 157);

// The sheet frames and title of one aircraft; `picturesOf` picks the row.
struct Pictures
{
    const char* bought;
    const char* notBought;
    // A language key, not the text itself; `getTitle` looks it up.
    const char* title;
};

// Indexed by the number behind the item's id, so the order of the rows must follow the numbering
// of the ids. A new aircraft needs its row at the position of its id, or it shows the pictures and
// title of the first row.
const Pictures kPictures[] = {
    {"gfx/hangar/item_harrier.png", "gfx/hangar/item_harrier_disabled.png", "IDS_HANGAR_PLANE_NORMAL"},
    {"gfx/hangar/item_mouse.png", "gfx/hangar/item_mouse_disabled.png", "IDS_HANGAR_PLANE_MOUSE"},
    {"gfx/hangar/item_pig.png", "gfx/hangar/item_pig_disabled.png", "IDS_HANGAR_PLANE_PIG"},
    {"gfx/hangar/item_ufo.png", "gfx/hangar/item_ufo_disabled.png", "IDS_HANGAR_PLANE_UFO"},
    {"gfx/hangar/item_ah64.png", "gfx/hangar/item_ah64_disabled.png", "IDS_HANGAR_PLANE_AH64"},
    {"gfx/hangar/item_a10.png", "gfx/hangar/item_a10_disabled.png", "IDS_HANGAR_PLANE_A10"},
    {"gfx/hangar/item_boat1.png", "gfx/hangar/item_boat1_disabled.png", "IDS_HANGAR_PLANE_BOAT1"},
    {"gfx/hangar/item_hover1.png", "gfx/hangar/item_hover1_disabled.png", "IDS_HANGAR_PLANE_HOVER1"},
};

// Gives a valid row whatever comes in: with eight rows the ids 0 to 7 find their own, while a null
// item, a negative id or an id of 8 falls back to row 0.
const Pictures& picturesOf(const HangarItem* item)
{
    const int id = item ? static_cast<int>(item->id) : 0;
    return kPictures[id >= 0 && id < static_cast<int>(std::size(kPictures)) ? id : 0];
}

/// Adds a sprite of a sheet frame to `parent` at (x, y); the position may use the sprite's own size.
template <class Place> Sprite* addSprite(Node* parent, const std::string& frame, Place place)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (sprite && parent)
    {
        // `place` runs only here because the size it receives is known once the sprite exists.
        sprite->setPosition(place(sprite->getContentSize()));
        parent->addChild(sprite);
    }
    return sprite;
}

} // namespace

HangarItemView* HangarItemView::create(GameController* controller, HangarItem* item)
{
    auto* card = new HangarItemView(controller, item);
    card->init();
    card->load();
    card->autorelease();
    return card;
}

// Divides by bytes, not letters, so a title with multi-byte characters gets smaller type than its
// letter count suggests. On a plate 120 wide, 10 bytes give 12, 5 bytes give 24 and are held at
// 16, and 200 bytes give 0.6 and are raised to 1.
float HangarItemView::titleBaseSize(float plateWidth, size_t bytes)
{
    // Must come before the division, which would otherwise divide by zero.
    if (bytes == 0)
    {
        return 16.0f;
    }
    return std::clamp(plateWidth / static_cast<float>(bytes), 1.0f, 16.0f);
}

bool HangarItemView::load()
{
    m_background = addSprite(this, "gfx/hangar/hangar_bkg.png", [](Size) { return Vec2(0.0f, 0.0f); });
    const Size bg = m_background ? m_background->getContentSize() : Size();
    // With a background 200 high and a strip 20 high this puts the strip at y = -100 - 60 = -160.
    m_bottom = addSprite(this, "gfx/hangar/hangar_bottom.png",
                         [bg](Size s) { return Vec2(0.0f, -bg.height * 0.5f - s.height * 3.0f); });
    // Both calls read the sizes of the background and the strip and add children to them, so they
    // cannot move above the two sprites.
    initBoughtContent();
    initNotBoughtContent();

    const Size strip = m_bottom ? m_bottom->getContentSize() : Size();
    m_titlePlate = addSprite(m_bottom, "gfx/hangar/item_title_bkg.png",
                             [strip](Size s) { return Vec2(strip.width - s.width * 0.55f, s.height * 0.2f); });
    if (m_titlePlate)
    {
        const Size plate = m_titlePlate->getContentSize();
        const std::string title = getTitle();
        const float s = titleBaseSize(plate.width, title.size());
        // The letters and their box are made at twice the size and the label is scaled by a half
        // below, which keeps the apparent size but gives finer letters. With s = 12 on a plate 120
        // wide, the font is 24 and the box 240, shown as 12 and 120. Change both factors and the
        // scale together.
        m_titleLabel = Label::createWithTTF(title, "fonts/menu_font.ttf", 2.0f * s, Size(2.0f * plate.width, 0.0f),
                                            TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (m_titleLabel)
        {
            m_titleLabel->setColor(kTitle);
            m_titleLabel->setAliasTexParameters();
            m_titleLabel->setScale(0.5f);
            m_titleLabel->setPosition(plate.width * 0.5f, plate.height * 0.5f);
            m_titlePlate->addChild(m_titleLabel);
        }
    }

    m_pricePanel = PanelCoins::create(m_controller);
    if (m_pricePanel && m_pricePanel->load() && m_bottom)
    {
        const Size panel = m_pricePanel->getContentSize();
        m_pricePanel->setScale(1.1f);
        m_pricePanel->setPosition(panel.width * 0.65f, panel.height * 0.4f);
        // Needs the digits that the panel's `load` builds. The panel stops at 99999, so a higher
        // price shows as that.
        m_pricePanel->updateCoins(m_item ? m_item->price : 0.0f);
        m_bottom->addChild(m_pricePanel);
    }
    else
    {
        // A panel that was not added has no parent to keep it and is already autoreleased, so the
        // pointer is dropped before `refresh` could use it.
        m_pricePanel = nullptr;
    }

    // The width is the background's alone; with the heights 200 and 20 from above the card counts
    // as 200 + 50 = 250 high.
    setContentSize(Size(bg.width, bg.height + strip.height * 2.5f));
    refresh();
    return true;
}

void HangarItemView::initBoughtContent()
{
    const Size bg = m_background ? m_background->getContentSize() : Size();
    const Size strip = m_bottom ? m_bottom->getContentSize() : Size();
    m_boughtPicture = addSprite(m_background, picturesOf(m_item).bought,
                                [bg](Size) { return Vec2(bg.width * 0.5f, bg.height * 0.45f); });
    // The mark and the two buttons use the same position rule on the strip, so at most one of them
    // may be visible; `refresh` sees to that.
    m_usedMark = addSprite(m_bottom, "gfx/hangar/button_used.png",
                           [strip](Size s) { return Vec2(strip.width * 0.5f, s.height * 0.15f); });
    m_useButton = makeButton("gfx/hangar/button_available.png", "gfx/hangar/button_available_hover.png");
    if (m_useButton)
    {
        // The callback holds a plain `this`, so the button must not outlive the card.
        m_useButton->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onUse(sender, type); });
    }
}

void HangarItemView::initNotBoughtContent()
{
    const Size bg = m_background ? m_background->getContentSize() : Size();
    // Lies exactly where the bought picture lies; `refresh` hides one of the two.
    m_notBoughtPicture = addSprite(m_background, picturesOf(m_item).notBought,
                                   [bg](Size) { return Vec2(bg.width * 0.5f, bg.height * 0.45f); });
    m_buyButton = makeButton("gfx/hangar/button_buy.png", "gfx/hangar/button_buy_hover.png");
    if (m_buyButton)
    {
        m_buyButton->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onBuy(sender, type); });
    }
}

// Shared by the buy and use buttons. Returns null without a strip or when the button cannot be
// made, so callers test the result before adding a listener.
ui::Button* HangarItemView::makeButton(const std::string& normal, const std::string& pressed)
{
    if (!m_bottom)
    {
        return nullptr;
    }
    ui::Button* button = ui::Button::create(normal, pressed, "", Widget::TextureResType::PLIST);
    if (button)
    {
        button->setPressedActionEnabled(false);
        button->setPosition(m_bottom->getContentSize().width * 0.5f, button->getContentSize().height * 0.15f);
        m_bottom->addChild(button);
    }
    return button;
}

// Only `load` puts this text on the plate; `refresh` does not renew it, so an existing card keeps
// its title after a change of language.
std::string HangarItemView::getTitle() const
{
    return ViewKit::text(m_controller, picturesOf(m_item).title);
}

// Derives everything from three flags and can be called again at any time after `load`. An item
// neither bought nor available shows its price without a button; a null item looks the same, with
// a price of 0.
void HangarItemView::refresh()
{
    const bool bought = m_item && m_item->bought;
    // The used flag counts only for a bought item, which keeps the mark and the buy button from
    // showing together.
    const bool used = bought && m_item->used;
    const bool available = m_item && m_item->available;
    if (m_background)
    {
        // Only the frame changes; the sprite stays the parent of both pictures.
        m_background->setSpriteFrame(!bought ? "gfx/hangar/hangar_bkg_disabled.png"
                                     : used  ? "gfx/hangar/hangar_bkg_active.png"
                                             : "gfx/hangar/hangar_bkg.png");
    }
    auto showIf = [](Node* node, bool shown)
    {
        if (node)
        {
            node->setVisible(shown);
        }
    };
    showIf(m_boughtPicture, bought);
    showIf(m_notBoughtPicture, !bought);
    showIf(m_pricePanel, !bought);
    // These three conditions exclude one another: not bought, bought and used, bought and not
    // used.
    showIf(m_buyButton, !bought && available);
    showIf(m_usedMark, used);
    showIf(m_useButton, bought && !used);
    if (m_titleLabel)
    {
        m_titleLabel->setColor(kTitle);
    }
}

// Also guards the pointers: once it returns true, `onBuy` and `onUse` use the item and the
// controller without testing them again.
bool HangarItemView::canAct(Widget::TouchEventType type) const
{
    // A card under a dialog, or on a menu still sliding, keeps its buttons still.
    return type == Widget::TouchEventType::ENDED && m_item && m_controller &&
           ViewKit::isMainMenuFocused(this, m_controller);
}

// Does not look at the item's flags; `refresh` shows this button only for an item that is
// available and not yet bought.
void HangarItemView::onBuy(Ref*, Widget::TouchEventType type)
{
    if (!canAct(type))
    {
        return;
    }
    // Sent before the manager is looked up, so the click is dispatched even when there is no game
    // or no manager.
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    if (HangarManager* hangar = m_controller->getGame() ? m_controller->getGame()->getHangarManager() : nullptr)
    {
        hangar->buy(m_item->id);
    }
}

void HangarItemView::onUse(Ref*, Widget::TouchEventType type)
{
    if (!canAct(type))
    {
        return;
    }
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    // Without a game the conditional gives null and the touch ends with the click event alone.
    if (HangarManager* hangar = m_controller->getGame() ? m_controller->getGame()->getHangarManager() : nullptr)
    {
        hangar->use(m_item->id);
    }
}
