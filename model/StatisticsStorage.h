// The store "UserStats.dat": lifetime statistics.
#pragma once

#include "StorageBase.h"

/// The single store kept in "UserStats.dat"; its owners use the typed getters and setters of StorageBase.
class StatisticsStorage : public StorageBase
{
public:
    /// The single instance, created on first use; null only when it could not be allocated.
    static StatisticsStorage* getInstance();
    /// Deletes the instance so that the next getInstance starts afresh (tests; never called in play).
    static void destroyInstance();

private:
    StatisticsStorage();
};
