# The built language files.
hf_test(texts_assets_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/texts/TextsAssetsTest.cpp
    LIBS hf_text_tools)
target_compile_definitions(texts_assets_tests PRIVATE HF_TEST_ASSET_DIR="${HF_ASSET_DIR}"
    HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
