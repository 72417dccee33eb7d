// Draws its children into render textures and shows them through a chain of program passes.
#pragma once

#include "engine/GLProgramState.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

#include <vector>

/// While post effects are enabled and it has passes and children, the view renders its children into render
/// texture 0 and each further texture from the previous result, then shows the last result sprite; result
/// sprite i draws through pass i. With static drawing the children are rendered once and the stored picture
/// is shown from then on. Disabled, it draws and visits like a plain node. Render textures are rebuilt lazily,
/// on the first draw after the content size, the static drawing, the pass list or the frame's scale changed:
/// they hold the content at the frame's pixels, so the picture is as sharp as the frame on a large screen.
class PostEffectView : public engine::Node
{
public:
    /// Autoreleased; never null.
    static PostEffectView* create();
    ~PostEffectView() override;

    virtual bool getPostEffectsEnabled() const { return m_enabled; }
    virtual void setPostEffectsEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool getStaticDrawing() const { return m_static; }
    /// Stores the flag; the render textures follow on the next draw.
    virtual void setStaticDrawing(bool on);

    /// The node's content size, then the render textures are rebuilt on the next draw.
    void setContentSize(const engine::Size& size) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, uint32_t flags) override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;

    /// Replaces the pass list (holding each pass while listed); null entries are skipped.
    void setPasses(const std::vector<engine::GLProgramState*>& passes);
    /// Pass `i`, or null.
    engine::GLProgramState* getPass(size_t i) const { return i < m_passes.size() ? m_passes[i].get() : nullptr; }
    size_t getPassCount() const { return m_passes.size(); }

    /// Renders the children into the textures and the passes between them (see the class comment).
    void redraw(engine::Renderer& renderer);
    /// Makes a result sprite of every render texture.
    void recreateRtSprites();

    size_t getRenderTextureCount() const { return m_textures.size(); }
    engine::RenderTexture* getRenderTexture(size_t i) const
    {
        return i < m_textures.size() ? m_textures[i].get() : nullptr;
    }
    engine::Sprite* getResultSprite(size_t i) const { return i < m_sprites.size() ? m_sprites[i].get() : nullptr; }
    /// How often the children were rendered into the textures.
    long getRenderCount() const { return m_renderCount; }
    /// The frame's pixels a point that the render textures are made at.
    float getTextureScale() const { return m_textureScale; }

private:
    PostEffectView() = default;
    /// Brings the render textures in line with the passes, the size and static drawing.
    void checkRenderTextures();
    bool hasWork() const { return !m_passes.empty() && !getChildren().empty(); }

    bool m_enabled = false;
    bool m_static = false;
    std::vector<engine::RefPtr<engine::GLProgramState>> m_passes;
    bool m_texturesDirty = false;
    bool m_sizeChanged = false;
    std::vector<engine::RefPtr<engine::RenderTexture>> m_textures;
    std::vector<engine::RefPtr<engine::Sprite>> m_sprites;
    bool m_redrawNeeded = true;
    long m_renderCount = 0;
    float m_frameScale = 1.0f;   // pixels a point of the last visit
    float m_textureScale = 1.0f; // pixels a point of the render textures
};
