// The highscore store "UserScores.dat".
#pragma once

#include "StorageBase.h"

#include <string>

/// The single highscore store: "count", and per row "s_<row>" (score), "s_<row>name", "s_<row>date".
class StorageHighscore : public StorageBase
{
public:
    /// The single instance, created on first use; null only when it could not be allocated.
    static StorageHighscore* getInstance();
    /// Deletes the instance so that the next getInstance starts afresh (tests; never called in play).
    static void destroyInstance();

    /// "count", default 0.
    int getCount() const;
    void setCount(int count);
    /// "s_<row>name", default "Player".
    std::string getName(int row) const;
    void setName(int row, const std::string& name);
    /// "s_<row>date", default "XX.XX.XX".
    std::string getDate(int row) const;
    void setDate(int row, const std::string& date);
    /// "s_<row>", default 0.
    float getScores(int row) const;
    void setScores(int row, float scores);
    /// "s_" followed by the row number in decimal.
    static std::string getKey(int row);

private:
    StorageHighscore();
};
