// A stand-in for the demo map behind the menus until the play world's game view can show it.
#pragma once

#include "engine/Node.h"
#include "engine/TMXTiledMap.h"
#include "engine/Types.h"

#include <string>
#include <vector>

/// The fragments of a map as tile-map nodes stacked bottom to top (the first at the bottom), scaled to the
/// window's width and scrolled down the window at a calm speed, endlessly: a fragment that has passed below
/// the window comes back above the top of the stack. No objects, weather or effects: only the tiles.
///
/// Every position is a function of the distance scrolled, so frames of any length give the same picture.
/// Neighbouring fragments overlap by one point, as the play world stacks them, so no seam shows where they
/// meet. When the fragments are too short to fill the window and one more fragment, the list is stacked
/// again as often as it takes.
class ViewBackgroundMapScroll : public engine::Node
{
public:
    /// Points per second at which the map comes down the window.
    static constexpr float kSpeed = 35.0f;
    /// How far a fragment reaches into the one below it, in points.
    static constexpr float kOverlap = 1.0f;

    /// Loads `fragments` (tile-map file names, in the order of the map) to cover `window`. Autoreleased;
    /// null when the list is empty or any fragment cannot be loaded, so the caller keeps a plain backdrop.
    static ViewBackgroundMapScroll* create(const std::vector<std::string>& fragments, const engine::Rect& window);

    /// Scrolls the map down by kSpeed x dt and places the fragments again. Negative dt is ignored.
    void scroll(float dt);

    /// Distance scrolled within one round of the stack, in [0, getLoopHeight()).
    float getOffset() const { return m_offset; }
    /// The height of one round of the stack in window points (scaled heights less the overlaps).
    float getLoopHeight() const { return m_loopHeight; }
    /// The scale that fits the widest fragment to the window's width.
    float getMapScale() const { return m_scale; }
    /// The tile-map nodes (children) in stacking order; a list stacked again appears again.
    const std::vector<engine::TMXTiledMap*>& getFragments() const { return m_fragments; }
    /// Where fragment `k` is drawn in the parent's space (its scaled box); zero when out of range.
    engine::Rect getFragmentRect(size_t k) const;

private:
    ViewBackgroundMapScroll() = default;
    bool initWithFragments(const std::vector<std::string>& fragments, const engine::Rect& window);
    void place();

    engine::Rect m_window;
    std::vector<engine::TMXTiledMap*> m_fragments; // children, owned by the node tree
    std::vector<float> m_bases;                    // height of the stack below each fragment
    float m_loopHeight = 0.0f;
    float m_offset = 0.0f;
    float m_scale = 1.0f;
};
