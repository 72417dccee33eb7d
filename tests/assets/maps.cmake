# The built map fragments and their tile set: valid TMX, placeable ids only, rivers that join at the seams.
hf_test(maps_assets_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/maps/MapAssetsTest.cpp
    LIBS hf_mapkit)
target_compile_definitions(maps_assets_tests PRIVATE
    HF_TEST_ASSET_DIR="${HF_ASSET_DIR}"
    HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
