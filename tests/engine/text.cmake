# Tests of labels and glyph atlases, tile maps and widgets. They reach engine internals through engine/src.
hf_test(engine_text_tests
    SOURCES
        text/TMXMapInfoTest.cpp
        text/LabelTest.cpp
        text/WidgetTest.cpp
        text/MenuTest.cpp
        text/ScrollViewTest.cpp
        text/TMXTiledMapTest.cpp
    LIBS engine)
target_include_directories(engine_text_tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
# The fixtures are found through their source path, fixed at build time.
target_compile_definitions(engine_text_tests PRIVATE HF_TEXT_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/text/fixtures/")
