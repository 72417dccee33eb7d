// The result dialogs: their rows and how they stack, their fades, and the end of a level leading through the
// controller's dialogs.
#include "DialogsFixture.h"

#include "CustomDrawNode.h"
#include "DialogView.h"
#include "DialogViewResult.h"
#include "DialogViewState.h"
#include "Game.h"
#include "Player.h"
#include "StatisticItemOrdersView.h"
#include "StatisticItemScoresView.h"
#include "StatisticItemView.h"
#include "WalletManager.h"

#include "engine/ui/ScrollView.h"

using namespace engine;

namespace
{

/// Checks the stacking rule: 10 from the top, 10 apart, in order; the list opens at its top.
void expectStacked(DialogViewResult* dialog)
{
    ui::ScrollView* view = dialog->getScrollView();
    ASSERT_NE(view, nullptr);
    const Size inner = view->getInnerContainerSize();
    const Size size = view->getContentSize();
    float stacked = 10.0f;
    for (const StatisticItemView* row : dialog->getItems())
        stacked += row->getContentSize().height + 10.0f;
    EXPECT_FLOAT_EQ(inner.height, std::max(size.height, stacked));
    float top = inner.height - 10.0f;
    for (const StatisticItemView* row : dialog->getItems())
    {
        const float h = row->getContentSize().height;
        EXPECT_FLOAT_EQ(row->getPositionY(), top - 0.5f * h);
        EXPECT_FLOAT_EQ(row->getPositionX(), 0.5f * inner.width);
        top -= h + 10.0f;
    }
    EXPECT_EQ(view->getInnerContainerPosition(),
              inner.height > size.height ? Vec2(0.0f, size.height - inner.height) : Vec2::ZERO);
}

/// A result dialog one of whose rows cannot be built.
class ResultWithABrokenRow : public DialogViewResult
{
public:
    explicit ResultWithABrokenRow(GameController* controller)
        : DialogViewResult(controller, {&kCompleteHeader, "IDS_TITLE_MISSION_COMPLETE", true, true})
    {
    }
    void menuRestartCallback(Ref*) override {}

protected:
    StatisticItemView* makeRow(int index, float width) override
    {
        return index == 2 ? nullptr : DialogViewResult::makeRow(index, width);
    }
};

} // namespace

TEST_F(DialogsTest, TheResultsListTheRunsRowsStackedFromTheTop)
{
    struct Case
    {
        void (DialogsTest::*screen)();
        State state;
        size_t rows;
        const char* name;
    };
    const Case cases[] = {
        {&DialogsTest::playStage, State::MissionComplete, 6, "StateDialogMissionComplete"},
        {&DialogsTest::playStage, State::MissionFailed, 5, "StateDialogMissionFailed"},
        {&DialogsTest::playRaid, State::RaidFinished, 5, "StateDialogRaidFinished"},
        {&DialogsTest::playRaid, State::RaidOver, 5, "StateDialogRaidOver"},
    };
    for (const Case& c : cases)
    {
        (this->*c.screen)();
        DialogViewState* state = push(c.state);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getName(), c.name);
        auto* dialog = dynamic_cast<DialogViewResult*>(state->getDialogView());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getBackground(), nullptr); // the header takes the panel's place
        ASSERT_EQ(dialog->getItems().size(), c.rows) << c.name;
        EXPECT_EQ(dynamic_cast<StatisticItemOrdersView*>(dialog->getItems().front()) != nullptr, c.rows == 6);
        expectStacked(dialog);
        // The rows are made for the panel's full width; the list leaves a rim of the panel free.
        const Size panel = dialog->getPanel()->getContentSize();
        EXPECT_FLOAT_EQ(dialog->getItems().front()->getWidth(), panel.width);
        EXPECT_FLOAT_EQ(dialog->getScrollView()->getContentSize().width, 0.95f * panel.width);
        EXPECT_FLOAT_EQ(dialog->getScrollView()->getContentSize().height, 0.83f * panel.height);
        EXPECT_EQ(dialog->getScrollView()->getPosition(), Vec2(0.025f * panel.width, 0.11f * panel.height));
        EXPECT_FLOAT_EQ(panel.height, 1.05f * dialog->getHeader()->getContentSize().height);
        // The three-button form has next and a small restart; the other a big restart; both have back.
        Node* strip = dialog->getChildByName(DialogView::kBottomStrip);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getChildByName(DialogView::kButtonNext) != nullptr,
                  c.state == State::MissionComplete || c.state == State::RaidFinished);
        EXPECT_NE(strip->getChildByName(DialogView::kButtonRestart), nullptr);
        EXPECT_NE(strip->getChildByName(DialogView::kButtonBack), nullptr);
    }
}

