// Damaged or hand-edited numbers in the stores: each loads as a sound value and is written back sound.
#include "ModelFixture.h"

#include "Game.h"
#include "HighscoreManager.h"
#include "StatisticsManager.h"

#include <cmath>

namespace
{

// Writes store files by hand and reads them back from disk. Both ways go around the typed getters
// and setters, so a test can plant values that the setters might not produce and see exactly what
// a save has written.
class StoredValuesTest : public ModelFixture
{
protected:
    /// A store file holding `entries`, each a key and the property-list element of its value.
    void writeStore(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        // Keys and elements are inserted without escaping, so they must already be valid XML.
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const auto& [key, element] : entries)
        {
            text += "<key>" + key + "</key>" + element;
        }
        writeData(name, text + "</dict></plist>\n");
    }

    /// The value stored under `key` in the file `name` as it is on disk now.
    engine::Value onDisk(const std::string& name, const std::string& key) const
    {
        // The file is parsed anew on each call, so a value that was corrected only in memory does
        // not pass.
        const engine::ValueMap map = engine::FileUtils::getInstance()->getValueMapFromFile(dataPath(name).string());
        const auto it = map.find(key);
        return it == map.end() ? engine::Value() : it->second;
    }

    // The number is passed as text, so the tests can write "nan" or values beyond the range of a
    // float.
    static std::string real(const char* text) { return std::string("<real>") + text + "</real>"; }
    static std::string integer(const char* text) { return std::string("<integer>") + text + "</integer>"; }
};

TEST_F(StoredValuesTest, DamagedProgressLoadsSoundAndIsSavedSound)
{
    struct Case
    {
        std::string stored; // the element under the key
        float loaded;       // the count it loads as
    };
    // A count that is not finite, is negative or is no number becomes 0, while a finite one that
    // is too large is cut to kMaxCount. So 1e30 gives the maximum but +infinity gives 0. A
    // fraction is kept: 250.5 stays 250.5.
    const Case counts[] = {
        {real("nan"), 0.0f},
        {real("+infinity"), 0.0f},
        {real("-infinity"), 0.0f},
        {real("-40"), 0.0f},
        {real("1e30"), StorageBase::kMaxCount},
        {integer("99999999999"), StorageBase::kMaxCount},
        {real("250.5"), 250.5f},
        {"<string>abc</string>", 0.0f},
    };
    for (const Case& c : counts)
    {
        SCOPED_TRACE(c.stored);
        // The same element is stored under two keys, so the wallet and the mission points are held
        // to the same rule.
        writeStore("UserData.dat", {{"pWC_", c.stored}, {"pMissionPoints_1_0", c.stored}});
        auto game = launch();
        EXPECT_EQ(game->getWalletManager()->coins, c.loaded);
        EXPECT_EQ(game->getCampaignsManager()->getCampaign(1)->getMission(0)->getPoints(), c.loaded);
        // The first aircraft costs nothing and is always there to fly, whatever the balance read.
        EXPECT_TRUE(game->getHangarManager()->getItems()[0]->available);
        // Saving has to replace the damaged element in the file, or the next launch would meet it
        // again.
        game->save();
        EXPECT_EQ(onDisk("UserData.dat", "pWC_").asFloat(), c.loaded);
        EXPECT_EQ(onDisk("UserData.dat", "pMissionPoints_1_0").asFloat(), c.loaded);
    }
}

