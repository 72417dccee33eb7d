// Images the game loads at run time: PNG bytes are refused or decoded to exactly width x height pixels, and a
// decoded picture draws as a sprite, scaled and rotated.
#include "FuzzSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto image = RefPtr<Image>::adopt(new Image());
    if (!image->initWithImageData(data, size))
        return 0;
    if (image->getWidth() <= 0 || image->getHeight() <= 0 ||
        image->getDataLen() != static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight()) * 4)
        fuzz::fail("a decoded image whose pixels are not its size");
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithImage(image.get()))
        return 0;
    if (Sprite* sprite = Sprite::createWithTexture(texture.get()))
    {
        sprite->setRotation(30.0f);
        sprite->setScale(40.0f / static_cast<float>(std::max(image->getWidth(), image->getHeight())));
        sprite->setPosition(Vec2(32.0f, 32.0f));
        Renderer renderer;
        renderer.beginFrame(64, 64, Color4B(0, 0, 0, 255));
        sprite->visit(renderer, AffineTransform::identity(), 0);
        renderer.endFrame();
    }
    AutoreleasePool::getInstance().clear();
    return 0;
}
