# The built art: every picture the code asks for exists, the sheet is sound, and drawing it again gives the
# same bytes.
file(GLOB HF_ART_TEST_LISTS ${PROJECT_SOURCE_DIR}/assets/art/frames/*.txt)
string(REPLACE ";" "|" HF_ART_TEST_LISTS "${HF_ART_TEST_LISTS}")
hf_test(art_assets_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/art/ArtAssetsTest.cpp
    LIBS hf_artkit)
target_compile_definitions(art_assets_tests PRIVATE
    HF_TEST_ASSET_DIR="${HF_ASSET_DIR}"
    HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HF_ART_TOOL="$<TARGET_FILE:hf-art>"
    HF_ART_FONT_ARGS="--scale ${HF_ART_SCALE} --jobs 6 --font display=${HF_ART_FONT_DISPLAY} --font bold=${HF_ART_FONT_BOLD}"
    HF_ART_LISTS="${HF_ART_TEST_LISTS}")
add_dependencies(art_assets_tests hf-art)
