/*
 * Checks a score table sorted from high to low with a fixed number of rows: its default content,
 * insertion, direct edits of a row, and the way through UserScores.dat and back. The tests that
 * save call relaunch() before reading, so the rows come back as in a new session.
 */
#include "ModelFixture.h"

#include "HighscoreManager.h"

namespace
{

using HighscoreTest = ModelFixture;

TEST_F(HighscoreTest, FirstLaunchHasTheDefaultTableAndWritesNothing)
{
    HighscoreManager h(25);
    h.load();
    ASSERT_EQ(h.getCount(), 25);
    EXPECT_EQ(h.getName(0), "Pelmar");
    EXPECT_EQ(h.getScores(0), 1000.0f);
    EXPECT_EQ(h.getName(4), "belrino");
    EXPECT_EQ(h.getScores(4), 696.0f);
    EXPECT_EQ(h.getName(24), "TTT");
    EXPECT_EQ(h.getScores(24), 10.0f);
    EXPECT_EQ(h.getDate(13), "xx.xx.xx");
    // Rows outside the table read as an empty name or a score of 0, on both sides of the range.
    EXPECT_EQ(h.getName(25), "");
    EXPECT_EQ(h.getName(-1), "");
    EXPECT_EQ(h.getScores(99), 0.0f);
    EXPECT_FALSE(std::filesystem::exists(dataPath("UserScores.dat")));
}

TEST_F(HighscoreTest, Insertion)
{
    struct Case
    {
        float score;
        // The value addScores returns: -1 when refused, otherwise the sorted position. It can be
        // 25, one past the last row, when the new entry itself is the one dropped.
        int row;
        float lastAfter; // lowest score in the table afterwards
    };
    const Case cases[] = {
        {5.0f, -1, 10.0f},                       // below the lowest of a full table: refused
        {2000.0f, 0, 10.0f},                     // best; one of the rows of 10 is dropped
        {10.0f, 25, 10.0f},                      // equal to the lowest: admitted, sorted to the end and dropped
        {95.0f, 6, 10.0f},   {700.0f, 4, 10.0f}, // ties land after the existing row
    };
    for (const Case& c : cases)
    {
        // Each case gets a new default table, so the expected rows do not depend on earlier
        // insertions.
        HighscoreManager h(25);
        h.loadDefault();
        EXPECT_EQ(h.addScores("Me", "xx.xx.xx", c.score), c.row) << c.score;
        EXPECT_EQ(h.getCount(), 25);
        EXPECT_EQ(h.getScores(24), c.lastAfter);
        // For -1 and 25 the entry is not in the table, so there is no name to look up.
        if (c.row >= 0 && c.row < 25)
        {
            EXPECT_EQ(h.getName(c.row), "Me");
        }
        for (int i = 1; i < h.getCount(); ++i)
        {
            EXPECT_GE(h.getScores(i - 1), h.getScores(i));
        }
    }
    // Without loadDefault() the table starts empty. "b" with 3 goes above "a" with 1, then "c"
    // with 2 lands between them and pushes "a" out of the two rows.
    HighscoreManager small(2);
    EXPECT_EQ(small.addScores("a", "d", 1.0f), 0);
    EXPECT_EQ(small.addScores("b", "d", 3.0f), 0);
    EXPECT_EQ(small.addScores("c", "d", 2.0f), 1);
    EXPECT_EQ(small.getName(0), "b");
    EXPECT_EQ(small.getName(1), "c");
}

TEST_F(HighscoreTest, SettersDoNotResort)
{
    HighscoreManager h(25);
    h.loadDefault();
    // The setters write in place: 5000 stays at row 20 although row 0 holds 1000.
    h.setScores(20, 5000.0f);
    h.setName(20, "Late");
    h.setDate(20, "01.02.03");
    h.setScores(30, 1.0f); // no such row
    EXPECT_EQ(h.getScores(20), 5000.0f);
    EXPECT_EQ(h.getName(0), "Pelmar");
    EXPECT_EQ(h.getDate(20), "01.02.03");
}

TEST_F(HighscoreTest, SaveAndLoadRoundTrip)
{
    HighscoreManager h(25);
    h.load();
    const int row = h.addScores("Me", "xx.xx.xx", 850.0f);
    // 850 takes row 2 and moves the former third entry, "WQX", down to row 3.
    ASSERT_EQ(row, 2);
    h.save();
    EXPECT_TRUE(std::filesystem::exists(dataPath("UserScores.dat")));
    relaunch();
    HighscoreManager back(25);
    back.load();
    EXPECT_EQ(back.getCount(), 25);
    EXPECT_EQ(back.getName(2), "Me");
    EXPECT_EQ(back.getScores(2), 850.0f);
    EXPECT_EQ(back.getName(3), "WQX");
}

TEST_F(HighscoreTest, StoredCountsOutOfShape)
{
    struct Case
    {
        int count;
        int rows;
    };
    // A negative count gives an empty table, one that fits is kept, and one that is too large is
    // cut to the table's 25 rows.
    for (const Case& c : {Case{-2, 0}, Case{3, 3}, Case{1000, 25}})
    {
        relaunch();
        StorageHighscore* s = StorageHighscore::getInstance();
        s->setCount(c.count);
        s->setName(0, "Only");
        s->setScores(0, 42.0f);
        s->save();
        relaunch();
        HighscoreManager h(25);
        h.load();
        EXPECT_EQ(h.getCount(), c.rows) << c.count;
        if (c.rows > 0)
        {
            EXPECT_EQ(h.getName(0), "Only");
            // Rows missing from the store take the defaults.
            EXPECT_EQ(h.getName(1), "Player");
            EXPECT_EQ(h.getDate(1), "XX.XX.XX");
            EXPECT_EQ(h.getScores(1), 0.0f);
        }
    }
}

} // namespace
