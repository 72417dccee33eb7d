// One row of the highscore screen: the place and the name on the left, the score on the right.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"

class GameController;
class HighscoreItem;

/// Reads its item once, when created. Laid out for the visible width w at that moment, around the row's
/// origin (the middle of the screen): the name box covers the left 60 % of the width, the score box the right
/// half; the row is as tall as the name label.
class HighscoreItemView : public engine::Node
{
public:
    /// A new row, autoreleased; never null.
    static HighscoreItemView* create(GameController* controller, int place, HighscoreItem* item);

    /// Builds both labels and sizes the row.
    void initContent();

    /// "  07.Player": two blanks, the place with a zero in front below 10, a point and the name.
    static std::string nameLine(int place, const std::string& name);
    /// The score's whole part with zeros in front up to six digits (longer scores in full), then two blanks.
    static std::string scoreLine(float scores);

    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getScoreLabel() const { return m_scoreLabel; }

private:
    HighscoreItemView(GameController* controller, int place, HighscoreItem* item)
        : m_controller(controller), m_item(item), m_place(place)
    {
    }

    GameController* m_controller = nullptr; // kept, not used
    HighscoreItem* m_item = nullptr;        // not owned
    int m_place = 0;
    engine::Label* m_nameLabel = nullptr; // children
    engine::Label* m_scoreLabel = nullptr;
};
