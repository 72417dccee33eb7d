/*
 * On each opacity change the node's own value is stored first, then the alpha of the vertices
 * already drawn is rewritten.
 */
#include "CustomDrawNode.h"

CustomDrawNode* CustomDrawNode::create()
{
    auto* node = new CustomDrawNode();
    if (!node->init())
    {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CustomDrawNode::init()
{
    return DrawNode::init();
}

void CustomDrawNode::setOpacity(uint8_t opacity)
{
    DrawNode::setOpacity(opacity);
    setVertexOpacity(opacity);
}
