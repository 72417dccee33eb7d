/*
 * Builds the darkness view and the snow field for a game view, and tells the map which object
 * kinds to treat as restart types for the current goal. The caller adds the returned nodes to its
 * own tree.
 */
#include "PlayScene.h"

#include "EffectView.h"
#include "GameController.h"
#include "GameViewLook.h"
#include "MapView.h"
#include "NightShade.h"
#include "PostEffectView.h"

#include "Game.h"
#include "Mission.h"

#include "engine/Director.h"
#include "engine/GLProgramState.h"

using namespace engine;

namespace PlayScene
{

PostEffectView* createDarknessView()
{
    PostEffectView* view = PostEffectView::create();
    view->setContentSize(Director::getInstance()->getVisibleSize());
    // The program is shared through the cache, but its state is created per view, so uniforms set
    // on one view leave another alone. Values 0 and 1 give a factor of (1 + 0) × 1, which keeps
    // the colours unchanged.
    if (GLProgramState* darkness = GLProgramState::create(NightShade::getProgram()))
    {
        darkness->setUniformFloat("f_value", 0.0f);
        darkness->setUniformFloat("f_light", 1.0f);
        view->setPasses({darkness});
    }
    view->setAnchorPoint(Vec2(0, 0));
    view->setPostEffectsEnabled(true);
    view->setStaticDrawing(false);
    return view;
}

EffectView* createSnowField()
{
    EffectView* field = EffectView::create();
    if (!field)
        return nullptr;
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    // With a visible area of 800 by 600 at origin (0, 0), the field sits at (400, 300).
    field->setPosition(director->getVisibleOrigin() + Vec2(size.width / 2, size.height / 2));
    field->setDirection(EffectView::Down);
    return field;
}

void addRestartTypes(MapView* map, const GameController* controller)
{
    const Game* game = controller ? controller->getGame() : nullptr;
    const Mission* mission = game ? game->getCurrentMission() : nullptr;
    // Controller, game and mission may each be null; the checks above carry that down to here.
    if (!mission || !map)
        return;
    for (MapObjectType type : GameViewLook::restartTypesOf(mission->getGoal()))
        map->addRestartObjectType(type);
}

} // namespace PlayScene
