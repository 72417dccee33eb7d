# Tests of the custom events and the random helpers.
hf_test(appbase_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/base/CustomEventsManagerTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/base/MiscTest.cpp
    LIBS appbase)
