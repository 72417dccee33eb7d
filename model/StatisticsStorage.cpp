/*
 * Creates the statistics store on first request and hands out that same object until
 * destroyInstance drops it; loading and saving are left to the caller.
 */
#include "StatisticsStorage.h"

#include <memory>
#include <new>

namespace
{
std::unique_ptr<StatisticsStorage>& instance()
{
    static std::unique_ptr<StatisticsStorage> store;
    return store;
}
} // namespace

StatisticsStorage::StatisticsStorage() : StorageBase("UserStats.dat") {}

StatisticsStorage* StatisticsStorage::getInstance()
{
    auto& store = instance();
    if (!store)
    {
        store.reset(new (std::nothrow) StatisticsStorage());
    }
    return store.get();
}

void StatisticsStorage::destroyInstance()
{
    instance().reset();
}
