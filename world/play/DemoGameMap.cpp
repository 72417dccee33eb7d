/*
 * Wraps one real game view as a menu background: create builds and starts it, refresh drives it
 * and term ends it once.
 */
#include "DemoGameMap.h"

#include "GameController.h"
#include "GameView.h"

#include "Game.h"

std::unique_ptr<ViewBackgroundMain::DemoMap> DemoGameMap::create(GameController* controller)
{
    Game* game = controller ? controller->getGame() : nullptr;
    GameView* view = game ? GameView::create(controller) : nullptr;
    if (!view)
        return nullptr;
    // Made only once the view exists, so a missing game or a failed view yields null.
    auto demo = std::make_unique<DemoGameMap>();
    demo->m_view = view;
    view->load(game->getMapBackground());
    view->updateVelocity(engine::Vec2(0, 0));
    view->setInitialMapSpeed(engine::Vec2(0, 35));
    view->hidePlayer();
    view->startScrolling();
    return demo;
}

void DemoGameMap::install()
{
    ViewBackgroundMain::setDemoMapFactory(&DemoGameMap::create);
}

engine::Node* DemoGameMap::getNode() const
{
    return m_view.get();
}

void DemoGameMap::refresh(float dt)
{
    if (m_view && !m_termed)
        m_view->refresh(dt);
}

void DemoGameMap::term()
{
    if (m_view && !m_termed)
        m_view->term();
    // From here on refresh and a second term do nothing, though getNode still returns the view.
    m_termed = true;
}
