// The engine core at once: references, nodes, scenes, director, scheduler, actions and events.
#pragma once

#include "engine/Actions.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Events.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"
