// A statistics row with a title and a value side by side, meeting at the row's origin.
#pragma once

#include "StatisticItemView.h"

#include "engine/Label.h"

#include <string>

class Player;

/// The title ("Score: ") ends at the origin, the value starts there; both are centred on the origin's line.
/// The five text rows differ in title key, value size and how they write their figure.
class StatisticItemTextView : public StatisticItemView
{
public:
    /// Builds both labels (the value empty until `refresh`); false when the font cannot be loaded.
    bool init() override;
    /// Writes the current figure and keeps the value's left edge on the origin; nothing before `init`.
    void refresh() override;

    engine::Label* getTitleLabel() const { return m_titleLabel; }
    engine::Label* getValueLabel() const { return m_valueLabel; }

protected:
    StatisticItemTextView(GameController* controller, float width, std::string titleKey, float valueSize);

    /// The figure as the row shows it.
    virtual std::string valueText() const = 0;
    /// The player of the run, or null when there is no game.
    Player* getPlayer() const;

    engine::Label* m_titleLabel = nullptr; // children
    engine::Label* m_valueLabel = nullptr;

private:
    std::string m_titleKey;
    float m_valueSize = 16.0f;
};
