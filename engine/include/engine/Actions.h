// Every action header at once.
#pragma once

#include "engine/Action.h"
#include "engine/ActionColor.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/ActionTransform.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
