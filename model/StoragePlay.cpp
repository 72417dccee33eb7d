/*
 * Provides the one game-service store, created when first asked for; dropping it does not save, so
 * pending changes need a save call beforehand.
 */
#include "StoragePlay.h"

#include <memory>
#include <new>

namespace
{
std::unique_ptr<StoragePlay>& instance()
{
    static std::unique_ptr<StoragePlay> store;
    return store;
}
} // namespace

StoragePlay::StoragePlay() : StorageBase("UserPlay.dat") {}

StoragePlay* StoragePlay::getInstance()
{
    auto& store = instance();
    if (!store)
    {
        store.reset(new (std::nothrow) StoragePlay());
    }
    return store.get();
}

void StoragePlay::destroyInstance()
{
    instance().reset();
}
