// A draw node whose opacity reaches the shapes it has drawn.
#pragma once

#include "engine/DrawNode.h"

/// Setting the opacity also writes it into the alpha of every vertex drawn so far, so solid shapes fade with
/// the node (the dimming overlay of the dialogs).
class CustomDrawNode : public engine::DrawNode
{
public:
    /// Two-phase creation; autoreleased; null when init fails.
    static CustomDrawNode* create();
    bool init() override;
    /// The node's opacity, then the alpha of every vertex of its triangle, point and line buffers.
    void setOpacity(uint8_t opacity) override;

private:
    CustomDrawNode() = default;
};
