// The store "UserPlay.dat": game-service state: achievements and pending leaderboard scores.
#pragma once

#include "StorageBase.h"

/// The single store kept in "UserPlay.dat"; its owners use the typed getters and setters of StorageBase.
class StoragePlay : public StorageBase
{
public:
    /// The single instance, created on first use; null only when it could not be allocated.
    static StoragePlay* getInstance();
    /// Deletes the instance so that the next getInstance starts afresh (tests; never called in play).
    static void destroyInstance();

private:
    StoragePlay();
};