TEST_F(StoredValuesTest, StarsLoadWithinZeroToThreeAndCampaignTotalsStaySmall)
{
    struct Case
    {
        const char* stored;
        int loaded;
    };
    // Stars are clamped to 0..3: 7 becomes 3 and -2 becomes 0. The two long numbers are the limits
    // of a 32-bit integer.
    const Case cases[] = {{"7", 3}, {"-2", 0}, {"2147483647", 3}, {"-2147483648", 0}, {"2", 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        std::vector<std::pair<std::string, std::string>> entries;
        for (int mission = 0; mission < 10; ++mission)
        {
            entries.emplace_back("pMissionOrders_1_" + std::to_string(mission), integer(c.stored));
        }
        writeStore("UserData.dat", entries);
        auto game = launch();
        Campaign* campaign = game->getCampaignsManager()->getCampaign(1);
        EXPECT_EQ(campaign->getMission(9)->getOrders(), c.loaded);
        // The campaign total is the sum over its ten missions, so stars of 3 give 30. Unclamped,
        // ten times 2147483647 would overflow an int.
        campaign->calculateAll();
        EXPECT_EQ(campaign->getOrders(), 10 * c.loaded);
        // Only the store is saved here, not the game, so the corrected stars must already be in
        // the store's map.
        Storage::getInstance()->save();
        EXPECT_EQ(onDisk("UserData.dat", "pMissionOrders_1_9").asInt(), c.loaded);
    }
}

TEST_F(StoredValuesTest, DamagedScoresAndStatisticsLoadAsSoundCounts)
{
    // Row 0 and row 2 hold numbers that cannot be ranked. The rows are given no names or dates,
    // yet they still count as rows.
    writeStore("UserScores.dat", {{"count", integer("3")},
                                  {"s_0", real("nan")},
                                  {"s_1", real("500")},
                                  {"s_2", real("-infinity")}});
    writeStore("UserStats.dat", {{"pSCoin", real("nan")},
                                 {"pSShots", real("-3")},
                                 {"pSHits", real("1e300")},
                                 {"pSDesTyp2", real("+infinity")},
                                 {"pSMStart", real("12")}});

    HighscoreManager table(25);
    table.load();
    ASSERT_EQ(table.getCount(), 3);
    EXPECT_EQ(table.getScores(0), 0.0f);
    EXPECT_EQ(table.getScores(1), 500.0f);
    EXPECT_EQ(table.getScores(2), 0.0f);
    // The result is the row the new score landed in: 100 goes below 500 and above the two zeros,
    // so row 1. A NaN left in the table would break the sort, since every ordering comparison with
    // it is false.
    EXPECT_EQ(table.addScores("new", "xx.xx.xx", 100.0f), 1) << "the table sorts soundly";
    table.save();
    // The table has grown from three rows to four, and each score written must be finite.
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_TRUE(std::isfinite(onDisk("UserScores.dat", StorageHighscore::getKey(row)).asFloat())) << row;
    }

    StatisticsManager stats;
    stats.load();
    EXPECT_EQ(stats.coins, 0.0f);
    EXPECT_EQ(stats.shots, 0.0f);
    // 1e300 does not fit a float but is finite in the file, so it is capped and not treated like
    // infinity.
    EXPECT_EQ(stats.hits, StorageBase::kMaxCount);
    EXPECT_EQ(stats.getDestroys(static_cast<MapObjectType>(2)), 0.0f);
    EXPECT_EQ(stats.missionsStarted, 12.0f);
    // Counting works again from the corrected 0. Had the NaN stayed, adding 1 would give NaN for
    // good.
    stats.updateCoins(1.0f);
    EXPECT_EQ(stats.coins, 1.0f);
    stats.save();
    EXPECT_EQ(onDisk("UserStats.dat", "pSCoin").asFloat(), 1.0f);
    EXPECT_EQ(onDisk("UserStats.dat", "pSShots").asFloat(), 0.0f);
    EXPECT_EQ(onDisk("UserStats.dat", "pSHits").asFloat(), StorageBase::kMaxCount);
}

TEST_F(StoredValuesTest, SoundValuesAreLeftAsTheyAre)
{
    // Both values are already in range. The comparisons below are exact, so reading must not alter
    // even the last bit of 0.1f.
    writeStore("UserData.dat", {{"pWC_", real("0.1")}, {"pMissionOrders_1_0", integer("3")}});
    Storage* store = Storage::getInstance();
    store->load();
    EXPECT_EQ(store->getCountForKey("pWC_", 0.0f), 0.1f);
    EXPECT_EQ(store->getIntegerInRangeForKey("pMissionOrders_1_0", 0, 0, 3), 3);
    // The default for a missing key is only returned, neither stored nor counted as a change.
    EXPECT_EQ(store->getCountForKey("absent", 7.0f), 7.0f);
    EXPECT_FALSE(store->hasKey("absent"));
    EXPECT_FALSE(store->isChanged()) << "nothing to put right, nothing to write";
}

} // namespace
