# Every asset name the game's code spells out, looked up in the built asset tree and the main sheet's frames.
hf_test(code_assets_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CodeAssetNamesTest.cpp
    LIBS engine)
target_compile_definitions(code_assets_tests PRIVATE
    HF_TEST_ASSET_DIR="${HF_ASSET_DIR}"
    HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The names are looked up in what the build makes, so the tree must be made first.
add_dependencies(code_assets_tests assets)
