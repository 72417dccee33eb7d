/*
 * Draws the children into a texture, sends that picture through a chain of programs and puts the
 * last result on the screen. visit leads through draw to redraw, where checkRenderTextures first
 * matches the textures and sprites to size, scale and number of passes. Sprite i shows texture i
 * through pass i; each but the last is drawn into the next texture, and visit draws the last one.
 * The setters only raise flags, so the costly work waits for the next redraw.
 */
#include "PostEffectView.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

PostEffectView* PostEffectView::create()
{
    auto* view = new PostEffectView();
    view->init();
    view->autorelease();
    return view;
}

PostEffectView::~PostEffectView() = default;

void PostEffectView::setStaticDrawing(bool on)
{
    // The mode changes how many textures are needed, and a kept picture is no longer valid, so
    // both flags go up.
    m_static = on;
    m_texturesDirty = true;
    m_redrawNeeded = true;
}

void PostEffectView::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    m_texturesDirty = true;
    m_sizeChanged = true;
}

void PostEffectView::setPasses(const std::vector<GLProgramState*>& passes)
{
    // The new list takes its references before the old one is dropped, so a pass present in both
    // stays alive. Null entries are left out.
    std::vector<RefPtr<GLProgramState>> held;
    for (GLProgramState* pass : passes)
        if (pass)
            held.emplace_back(pass);
    m_passes = std::move(held);
    m_texturesDirty = true;
}

void PostEffectView::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    // Without passes to run, this behaves as a plain node and the children are drawn directly.
    if (!m_enabled || !hasWork())
    {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (!isVisible())
        return;
    const uint32_t flags = processParentFlags(parentFlags);
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    // The textures follow the frame's pixels a point, so that a large screen gets a sharp picture.
    const float scale = std::clamp(std::hypot(transform.a, transform.b), 0.125f, 8.0f);
    // The scale is the length of the transformed x axis, so a quarter turn at double size (a 0, b
    // 2) still gives 2. The tolerance keeps rounding noise from rebuilding the textures each
    // frame.
    if (std::fabs(scale - m_frameScale) > 1e-3f)
    {
        m_frameScale = scale;
        m_sizeChanged = true;
        m_texturesDirty = true;
        m_redrawNeeded = true;
    }
    draw(renderer, transform, flags);
    // Only the last sprite is drawn here; the earlier ones have been drawn into textures by
    // redraw.
    if (!m_sprites.empty())
        m_sprites.back()->visit(renderer, transform, parentFlags);
}

void PostEffectView::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags)
{
    if (!m_enabled)
    {
        Node::draw(renderer, transform, flags);
        return;
    }
    if (!m_static)
    {
        redraw(renderer);
    }
    else if (m_redrawNeeded)
    {
        // Cleared before the redraw, so a request raised while the children are visited stays set
        // for the next frame.
        m_redrawNeeded = false;
        redraw(renderer);
    }
}

void PostEffectView::redraw(Renderer& renderer)
{
    if (!hasWork())
        return;
    if (m_texturesDirty)
    {
        checkRenderTextures();
        m_texturesDirty = false;
    }
    if (m_textures.empty())
        return;
    // Each texture is cleared before it is drawn into: where the children leave pixels uncovered, nothing of
    // an earlier frame may show through.
    RenderTexture* first = m_textures[0].get();
    first->beginWithClear(renderer, 0, 0, 0, 0);
    sortAllChildren();
    // An index walk holding each child, as the node's own visit does: no copy of the list a frame, and a visit
    // that changes the tree frees nothing in use.
    const AffineTransform draw = first->getDrawTransform();
    for (size_t i = 0; i < getChildren().size(); ++i)
    {
        RefPtr<Node> child(getChildren()[i]);
        child->visit(renderer, draw, 0);
    }
    first->end(renderer);
    // With two textures, sprite 0 draws texture 0 through pass 0 into texture 1. With one texture
    // the loop does not run, and the only pass is applied when visit draws the sprite.
    for (size_t i = 1; i < m_textures.size() && i - 1 < m_sprites.size(); ++i)
    {
        m_textures[i]->beginWithClear(renderer, 0, 0, 0, 0);
        m_sprites[i - 1]->visit(renderer, m_textures[i]->getDrawTransform(), 0);
        m_textures[i]->end(renderer);
    }
    ++m_renderCount;
}

void PostEffectView::checkRenderTextures()
{
    // A new size or scale makes the old textures useless, so all go. When only the count differs,
    // the ones that still fit are kept.
    if (m_sizeChanged)
    {
        m_textures.clear();
        m_sprites.clear();
        m_sizeChanged = false;
        m_textureScale = m_frameScale;
    }
    // Static drawing takes one more texture to hold the finished picture, so later frames show it
    // without running the passes. One pass needs one texture when drawn anew each frame, two when
    // static.
    const size_t needed = m_passes.size() + (m_static ? 1 : 0);
    if (m_textures.size() != needed)
    {
        // Sprites are tied to textures and passes by index, so they cannot outlive a change in the
        // number of textures.
        m_sprites.clear();
        while (m_textures.size() > needed)
            m_textures.pop_back();
        // Fractions are cut off: a width of 800.9 gives 800, and one below 1 gives 0.
        const int w = static_cast<int>(getContentSize().width);
        const int h = static_cast<int>(getContentSize().height);
        while (m_textures.size() < needed)
        {
            RenderTexture* rt = RenderTexture::create(w, h, m_frameScale);
            // A zero size yields no texture at all: there is nothing to draw into then.
            if (!rt)
                break;
            m_textures.emplace_back(rt);
        }
    }
    if (m_sprites.empty())
        recreateRtSprites();
}

void PostEffectView::recreateRtSprites()
{
    m_sprites.clear();
    for (size_t i = 0; i < m_textures.size(); ++i)
    {
        RenderTexture* rt = m_textures[i].get();
        Sprite* own = rt->getSprite();
        Sprite* sprite = Sprite::createWithTexture(rt->getTexture());
        if (!sprite)
            continue;
        sprite->setAnchorPoint(Vec2(0, 0));
        if (own)
        {
            // Blending follows the render texture's own sprite, so the replacement mixes with what
            // lies behind it in the same way.
            sprite->setBlendFunc(own->getBlendFunc());
            sprite->setOpacityModifyRGB(own->isOpacityModifyRGB());
        }
        rt->getTexture()->setAntiAliasTexParameters();
        // The extra texture of static drawing has no pass, so its sprite keeps the default program
        // and shows the result as it is.
        if (i < m_passes.size())
            sprite->setGLProgramState(m_passes[i].get());
        sprite->setFlippedY(true);
        m_sprites.emplace_back(sprite);
    }
}
