// Base of the rows of the result dialogs' statistics panel: one figure of the run that has just ended.
#pragma once

#include "engine/Node.h"

class GameController;

/// A row built for a width; its owner calls `refresh` once, right after `create`, then reads the content size
/// (width, height of its tallest child) to stack it. The row's origin is the panel's vertical centre line.
/// Opacity cascades to the children, so the rows take part in the dialog's fades.
class StatisticItemView : public engine::Node
{
public:
    /// The node's initialisation and cascading opacity; false when the node's init fails.
    bool init() override;
    /// Updates the value shown; empty here.
    virtual void refresh() {}
    float getWidth() const { return m_width; }

protected:
    /// The content size starts as (width, 120) until `init` measures the row.
    StatisticItemView(GameController* controller, float width);

    /// Two-phase creation of a row type: construct, `init`, autorelease; null when `init` fails.
    template <class Row> static Row* make(Row* row)
    {
        if (!row->init())
        {
            delete row;
            return nullptr;
        }
        row->autorelease();
        return row;
    }

    GameController* m_controller = nullptr; // not owned
    float m_width = 0.0f;
};
