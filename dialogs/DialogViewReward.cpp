/*
 * Shows the day's coin amount with a matching pile of pictures, and pays it out on OK. The amount
 * comes from the rewards manager and is read while the dialog is built; pileOf rounds it up to a
 * fixed step, which selects one of the picture lists. The panel gets its final size before
 * anything is placed, because the labels and pictures take their positions from the background's
 * size. Collecting is static, so it needs a controller but no dialog.
 */
#include "DialogViewReward.h"

#include "CustomEventType.h"
#include "GameController.h"
#include "RewardsManager.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

using namespace engine;

DialogViewReward* DialogViewReward::create(GameController* controller)
{
    return createDialog<DialogViewReward>(controller);
}

bool DialogViewReward::init()
{
    if (!Node::init())
        return false;
    Scale9Sprite* panel = initPopupPanel();
    // The height is a quarter more than the plain popup's, so a 400 high panel becomes 500; the
    // width is unchanged.
    resizePanel(Size(panel->getContentSize().width, 1.25f * panel->getContentSize().height));
    m_bottomBackground = addBottomStrip("gfx/dialogs/dialog_bottom_bkg.png");
    initLabels();
    initMenu();
    addIcons(currentCoins());
    placeDialogStrip(m_bottomBackground);
    return true;
}

int DialogViewReward::currentCoins() const
{
    RewardsManager* rewards = m_controller->getRewardsManager();
    // Without a manager the amount is 0, which the label shows and which selects the smallest
    // pile.
    return rewards ? rewards->getCurrentCoins() : 0;
}

void DialogViewReward::initLabels()
{
    const Size size = m_background->getContentSize();
    m_amountLabel = Label::createWithTTF(std::to_string(currentCoins()) + "\n", kCaptionFont, 34.0f,
                                         Size(0.8f * size.width, 0.0f), TextHAlignment::CENTER, TextVAlignment::CENTER);
    // This is where the coins word goes if the amount label could not be made: the middle of the
    // panel.
    float y = 0.5f * size.height;
    if (m_amountLabel)
    {
        m_amountLabel->setColor(Color3B(kTextColor.r, kTextColor.g, kTextColor.b));
        m_amountLabel->setAliasTexParameters();
        m_amountLabel->setPosition(0.5f * size.width, 0.5f * size.height);
        m_background->addChild(m_amountLabel);
        // The word is centred on the amount label's lower edge. With a panel 500 high and a label
        // 80 high, y is 250 - 40 = 210.
        y -= 0.5f * m_amountLabel->getContentSize().height;
    }
    m_coinsWordLabel =
        Label::createWithTTF(textOf("IDS_STORE_COINS"), kCaptionFont, 22.0f, Size(0.8f * size.width, 0.0f),
                             TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (m_coinsWordLabel)
    {
        m_coinsWordLabel->setColor(Color3B(kTextColor.r, kTextColor.g, kTextColor.b));
        m_coinsWordLabel->setAliasTexParameters();
        m_coinsWordLabel->setPosition(0.5f * size.width, y);
        m_background->addChild(m_coinsWordLabel);
    }
}

void DialogViewReward::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.5f, 0.0f,
              [this] { collect(m_controller); });
}

void DialogViewReward::collect(GameController* controller)
{
    controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    // The reward is collected before the popup is closed, so the payout does not depend on what
    // closing does.
    controller->collectReward();
    controller->doDialogCancel();
}

int DialogViewReward::pileOf(int amount)
{
    // The bounds must stay in ascending order, since the first one that is not exceeded wins. Each
    // bound is inclusive: 50 gives 50, 51 gives 100 and 750 gives 750; zero and negative amounts
    // also give 50.
    for (int bound : {50, 100, 200, 300, 500, 750})
    {
        if (amount <= bound)
            return bound;
    }
    // Everything above 750 shares the largest pile, so 751 and 5000 both give 1000.
    return 1000;
}

