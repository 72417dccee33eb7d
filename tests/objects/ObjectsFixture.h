// Shared set-up of the map-object tests: a headless director, the controller with its game model loaded (the
// player's plane, the stores), the built sprite sheet, and a repeatable random sequence.
#pragma once

#include "AppFixture.h"
#include "MapObjectView.h"
#include "Player.h"

#include "engine/Sprite.h"

#include <string>

/// The director, the controller and the sheet, fresh for each test.
class ObjectsTest : public ControllerTest
{
protected:
    void SetUp() override;

    /// Adds `object` to the running scene (so its actions run) and returns it.
    template <class T> T* add(T* object)
    {
        director->getRunningScene()->addChild(object);
        return object;
    }
    /// Calls the object's refresh `n` times with `dt`, running the director's frame after each (actions step by
    /// 1/60 s per frame whatever `dt` is).
    void refresh(MapObjectView* object, int n, float dt = kFrame);
    /// Whether `sprite` shows the sheet frame `name` (false when the sheet has no such frame).
    static bool shows(const engine::Sprite* sprite, const std::string& name);
    /// The player model of the loaded game.
    Player* player() const;
};
