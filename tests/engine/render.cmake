# Renderer tests: rasterising, programs, images, sprites and sheets, shapes, render textures and a golden scene.
# They reach renderer internals through engine/src.
hf_test(engine_render_tests
    SOURCES
        render/RasterTest.cpp
        render/ProgramTest.cpp
        render/SpriteTest.cpp
        render/ShapesTest.cpp
        render/RenderTextureTest.cpp
        render/GoldenTest.cpp
        render/KernelsTest.cpp
    LIBS engine)
target_include_directories(engine_render_tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
target_compile_definitions(engine_render_tests PRIVATE
    HF_RENDER_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/render/golden")
