/*
 * Hands each frame's elapsed time to the controller while running; start and stop change the
 * running flag and the node's schedule together, so the two stay in step and repeated calls do
 * nothing.
 */
#include "GameLooper.h"

#include "GameController.h"

GameLooper* GameLooper::create(GameController* controller)
{
    auto* looper = new GameLooper(controller);
    if (!looper->init())
    {
        delete looper;
        return nullptr;
    }
    looper->autorelease();
    return looper;
}

bool GameLooper::init()
{
    return Node::init();
}

void GameLooper::start()
{
    if (m_running)
    {
        return;
    }
    m_running = true;
    scheduleUpdate();
}

void GameLooper::stop()
{
    if (!m_running)
    {
        return;
    }
    m_running = false;
    unscheduleUpdate();
}

void GameLooper::update(float dt)
{
    if (m_controller)
    {
        m_controller->refresh(dt);
    }
}
