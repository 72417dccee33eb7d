# Engine core: references, nodes, scenes, director and view, scheduler, actions and events.
list(APPEND ENGINE_SOURCES
    src/core/Ref.cpp
    src/core/AutoreleasePool.cpp
    src/core/Node.cpp
    src/core/Scene.cpp
    src/core/GLView.cpp
    src/core/Director.cpp
    src/core/Scheduler.cpp
    src/core/Action.cpp
    src/core/ActionInterval.cpp
    src/core/ActionInstant.cpp
    src/core/ActionTransform.cpp
    src/core/ActionColor.cpp
    src/core/ActionEase.cpp
    src/core/Easing.cpp
    src/core/Animation.cpp
    src/core/Animate.cpp
    src/core/ActionManager.cpp
    src/core/Touch.cpp
    src/core/EventListeners.cpp
    src/core/EventDispatcher.cpp
    src/core/Controller.cpp
)
