/*
 * Builds the continue offer on a popup panel: a row for each way that is open, a title strip above
 * and a cancel button on the strip below. What is open and what it costs is asked of the
 * controller once, while the dialog is built, so a later change does not reach the rows. init
 * keeps a fixed order, because the rows may make the panel taller and the title's place is worked
 * out from that height. The buttons click and then leave the choice to the controller.
 */
#include "DialogViewContinue.h"

#include "GameController.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace
{

// Used twice in makeCoinsRow: as the sprite's scale and to turn the coin's unscaled content width
// into its drawn width. Both must use the same value or the gap between coin and price changes.
constexpr float kCoinScale = 1.4f;

} // namespace

std::string DialogViewContinue::formatPrice(float price)
{
    char text[32];
    // %g drops trailing zeros: 50.0f gives "50" and 2.5f gives "2.5". From a million on it turns
    // to an exponent, so 1500000 reads "1.5e+06". The longest result is well within the 32
    // characters.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(price));
    return text;
}

bool DialogViewContinue::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    initItems();
    // Copied after initItems, which may have made the background taller; an earlier copy would
    // keep the old height.
    setContentSize(m_background->getContentSize());
    // The title strip is made with its title (initLabels), above the body.
    initLabels();
    m_bottomBackground = addBottomStrip("gfx/dialogs/dialog_bottom_bkg.png");
    placeDialogStrip(m_bottomBackground);
    initMenu();
    return true;
}

void DialogViewContinue::initLabels()
{
    // The panel's upper edge, reading the background's position as its centre: at y 0 and 300
    // high, the edge is at 150.
    const float top = m_background->getPositionY() + 0.5f * m_background->getContentSize().height;
    m_titleBackground = addTitleStrip("IDS_TITLE_CONTINUE", top);
}

void DialogViewContinue::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_cancel.png", kButtonCancel, 0.5f, 0.0f,
              [this]
              {
                  click();
                  m_controller->doContinueCancel();
              });
}

// Makes the rows first and measures them, then enlarges the background if they need it, and places
// them last, since their places depend on the final height. With no way open there is nothing to
// place and the panel keeps its size.
void DialogViewContinue::initItems()
{
    const float width = m_background->getContentSize().width;
    const float rowWidth = 0.9f * width;
    Node* coins = makeCoinsRow(rowWidth);
    Node* video = makeVideoRow(rowWidth);

    const float hc = coins ? coins->getContentSize().height : 0.0f;
    const float hv = video ? video->getContentSize().height : 0.0f;
    float needed = 0.0f;
    if (coins && video)
        needed = hc + hv + 50.0f;
    else if (coins || video)
        needed = coins ? hc : hv;
    // Compared with the bare need, but enlarged with room to spare: rows of 80 and 60 need 190, so
    // a panel 150 high becomes 266, while one of 200 stays as it is.
    if (needed > m_background->getContentSize().height)
        m_background->setContentSize(Size(width, 1.4f * needed));
    const float height = m_background->getContentSize().height;

    if (coins && video)
    {
        // The centres lie half of `needed` apart, which leaves 25 between the rows whatever their
        // heights. Rows of 80 and 60 in a panel of 266 get centres at 180.5 and 85.5.
        coins->setPosition(0.5f * width, 0.5f * height + 0.25f * needed);
        video->setPosition(0.5f * width, 0.5f * height - 0.25f * needed);
    }
    else if (Node* row = coins ? coins : video)
    {
        row->setPosition(0.5f * width, 0.5f * height - 0.1f * row->getContentSize().height);
    }
}

// Lays price, coin and button out around the row's own origin, so that initItems can place the row
// by its middle. A part that could not be made is skipped and the row is still returned.
Node* DialogViewContinue::makeCoinsRow(float rowWidth)
{
    if (!m_controller->isContinueCoins())
        return nullptr;
    Node* row = Node::create();
    row->setName(kCoinsRow);
    m_background->addChild(row);

    Label* price = Label::createWithTTF(formatPrice(m_controller->getContinueCoins()), kMenuFont, 24.0f, Size(),
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (price)
    {
        price->setTextColor(kTextColor);
        price->setAliasTexParameters();
        row->addChild(price);
    }
    Sprite* coin = Sprite::createWithSpriteFrameName("gfx/cockpit/coin/coin_0.png");
    if (coin)
    {
        coin->setScale(kCoinScale);
        row->addChild(coin);
        runFramesForever(coin,
                         {"gfx/cockpit/coin/coin_0.png", "gfx/cockpit/coin/coin_1.png", "gfx/cockpit/coin/coin_2.png",
                          "gfx/cockpit/coin/coin_3.png", "gfx/cockpit/coin/coin_4.png", "gfx/cockpit/coin/coin_5.png"},
                         0.1f);
    }
    ui::Button* button = makeButton("gfx/dialogs/button_continue_coins.png", kButtonCoins,
                                    [this]
                                    {
                                        click();
                                        m_controller->doContinueCoins();
                                    });
    if (button)
        row->addChild(button);

    const float rowHeight =
        std::max(price ? price->getContentSize().height : 0.0f, button ? button->getContentSize().height : 0.0f);
    const Vec2 at(-0.15f * rowWidth, 0.0f);
    const float priceWidth = price ? price->getContentSize().width : 0.0f;
    if (price)
        price->setPosition(at);
    // 0.6 of the drawn width, not half, leaves a tenth of the coin as a gap. With a row of 400, a
    // price 50 wide and a coin 30 wide, the price is at -60 and the coin at -110.2.
    if (coin)
        coin->setPosition(at.x - 0.5f * priceWidth - 0.6f * coin->getContentSize().width * kCoinScale, at.y);
    if (button)
        button->setPosition(0.3f * rowWidth, at.y);
    row->setContentSize(Size(rowWidth, rowHeight));
    return row;
}

Node* DialogViewContinue::makeVideoRow(float rowWidth)
{
    if (!m_controller->isContinueVideo())
        return nullptr;
    Node* row = Node::create();
    row->setName(kVideoRow);
    m_background->addChild(row);

    // Height 0 lets the text wrap and grow downwards by lines. In a row of 400 the label spans
    // -180 to 60 and the button's centre is at 120, so a button up to 120 wide does not touch it.
    Label* label = Label::createWithTTF(textOf("IDS_MSG_CONTINUE_VIDEO"), kMenuFont, 18.0f, Size(0.6f * rowWidth, 0.0f),
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (label)
    {
        label->setTextColor(kTextColor);
        label->setAliasTexParameters();
        row->addChild(label);
    }
    ui::Button* button = makeButton("gfx/dialogs/button_continue_video.png", kButtonVideo,
                                    [this]
                                    {
                                        click();
                                        m_controller->doContinueVideo();
                                    });
    if (button)
        row->addChild(button);

    const float rowHeight =
        std::max(label ? label->getContentSize().height : 0.0f, button ? button->getContentSize().height : 0.0f);
    if (label)
        label->setPosition(-0.15f * rowWidth, 0.0f);
    if (button)
        button->setPosition(0.3f * rowWidth, 0.0f);
    row->setContentSize(Size(rowWidth, rowHeight));
    return row;
}
