// Every dialog State pushed through the launcher's own factory shows its own dialog, drawn with its art over
// the dimmed screen: no labelled stand-in is left. With HF_DIALOG_SHOTS naming a folder, each dialog at rest
// is also written there as a PNG, to look at; HF_DIALOG_POLISH set shows them in Polish.
#include "DialogsFixture.h"

#include "DialogView.h"
#include "DialogViewState.h"
#include "Game.h"
#include "LanguageManager.h"
#include "ViewStatePlaceholder.h"
#include "WalletManager.h"

#include "engine/Image.h"
#include "engine/Renderer.h"

#include <cstdlib>
#include <fstream>
#include <set>

using namespace engine;

namespace
{

// One dialog of the gallery. `name` also ends the test's name and the picture's file name, so it
// has to be unique and made of letters, digits or underscores.
struct GalleryCase
{
    const char* name;
    // The fixture's method that brings up the screen under the dialog, called on the running test
    // through `this->*`.
    void (DialogsTest::*screen)();
    State state;
    const char* nodeName;
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes.
void PrintTo(const GalleryCase& c, std::ostream* os)
{
    *os << c.name;
}

// A dialog is covered once it has a row here. The two confirmations share a node name, so the
// test's check of the current state is what tells them apart.
const GalleryCase kGalleryCases[] = {
    {"MissionComplete", &DialogsTest::playStage, State::MissionComplete, "StateDialogMissionComplete"},
    {"MissionFailed", &DialogsTest::playStage, State::MissionFailed, "StateDialogMissionFailed"},
    {"MissionContinue", &DialogsTest::playStage, State::MissionContinue, "DialogViewStateMissionContinue"},
    {"MissionInfo", &DialogsTest::playStage, State::MissionInfo, "DialogViewStateMissionInfo"},
    {"RaidFinished", &DialogsTest::playRaid, State::RaidFinished, "StateDialogRaidFinished"},
    {"RaidOver", &DialogsTest::playRaid, State::RaidOver, "StateDialogRaidOver"},
    {"RaidContinue", &DialogsTest::playRaid, State::RaidContinue, "DialogViewStateRaidContinue"},
    {"TutorialFinished", &DialogsTest::playTutorial, State::TutorialFinished, "DialogTutorialFinished"},
    {"TutorialQuestion", &DialogsTest::showMainMenu, State::TutorialQuestion, "DialogTutorialQuestion"},
    {"ConfirmStopGame", &DialogsTest::playStage, State::ConfirmStopGame, "StateDialogConfirmationStopGame"},
    {"Pause", &DialogsTest::playStage, State::Pause, "DialogViewStatePause"},
    {"ConfirmExitGame", &DialogsTest::showMainMenu, State::ConfirmExitGame, "StateDialogConfirmationStopGame"},
    {"Rating", &DialogsTest::showMainMenu, State::Rating, "DialogViewStateRating"},
    {"Sharing", &DialogsTest::showMainMenu, State::Sharing, "DialogViewStateSharing"},
    {"Menu", &DialogsTest::playStage, State::Menu, "StateDialogSettings"},
    {"MenuTutorial", &DialogsTest::playTutorial, State::MenuTutorial, "DialogMenuTutorial"},
    {"Message", &DialogsTest::showMainMenu, State::Message, "DialogViewStateMsg"},
    {"Reward", &DialogsTest::showMainMenu, State::Reward, "DialogViewStateReward"},
};

class DialogsGalleryTest : public DialogsTest, public ::testing::WithParamInterface<GalleryCase>
{
protected:
    /// One frame drawn into `renderer`; the frame's pixels.
    std::vector<uint32_t> draw(Renderer& renderer)
    {
        // The renderer belongs to the test, so it is attached for this frame and taken off again;
        // the director keeps no pointer to it once the test has ended.
        m_director->setRenderer(&renderer);
        frames(1);
        m_director->setRenderer(nullptr);
        // A copy, so the next frame drawn into the same renderer leaves these pixels as they were.
        return std::vector<uint32_t>(renderer.pixels(), renderer.pixels() + renderer.width() * renderer.height());
    }
};

} // namespace

TEST_P(DialogsGalleryTest, ThePushedStateShowsItsOwnDialogDrawnOverTheDimmedScreen)
{
    const GalleryCase& c = GetParam();
    // The continue offers show both ways: coins enough and a video ready.
    const bool offer = c.state == State::MissionContinue || c.state == State::RaidContinue;
    // Comes before the push, because the offer chooses its rows while it is built.
    if (offer)
        useAds(platform::DesktopActivity::FakeAds::Grant);
    (this->*c.screen)();
    // The variable counts as set whatever its value, even an empty one. The language changes
    // before the push, so the dialog is built with the Polish texts.
    if (std::getenv("HF_DIALOG_POLISH"))
        m_controller->getLanguageManager()->initForLanguage(engine::LanguageType::POLISH);
    // Added to whatever the wallet holds: 120 is enough for the first continue at 50.
    if (offer)
        m_controller->getGame()->getWalletManager()->charge(120.0f);
    // A message needs the key of its text, which a plain push has no way to pass.
    if (c.state == State::Message)
        m_controller->doDialogMsg("IDS_PAUSE_GAME");
    else
        m_controller->pushState(c.state);
    // Lets the dialog come to rest, so that both frames below show it in the same place.
    run(0.7f);

    ASSERT_EQ(m_controller->getCurrentState(), c.state);
    EXPECT_EQ(dynamic_cast<ViewStatePlaceholder*>(m_manager->getCurrentView()), nullptr) << "a stand-in is shown";
    DialogViewState* state = topDialogState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getName(), c.nodeName);
    DialogView* dialog = state->getDialogView();
    ASSERT_NE(dialog, nullptr);