TEST_F(DialogsTest, ARowThatCannotBeBuiltIsLeftOutOfTheList)
{
    playStage();
    auto* dialog = new ResultWithABrokenRow(m_controller.get());
    ASSERT_TRUE(dialog->init());
    RefPtr<DialogViewResult> keep(dialog);
    dialog->release();
    ASSERT_EQ(dialog->getItems().size(), 5u);
    for (const StatisticItemView* row : dialog->getItems())
        EXPECT_NE(row, nullptr);
    expectStacked(dialog);
}

TEST_F(DialogsTest, TheResultsFadeInAndOutInPlace)
{
    playRaid();
    DialogViewState* state = push(State::RaidFinished);
    ASSERT_NE(state, nullptr);
    RefPtr<DialogViewState> keep(state);
    DialogView* dialog = state->getDialogView();
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_FLOAT_EQ(state->getInDuration(), 0.5f);
    EXPECT_EQ(dialog->getPosition(), Vec2(240.0f, 440.0f));
    run(0.41f);
    EXPECT_EQ(state->getOverlay()->getOpacity(), DialogViewState::kOverlayOpacity);
    run(0.1f);
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_EQ(dialog->getPosition(), Vec2(240.0f, 440.0f));
    // The fade reaches the rows through the panel and the scroll view.
    auto* result = dynamic_cast<DialogViewResult*>(dialog);
    EXPECT_EQ(result->getItems().front()->getDisplayedOpacity(), 255);

    m_controller->popState(State::RaidFinished);
    EXPECT_FLOAT_EQ(state->getOutDuration(), 0.35f);
    run(0.18f);
    EXPECT_LT(result->getItems().front()->getDisplayedOpacity(), 200);
    run(0.18f);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_EQ(dialog->getPosition(), Vec2(240.0f, 440.0f));
}

TEST_F(DialogsTest, AMissionIsWonThroughItsResultAndLostThroughItsOfferAndItsResult)
{
    // The controller answers the model's end of a level with the real dialogs.
    playStage();
    m_controller->getGame()->getPlayer()->setCurrentMissionId(1);
    m_controller->getGame()->unlockNextMission();
    m_controller->getGame()->levelFinished();
    EXPECT_EQ(stack(), (std::vector<int>{4, 20}));
    run(0.6f);
    ASSERT_NE(dynamic_cast<DialogViewResult*>(topDialog()), nullptr);
    takeLog();
    tap(button(DialogView::kButtonNext));
    run(0.5f);
    const std::vector<std::string> won = takeLog();
    EXPECT_NE(std::find(won.begin(), won.end(), "change 15"), won.end());
    EXPECT_EQ(m_controller->getGame()->getPlayer()->getCurrentMissionId(), 2);

    // Failed with 60 coins: the offer; declined: the failure, from which the mission starts again.
    playStage();
    WalletManager* wallet = m_controller->getGame()->getWalletManager();
    wallet->spend(wallet->getCoins());
    wallet->charge(60.0f);
    m_controller->getGame()->levelFailed();
    EXPECT_EQ(stack(), (std::vector<int>{4, 22}));
    run(0.7f);
    tap(button(DialogView::kButtonCancel));
    EXPECT_EQ(stack(), (std::vector<int>{4, 21}));
    run(0.6f);
    tap(button(DialogView::kButtonRestart));
    EXPECT_EQ(stack(), std::vector<int>{15});
}
