# Software renderer, images, textures, sprites, shapes and CPU programs.
list(APPEND ENGINE_SOURCES
    src/render/Renderer.cpp
)
list(APPEND ENGINE_LIBS PNG::PNG)