    // Drawn with and without the dialog: its art must change a good share of the box it rests in, in many
    // colours (panels, strips, buttons and text, not one flat rectangle).
    Renderer renderer;
    const std::vector<uint32_t> shown = draw(renderer);
    // Hides the dialog and leaves its overlay in place, so the two frames differ by the dialog's
    // art and not by the dimming.
    dialog->setVisible(false);
    const std::vector<uint32_t> hidden = draw(renderer);
    dialog->setVisible(true);
    const int width = renderer.width(), height = renderer.height();
    // The box below is worked out in the scene's points and used as pixel indices, which holds as
    // long as the frame has this size.
    ASSERT_EQ(width, 480);
    ASSERT_EQ(height, 800);

    // The position counts in the parent's space and is turned into the scene's before it is
    // compared with pixels.
    const Vec2 at = dialog->getParent()->convertToWorldSpace(dialog->getPosition());
    const Size size = dialog->getContentSize();
    // The box is centred on the position and cut to the screen: at x 240 with a width of 400 it
    // runs from 40 up to, but not including, 440.
    const int x0 = std::max(0, int(at.x - 0.5f * size.width)), x1 = std::min(width, int(at.x + 0.5f * size.width));
    const int y0 = std::max(0, int(at.y - 0.5f * size.height)), y1 = std::min(height, int(at.y + 0.5f * size.height));
    int changed = 0, total = 0;
    std::set<uint32_t> colours;
    for (int y = y0; y < y1; ++y)
    {
        for (int x = x0; x < x1; ++x)
        {
            // y counts up from the bottom while the rows are stored from the top: y = 0 is row
            // 799, which starts at index 799 * 480 = 383520.
            const size_t i = size_t(height - 1 - y) * size_t(width) + size_t(x); // row 0 is the top
            ++total;
            if (shown[i] != hidden[i])
                ++changed;
            colours.insert(shown[i]);
        }
    }
    // A dialog without a size, or wholly off the screen, gives an empty box and stops here.
    ASSERT_GT(total, 0);
    EXPECT_GT(changed, total / 2) << "the dialog draws little of its box";
    EXPECT_GT(colours.size(), 50u);

    // The state's number leads the file name, as in "20_MissionComplete.png". The stream creates
    // no folder, so the named one has to exist; binary mode keeps the PNG's bytes from being
    // changed as line ends.
    if (const char* dir = std::getenv("HF_DIALOG_SHOTS"))
    {
        const std::vector<uint8_t> png =
            Image::encodePng(reinterpret_cast<const uint8_t*>(shown.data()), width, height);
        std::ofstream(std::string(dir) + "/" + std::to_string(toInt(c.state)) + "_" + c.name + ".png",
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogsGalleryTest, ::testing::ValuesIn(kGalleryCases),
                         [](const ::testing::TestParamInfo<GalleryCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, TheStatesWithoutADialogShowNothingOverTheScreen)
{
    showMainMenu();
    // Comparing the pointer shows that the menu's own layer is still the current view, not a new
    // one like it.
    ViewLayer* menu = m_manager->getCurrentView();
    for (State state : {State::RatingPostponed, State::RatingThanks, State::LevelInfo})
    {
        m_controller->pushState(state);
        run(0.1f);
        EXPECT_EQ(m_manager->getCurrentView(), menu) << toInt(state);
        // The controller has taken the state although nothing is shown for it, so it is popped
        // before the next one is pushed.
        m_controller->popState(state);
        run(0.1f);
    }
}
