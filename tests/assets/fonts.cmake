# The built fonts and their licences.
hf_test(fonts_assets_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fonts/FontsAssetsTest.cpp
    LIBS hf_text_tools)
target_compile_definitions(fonts_assets_tests PRIVATE HF_TEST_ASSET_DIR="${HF_ASSET_DIR}")
