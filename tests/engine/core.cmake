# Tests of the engine core: references, nodes, scheduler, actions, events, view and director.
hf_test(engine_core_tests
    SOURCES
        core/RefTest.cpp
        core/NodeTest.cpp
        core/SchedulerTest.cpp
        core/ActionTest.cpp
        core/EventDispatcherTest.cpp
        core/GLViewTest.cpp
        core/DirectorTest.cpp
    LIBS engine)