void DialogViewReward::addIcons(int amount)
{
    // The case labels must match the values pileOf returns; a new bound without a case here would
    // fall through to the largest pile.
    switch (pileOf(amount))
    {
    case 50:
        addIcons50();
        break;
    case 100:
        addIcons100();
        break;
    case 200:
        addIcons200();
        break;
    case 300:
        addIcons300();
        break;
    case 500:
        addIcons500();
        break;
    case 750:
        addIcons750();
        break;
    default:
        addIcons1000();
        break;
    }
}

void DialogViewReward::addPile(std::initializer_list<Picture> pictures)
{
    const Size size = m_background->getContentSize();
    // Pictures are added in list order, so where two overlap the later one is drawn over the
    // earlier; reordering a list changes the look of its pile.
    for (const Picture& picture : pictures)
    {
        Sprite* sprite = Sprite::createWithSpriteFrameName(std::string("gfx/store/store_") + picture.name + ".png");
        // A picture that cannot be loaded is left out and the rest of the pile is still built.
        if (!sprite)
            continue;
        sprite->setFlippedX(picture.mirrored);
        // The fractions keep the pile in proportion to the panel: 0.2 and 0.25 on a 400 by 500
        // panel give the point (80, 125).
        sprite->setPosition(picture.fx * size.width, picture.fy * size.height);
        m_background->addChild(sprite);
    }
}

void DialogViewReward::addIcons50()
{
    addPile({{"coins_1", 0.2f, 0.2f, true}, {"coins_2", 0.8f, 0.25f, false}});
}

void DialogViewReward::addIcons100()
{
    addPile({{"coins_2", 0.2f, 0.25f, true},
             {"coins_1", 0.3f, 0.2f, true},
             {"coins_2", 0.8f, 0.25f, false},
             {"coins_1", 0.67f, 0.2f, false}});
}

void DialogViewReward::addIcons200()
{
    // This differs from the pile for 100 only in the outer right picture, where gold_1 replaces
    // coins_2.
    addPile({{"coins_2", 0.2f, 0.25f, true},
             {"coins_1", 0.3f, 0.2f, true},
             {"gold_1", 0.8f, 0.25f, false},
             {"coins_1", 0.67f, 0.2f, false}});
}

void DialogViewReward::addIcons300()
{
    addPile({{"gold_1", 0.2f, 0.25f, true},
             {"coins_1", 0.3f, 0.2f, true},
             {"gold_2", 0.8f, 0.35f, false},
             {"coins_1", 0.67f, 0.2f, false}});
}

void DialogViewReward::addIcons500()
{
    addPile({{"gold_2", 0.2f, 0.35f, true},
             {"coins_2", 0.3f, 0.2f, true},
             {"gold_2", 0.8f, 0.35f, false},
             {"money_2", 0.67f, 0.2f, false}});
}

void DialogViewReward::addIcons750()
{
    // The gold stands higher here than in the pile for 500, at 0.45 instead of 0.35, with the
    // money and coins added after it at lower heights and so in front.
    addPile({{"gold_2", 0.2f, 0.45f, true},
             {"money_3", 0.3f, 0.3f, true},
             {"coins_2", 0.2f, 0.2f, true},
             {"gold_2", 0.8f, 0.45f, false},
             {"money_3", 0.7f, 0.3f, false},
             {"coins_2", 0.82f, 0.2f, false},
             {"coins_1", 0.5f, 0.15f, false}});
}

void DialogViewReward::addIcons1000()
{
    addPile({{"gold_2", 0.2f, 0.45f, true},
             {"money_6", 0.3f, 0.3f, true},
             {"money_4", 0.2f, 0.2f, true},
             {"gold_2", 0.8f, 0.45f, false},
             {"money_3", 0.7f, 0.3f, false},
             {"money_5", 0.82f, 0.2f, false},
             {"coins_1", 0.55f, 0.15f, false},
             {"money_1", 0.45f, 0.15f, false}});
}
