/*
 * Samples textures for fragments and builds programs whose uniforms are packed into one run of
 * floats. setUniforms fixes the layout that getUniformOffset later reports, so the factories
 * taking a function call it before handing the program out. Programs come back autoreleased, and
 * an empty function gives null.
 */
#include "engine/GLProgram.h"

#include "engine/Texture2D.h"
#include "render/Pixel.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Color4F FragmentInput::sample(Vec2 coord) const
{
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
        return {0, 0, 0, 0};
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    const uint32_t* t = texture->getPixels();
    float u = coord.x * w, v = coord.y * h;
    // An infinite or NaN coordinate has no defined result when cast to int.
    if (!std::isfinite(u) || !std::isfinite(v))
        return {0, 0, 0, 0};
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return t[static_cast<size_t>(y) * w + x];
    };
    if (!smooth)
        return render::toColor4F(at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v))));
    // Texel centres lie at half positions, hence the shift: with w = 4, coord.x = 0.5 gives 1.5,
    // halfway between texels 1 and 2. The clamp keeps the int casts in range without changing the
    // result, since past an edge both neighbours are the edge texel.
    u = std::clamp(u - 0.5f, -1.0f, static_cast<float>(w));
    v = std::clamp(v - 0.5f, -1.0f, static_cast<float>(h));
    int x = static_cast<int>(std::floor(u)), y = static_cast<int>(std::floor(v));
    uint32_t fx = static_cast<uint32_t>((u - x) * 256.0f), fy = static_cast<uint32_t>((v - y) * 256.0f);
    uint32_t top = render::lerp(at(x, y), at(x + 1, y), std::min(fx, 256u));
    uint32_t bottom = render::lerp(at(x, y + 1), at(x + 1, y + 1), std::min(fx, 256u));
    return render::toColor4F(render::lerp(top, bottom, std::min(fy, 256u)));
}

void GLProgram::setUniforms(std::vector<UniformInfo> uniforms)
{
    _uniforms = std::move(uniforms);
    _offsets.clear();
    _floatCount = 0;
    for (UniformInfo& u : _uniforms)
    {
        // Widths 2, 0 and 4 become 2, 1 and 4, at offsets 0, 2 and 3, with 7 floats in total.
        u.components = std::clamp(u.components, 1, 4);
        _offsets.push_back(_floatCount);
        _floatCount += u.components;
    }
}

GLProgram* GLProgram::createDefault()
{
    auto* p = new GLProgram();
    p->autorelease();
    return p;
}

GLProgram* GLProgram::createWithColorFunction(std::vector<UniformInfo> uniforms, ColorFunction function)
{
    if (!function)
        return nullptr;
    auto* p = new GLProgram();
    p->setUniforms(std::move(uniforms));
    p->_colorFunction = function;
    p->autorelease();
    return p;
}

GLProgram* GLProgram::createWithFragmentFunction(std::vector<UniformInfo> uniforms, FragmentFunction function)
{
    if (!function)
        return nullptr;
    auto* p = new GLProgram();
    p->setUniforms(std::move(uniforms));
    p->_fragmentFunction = std::move(function);
    p->autorelease();
    return p;
}

// The first of two equal names wins; an unknown name gives -1 and leaves components untouched.
int GLProgram::getUniformOffset(const std::string& name, int* components) const
{
    for (size_t i = 0; i < _uniforms.size(); ++i)
        if (_uniforms[i].name == name)
        {
            if (components)
                *components = _uniforms[i].components;
            return _offsets[i];
        }
    return -1;
}

} // namespace engine
