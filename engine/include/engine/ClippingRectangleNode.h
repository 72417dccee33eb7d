// A node whose children are only drawn inside a rectangle.
#pragma once

#include "engine/Node.h"

namespace engine
{

/// Clips the drawing of its children (and itself) to a rectangle of its node space. Under rotation the clip is
/// the rectangle's bounding box on screen. Clips nest: an inner clip never draws outside an outer one.
class ClippingRectangleNode : public Node
{
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    const Rect& getClippingRegion() const { return _clippingRegion; }
    void setClippingRegion(const Rect& region) { _clippingRegion = region; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingRectangleNode() = default;
    Rect _clippingRegion;
    bool _clippingEnabled = true;
};

} // namespace engine
