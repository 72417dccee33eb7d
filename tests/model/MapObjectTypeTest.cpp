// The table of map object kinds: values, tile-map type words and enemy flags.
#include "MapObjectType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The values start at -1, so a kind stands at index value + 1: row 0 holds -1 and row 35 holds 34.
// Comparing addresses shows that the lookup returns the table's own row, not a copy.
TEST(MapObjectTypeTable, RowsRunInOrderOfValueAndWordsAreUnique)
{
    int count = 0;
    const MapObjectTypeInfo* table = mapObjectTypeTable(&count);
    ASSERT_EQ(count, 36);
    std::set<std::string_view> words;
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(static_cast<int>(table[i].type), i - 1);
        EXPECT_EQ(&mapObjectTypeInfo(table[i].type), &table[i]);
        // Eight of the 36 kinds have no word and cannot be looked up by one. A new kind changes
        // the count of 36, and the 28 below too if it has a word.
        if (!table[i].word.empty())
        {
            EXPECT_TRUE(words.insert(table[i].word).second) << table[i].word;
            EXPECT_EQ(mapObjectTypeFromWord(table[i].word), table[i].type) << table[i].word;
        }
    }
    EXPECT_EQ(words.size(), 28u);
    // 35 is the first value past the end and -7 lies below the start; both fall back to None.
    EXPECT_EQ(mapObjectTypeInfo(static_cast<MapObjectType>(35)).type, MapObjectType::None);
    EXPECT_EQ(mapObjectTypeInfo(static_cast<MapObjectType>(-7)).type, MapObjectType::None);
}

TEST(MapObjectTypeTable, WordsNameTheKindsTheyCreate)
{
    using T = MapObjectType;
    // Words must match exactly, including case and blanks: "boat" gives Boat, while "boat " gives
    // None.
    const std::pair<const char*, T> cases[] = {
        {"boat", T::Boat},           {"boat_big", T::BoatBig},     {"heli_big", T::HeliBig},
        {"rocket", T::Rocket},       {"bridge_const", T::BridgeConst}, {"rock_water_big", T::RockWaterBig},
        {"coin", T::Coin},           {"ufo", T::Ufo},              {"kraken", T::Kraken},
        // unknown or empty words, other spellings, and kinds that only code creates
        {"", T::None},               {"Boat", T::None},            {"boat ", T::None},
        {"cloud", T::None},          {"jammer", T::None},          {"bird", T::None},
        {"bridge_part", T::None},    {"rocket_base", T::None},     {"player", T::None},
    };
    for (const auto& [word, type] : cases)
    {
        EXPECT_EQ(mapObjectTypeFromWord(word), type) << '"' << word << '"';
    }
}

TEST(MapObjectTypeTable, EnemyFlagsFollowTheClasses)
{
    using T = MapObjectType;
    // This list has 25 kinds and the next one 11, together the 36 rows of the table, so a new kind
    // belongs in one of them. Clouds and rocks count as enemies, radars and bridges do not.
    for (T t : {T::Boat, T::BoatBig, T::Jet, T::Heli, T::HeliBig, T::Submarine, T::SubmarineBig, T::Airship,
                T::AirshipBig, T::MagneticMine, T::BalloonMine, T::Tank, T::Jeep, T::Soldier, T::RocketBase,
                T::Rocket, T::Cloud, T::Jammer, T::Bird, T::Kraken, T::Ufo, T::Rock, T::RockBig, T::RockWater,
                T::RockWaterBig})
    {
        EXPECT_TRUE(isEnemyMapObjectType(t)) << static_cast<int>(t);
    }
    for (T t : {T::None, T::Player, T::Shot, T::Aircraft, T::Radar, T::Ring, T::Bridge, T::BridgeConst,
                T::BridgePart, T::Survivor, T::Coin})
    {
        EXPECT_FALSE(isEnemyMapObjectType(t)) << static_cast<int>(t);
    }
}
