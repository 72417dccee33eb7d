/*
 * Keeps a ranked table of results in memory and copies it to and from the highscore store. New
 * results are sorted in and the lowest row drops out when the table overflows. Reading and
 * changing single rows goes through one range check, so a wrong index yields empty values or does
 * nothing.
 */
#include "HighscoreManager.h"

#include "StorageHighscore.h"

#include <algorithm>

HighscoreManager::HighscoreManager(int capacity) : m_capacity(capacity) {}

HighscoreItem* HighscoreManager::row(int index) const
{
    if (index < 0 || index >= getCount())
    {
        return nullptr;
    }
    return m_rows[static_cast<size_t>(index)].get();
}

std::string HighscoreManager::getName(int index) const
{
    const HighscoreItem* r = row(index);
    return r ? r->name : std::string();
}

std::string HighscoreManager::getDate(int index) const
{
    const HighscoreItem* r = row(index);
    return r ? r->date : std::string();
}

float HighscoreManager::getScores(int index) const
{
    const HighscoreItem* r = row(index);
    return r ? r->scores : 0.0f;
}

void HighscoreManager::setName(int index, const std::string& name)
{
    if (HighscoreItem* r = row(index))
    {
        r->name = name;
    }
}

void HighscoreManager::setDate(int index, const std::string& date)
{
    if (HighscoreItem* r = row(index))
    {
        r->date = date;
    }
}

void HighscoreManager::setScores(int index, float scores)
{
    if (HighscoreItem* r = row(index))
    {
        r->scores = scores;
    }
}

// With a capacity of 3 and rows 900, 700, 500, a score of 400 is refused with -1, while 600 pushes
// out 500 and returns 2. A score of 500 passes the first test, sorts behind the older 500, is
// dropped and returns 3.
int HighscoreManager::addScores(const std::string& name, const std::string& date, float scores)
{
    if (!m_rows.empty() && getCount() == m_capacity && m_rows.back()->scores > scores)
    {
        return -1;
    }
    m_rows.push_back(std::make_unique<HighscoreItem>(name, date, scores));
    const HighscoreItem* added = m_rows.back().get();
    // The stable sort keeps equal scores in order of entry, so the earlier result ranks higher.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) { return a->scores > b->scores; });
    if (getCount() > m_capacity)
    {
        m_rows.pop_back();
    }
    for (int i = 0; i < getCount(); ++i)
    {
        // Only addresses are compared. The added row may just have been deleted, so it must not be
        // read through this pointer.
        if (m_rows[static_cast<size_t>(i)].get() == added)
        {
            return i;
        }
    }
    return getCount();
}

void HighscoreManager::save()
{
    StorageHighscore* store = StorageHighscore::getInstance();
    // The count tells load how many rows to read, so it has to match the rows written below.
    store->setCount(getCount());
    for (int i = 0; i < getCount(); ++i)
    {
        store->setName(i, m_rows[static_cast<size_t>(i)]->name);
        store->setDate(i, m_rows[static_cast<size_t>(i)]->date);
        store->setScores(i, m_rows[static_cast<size_t>(i)]->scores);
    }
    store->save();
}

void HighscoreManager::load()
{
    // The rows in memory are discarded first; loading replaces the table and does not merge.
    clear();
    StorageHighscore* store = StorageHighscore::getInstance();
    store->load();
    const int count = store->getCount();
    if (count == 0)
    {
        loadDefault();
        return;
    }
    // A hand-edited count larger than the table is capped at the capacity.
    const int rows = std::min(count, m_capacity);
    for (int i = 0; i < rows; ++i)
    {
        // A score that is not a sound count would break the sort (a NaN compares false with everything).
        const float scores = store->getCountForKey(StorageHighscore::getKey(i), 0.0f);
        m_rows.push_back(std::make_unique<HighscoreItem>(store->getName(i), store->getDate(i), scores));
    }
}

void HighscoreManager::loadDefault()
{
    // Listed from highest to lowest because loadDefault does not sort, and addScores takes the
    // last row for the lowest.
    static const std::pair<const char*, float> kRows[] = {
        {"Pelmar", 1000}, {"Hask", 900}, {"WQX", 800}, {"Gravlen", 700}, {"belrino", 696}, {"AAA", 100}, {"BBB", 90},
        {"CCC", 80},      {"DDD", 70},   {"EEE", 60},  {"FFF", 50},      {"GGG", 40},      {"HHH", 30},  {"III", 20},
        {"JJJ", 10},      {"KKK", 10},   {"LLL", 10},  {"MMM", 10},      {"NNN", 10},      {"OOO", 10},  {"PPP", 10},
        {"QQQ", 10},      {"RRR", 10},   {"SSS", 10},  {"TTT", 10},
    };
    clear();
    for (const auto& [name, scores] : kRows)
    {
        m_rows.push_back(std::make_unique<HighscoreItem>(name, "xx.xx.xx", scores));
    }
}
