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
    explicit OurPlay(const PlayFrame& frame);
    void draw();
    const engine::Renderer& renderer() const { return _renderer; }

private:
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
};

} // namespace bench
