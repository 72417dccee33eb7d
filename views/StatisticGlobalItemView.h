// Base of the rows of the statistics page: one lifetime figure of the player.
#pragma once

#include "engine/Node.h"

class GameController;

/// A row built for the width of the page's scroll view; opacity cascades to its children. Its origin is the
/// centre line between the title column and the value column.
class StatisticGlobalItemView : public engine::Node
{
public:
    /// The node's initialisation and cascading opacity; false when the node's init fails.
    bool init() override;
    /// Empty: the rows show what they were made with.
    virtual void refresh() {}
    float getWidth() const { return m_width; }

protected:
    /// The content size starts as (width, 120) until `init` measures the row.
    StatisticGlobalItemView(GameController* controller, float width);

    GameController* m_controller = nullptr; // not owned
    float m_width = 0.0f;
};
