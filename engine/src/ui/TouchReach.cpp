#include "ui/TouchReach.h"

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
        if (n != node)
            if (const auto* scroll = dynamic_cast<const ScrollView*>(n))
                if (scroll->isClippingEnabled() && !scroll->getClippingWorldRect().containsPoint(worldPoint))
                    return false;
    }
    return true;
}

} // namespace engine::ui
