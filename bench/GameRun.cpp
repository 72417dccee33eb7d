/*
 * Runs the game without a window for the benchmark, with `launch` preparing a scratch data
 * directory, starting the app and tapping through the privacy notice. `reachMainMenu`, `runUntil`
 * and `runFor` then move the game on through `step`, while `draw` runs a frame with the renderer
 * installed. Both advance the game by a fixed 1/60 s, however long the frame really takes.
 * `launch` has to succeed before the state-driven methods are used, as they dereference the
 * controller it creates.
 */
#include "GameRun.h"

#include "GameApp.h"
#include "DialogView.h"
#include "DialogViewState.h"
#include "GameController.h"
#include "DemoGameMap.h"
#include "ScreenFactory.h"
#include "ViewStateManager.h"
#include "ViewStatePrivacy.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"

#include <chrono>
#include <fstream>
#include <unistd.h>

namespace bench
{

using namespace engine;

namespace
{

// Depth-first search that returns the first match in child order, or null; a null `root` comes
// straight back as null.
Node* findNamed(Node* root, const std::string& name)
{
    if (!root || root->getName() == name)
        return root;
    for (Node* child : root->getChildren())
        if (Node* found = findNamed(child, name))
            return found;
    return nullptr;
}

// A finger down and up on the middle of `node`.
void tapCentreOf(Node* node)
{
    // Half the content size is a point in the node's own space, (100, 30) for a 200 x 60 button;
    // the conversion then applies the transforms of its parents.
    const Size size = node->getContentSize();
    const Vec2 at = node->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(1, at);
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(1, at);
}

} // namespace

GameRun::GameRun() = default;

GameRun::~GameRun()
{
    // The director is a singleton that would otherwise keep a pointer to this object's
    // `_renderer`, so it lets go first.
    Director::getInstance()->setRenderer(nullptr);
    if (_app)
    {
        _app->applicationWillTerminate();
        _app.reset();
    }
    Director::destroyInstance();
    AutoreleasePool::getInstance().clear();
    FileUtils::getInstance()->reset();
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    if (!_root.empty())
        std::filesystem::remove_all(_root, ignored);
}

bool GameRun::launch(int width, int height, std::string& why)
{
    _root = std::filesystem::temp_directory_path() / ("hf_bench_" + std::to_string(::getpid()));
    std::error_code error;
    // Leftovers of an earlier process with the same id go first. `create_directories` also returns
    // false for a directory that already exists, so the check below depends on this.
    std::filesystem::remove_all(_root, error);
    if (!std::filesystem::create_directories(_root, error))
    {
        why = "cannot make " + _root.string();
        return false;
    }
    if (!std::filesystem::exists(std::filesystem::path(HF_BENCH_ASSETS) / "gfx/sheets/main_sheet.plist"))
    {
        why = std::string("no built assets in ") + HF_BENCH_ASSETS;
        return false;
    }
    // A player who has switched the intro off: the launch goes from the privacy notice through the loader to the
    // main menu.
    std::ofstream(_root / "UserConfig.dat")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>prefIntroOnLaunch</key><false/></dict></plist>\n";
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->setWritablePath(_root.string() + "/");
    FileUtils::getInstance()->setSearchPaths({HF_BENCH_ASSETS});
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = director->getOpenGLView();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view->setOutputScale(1.0f);

    _app = std::make_unique<GameApp>();
    _app->setViewFactory(&ScreenFactory::createView);
    DemoGameMap::install();
    if (!_app->applicationDidFinishLaunching())
    {
        why = "the game did not launch";
        return false;
    }
    // The first launch asks for the privacy notice to be accepted: tap its button once it is up.
    for (int i = 0; i < 600 && controller()->getCurrentState() != State::Loader; ++i)
    {
        step();
        auto* privacy = dynamic_cast<ViewStatePrivacy*>(_app->getViewStateManager()->getCurrentState());
        Node* dialog = privacy ? privacy->getDialog() : nullptr;
        Node* accept = dialog ? dialog->getChildByName(ViewStatePrivacy::ACCEPT_BUTTON) : nullptr;
        // One tap every 30 frames, at i = 29, 59 and so on, so a tap that came too early is
        // repeated half a second later.
        if (accept && i % 30 == 29)
            tapCentreOf(accept);
    }
    if (controller()->getCurrentState() != State::Loader)
    {
        why = "the privacy notice was not accepted";
        return false;
    }
    return true;
}

GameController* GameRun::controller() const { return _app ? _app->getController() : nullptr; }

bool GameRun::runUntil(State state, float seconds)
{
    // The state is tested before each frame, so a state already reached costs no frame; the test
    // after the loop covers the last step.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
    {
        if (controller()->getCurrentState() == state)
            return true;
        step();
    }
    return controller()->getCurrentState() == state;
}

bool GameRun::reachMainMenu(float seconds)
{
    // The menu counts as up once it has stayed two seconds: the reward comes in over it a moment after it.
    int menuFrames = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
    {
        const State state = controller()->getCurrentState();
        // Any other state starts the count again: a reward that appears after 40 menu frames means
        // another full 120 once it is gone.
        menuFrames = state == State::MainMenu ? menuFrames + 1 : 0;
        if (menuFrames >= 120)
            return true;
        // The daily reward of a first launch: its button is tapped once it has come in.
        auto* dialog = dynamic_cast<DialogViewState*>(_app->getViewStateManager()->getCurrentView());
        Node* ok = state == State::Reward && dialog ? findNamed(dialog->getDialogView(), DialogView::kButtonOk) : nullptr;
        if (ok && i % 30 == 29)
            tapCentreOf(ok);
        step();
    }
    return controller()->getCurrentState() == State::MainMenu;
}

void GameRun::runFor(float seconds)
{
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
        step();
}

void GameRun::step()
{
    Director* director = Director::getInstance();
    // Set at every step, because `draw` leaves its renderer installed.
    director->setRenderer(_times ? &_renderer : nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    director->mainLoop(1.0f / 60.0f);
    if (_times)
        _times->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
}

void GameRun::draw()
{
    Director* director = Director::getInstance();
    director->setRenderer(&_renderer);
    director->mainLoop(1.0f / 60.0f);
}

} // namespace bench
