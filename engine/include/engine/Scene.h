// The root node of what the director shows.
#pragma once

#include "engine/Node.h"
#include "engine/PhysicsWorld.h"

#include <memory>

namespace engine
{

/// A root node sized to the visible size when it is created; its position is its lower-left corner.
class Scene : public Node
{
public:
    /// A scene of the director's visible size (autoreleased).
    static Scene* create();
    /// A scene of `size`.
    static Scene* createWithSize(const Size& size);
    /// A scene that owns a physics world.
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithSize(const Size& size);
    bool initWithPhysics();
    /// The scene's physics world, or null when made without one.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }

    Scene();
    ~Scene() override;

private:
    std::unique_ptr<PhysicsWorld> _physicsWorld;
};

} // namespace engine
