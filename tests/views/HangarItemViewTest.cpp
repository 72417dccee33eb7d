// The hangar card: its states, its title size, and buying and choosing an aircraft through the hangar.
#include "ViewsFixture.h"

#include "Game.h"
#include "HangarItem.h"
#include "HangarItemView.h"
#include "HangarManager.h"
#include "ViewKit.h"
#include "WalletManager.h"

using namespace engine;

// Checks the hangar card against the real hangar and wallet of a loaded game. Each test sets the
// balance, builds cards for chosen aircraft and compares the visible pieces with a six-letter
// pattern, or taps a button and reads the aircraft's flags and the balance. A card does not follow
// changes by itself: it needs refresh() after the wallet or its aircraft has changed. Taps need
// the card to be on a focused screen, while the tests of looks alone build cards without one.
class HangarItemViewTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        // The order counts: the base class runs first, then the game is loaded, and its managers
        // can be fetched after that. The pointers are borrowed and never deleted here.
        ViewsTest::SetUp();
        loadGame();
        hangar = m_controller->getGame()->getHangarManager();
        wallet = m_controller->getGame()->getWalletManager();
        ASSERT_TRUE(hangar && wallet);
    }

    void setCoins(float coins)
    {
        // Emptying the wallet first makes the charge set the balance instead of adding to it: with
        // 50 coins held, setCoins(7) leaves 7, not 57.
        wallet->spend(wallet->getCoins());
        wallet->charge(coins);
        hangar->refresh();
    }

    /// What a card shows, one letter a piece: bought picture, not-bought picture, price, buy, in-use, use.
    static std::string look(const HangarItemView* card)
    {
        std::string s;
        // The casts give the pieces one common type, which the braced list needs. The order here
        // fixes the meaning of each place in the patterns below.
        for (const Node* n :
             {static_cast<const Node*>(card->getBoughtPicture()), static_cast<const Node*>(card->getNotBoughtPicture()),
              static_cast<const Node*>(card->getPricePanel()), static_cast<const Node*>(card->getBuyButton()),
              static_cast<const Node*>(card->getUsedMark()), static_cast<const Node*>(card->getUseButton())})
        {
            // A piece that was never created counts the same as a hidden one.
            s += n && n->isVisible() ? 'x' : '.';
        }
        return s;
    }

    HangarManager* hangar = nullptr;
    WalletManager* wallet = nullptr;
};

