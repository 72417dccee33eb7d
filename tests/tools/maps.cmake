# Map tools: the tile set definition, the fragment compiler and the TMX it writes.
hf_test(maps_tools_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/maps/TileSetTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/maps/FragmentTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/maps/MapCheckTest.cpp
    LIBS hf_mapkit)
target_compile_definitions(maps_tools_tests PRIVATE HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
