/*
 * Maps highscore rows onto flat keys in one store, each row spreading over three entries that
 * share a prefix. Rows are neither sorted nor checked against the count here, so order and limits
 * are up to the caller.
 */
#include "StorageHighscore.h"

#include <memory>
#include <new>

namespace
{
std::unique_ptr<StorageHighscore>& instance()
{
    static std::unique_ptr<StorageHighscore> store;
    return store;
}
} // namespace

StorageHighscore::StorageHighscore() : StorageBase("UserScores.dat") {}

StorageHighscore* StorageHighscore::getInstance()
{
    auto& store = instance();
    if (!store)
    {
        store.reset(new (std::nothrow) StorageHighscore());
    }
    return store.get();
}

void StorageHighscore::destroyInstance()
{
    instance().reset();
}

std::string StorageHighscore::getKey(int row)
{
    // Row 3 gives "s_3", which holds the score itself; the name and date add a suffix, as in
    // "s_3name" and "s_3date".
    return "s_" + std::to_string(row);
}

int StorageHighscore::getCount() const
{
    return getIntegerForKey("count", 0);
}
void StorageHighscore::setCount(int count)
{
    // Changes the number alone: lowering it leaves the entries of the dropped rows in the map.
    setIntegerForKey("count", count);
}
std::string StorageHighscore::getName(int row) const
{
    return getStringForKey(getKey(row) + "name", "Player");
}
void StorageHighscore::setName(int row, const std::string& name)
{
    setStringForKey(getKey(row) + "name", name);
}
std::string StorageHighscore::getDate(int row) const
{
    return getStringForKey(getKey(row) + "date", "XX.XX.XX");
}
void StorageHighscore::setDate(int row, const std::string& date)
{
    setStringForKey(getKey(row) + "date", date);
}
float StorageHighscore::getScores(int row) const
{
    return getFloatForKey(getKey(row), 0.0f);
}
void StorageHighscore::setScores(int row, float scores)
{
    setFloatForKey(getKey(row), scores);
}
