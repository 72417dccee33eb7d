// Whether a touch at a world point can reach a node: visibility of the node and its ancestors, and clipping.
#pragma once

#include "engine/Types.h"

namespace engine
{
class Node;
}

namespace engine::ui
{

/// True when `node` and all its ancestors are visible and every clipping ancestor (scroll views, clipping
/// rectangle nodes) holds `worldPoint` inside its clip.
bool isTouchReachable(const Node* node, const Vec2& worldPoint);

} // namespace engine::ui