TEST_F(HangarItemViewTest, TitleSizeFollowsThePlateAndTheBytes)
{
    struct Case
    {
        float plate;
        size_t bytes;
        float size;
    };
    // The size is the plate's width divided by the byte count, held between 1 and 16: 150 / 3 = 50
    // becomes 16, 200 / 20 stays 10, and 10 / 40 = 0.25 becomes 1. An empty title gets 16 with no
    // division by zero.
    const Case cases[] = {
        {150, 3, 16}, {48, 3, 16}, {200, 20, 10}, {150, 11, 150.0f / 11}, // not cut to a whole number
        {150, 0, 16}, {10, 40, 1}, {0, 5, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(HangarItemView::titleBaseSize(c.plate, c.bytes), c.size) << c.plate << " / " << c.bytes;
    }
    HangarItemView* card = HangarItemView::create(m_controller.get(), hangar->getItem(HangarItemId::Pig));
    const std::string title = ViewKit::text(m_controller.get(), "IDS_HANGAR_PLANE_PIG");
    ASSERT_EQ(card->getTitleLabel()->getString(), title);
    const float plate = card->getTitlePlate()->getContentSize().width;
    // The font is made at twice the base size and the label scaled by half, so a base of 16 loads
    // at 32 and still takes up 16. The two numbers must change together. The length is
    // title.size(), which counts bytes, not letters.
    EXPECT_FLOAT_EQ(card->getTitleLabel()->getTTFConfig().fontSize,
                    2.0f * HangarItemView::titleBaseSize(plate, title.size()));
    EXPECT_FLOAT_EQ(card->getTitleLabel()->getScale(), 0.5f);
}

TEST_F(HangarItemViewTest, EveryStateShowsItsPieces)
{
    setCoins(0);
    HangarItem* free = hangar->getItemUsed();
    ASSERT_NE(free, nullptr) << "the starting aircraft is bought and in use";
    HangarItem* dear = hangar->getItem(HangarItemId::Hover1);
    ASSERT_FALSE(dear->bought);

    HangarItemView* used = HangarItemView::create(m_controller.get(), free);
    // Bought picture and in-use mark, with no price and no button: the aircraft in use offers
    // nothing to tap.
    EXPECT_EQ(look(used), "x...x.");
    EXPECT_TRUE(shows(used->getBackground(), "gfx/hangar/hangar_bkg_active.png"));

    HangarItemView* tooDear = HangarItemView::create(m_controller.get(), dear);
    EXPECT_EQ(look(tooDear), ".xx...") << "the price shows, the buy button does not";
    EXPECT_TRUE(shows(tooDear->getBackground(), "gfx/hangar/hangar_bkg_disabled.png"));
    EXPECT_EQ(digitsOf(tooDear->getPricePanel()), ViewKit::padded(static_cast<int64_t>(dear->price), 5));

    // A balance equal to the price is enough for the buy button to appear.
    setCoins(dear->price);
    tooDear->refresh();
    EXPECT_EQ(look(tooDear), ".xxx..");

    // Sets the flag directly, without a purchase, to get an aircraft that is bought but not in
    // use.
    dear->bought = true;
    tooDear->refresh();
    EXPECT_EQ(look(tooDear), "x....x");
    EXPECT_TRUE(shows(tooDear->getBackground(), "gfx/hangar/hangar_bkg.png"));
    EXPECT_EQ(tooDear->getTitleLabel()->getColor(), Color3B(121, 248, 157));
}

TEST_F(HangarItemViewTest, BuyingAndChoosingGoThroughTheHangarAndTheWallet)
{
    TestScreen* screen = focusedScreen();
    HangarItem* first = hangar->getItemUsed();
    HangarItem* mouse = hangar->getItem(HangarItemId::Mouse);
    ASSERT_TRUE(first && mouse && !mouse->bought);
    // The 7 coins on top show that exactly the price is taken: the balance must end at 7.
    setCoins(mouse->price + 7);
    HangarItemView* oldCard = HangarItemView::create(m_controller.get(), first);
    HangarItemView* card = HangarItemView::create(m_controller.get(), mouse);
    screen->addChild(oldCard);
    screen->addChild(card);
    // The cards stand 300 apart so that a tap on one does not land on the other.
    oldCard->setPosition(240, 600);
    card->setPosition(240, 300);

    tap(card->getBuyButton());
    // Buying also puts the new aircraft into use and takes the old one out, so one aircraft is in
    // use at a time.
    EXPECT_TRUE(mouse->bought && mouse->used);
    EXPECT_FALSE(first->used);
    EXPECT_FLOAT_EQ(wallet->getCoins(), 7);
    EXPECT_EQ(m_events.count(4), 1) << "one click";
    EXPECT_EQ(look(card), ".xxx..") << "the card waits for the page's refresh";
    card->refresh();
    oldCard->refresh();
    EXPECT_EQ(look(card), "x...x.");
    EXPECT_TRUE(shows(card->getBackground(), "gfx/hangar/hangar_bkg_active.png"));
    EXPECT_EQ(look(oldCard), "x....x");

    // This button became visible with the refresh above; before it, the old card still showed its
    // aircraft as in use.
    tap(oldCard->getUseButton());
    EXPECT_TRUE(first->used);
    EXPECT_FALSE(mouse->used);
    EXPECT_EQ(m_events.count(4), 2);
}

TEST_F(HangarItemViewTest, ButtonsActOnlyWhileTheScreenHasTheFocus)
{
    TestScreen* screen = focusedScreen();
    HangarItem* mouse = hangar->getItem(HangarItemId::Mouse);
    setCoins(mouse->price);
    HangarItemView* card = HangarItemView::create(m_controller.get(), mouse);
    screen->addChild(card);
    card->setPosition(240, 300);
    screen->lostFocus(); // a dialog over the menu
    tap(card->getBuyButton());
    EXPECT_FALSE(mouse->bought);
    EXPECT_EQ(m_events.count(4), 0);
    // The same card works again once the focus returns, so the earlier tap failed for want of
    // focus and not of coins.
    screen->focus();
    tap(card->getBuyButton());
    EXPECT_TRUE(mouse->bought);
}

TEST_F(HangarItemViewTest, RefusedBuyChangesNothing)
{
    TestScreen* screen = focusedScreen();
    HangarItem* ufo = hangar->getItem(HangarItemId::Ufo);
    setCoins(ufo->price);
    HangarItemView* card = HangarItemView::create(m_controller.get(), ufo);
    screen->addChild(card);
    card->setPosition(240, 300);
    // The balance drops after the card showed its button: the hangar refuses, the card keeps its look.
    wallet->spend(1);
    tap(card->getBuyButton());
    EXPECT_FALSE(ufo->bought);
    // The balance stays one short of the price, so the refused purchase took nothing.
    EXPECT_FLOAT_EQ(wallet->getCoins(), ufo->price - 1);
}
