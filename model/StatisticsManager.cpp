/*
 * Counts gameplay events in plain fields and copies them to and from the statistics store. Updates
 * change memory alone; save hands the persisted counters to the store and then has it write its
 * file. load overwrites those fields from the store, so it belongs before counting starts. Both
 * directions walk the same key table and the same list of kinds, which keeps them in step.
 */
#include "StatisticsManager.h"

#include "StatisticsStorage.h"

#include <string>
#include <utility>

namespace
{

// A kind missing here is still counted in memory but does not reach the store. The numbers form
// the stored keys, kind 12 being "pSDesTyp12", so renumbering the enum would attach old counts to
// other kinds.
const int kPersistedKinds[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 20, 21, 22, 28, 29, 30, 31, 32, 33};

std::string destroysKey(int kind)
{
    return "pSDesTyp" + std::to_string(kind);
}

} // namespace

bool StatisticsManager::updateDestroys(MapObjectType kind, float amount)
{
    destroys[static_cast<int>(kind)] += amount;
    const bool enemy = isEnemy(kind);
    if (enemy)
    {
        // Rises by 1 whatever the amount: an enemy kind with amount 3 gains 3 in its own counter
        // but 1 here.
        destroysAll += 1.0f;
    }
    return enemy;
}

float StatisticsManager::getDestroys(MapObjectType kind)
{
    return destroys[static_cast<int>(kind)];
}

float StatisticsManager::getAccuracy() const
{
    return shots == 0.0f ? 1.0f : hits / shots;
}

bool StatisticsManager::isEnemy(MapObjectType kind)
{
    switch (kind)
    {
    case MapObjectType::None:
    case MapObjectType::Player:
    case MapObjectType::Shot:
    case MapObjectType::Radar:
    case MapObjectType::Bridge:
    case MapObjectType::BridgeConst:
    case MapObjectType::BridgePart:
    case MapObjectType::Survivor:
    case MapObjectType::Cloud:
    case MapObjectType::Rock:
    case MapObjectType::Coin:
        return false;
    default:
        // A kind newly added to the enum counts as an enemy unless it gets a case above.
        return true;
    }
}

bool StatisticsManager::isPersisted(MapObjectType kind)
{
    for (int k : kPersistedKinds)
    {
        if (k == static_cast<int>(kind))
        {
            return true;
        }
    }
    return false;
}

namespace
{
template <class F> void forEachCounter(StatisticsManager& s, F&& f)
{
    // Each pair holds the address of a live field, so the same table serves load, which writes
    // through it, and save, which reads.
    const std::pair<const char*, float*> counters[] = {
        {"pSShots", &s.shots},
        {"pSHits", &s.hits},
        {"pSLLosts", &s.lifeLosts},
        {"pSBridges", &s.bridges},
        {"pSAircr", &s.aircrafts},
        {"pSCoin", &s.coins},
        {"pSRad", &s.radars},
        {"pSDesAll", &s.destroysAll},
        {"pSResq", &s.resqued},
        {"pSMCompl", &s.missionsCompleted},
        {"pSMFail", &s.missionsFailed},
        {"pSMStart", &s.missionsStarted},
        {"pSRCompl", &s.raidsCompleted},
        {"pSRFail", &s.raidsFailed},
        {"pSRStart", &s.raidsStarted},
    };
    for (const auto& [key, value] : counters)
    {
        f(key, *value);
    }
}
} // namespace

void StatisticsManager::load()
{
    StatisticsStorage* store = StatisticsStorage::getInstance();
    store->load();
    forEachCounter(*this, [store](const char* key, float& value) { value = store->getCountForKey(key, 0.0f); });
    for (int kind : kPersistedKinds)
    {
        destroys[kind] = store->getCountForKey(destroysKey(kind), 0.0f);
    }
}

void StatisticsManager::save()
{
    StatisticsStorage* store = StatisticsStorage::getInstance();
    forEachCounter(*this, [store](const char* key, float& value) { store->setFloatForKey(key, value); });
    for (int kind : kPersistedKinds)
    {
        store->setFloatForKey(destroysKey(kind), destroys[kind]);
    }
    store->save();
}
