/*
 * Limits what a node and its children draw to a rectangle, by pushing a clip before the normal
 * visit and popping it afterwards.
 */
#include "engine/ClippingRectangleNode.h"

#include "engine/Renderer.h"

namespace engine
{

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion)
{
    auto* n = new ClippingRectangleNode();
    if (!n->init())
    {
        delete n;
        return nullptr;
    }
    n->_clippingRegion = clippingRegion;
    n->autorelease();
    return n;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !_clippingEnabled)
    {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The region is in the node's own space, so the node's transform is included here, while
    // Node::visit still receives the parent's.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.pushClipRect(world.applyToRect(_clippingRegion));
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.popClipRect();
}

} // namespace engine
