/*
 * Builds the whole game inside the calling process and advances it one fixed step per call,
 * passing input to the engine's dispatcher and reading back the scene and the state stack. The
 * constructor prepares the file paths, the view and the renderer before it launches, and the
 * destructor takes things down in a set order because several objects hold raw pointers to each
 * other. Two flags steer the rest: one records that the game ended itself, the other that
 * termination has run, by whichever route.
 */
#include "GameDriver.h"

#include "DesktopLauncher.h"
#include "GameController.h"

#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace proof
{

namespace
{

// Visibility is a flag on each node, so a node counts as shown only if its whole parent chain is
// visible too.
bool shownAndRunning(const Node* node)
{
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return node->isRunning();
}

// Stopping at an invisible node drops its whole subtree, which is why no parent check is needed
// here. A disabled or plain node is merely not listed; its children are still visited.
void collect(Node* node, std::vector<GameDriver::Target>& out)
{
    if (!node->isVisible())
        return;
    bool answers = false;
    if (auto* item = dynamic_cast<MenuItem*>(node))
        answers = item->isEnabled();
    else if (auto* widget = dynamic_cast<ui::Widget*>(node))
        answers = widget->isEnabled() && widget->isTouchEnabled();
    if (answers && node->isRunning())
    {
        const Rect r = GameDriver::worldRect(node);
        if (r.size.width > 1.0f && r.size.height > 1.0f)
            out.push_back({node, r, node->getName()});
    }
    for (Node* child : node->getChildren())
        collect(child, out);
}

} // namespace

std::string assetDirectory()
{
    const char* env = std::getenv("HF_ASSETS");
    return env && *env ? env : HF_PROOF_ASSETS;
}

GameDriver::GameDriver(const std::string& dataDir)
{
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    // Returning here leaves ok() false and the launcher null, a state that terminate() and
    // controller() both check for.
    if (!files->createDirectory(dataDir))
        return;
    files->setWritablePath(dataDir);
    files->setSearchPaths({assetDirectory()});
    files->removeLeftoverTemporaries();
    Director* director = Director::getInstance();
    director->getOpenGLView()->setFrameSize(480.0f, 800.0f);
    m_renderer = std::make_unique<Renderer>();
    director->setRenderer(m_renderer.get());
    m_launcher = std::make_unique<DesktopLauncher>();
    m_application = std::make_unique<Application>(m_launcher.get());
    m_launcher->initGLContextAttrs();
    m_ok = m_launcher->applicationDidFinishLaunching();
}

GameDriver::~GameDriver()
{
    terminate();
    m_application.reset();
    m_launcher.reset();
    // The scenes go last, after the game that built them has shut down (as the program's entry point does).
    Director::destroyInstance();
    m_renderer.reset();
    AutoreleasePool::getInstance().clear();
}

// Runs its body at most once: after a game that ended itself, the destructor's call returns at the
// flag. Called from outside, it leaves ended() false.
void GameDriver::terminate()
{
    if (m_terminated || !m_launcher)
        return;
    m_terminated = true;
    m_launcher->applicationWillTerminate();
    // The director holds only a raw pointer, so it must let go before the destructor frees the
    // renderer.
    Director::getInstance()->setRenderer(nullptr);
}

void GameDriver::frame()
{
    if (m_ended || m_terminated)
        return;
    // Counted before the loop runs, so the frame in which the game ends is included, and calls
    // made while in the background count too.
    ++m_frames;
    Director* director = Director::getInstance();
    // The step is fixed, not measured: 60 calls advance the game by one second however long they
    // take.
    director->mainLoop(1.0f / 60.0f);
    if (director->isEnded())
    {
        m_ended = true;
        terminate();
    }
}

State GameDriver::state() const
{
    const GameController* c = controller();
    return c ? c->getCurrentState() : State::None;
}

const std::vector<State>& GameDriver::stack() const
{
    // The return is by reference, so the empty answer needs an object that outlives the call.
    static const std::vector<State> none;
    const GameController* c = controller();
    return c ? c->getStateStack() : none;
}

GameController* GameDriver::controller() const
{
    return m_launcher && !m_terminated ? m_launcher->getGame().getController() : nullptr;
}

bool GameDriver::inBackground() const { return m_application && m_application->isInBackground(); }

void GameDriver::touchDown(int id, Vec2 at)
{
    if (!m_ended)
        Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(id, at);
}

void GameDriver::touchMove(int id, Vec2 at)
{
    if (!m_ended)
        Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(id, at);
}

void GameDriver::touchUp(int id, Vec2 at)
{
    if (!m_ended)
        Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(id, at);
}

void GameDriver::key(EventKeyboard::KeyCode code, bool down)
{
    if (m_ended)
        return;
    EventKeyboard event(code, down);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GameDriver::back()
{
    key(EventKeyboard::KeyCode::KEY_BACK, true);
    key(EventKeyboard::KeyCode::KEY_BACK, false);
}

void GameDriver::background()
{
    if (!m_ended)
        m_application->enterBackground();
}

void GameDriver::foreground()
{
    if (!m_ended)
        m_application->enterForeground();
}

// The reversal also puts children ahead of their parent: a scene holding A (with child A1) and
// then B is collected as A, A1, B and returned as B, A1, A.
std::vector<GameDriver::Target> GameDriver::targets() const
{
    std::vector<Target> out;
    if (m_ended)
        return out;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        collect(scene, out);
    // Drawn last is on top: the later in a depth-first walk, the more to the front.
    std::reverse(out.begin(), out.end());
    return out;
}

Node* GameDriver::find(const std::string& name) const
{
    if (m_ended)
        return nullptr;
    std::vector<Node*> open;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        open.push_back(scene);
    while (!open.empty())
    {
        // Taking from the back visits the last sibling first, so of two shown siblings with the
        // same name the later one is returned.
        Node* n = open.back();
        open.pop_back();
        if (n->getName() == name && shownAndRunning(n))
            return n;
        for (Node* c : n->getChildren())
            open.push_back(c);
    }
    return nullptr;
}

// All four corners are needed because a rotated node's extremes can be any of them. A 100 by 50
// node whose corners land on (0,0), (0,100), (-50,0) and (-50,100) gives origin (-50,0) and size
// 50 by 100.
Rect GameDriver::worldRect(const Node* node)
{
    const Size s = node->getContentSize();
    const Vec2 corners[] = {node->convertToWorldSpace(Vec2(0, 0)), node->convertToWorldSpace(Vec2(s.width, 0)),
                            node->convertToWorldSpace(Vec2(0, s.height)),
                            node->convertToWorldSpace(Vec2(s.width, s.height))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners)
    {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace proof
