// The statistics row of the orders earned in the mission just finished: three pictures, full or empty.
#pragma once

#include "StatisticItemView.h"

#include "engine/Sprite.h"

/// Reads the orders once, in `init`: n of them fill the pictures from the left; a count outside 1 to 3 leaves
/// all three empty. `refresh` does nothing.
class StatisticItemOrdersView : public StatisticItemView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static StatisticItemOrdersView* create(GameController* controller, float width);

    /// Builds the three pictures; false when one cannot be made.
    bool init() override;

    engine::Sprite* getOrderLeft() const { return m_orderLeft; }
    engine::Sprite* getOrderMiddle() const { return m_orderMiddle; }
    engine::Sprite* getOrderRight() const { return m_orderRight; }

private:
    StatisticItemOrdersView(GameController* controller, float width) : StatisticItemView(controller, width) {}

    engine::Sprite* m_orderLeft = nullptr; // children
    engine::Sprite* m_orderMiddle = nullptr;
    engine::Sprite* m_orderRight = nullptr;
};
