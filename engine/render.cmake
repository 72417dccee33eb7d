# Software renderer, images, textures, sprites, shapes and CPU programs.
list(APPEND ENGINE_SOURCES
    src/render/Bands.cpp
    src/render/Blend.cpp
    src/render/ClippingRectangleNode.cpp
    src/render/DrawNode.cpp
    src/render/FrameAnimation.cpp
    src/render/GLProgram.cpp
    src/render/GLProgramCache.cpp
    src/render/GLProgramState.cpp
    src/render/Image.cpp
    src/render/KernelsAvx2.cpp
    src/render/KernelsSse2.cpp
    src/render/LayerColor.cpp
    src/render/Programs.cpp
    src/render/Raster.cpp
    src/render/RenderTexture.cpp
    src/render/Renderer.cpp
    src/render/Scale9Sprite.cpp
    src/render/Sprite.cpp
    src/render/SpriteFrame.cpp
    src/render/SpriteFrameCache.cpp
    src/render/TexelFile.cpp
    src/render/TextureCache.cpp
    src/render/Texture2D.cpp
)
list(APPEND ENGINE_LIBS PNG::PNG)
