/*
 * Builds the dialog that ends a level, stacked downwards from an animated header, and fades it in
 * and out. The form passed to the constructor chooses the header frames, the title, the rows and
 * the buttons, so one init serves each variant. The header comes first because the panel is placed
 * from it, and the bottom strip from the panel; the labels, rows and buttons are then hung on
 * those parts. Each animation returns its length so that the caller can time its own effects to
 * it.
 */
#include "DialogViewResult.h"

#include "GameController.h"
#include "StatisticItemAccuracyView.h"
#include "StatisticItemCoinsView.h"
#include "StatisticItemHitsView.h"
#include "StatisticItemOrdersView.h"
#include "StatisticItemScoresView.h"
#include "StatisticItemShotsView.h"

#include "engine/ActionColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

const DialogViewResult::HeaderFrames DialogViewResult::kCompleteHeader = {
    "gfx/dialogs/dialog_complete_0.png", "gfx/dialogs/dialog_complete_1.png", "gfx/dialogs/dialog_complete_2.png",
    "gfx/dialogs/dialog_complete_3.png", "gfx/dialogs/dialog_complete_4.png", "gfx/dialogs/dialog_complete_5.png"};
const DialogViewResult::HeaderFrames DialogViewResult::kGameOverHeader = {
    "gfx/dialogs/dialog_gameover_0.png", "gfx/dialogs/dialog_gameover_1.png", "gfx/dialogs/dialog_gameover_2.png",
    "gfx/dialogs/dialog_gameover_3.png", "gfx/dialogs/dialog_gameover_4.png", "gfx/dialogs/dialog_gameover_5.png"};

DialogViewResult::~DialogViewResult() = default;

bool DialogViewResult::init()
{
    if (!Node::init())
        return false;
    const HeaderFrames& frames = *m_form.header;
    m_header = Sprite::createWithSpriteFrameName(frames[0]);
    if (!m_header)
        m_header = Sprite::create(); // no picture, but the layout keeps its places
    // The frames are copied into strings for this call, while the form keeps only a pointer to its
    // array.
    runFramesForever(m_header, std::vector<std::string>(frames.begin(), frames.end()), 0.17f);
    const float h = m_header->getContentSize().height;
    m_header->setPositionY(0.25f * h);
    addChild(m_header);
    setContentSize(m_header->getContentSize());

    // The title strip is made with its title (initLabels), its lower edge 10 above the header.
    Scale9Sprite* panel = Scale9Sprite::create("gfx/dialogs/dialog_panel.9.png");
    if (!panel)
        panel = Scale9Sprite::create();
    panel->setContentSize(Size(panel->getContentSize().width, 1.05f * h));
    // With h = 400 the header's centre is at 100 and the panel is 420 high, so the panel's centre
    // lands at 100 - 200 - 210 - 10 = -320, which leaves a gap of 10 under the header.
    panel->setPositionY(m_header->getPositionY() - 0.5f * h - 0.5f * panel->getContentSize().height - 10.0f);
    // The dialog's opacity passes down only through nodes that cascade it, so the panel, the
    // scroll view and the strip each turn this on; otherwise their contents would not fade with
    // the dialog.
    panel->setCascadeOpacityEnabled(true);
    addChild(panel);
    m_panel = panel;

    m_bottomBackground = addBottomStrip("gfx/dialogs/dialog_bottom_bkg.png");
    // A missing strip is tolerated: the dialog is still built, but initMenu then adds no buttons.
    if (m_bottomBackground)
    {
        m_bottomBackground->setPositionY(panel->getPositionY() - 0.5f * panel->getContentSize().height -
                                         0.5f * m_bottomBackground->getContentSize().height - 40.0f);
        m_bottomBackground->setCascadeOpacityEnabled(true);
    }

    // These steps read m_header, m_panel and m_bottomBackground, so they must come after all three
    // are set.
    initLabels();
    initPanel();
    initMenu();
    return true;
}

void DialogViewResult::initLabels()
{
    m_titleBackground =
        addTitleStrip(m_form.titleKey, m_header->getPositionY() + 0.5f * m_header->getContentSize().height);
}

StatisticItemView* DialogViewResult::makeRow(int index, float width)
{
    // Without the orders row the indices move up by one: 0 gives scores and 4 gives accuracy.
    // Together with rowCount, which is then 5, this covers the other five rows exactly.
    if (!m_form.withOrders)
        ++index;
    StatisticItemView* row = nullptr;
    switch (index)
    {
    case 0:
        row = StatisticItemOrdersView::create(m_controller, width);
        break;
    case 1:
        row = StatisticItemScoresView::create(m_controller, width);
        break;
    case 2:
        row = StatisticItemCoinsView::create(m_controller, width);
        break;
    case 3:
        row = StatisticItemShotsView::create(m_controller, width);
        break;
    case 4:
        row = StatisticItemHitsView::create(m_controller, width);
        break;
    case 5:
        row = StatisticItemAccuracyView::create(m_controller, width);
        break;
    default:
        break;
    }
    // The row is refreshed before it is returned, so initPanel measures its height after the
    // refresh.
    if (row)
        row->refresh();
    return row;
}

