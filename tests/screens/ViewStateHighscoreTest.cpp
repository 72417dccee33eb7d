// The highscore screen: its list laid out from the table, an empty table, the back button and the back key.
#include "MainMenuFixture.h"

#include "Game.h"
#include "HighscoreItemView.h"
#include "HighscoreManager.h"
#include "Logo.h"
#include "MenuItemImageBright.h"
#include "ViewStateHighscore.h"

#include "engine/Director.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

// Opens the highscore screen over the controller's score table and checks what it lays out and how
// it is left. openHighscore builds a new screen from the table as it stands, so a test loads and
// changes the table before calling it. It returns only after the rows have come to rest. The last
// test repeats this by hand with a second screen, because it needs to look at the rows while they
// are still outside.
class HighscoreTest : public MainMenuTest
{
protected:
    ViewStateHighscore* openHighscore()
    {
        auto* view = ViewStateHighscore::create();
        view->setup(m_controller.get());
        show(view);
        // Longer than the slide of the rows, so the positions read afterwards are final ones.
        run(1.2f);
        return view;
    }
};

TEST_F(HighscoreTest, EmptyTableShowsAnEmptyList)
{
    loadAll();
    m_controller->getGame()->getHighscoreManager()->clear();
    ViewStateHighscore* view = openHighscore();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getName(), "StateHighscore");
    EXPECT_TRUE(view->getRows().empty());
    const Size size = Director::getInstance()->getVisibleSize();
    const float r = ViewStateHighscore::kDefaultRowHeight;
    EXPECT_FLOAT_EQ(view->getRowHeight(), r);
    // No rows would need only 40 by the sum used for a full table, so the inner height is held at
    // the screen's height.
    EXPECT_FLOAT_EQ(view->getScroll()->getInnerContainerSize().height, size.height);
    EXPECT_FLOAT_EQ(view->getScroll()->getContentSize().height, size.height - 5 * r - 80);
    // The list starts 2 r above the bottom and is 5 r + 80 shorter than the screen, which leaves 3
    // r + 80 above it for the logo.
    EXPECT_FLOAT_EQ(view->getScroll()->getPositionY(), 2 * r);
    // The logo stands over the list, the back button in the top-left corner.
    ASSERT_NE(view->getLogo(), nullptr);
    EXPECT_GT(view->getLogo()->getPositionY(),
              view->getScroll()->getPositionY() + view->getScroll()->getContentSize().height);
    ASSERT_NE(view->getBackButton(), nullptr);
    EXPECT_LT(view->getBackButton()->getPositionX(), 0.25f * size.width);
    EXPECT_GT(view->getBackButton()->getPositionY(), 0.85f * size.height);
}

TEST_F(HighscoreTest, BackLeadsToTheMainMenuOnlyWithTheFocus)
{
    loadAll();
    ViewStateHighscore* view = openHighscore();
    m_controller->changeState(State::Highscore);
    // Without the focus the key still counts as handled, but neither it nor the button may change
    // the state or click.
    view->lostFocus();
    EXPECT_TRUE(view->handleBackButton());
    view->getBackButton()->activate();
    EXPECT_EQ(m_controller->getCurrentState(), State::Highscore);
    EXPECT_EQ(clicks(), 0);

    view->focus();
    EXPECT_TRUE(view->handleBackButton());
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    EXPECT_EQ(clicks(), 1);

    // The state is put back by hand so that leaving by the button shows as a change of its own;
    // the click count runs on from 1 to 2.
    m_controller->changeState(State::Highscore);
    tap(view->getBackButton());
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(HighscoreTest, DefaultAndStoredTablesAreListedInOrderAndSlideInAlternately)
{
    loadAll();
    HighscoreManager* scores = m_controller->getGame()->getHighscoreManager();
    ASSERT_EQ(scores->getCount(), 25) << "a fresh install has the default table";
    ViewStateHighscore* view = openHighscore();
    ASSERT_EQ(view->getRows().size(), 25u);
    const float r = view->getRowHeight();
    EXPECT_FLOAT_EQ(r, view->getRows().front()->getContentSize().height);
    const Size size = Director::getInstance()->getVisibleSize();
    // Each row takes its height plus a gap of 20, with 40 added once: for r = 60 that is 25 * 80 +
    // 40 = 2040.
    EXPECT_FLOAT_EQ(view->getScroll()->getInnerContainerSize().height, 25 * (r + 20) + 40);
    EXPECT_FLOAT_EQ(view->getScroll()->getContentSize().height, size.height - 5 * r - 80);
    for (size_t i = 0; i < view->getRows().size(); ++i)
    {
        auto* row = dynamic_cast<HighscoreItemView*>(view->getRows()[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->getNameLabel()->getString().find(scores->getName(static_cast<int>(i))), std::string::npos);
        // Row 0 lies 40 below the top and each further row r + 20 lower: for r = 60, row 0 is at
        // 2000 and row 24 at 80.
        EXPECT_NEAR(row->getPositionY(), 25 * (r + 20) + 40 - 40 - i * (r + 20), 1e-2f);
        EXPECT_NEAR(row->getPositionX(), 0.5f * size.width, 1e-3f) << "back in place after the slide";
    }
    m_host->removeAllViews();
    run(0.1f);

    // Three stored rows: the list fills the screen's height and they hang from its top, place 1 first.
    scores->clear();
    scores->addScores("Ada", "2026-01-02", 300.0f);
    scores->addScores("Bo", "2026-01-03", 900.0f);
    scores->addScores("Cy", "2026-01-04", 500.0f);
    // Cleared between saving and loading, so the three rows can only have come from storage.
    scores->save();
    scores->clear();
    scores->load();
    ASSERT_EQ(scores->getCount(), 3);
    auto* stored = ViewStateHighscore::create();
    stored->setup(m_controller.get());
    show(stored);
    run(0.05f); // the rows start outside the screen, odd places right, even places left
    ASSERT_EQ(stored->getRows().size(), 3u);
    EXPECT_GT(stored->getRows()[0]->getPositionX(), size.width);
    EXPECT_LT(stored->getRows()[1]->getPositionX(), 0.0f);
    EXPECT_GT(stored->getRows()[2]->getPositionX(), size.width);
    run(1.2f);
    // Three rows need only 3 * (r + 20) + 40, less than the screen, so the screen's height applies
    // and row 0 hangs 40 below it.
    EXPECT_FLOAT_EQ(stored->getScroll()->getInnerContainerSize().height, size.height);
    const char* names[] = {"Bo", "Cy", "Ada"};
    for (size_t i = 0; i < 3; ++i)
    {
        auto* row = static_cast<HighscoreItemView*>(stored->getRows()[i]);
        EXPECT_NE(row->getNameLabel()->getString().find(names[i]), std::string::npos) << i;
        EXPECT_NEAR(row->getPositionY(), size.height - 40 - i * (r + 20), 1e-2f);
    }
}
