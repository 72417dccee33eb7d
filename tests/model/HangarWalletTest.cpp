/*
 * Runs the hangar and the wallet inside a fully loaded Game and checks the listener events, the
 * player's plane and the keys left in Storage against each other. Each Game test starts from
 * launch(), which prepares Storage before the Game loads from it. Recording listeners turn
 * callbacks into strings, so a whole event sequence is compared at once. Two tests do without a
 * Game object: one drives a bare WalletManager, the other the static conversions between planes
 * and hangar items.
 */
#include "ModelFixture.h"

#include "Game.h"

namespace
{

// Puts all five callbacks into one vector, so the order between different kinds of event is
// checked too. The number is the enum value, not the place in the hangar list: "bought 4" is the
// Ah64, 5 the A10, 3 the Ufo.
struct HangarLog : HangarListener
{
    void onItemBought(HangarItemId id) override { add("bought", id); }
    void onItemUsed(HangarItemId id) override { add("used", id); }
    void onItemNotUsed(HangarItemId id) override { add("notUsed", id); }
    void onItemAvailable(HangarItemId id) override { add("available", id); }
    void onItemNotAvailable(HangarItemId id) override { add("notAvailable", id); }
    void add(const char* what, HangarItemId id)
    {
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(id)));
    }
    std::vector<std::string> log;
};

struct WalletLog : WalletListener
{
    // The cast drops any fraction, so 500.0f is logged as "spend 500"; amounts with decimals could
    // not be told apart here.
    void onSpend(float a) override { log.push_back("spend " + std::to_string(static_cast<int>(a))); }
    void onCharged(float a) override { log.push_back("charged " + std::to_string(static_cast<int>(a))); }
    std::vector<std::string> log;
};

class HangarWalletTest : public ModelFixture
{
protected:
    // The balance has to be in Storage before game->load(), which takes the wallet's coins from
    // there. With coins at 0 nothing is written, so a balance saved by an earlier session stays;
    // the second launch in the purchase test depends on that.
    std::unique_ptr<Game> launch(float coins = 0.0f)
    {
        relaunch();
        Storage* s = Storage::getInstance();
        s->load();
        if (coins > 0.0f)
        {
            s->setFloatForKey("pWC_", coins);
            s->save();
        }
        auto game = std::make_unique<Game>();
        game->preload();
        game->load();
        return game;
    }
};

TEST_F(HangarWalletTest, FreshInstall)
{
    auto game = launch();
    HangarManager* h = game->getHangarManager();
    // The display order differs from the enum values: the Ah64 stands second but has id 4. prices
    // runs parallel to this array, so a new item needs an entry in both.
    const HangarItemId order[] = {HangarItemId::Normal, HangarItemId::Ah64,  HangarItemId::Pig,   HangarItemId::A10,
                                  HangarItemId::Ufo,    HangarItemId::Mouse, HangarItemId::Boat1, HangarItemId::Hover1};
    const float prices[] = {0, 500, 3000, 1000, 5000, 10000, 7000, 9000};
    ASSERT_EQ(h->getItems().size(), 8u);
    for (size_t i = 0; i < 8; ++i)
    {
        const HangarItem& item = *h->getItems()[i];
        EXPECT_EQ(item.id, order[i]);
        EXPECT_EQ(item.price, prices[i]);
        EXPECT_EQ(item.bought, i == 0);
        EXPECT_EQ(item.used, i == 0);
        EXPECT_EQ(item.available, i == 0); // with 0 coins only the free one
    }
    EXPECT_EQ(h->getItemUsed()->id, HangarItemId::Normal);
    EXPECT_EQ(game->getWalletManager()->coins, 0.0f);
    EXPECT_EQ(game->getPlayer()->plane, PlayerPlane::Normal);
}

TEST_F(HangarWalletTest, BuyingWithExactCoinsTellsInOrderAndSaves)
{
    auto game = launch(500.0f);
    HangarManager* h = game->getHangarManager();
    EXPECT_TRUE(h->getItem(HangarItemId::Ah64)->available);
    HangarLog log;
    WalletLog wallet;
    // The logs are attached after the launch, so events raised while loading do not appear in
    // them.
    h->addListener(&log);
    game->getWalletManager()->addListener(&wallet);
    h->buy(HangarItemId::Ah64);
    // Buying also selects the item. Paying 500 leaves 0 coins, below the price of 500, hence
    // "notAvailable 4"; then the old aircraft is put out of use before the new one is put in use.
    EXPECT_EQ(log.log, (std::vector<std::string>{"bought 4", "notAvailable 4", "notUsed 0", "used 4"}));
    EXPECT_EQ(wallet.log, (std::vector<std::string>{"spend 500"}));
    EXPECT_EQ(game->getWalletManager()->coins, 0.0f);
    // The game listens too: the player now flies the ah64.
    EXPECT_EQ(game->getPlayer()->plane, PlayerPlane::Ah64);
    EXPECT_EQ(game->getPlayer()->horizontalSpeed, 120.0f);
    EXPECT_FALSE(Storage::getInstance()->isChanged()); // the progress file was written

    relaunch();
    Storage* s = Storage::getInstance();
    s->load();
    // Both flags are stored for all eight items, not just for the two that changed.
    for (int id = 0; id < 8; ++id)
    {
        EXPECT_TRUE(s->hasKey("pHIB_" + std::to_string(id))) << id;
        EXPECT_TRUE(s->hasKey("pHIU_" + std::to_string(id))) << id;
    }
    // Each default is the opposite of the expected value, so a missing key fails the check instead
    // of passing by luck. The -1 for the balance likewise tells a stored 0 from no entry.
    EXPECT_TRUE(s->getBoolForKey("pHIB_4", false));
    EXPECT_TRUE(s->getBoolForKey("pHIU_4", false));
    EXPECT_FALSE(s->getBoolForKey("pHIU_0", true));
    EXPECT_EQ(s->getFloatForKey("pWC_", -1.0f), 0.0f);

    auto again = launch();
    EXPECT_EQ(again->getPlayer()->plane, PlayerPlane::Ah64);
    // A bought aircraft whose price is above the balance is not available.
    EXPECT_FALSE(again->getHangarManager()->getItem(HangarItemId::Ah64)->available);
}

