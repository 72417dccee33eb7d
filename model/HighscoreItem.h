// One row of the highscore table.
#pragma once

#include <string>

/// Name, date text and score of one result.
class HighscoreItem
{
public:
    HighscoreItem() = default;
    HighscoreItem(std::string itemName, std::string itemDate, float itemScores)
        : name(std::move(itemName)), date(std::move(itemDate)), scores(itemScores)
    {
    }
    virtual ~HighscoreItem() = default;

    std::string name;
    std::string date;
    float scores = 0.0f;
};
