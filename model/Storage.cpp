/*
 * Keeps one lazily created progress store behind a function-local pointer; a failed allocation
 * leaves it null, so the next getInstance tries again.
 */
#include "Storage.h"

#include <memory>
#include <new>

namespace
{
std::unique_ptr<Storage>& instance()
{
    static std::unique_ptr<Storage> store;
    return store;
}
} // namespace

Storage::Storage() : StorageBase("UserData.dat") {}

Storage* Storage::getInstance()
{
    auto& store = instance();
    if (!store)
    {
        store.reset(new (std::nothrow) Storage());
    }
    return store.get();
}

void Storage::destroyInstance()
{
    instance().reset();
}
