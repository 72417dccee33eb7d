// The store "UserData.dat": player progress: current campaign and mission, campaign and mission states, hangar and
// wallet.
#pragma once

#include "StorageBase.h"

/// The single store kept in "UserData.dat"; its owners use the typed getters and setters of StorageBase.
class Storage : public StorageBase
{
public:
    /// The single instance, created on first use; null only when it could not be allocated.
    static Storage* getInstance();
    /// Deletes the instance so that the next getInstance starts afresh (tests; never called in play).
    static void destroyInstance();

private:
    Storage();
};
