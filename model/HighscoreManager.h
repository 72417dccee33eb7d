// The highscore table, highest first, kept in "UserScores.dat".
#pragma once

#include "HighscoreItem.h"

#include <memory>
#include <string>
#include <vector>

/// At most `capacity` rows, best first.
class HighscoreManager
{
public:
    explicit HighscoreManager(int capacity);
    virtual ~HighscoreManager() = default;

    /// The row's text, or empty when the row does not exist.
    std::string getName(int row) const;
    std::string getDate(int row) const;
    /// The row's score, or 0.
    float getScores(int row) const;
    /// Change a row in place (no re-sorting); rows that do not exist are ignored.
    void setName(int row, const std::string& name);
    void setDate(int row, const std::string& date);
    void setScores(int row, float scores);
    /// Enters a result: -1 when not admitted, else the row it now occupies, or the capacity when it sorted
    /// to the end and was dropped.
    int addScores(const std::string& name, const std::string& date, float scores);
    /// Writes the rows to the store and the store to its file.
    void save();
    /// Loads the store; no rows stored gives the default table, a negative count an empty one. At most
    /// `capacity` stored rows are read.
    void load();
    /// The 25 built-in rows (not saved).
    void loadDefault();
    /// Deletes all rows.
    void clear() { m_rows.clear(); }
    /// Does nothing (a debugging hook).
    void print() const {}

    /// The rows in order, best first.
    const std::vector<std::unique_ptr<HighscoreItem>>& getRows() const { return m_rows; }
    int getCount() const { return static_cast<int>(m_rows.size()); }
    int getCapacity() const { return m_capacity; }

private:
    HighscoreItem* row(int index) const;

    std::vector<std::unique_ptr<HighscoreItem>> m_rows;
    int m_capacity = 0;
};
