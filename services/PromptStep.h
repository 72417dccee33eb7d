// One step of a prompt gate: how many launches and games must pass before the prompt may appear.
#pragma once

/// The three thresholds of a step; the base of `RatingStep` and `SharingStep`.
class PromptStep
{
public:
    PromptStep(int launches, int games, int time) : m_launches(launches), m_games(games), m_time(time) {}
    virtual ~PromptStep() = default;

    int getLaunches() const { return m_launches; }
    int getGames() const { return m_games; }
    int getTime() const { return m_time; }

private:
    int m_launches = 0;
    int m_games = 0;
    int m_time = 0;
};
