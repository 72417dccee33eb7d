/*
 * Exercises the five key-value stores through their shared instances and the files they write.
 * Values go in through typed setters, which mark a store as changed when something differs; save()
 * then writes the file and clears the mark, and load() reads it into the value map. Tests that
 * check persistence call relaunch() between the save and the load, then ask for the instance
 * again. Missing, late, damaged and unwritable files are covered too, with the defaults that apply
 * when a key is absent.
 */
#include "ModelFixture.h"

#include <functional>
#include <sstream>

namespace
{

using StorageTest = ModelFixture;

// Returns the whole file as raw bytes. Binary mode keeps line ends untouched, so the result can be
// compared exactly; a file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(StorageTest, SettingsDefaultsWithNoFile)
{
    StorageConfig* c = StorageConfig::getInstance();
    c->load();
    // isLoaded() stays false when there was no file, although every getter already answers with
    // its default.
    EXPECT_FALSE(c->isLoaded());
    EXPECT_TRUE(c->isSoundEnabled());
    EXPECT_TRUE(c->isMusicEnabled());
    EXPECT_FLOAT_EQ(c->getSoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(c->getMusicVolume(), 0.75f);
    EXPECT_EQ(c->getLastGameMusicId(), -1);
    EXPECT_TRUE(c->isVeryFirstTime());
    EXPECT_EQ(c->getControlsType(), ControlsType::Touch);
    EXPECT_FLOAT_EQ(c->getDeviceSensitivity(), 0.25f);
    EXPECT_FLOAT_EQ(c->getDevicePower(), 0.5f);
    EXPECT_TRUE(c->isZoomEnabled());
    EXPECT_TRUE(c->isWeatherEnabled());
    EXPECT_TRUE(c->isRightHanded());
    EXPECT_TRUE(c->isIntroOnLaunch());
    EXPECT_TRUE(c->isTutorialActive());
    EXPECT_FALSE(c->isPlayActive());
    EXPECT_TRUE(c->isPrivacyActive());
    EXPECT_EQ(c->getRecordScore(), 0);
    // A record must be strictly higher: with a stored record of 0, a score of 1 beats it and 0
    // does not.
    EXPECT_TRUE(c->isRecordScore(1));
    EXPECT_FALSE(c->isRecordScore(0));
    // A stamp that was never set reads as zeros, including day 0 of the month, which no real date
    // has. Callers can tell it from a stored stamp that way.
    const std::tm never = c->getTimeStamp("rewL");
    EXPECT_EQ(never.tm_year + never.tm_mon + never.tm_mday + never.tm_hour + never.tm_min + never.tm_sec, 0);

    StorageHighscore* h = StorageHighscore::getInstance();
    EXPECT_EQ(h->getCount(), 0);
    // Row 3 lies outside the empty table, and the getters answer with placeholders instead of
    // failing.
    EXPECT_EQ(h->getName(3), "Player");
    EXPECT_EQ(h->getDate(3), "XX.XX.XX");
    EXPECT_EQ(h->getScores(3), 0.0f);
    EXPECT_EQ(StorageHighscore::getKey(12), "s_12");

    // Nothing changed: save writes no file.
    for (StorageBase* s : std::initializer_list<StorageBase*>{c, Storage::getInstance(), StoragePlay::getInstance(), h,
                                                              StatisticsStorage::getInstance()})
    {
        s->save();
        EXPECT_FALSE(std::filesystem::exists(dataPath(s->getFileName()))) << s->getFileName();
    }
}

TEST_F(StorageTest, FileNamesOfTheFiveStores)
{
    EXPECT_EQ(StorageConfig::getInstance()->getFileName(), "UserConfig.dat");
    EXPECT_EQ(Storage::getInstance()->getFileName(), "UserData.dat");
    EXPECT_EQ(StoragePlay::getInstance()->getFileName(), "UserPlay.dat");
    EXPECT_EQ(StorageHighscore::getInstance()->getFileName(), "UserScores.dat");
    EXPECT_EQ(StatisticsStorage::getInstance()->getFileName(), "UserStats.dat");
    // The full path is the data directory joined with the store's file name.
    EXPECT_EQ(Storage::getInstance()->getFullPath(), dataPath("UserData.dat").string());
}

TEST_F(StorageTest, SetterMarksChangedOnlyWhenTheValueDiffers)
{
    StorageConfig* c = StorageConfig::getInstance();
    c->setSoundEnabled(true); // absent key: a change even though it equals the default
    EXPECT_TRUE(c->isChanged());
    c->save();
    EXPECT_FALSE(c->isChanged());
    EXPECT_TRUE(std::filesystem::exists(dataPath("UserConfig.dat")));

    // One pair of calls per setter: the first repeats the stored value, the second replaces it
    // with another.
    struct Case
    {
        const char* what;
        std::function<void()> same, different;
    };
    Storage* s = Storage::getInstance();
    s->setIntegerForKey("i", 4);
    s->setFloatForKey("f", 0.5f);
    s->setBoolForKey("b", true);
    s->setStringForKey("t", "abc");
    // Saving clears the changed mark, so the loop starts from a clean store. Each pass also ends
    // with a save, because otherwise the mark left by one case would make the next case's first
    // check fail.
    s->save();
    const std::vector<Case> cases = {
        {"integer", [s] { s->setIntegerForKey("i", 4); }, [s] { s->setIntegerForKey("i", 5); }},
        {"float", [s] { s->setFloatForKey("f", 0.5f); }, [s] { s->setFloatForKey("f", 0.25f); }},
        {"bool", [s] { s->setBoolForKey("b", true); }, [s] { s->setBoolForKey("b", false); }},
        {"text", [s] { s->setStringForKey("t", "abc"); }, [s] { s->setStringForKey("t", "abd"); }},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        k.same();
        EXPECT_FALSE(s->isChanged());
        k.different();
        EXPECT_TRUE(s->isChanged());
        s->save();
    }
}

TEST_F(StorageTest, RoundTripOfEveryTypeAndForeignKeysSurvive)
{
    // The file holds a key that no class here uses. The store has to be loaded before it is saved:
    // load() brings the key into the map, and save() writes the whole map back, so it survives.
    writeData("UserData.dat", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>someoneElsesKey</key><string>keep me</string></dict></plist>)");
    Storage* s = Storage::getInstance();
    s->load();
    ASSERT_TRUE(s->isLoaded());
    s->setIntegerForKey("prefPlayerCurrentCampaign_1", 2);
    s->setFloatForKey("pWC_", 1234.5f);
    s->setBoolForKey("pHIB_4", true);
    s->setStringForKey("name", "Ann");
    s->save();

    relaunch();
    // The instance is fetched again after relaunch(); the pointer from before is not reused.
    s = Storage::getInstance();
    s->load();
    EXPECT_EQ(s->getIntegerForKey("prefPlayerCurrentCampaign_1", 1), 2);
    EXPECT_FLOAT_EQ(s->getFloatForKey("pWC_", 0), 1234.5f);
    EXPECT_TRUE(s->getBoolForKey("pHIB_4", false));
    EXPECT_EQ(s->getStringForKey("name", ""), "Ann");
    EXPECT_EQ(s->getStringForKey("someoneElsesKey", ""), "keep me");
    // Values are converted to the getter's type.
    EXPECT_FLOAT_EQ(s->getFloatForKey("prefPlayerCurrentCampaign_1", 0), 2.0f);
    // A float read as an integer loses its fraction: 1234.5 becomes 1234.
    EXPECT_EQ(s->getIntegerForKey("pWC_", 0), 1234);
    EXPECT_EQ(s->getIntegerForKey("absent", 77), 77);
    // Reading with a default does not insert the key, so asking for a missing value leaves the
    // store as it was.
    EXPECT_FALSE(s->hasKey("absent"));
}

TEST_F(StorageTest, SecondLoadReadsAFileThatAppearedAfterTheFirst)
{
    StorageConfig* c = StorageConfig::getInstance();
    c->load();
    // Finding no file does not count as loaded, which is what lets the second load() below try
    // again.
    EXPECT_FALSE(c->isLoaded());
    writeData("UserConfig.dat", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>prefSound</key><false/></dict></plist>)");
    c->load();
    EXPECT_TRUE(c->isLoaded());
    EXPECT_FALSE(c->isSoundEnabled());
    // Once read, the file is not read again.
    writeData("UserConfig.dat", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>prefSound</key><true/></dict></plist>)");
    // isLoaded() is now true, so this call leaves the values in memory alone. Otherwise a repeated
    // load() could overwrite changes not yet saved.
    c->load();
    EXPECT_FALSE(c->isSoundEnabled());
}

TEST_F(StorageTest, DamagedFileIsSetAsideAndDefaultsApply)
{
    // The text breaks off inside the number. The partial 99 must not be taken as the value, so the
    // getter below returns its default of 0.
    const std::string damaged = "<?xml version=\"1.0\"?><plist><dict><key>pWC_</key><real>99";
    writeData("UserData.dat", damaged);
    Storage* s = Storage::getInstance();
    s->load();
    // Unlike a missing file, a damaged one counts as loaded: the store goes on with an empty map
    // and can be saved.
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(s->getFloatForKey("pWC_", 0.0f), 0.0f);
    s->setFloatForKey("pWC_", 5.0f);
    s->save();
    // The damaged original is kept beside the new file.
    EXPECT_EQ(readFile(dataPath("UserData.dat.damaged-1")), damaged);
    relaunch();
    // The new file is complete and readable, so the 5.0 set after the damage comes back.
    Storage::getInstance()->load();
    EXPECT_FLOAT_EQ(Storage::getInstance()->getFloatForKey("pWC_", 0.0f), 5.0f);
}

TEST_F(StorageTest, FailedWriteKeepsTheChangeForTheNextSave)
{
    // A directory where the file should be makes the write fail.
    std::filesystem::create_directories(dataPath("UserStats.dat"));
    StatisticsStorage* s = StatisticsStorage::getInstance();
    s->setFloatForKey("pSShots", 3.0f);
    s->save();
    // The mark is cleared only after a successful write. Clearing it earlier would make the next
    // save() skip the file and lose the value.
    EXPECT_TRUE(s->isChanged());
    // With the directory gone the path is free again. No setter runs before the second save, so
    // only the kept mark can cause the write.
    std::filesystem::remove_all(dataPath("UserStats.dat"));
    s->save();
    EXPECT_FALSE(s->isChanged());
    EXPECT_TRUE(std::filesystem::is_regular_file(dataPath("UserStats.dat")));
}

TEST_F(StorageTest, TimeStampIsNineIntegerKeys)
{
    StorageConfig* c = StorageConfig::getInstance();
    // All nine fields get different numbers, so two fields swapped in storage would show. tm_mon
    // counts from 0 and tm_year from 1900, and both are stored in that raw form.
    std::tm t{};
    t.tm_hour = 13;
    t.tm_isdst = 1;
    t.tm_mday = 24;
    t.tm_min = 5;
    t.tm_mon = 11;
    t.tm_sec = 59;
    t.tm_wday = 3;
    t.tm_yday = 357;
    t.tm_year = 124;
    c->setTimeStamp("rewL", t);
    // A key is made of "ptS", the stamp's name and two letters for the field: "rewL" with the hour
    // gives "ptSrewLho".
    const std::pair<const char*, int> keys[] = {{"ptSrewLho", 13}, {"ptSrewLis", 1},   {"ptSrewLmd", 24},
                                                {"ptSrewLmi", 5},  {"ptSrewLmo", 11},  {"ptSrewLse", 59},
                                                {"ptSrewLwd", 3},  {"ptSrewLyd", 357}, {"ptSrewLye", 124}};
    for (const auto& [key, value] : keys)
    {
        // The type is checked in the map itself, because getIntegerForKey() converts and would
        // hide a value stored as a float or as text.
        EXPECT_EQ(c->getValueMap().at(key).getType(), engine::Value::Type::INTEGER) << key;
        EXPECT_EQ(c->getIntegerForKey(key, -1), value) << key;
    }
    c->save();
    relaunch();
    StorageConfig::getInstance()->load();
    const std::tm back = StorageConfig::getInstance()->getTimeStamp("rewL");
    EXPECT_EQ(back.tm_year, 124);
    EXPECT_EQ(back.tm_yday, 357);
    EXPECT_EQ(back.tm_isdst, 1);
}

TEST_F(StorageTest, SettingsRoundTrip)
{
    StorageConfig* c = StorageConfig::getInstance();
    // Each value differs from its default, so a setting that was not stored or not read back would
    // fall back to the default and fail below.
    c->setSoundEnabled(false);
    c->setMusicEnabled(false);
    c->setSoundVolume(0.1f);
    c->setMusicVolume(0.2f);
    c->setLastGameMusicId(4);
    c->setVeryFirstTime(false);
    c->setControlsType(ControlsType::Tilt);
    c->setDeviceSensitivity(0.9f);
    c->setDevicePower(0.8f);
    c->setZoomEnabled(false);
    c->setWeatherEnabled(false);
    c->setRightHanded(false);
    c->setIntroOnLaunch(false);
    c->setTutorialActive(false);
    c->setPlayActive(true);
    c->setPrivacyActive(false);
    c->setRecordScore(321);
    // The types are checked before saving: a flag is kept as a boolean, a level as a float and an
    // enum as an integer.
    EXPECT_EQ(c->getValueMap().at("prefPrAct").getType(), engine::Value::Type::BOOLEAN);
    EXPECT_EQ(c->getValueMap().at("prefDevSens").getType(), engine::Value::Type::FLOAT);
    EXPECT_EQ(c->getValueMap().at("prefControlsType").getType(), engine::Value::Type::INTEGER);
    c->save();
    relaunch();
    c = StorageConfig::getInstance();
    c->load();
    EXPECT_FALSE(c->isSoundEnabled());
    EXPECT_FALSE(c->isMusicEnabled());
    EXPECT_FLOAT_EQ(c->getSoundVolume(), 0.1f);
    EXPECT_FLOAT_EQ(c->getMusicVolume(), 0.2f);
    EXPECT_EQ(c->getLastGameMusicId(), 4);
    EXPECT_FALSE(c->isVeryFirstTime());
    EXPECT_EQ(c->getControlsType(), ControlsType::Tilt);
    EXPECT_FLOAT_EQ(c->getDeviceSensitivity(), 0.9f);
    EXPECT_FLOAT_EQ(c->getDevicePower(), 0.8f);
    EXPECT_FALSE(c->isZoomEnabled());
    EXPECT_FALSE(c->isWeatherEnabled());
    EXPECT_FALSE(c->isRightHanded());
    EXPECT_FALSE(c->isIntroOnLaunch());
    EXPECT_FALSE(c->isTutorialActive());
    EXPECT_TRUE(c->isPlayActive());
    EXPECT_FALSE(c->isPrivacyActive());
    EXPECT_EQ(c->getRecordScore(), 321);
}

} // namespace
