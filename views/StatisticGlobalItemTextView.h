// A statistics-page row with a ready-made title and value, fixed for the row's life.
#pragma once

#include "StatisticGlobalItemView.h"

#include "engine/Label.h"

#include <string>

/// The title wraps in a box from -0.45 to -0.05 of the width, the value in one from +0.05 to +0.45; both are
/// centred on the origin's line and the row is as tall as the taller of them.
class StatisticGlobalItemTextView : public StatisticGlobalItemView
{
public:
    /// Two-phase creation with copies of both texts; autoreleased; null when `init` fails.
    static StatisticGlobalItemTextView* create(GameController* controller, float width, const std::string& title,
                                               const std::string& value);

    /// Builds both labels; false when the font cannot be loaded.
    bool init() override;

    engine::Label* getTitleLabel() const { return m_titleLabel; }
    engine::Label* getValueLabel() const { return m_valueLabel; }

private:
    StatisticGlobalItemTextView(GameController* controller, float width, std::string title, std::string value)
        : StatisticGlobalItemView(controller, width), m_title(std::move(title)), m_value(std::move(value))
    {
    }

    engine::Label* m_titleLabel = nullptr; // children
    engine::Label* m_valueLabel = nullptr;
    std::string m_title;
    std::string m_value;
};