TEST_F(HangarWalletTest, RefusedPurchasesAndUsesTellNobody)
{
    auto game = launch(600.0f);
    // Saving clears the changed flag, so isChanged() further down speaks for the refused calls
    // alone.
    Storage::getInstance()->save(); // the launch itself stores campaign 1 unlocked
    HangarManager* h = game->getHangarManager();
    HangarLog log;
    h->addListener(&log);
    h->buy(HangarItemId::A10);             // not available: 1000 > 600
    h->buy(HangarItemId::Normal);          // already bought
    h->buy(static_cast<HangarItemId>(42)); // unknown
    h->use(HangarItemId::Normal);          // already in use
    h->use(static_cast<HangarItemId>(42));
    h->makeAvailable(static_cast<HangarItemId>(42));
    EXPECT_TRUE(log.log.empty());
    EXPECT_EQ(game->getWalletManager()->coins, 600.0f);
    EXPECT_FALSE(Storage::getInstance()->isChanged());

    // Charged enough, the refresh reports what became affordable.
    game->getWalletManager()->charge(500.0f);
    h->refresh();
    // 600 + 500 = 1100 coins cover the A10 at 1000 but not the next price, 3000. The Ah64 at 500
    // was affordable before and is not reported again.
    EXPECT_EQ(log.log, (std::vector<std::string>{"available 5"}));
    // Refreshing with an unchanged balance reports nothing, as events mark a change of state.
    h->refresh();
    EXPECT_EQ(log.log.size(), 1u);
    h->removeListener(&log);
}

TEST_F(HangarWalletTest, UseDoesNotCheckBought)
{
    auto game = launch();
    HangarLog log;
    game->getHangarManager()->addListener(&log);
    // With 0 coins the Ufo is neither bought nor available, yet use() selects it and the player's
    // plane follows.
    game->getHangarManager()->use(HangarItemId::Ufo);
    EXPECT_EQ(log.log, (std::vector<std::string>{"notUsed 0", "used 3"}));
    EXPECT_EQ(game->getPlayer()->plane, PlayerPlane::Ufo);
}

TEST_F(HangarWalletTest, NoAircraftInUseFliesTheNormalOne)
{
    Storage* s = Storage::getInstance();
    // Clears the one flag that is set on a fresh install, which leaves no item in use. It must be
    // saved, because launch() loads Storage again.
    s->setBoolForKey("pHIU_0", false);
    s->save();
    auto game = launch();
    EXPECT_EQ(game->getHangarManager()->getItemUsed(), nullptr);
    EXPECT_EQ(game->getPlayer()->plane, PlayerPlane::Normal);
}

TEST_F(HangarWalletTest, Wallet)
{
    WalletManager w;
    WalletLog log;
    w.addListener(&log);
    // Registering twice is not filtered out: the listener is then told twice of each change.
    w.addListener(&log);
    w.charge(30.0f);
    // 30 - 50 stops at 0 instead of going negative, while the event carries the requested 50, not
    // the 30 that were there.
    w.spend(50.0f);
    w.charge(0.0f);
    EXPECT_EQ(w.coins, 0.0f);
    EXPECT_EQ(log.log,
              (std::vector<std::string>{"charged 30", "charged 30", "spend 50", "spend 50", "charged 0", "charged 0"}));
    // One removal drops both registrations, so the charge of 7 leaves the log at six entries.
    w.removeListener(&log);
    w.charge(7.0f);
    EXPECT_EQ(log.log.size(), 6u);
    w.save();
    EXPECT_EQ(Storage::getInstance()->getFloatForKey("pWC_", 0.0f), 7.0f);
    WalletManager other;
    other.load();
    EXPECT_EQ(other.getCoins(), 7.0f);
}

TEST_F(HangarWalletTest, PlaneAndItemConversions)
{
    // Values outside 0 to 7 fall back to Normal in both directions. Inside the range the two enums
    // share their numbers, so a conversion keeps the value.
    EXPECT_EQ(Game::getPlaneFromHangarItem(static_cast<HangarItemId>(9)), PlayerPlane::Normal);
    EXPECT_EQ(Game::getHangarItemFromPlane(static_cast<PlayerPlane>(-1)), HangarItemId::Normal);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(static_cast<int>(Game::getPlaneFromHangarItem(static_cast<HangarItemId>(i))), i);
        EXPECT_EQ(static_cast<int>(Game::getHangarItemFromPlane(static_cast<PlayerPlane>(i))), i);
    }
}

} // namespace