void DialogViewResult::initPanel()
{
    const Size panel = m_panel->getContentSize();
    const float pw = panel.width, p = panel.height;
    m_scrollView = ui::ScrollView::create();
    // The margins are 6% of the panel's height above the list and 11% below. For p = 500 the view
    // is 415 high and runs from 55 to 470, leaving 30 at the top.
    m_scrollView->setContentSize(Size(0.95f * pw, p - 0.06f * p - 0.11f * p));
    m_scrollView->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_scrollView->setBounceEnabled(false);
    m_scrollView->setTouchEnabled(true);
    m_scrollView->setScrollBarEnabled(true);
    m_scrollView->setScrollBarColor(Color3B(kTextColor.r, kTextColor.g, kTextColor.b));
    m_scrollView->setCascadeOpacityEnabled(true);

    // Rows are made for the panel's full width, not the scroll view's.
    for (int i = 0; i < rowCount(); ++i)
    {
        // Rows that failed are not stored, so the layout below closes up and leaves no gap for
        // them.
        if (StatisticItemView* row = makeRow(i, pw))
        {
            m_scrollView->addChild(row);
            m_items.push_back(row);
        }
    }

    const Size view = m_scrollView->getContentSize();
    // There is a gap of 10 above the first row and after each one: five rows of height 60 need 10
    // + 5 * 70 = 360.
    float stacked = 10.0f;
    for (const StatisticItemView* row : m_items)
        stacked += row->getContentSize().height + 10.0f;
    // The inner area is at least as high as the view, so a short list still starts at the top
    // instead of at the bottom.
    const Size inner(view.width, std::max(view.height, stacked));
    float y = inner.height - 10.0f;
    for (StatisticItemView* row : m_items)
    {
        const float rh = row->getContentSize().height;
        // Positions are row centres measured from the bottom, hence the walk down from the top. In
        // an inner height of 360 with rows of 60, the centres are 320, 250, 180, 110 and 40.
        row->setPosition(0.5f * inner.width, y - 0.5f * rh);
        y -= rh + 10.0f;
    }
    m_scrollView->setInnerContainerSize(inner);
    // The list must open at its first row. A 360 high list in a 300 high view is moved to -60,
    // which lines up the two top edges; a list that fits stays at zero.
    m_scrollView->setInnerContainerPosition(inner.height > view.height ? Vec2(0.0f, view.height - inner.height)
                                                                       : Vec2::ZERO);
    // With the anchor at the corner, the position below names the lower-left corner; 2.5% on each
    // side centres the 95% width.
    m_scrollView->setAnchorPoint(Vec2::ZERO);
    m_scrollView->setPosition(0.025f * pw, 0.11f * p);
    m_panel->addChild(m_scrollView);
}

void DialogViewResult::initMenu()
{
    if (!m_bottomBackground)
        return;
    const float bw = m_bottomBackground->getContentSize().width;
    // The middle button, then the small restart, then back; the small ones stand just outside the quarter
    // marks, a little higher than the big one.
    ui::Button* middle =
        m_form.withNext
            ? makeButton("gfx/dialogs/button_next_big.png", kButtonNext, [this] { menuNextCallback(this); })
            : makeButton("gfx/dialogs/button_restart_big.png", kButtonRestart, [this] { menuRestartCallback(this); });
    if (middle)
    {
        middle->setPosition(0.5f * bw, 0.0f);
        m_bottomBackground->addChild(middle);
    }
    if (m_form.withNext)
    {
        if (ui::Button* restart =
                makeButton("gfx/dialogs/button_restart.png", kButtonRestart, [this] { menuRestartCallback(this); }))
        {
            const Size size = restart->getContentSize();
            // Adding half the width puts the button's left edge on the three-quarter mark: with bw
            // = 600 and a button 80 wide, the centre is 490 and the left edge 450.
            restart->setPosition(0.75f * bw + 0.5f * size.width, 0.1f * size.height);
            m_bottomBackground->addChild(restart);
        }
    }
    if (ui::Button* back = makeButton("gfx/dialogs/button_back.png", kButtonBack, [this] { menuHomeCallback(this); }))
    {
        const Size size = back->getContentSize();
        // The mirror image of the restart button: the right edge touches the one-quarter mark, so
        // bw = 600 and a width of 80 give a centre of 110.
        back->setPosition(0.25f * bw - 0.5f * size.width, 0.1f * size.height);
        m_bottomBackground->addChild(back);
    }
}

void DialogViewResult::menuHomeCallback(Ref*)
{
    click();
    m_controller->doLoadingMainMenu();
}

float DialogViewResult::animateIn()
{
    setCascadeOpacityEnabled(true);
    // The opacity drops to zero before the action starts, so the dialog is not drawn opaque for a
    // moment first.
    setOpacity(0);
    runAction(FadeIn::create(kFadeInSeconds));
    return kFadeInSeconds;
}

float DialogViewResult::animateOut()
{
    runAction(FadeOut::create(kFadeOutSeconds));
    return kFadeOutSeconds;
}
