// The benchmark frames drawn by our renderer through the node tree, as the game draws them.
#pragma once

#include "BenchScene.h"

#include "engine/DrawNode.h"
#include "engine/GLProgramState.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <vector>

namespace bench
{

/// Frame (a) with our renderer.
class OurStress
{
public:
    explicit OurStress(const StressFrame& frame);
    /// Draws one frame.
    void draw();
    const engine::Renderer& renderer() const { return _renderer; }

private:
    engine::Renderer _renderer;
    engine::RefPtr<engine::Texture2D> _sheet;
    engine::RefPtr<engine::Node> _root;
};

/// Frame (b) with our renderer: the map into a render texture, shown through the darkness program.
class OurPlay
{
public:
    /// `cachedMap`: the map's tiles are a cached tile-map layer copied through the darkness program, and its
    /// objects carry the darkness themselves, with no render texture and no full-frame pass (the way the
    /// engine offers the game); otherwise the map is drawn tile by tile into a render texture shown through
    /// the darkness program, as the game draws it today.
    explicit OurPlay(const PlayFrame& frame, bool cachedMap = false);
    void draw();
    /// Only the rain, or only the snow, over a cleared frame: what the small primitives cost alone (less the
    /// cleared frame, `drawEmpty`).
    void drawRain();
    void drawSnow();
    void drawEmpty();
    const engine::Renderer& renderer() const { return _renderer; }

private:
    void refillRain();

    const PlayFrame& _frame;
    engine::Renderer _renderer;
    std::vector<engine::RefPtr<engine::Texture2D>> _textures;
    engine::RefPtr<engine::RenderTexture> _map;
    engine::RefPtr<engine::Node> _mapRoot;
    engine::RefPtr<engine::Sprite> _mapSprite;
    engine::RefPtr<engine::GLProgramState> _darkness;
    engine::RefPtr<engine::DrawNode> _rain;
    engine::RefPtr<engine::Node> _snow;
    engine::RefPtr<engine::Node> _text;
    bool _cachedMap = false;
};

} // namespace bench
