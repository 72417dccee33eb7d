/*
 * Builds scenes through a chain of init methods, where a failed step ends the chain with false;
 * the factories hand one of these to createWith.
 */
#include "engine/Scene.h"

#include "ActionCreate.h"
#include "engine/Director.h"

namespace engine
{

using detail::createWith;

Scene::Scene() = default;

Scene::~Scene() = default;

Scene* Scene::create()
{
    return createWith<Scene>([](Scene& s) { return s.init(); });
}

Scene* Scene::createWithSize(const Size& size)
{
    return createWith<Scene>([&](Scene& s) { return s.initWithSize(size); });
}

Scene* Scene::createWithPhysics()
{
    return createWith<Scene>([](Scene& s) { return s.initWithPhysics(); });
}

bool Scene::init()
{
    return initWithSize(Director::getInstance()->getVisibleSize());
}

bool Scene::initWithSize(const Size& size)
{
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    return true;
}

bool Scene::initWithPhysics()
{
    if (!init())
        return false;
    // Reached only after init has succeeded, so a scene that failed to set up gets no physics
    // world.
    _physicsWorld = std::make_unique<PhysicsWorld>();
    return true;
}

} // namespace engine
