// Every event and listener header at once.
#pragma once

#include "engine/Controller.h"
#include "engine/Event.h"
#include "engine/EventAcceleration.h"
#include "engine/EventController.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListener.h"
#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerController.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/EventTouch.h"
#include "engine/Touch.h"
