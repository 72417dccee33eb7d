// The highscore row: its texts, colours and layout.
#include "ViewsFixture.h"

#include "HighscoreItem.h"
#include "HighscoreItemView.h"

using namespace engine;

using HighscoreItemViewTest = ViewsTest;

// Checks the text building of a highscore row on its own, then the labels of finished rows. The
// place is padded to two digits after two spaces, and the score to six digits before two spaces.
// The fraction of a score is dropped, not rounded, so 99.9 gives 000099, and a score of seven
// digits is kept whole.
TEST_F(HighscoreItemViewTest, PlaceNameAndScoreTexts)
{
    EXPECT_EQ(HighscoreItemView::nameLine(7, "Player"), "  07.Player");
    EXPECT_EQ(HighscoreItemView::nameLine(9, "A"), "  09.A");
    EXPECT_EQ(HighscoreItemView::nameLine(10, "A"), "  10.A");
    EXPECT_EQ(HighscoreItemView::nameLine(25, ""), "  25.");
    EXPECT_EQ(HighscoreItemView::scoreLine(0), "000000  ");
    EXPECT_EQ(HighscoreItemView::scoreLine(99.9f), "000099  ");
    EXPECT_EQ(HighscoreItemView::scoreLine(1000), "001000  ");
    EXPECT_EQ(HighscoreItemView::scoreLine(1234567), "1234567  ");
}

TEST_F(HighscoreItemViewTest, LabelsSwapTheirColoursAndWrapTheName)
{
    HighscoreItem shortItem("Ann", "", 1500);
    // Long enough to need more than one line in the name's box, which is 0.6 * 480 = 288 wide.
    HighscoreItem longItem("A pilot whose name is far too long for the box of the name", "", 10);
    HighscoreItemView* row = HighscoreItemView::create(m_controller.get(), 1, &shortItem);
    HighscoreItemView* tall = HighscoreItemView::create(m_controller.get(), 2, &longItem);
    ASSERT_TRUE(row && tall);
    const Label* name = row->getNameLabel();
    const Label* score = row->getScoreLabel();
    EXPECT_EQ(name->getString(), "  01.Ann");
    EXPECT_EQ(score->getString(), "001500  ");
    // Each label's text colour is the other's outline colour, so changing one colour affects both
    // labels.
    EXPECT_EQ(name->getTextColor(), score->getOutlineColor());
    EXPECT_EQ(score->getTextColor(), name->getOutlineColor());
    EXPECT_EQ(name->getTextColor(), Color4B(157, 54, 60, 255));
    EXPECT_EQ(name->getTTFConfig().outlineSize, 2);
    EXPECT_EQ(score->getTTFConfig().outlineSize, 1);
    // Positions are shares of the row's width of 480: the name sits at -96 and the score at 120.
    EXPECT_FLOAT_EQ(name->getPositionX(), -0.2f * 480);
    EXPECT_FLOAT_EQ(score->getPositionX(), 0.25f * 480);
    EXPECT_FLOAT_EQ(name->getDimensions().width, 0.6f * 480);
    EXPECT_EQ(name->getHorizontalAlignment(), TextHAlignment::LEFT);
    EXPECT_EQ(score->getHorizontalAlignment(), TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(row->getContentSize().width, 480);
    EXPECT_GT(tall->getNameLabel()->getStringNumLines(), 1);
    // The row takes its height from the wrapped name, so a list that stacks rows must use each
    // row's own height.
    EXPECT_FLOAT_EQ(tall->getContentSize().height, tall->getNameLabel()->getContentSize().height);
    EXPECT_GT(tall->getContentSize().height, row->getContentSize().height);
}
