// The statistics row of the wallet's balance after the run, with a spinning coin after the value.
#pragma once

#include "StatisticItemTextView.h"

#include "engine/Sprite.h"

/// The whole coin balance with zeros in front up to five digits (longer numbers stay whole); the coin's
/// centre stays 0.6 coin widths right of the value's right edge.
class StatisticItemCoinsView : public StatisticItemTextView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static StatisticItemCoinsView* create(GameController* controller, float width);

    /// The text row, then the coin, spinning forever; false when the coin picture is missing.
    bool init() override;
    /// The value, then the coin moves with it.
    void refresh() override;
    engine::Sprite* getCoinSprite() const { return m_coinSprite; }

protected:
    StatisticItemCoinsView(GameController* controller, float width)
        : StatisticItemTextView(controller, width, "IDS_STATISTIC_COINS", 20.0f)
    {
    }
    std::string valueText() const override;

private:
    void placeCoin();

    engine::Sprite* m_coinSprite = nullptr; // a child
};
