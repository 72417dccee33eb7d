/*
 * Draws a node's content rectangle in one flat colour, transparent and window-sized by default.
 * Every create overload allocates, runs an init and passes the outcome through finish; the init
 * variants all end in the three-argument initWithColor, so colour, opacity and size are set in one
 * place. Later resizing goes through setContentSize, and draw reads the current size and displayed
 * colour on each call.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine
{

namespace
{

// Owns l until it returns: a failed init deletes it and yields null, otherwise autorelease takes
// over the creator's reference.
LayerColor* finish(LayerColor* l, bool ok)
{
    if (!ok)
    {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

} // namespace

LayerColor* LayerColor::create()
{
    auto* l = new LayerColor();
    return finish(l, l->init());
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* l = new LayerColor();
    return finish(l, l->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* l = new LayerColor();
    return finish(l, l->initWithColor(color, width, height));
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color)
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _realColor = _displayedColor = Color3B{color.r, color.g, color.b};
    _realOpacity = _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    Rect local(Vec2(), _contentSize);
    // An empty rectangle leaves before the visibility test, so it does not add to the culled
    // count.
    if (_contentSize.width <= 0 || _contentSize.height <= 0)
        return;
    if (!renderer.isVisible(local, transform))
    {
        renderer.countCulled();
        return;
    }
    renderer.drawRect(local, Color4B(_displayedColor, _displayedOpacity), transform, _blendFunc);
}

} // namespace engine
