/*
 * Decides whether a touch can get to a node by climbing from it to the root, giving up at the
 * first hidden node or excluding clip.
 */
#include "ui/TouchReach.h"

#include "engine/ClippingRectangleNode.h"
#include "engine/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui
{

bool isTouchReachable(const Node* node, const Vec2& worldPoint)
{
    for (const Node* n = node; n; n = n->getParent())
    {
        if (!n->isVisible())
            return false;
        // The node's own clip is skipped; Widget::onTouchBegan tests the node's own area
        // separately through hitTest.
        if (n == node)
            continue;
        if (const auto* scroll = dynamic_cast<const ScrollView*>(n))
        {
            if (scroll->isClippingEnabled() && !scroll->getClippingWorldRect().containsPoint(worldPoint))
                return false;
        }
        else if (const auto* clip = dynamic_cast<const ClippingRectangleNode*>(n))
        {
            // The clip is drawn as the region's bounding box on screen; touches follow the same box.
            if (clip->isClippingEnabled() &&
                !clip->getNodeToWorldTransform().applyToRect(clip->getClippingRegion()).containsPoint(worldPoint))
                return false;
        }
    }
    return true;
}

} // namespace engine::ui
