// The highscore screen: its list laid out from the table, an empty table, the back button and the back key.
#include "MainMenuFixture.h"

#include "Game.h"
#include "HighscoreManager.h"
#include "Logo.h"
#include "MenuItemImageBright.h"
#include "ViewStateHighscore.h"

#include "engine/Director.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

class HighscoreTest : public MainMenuTest
{
protected:
    ViewStateHighscore* openHighscore()
    {
        auto* view = ViewStateHighscore::create();
        view->setup(m_controller.get());
        show(view);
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
    EXPECT_FLOAT_EQ(view->getScroll()->getInnerContainerSize().height, size.height);
    EXPECT_FLOAT_EQ(view->getScroll()->getContentSize().height, size.height - 5 * r - 80);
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
    view->lostFocus();
    EXPECT_TRUE(view->handleBackButton());
    view->getBackButton()->activate();
    EXPECT_EQ(m_controller->getCurrentState(), State::Highscore);
    EXPECT_EQ(clicks(), 0);

    view->focus();
    EXPECT_TRUE(view->handleBackButton());
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    EXPECT_EQ(clicks(), 1);

    m_controller->changeState(State::Highscore);
    tap(view->getBackButton());
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    EXPECT_EQ(clicks(), 2);
}
