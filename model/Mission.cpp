/*
 * Combines two independent sets of data for one mission. The results come from the store: load
 * reads them once, the setters change the field and then write it under a key built from both ids.
 * The map data comes from the mission file, which loadDataFromText reads by line position. The
 * goal must be set before that, because it decides how many lines stand ahead of the weather
 * settings. Call freeData between two loads, since fragments are appended.
 */
#include "Mission.h"

#include "Storage.h"

#include "engine/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace
{

// The lines of a mission file: completely empty lines are dropped before counting; a line holding only
// a carriage return counts.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes text.size(), where find gives npos and the empty rest is dropped, so a
    // final line break adds no line: "a\n\nb\n" gives "a" and "b".
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        if (end > start)
        {
            lines.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return lines;
}

// Needed for files with CRLF line ends: the last word of a line would otherwise be "NIGHT\r" and
// match no weather word, and a fragment name would keep the stray character.
std::string withoutCarriageReturns(std::string line)
{
    std::erase(line, '\r');
    return line;
}

// Like the C library's atoi: leading blanks, an optional sign, digits; anything else ends the number.
// Saturates instead of overflowing.
int readInteger(const std::string& line)
{
    size_t i = 0;
    // The cast matters: isspace and isdigit are undefined for negative char values, which bytes
    // above 127 can be.
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
    {
        ++i;
    }
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
    {
        negative = line[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
    {
        // The cap is 2^31, one above INT32_MAX, so that "-2147483648" still comes out exactly
        // while "2147483648" is clamped to 2147483647. Capping at each digit keeps the product far
        // inside long long, however long the number is.
        value = std::min<long long>(value * 10 + (line[i] - '0'), 1LL << 31);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// Splits at spaces alone; runs of spaces give no empty words, but a tab stays part of its word and
// spoils the match.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        if (end > start)
        {
            words.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

} // namespace

Mission::Mission(int id, int campaignId, std::string title, std::string file, MissionTarget goal)
    : m_title(std::move(title)), m_file(std::move(file)), m_id(id), m_campaignId(campaignId), m_goal(goal)
{
}

Mission::~Mission() = default;

// Mission 5 of campaign 2 with prefix "pMissionOrders" gives "pMissionOrders_2_5". Changing the
// format or a prefix cuts the mission off from results already stored.
std::string Mission::key(const char* prefix) const
{
    return std::string(prefix) + "_" + std::to_string(m_campaignId) + "_" + std::to_string(m_id);
}

// Call this before save and before the setters for stars and points: those work with the fields,
// which hold the constructor's defaults until the store has been read. Later calls return at once
// and so keep newer values in memory.
void Mission::load()
{
    if (m_loaded)
    {
        return;
    }
    m_loaded = true;
    loadOrders();
    loadPoints();
    loadUnlocked();
    loadFinished();
}

void Mission::save()
{
    saveOrders();
    saveUnlocked();
    saveFinished();
}

void Mission::setOrders(int orders)
{
    // Strictly greater, so repeating the best result writes nothing.
    if (orders > m_orders)
    {
        m_orders = orders;
        saveOrders();
    }
}

void Mission::setPoints(float points)
{
    if (points > m_points)
    {
        m_points = points;
        savePoints();
    }
}

// Unlike stars and points, the flag is written whatever its old value, so it can also be taken
// back.
void Mission::setUnlocked(bool unlocked)
{
    m_unlocked = unlocked;
    saveUnlocked();
}

void Mission::setFinished(bool finished)
{
    m_finished = finished;
    saveFinished();
}

void Mission::loadOrders()
{
    // Stars are 0 to 3 however the store was edited, so the campaign's totals cannot overflow.
    m_orders = Storage::getInstance()->getIntegerInRangeForKey(key("pMissionOrders"), 0, 0, 3);
}
void Mission::saveOrders()
{
    Storage::getInstance()->setIntegerForKey(key("pMissionOrders"), m_orders);
}
void Mission::loadPoints()
{
    m_points = Storage::getInstance()->getCountForKey(key("pMissionPoints"), 0.0f);
}
void Mission::savePoints()
{
    Storage::getInstance()->setFloatForKey(key("pMissionPoints"), m_points);
}
void Mission::loadUnlocked()
{
    m_unlocked = Storage::getInstance()->getBoolForKey(key("prefMissionUnlocked"), false);
}
void Mission::saveUnlocked()
{
    Storage::getInstance()->setBoolForKey(key("prefMissionUnlocked"), m_unlocked);
}
void Mission::loadFinished()
{
    m_finished = Storage::getInstance()->getBoolForKey(key("prefMissionFinished"), false);
}
void Mission::saveFinished()
{
    Storage::getInstance()->setBoolForKey(key("prefMissionFinished"), m_finished);
}

// The match is exact, so the caller has to strip a carriage return or blanks first; "TIME_RAID\r"
// gives UNKNOWN. The goal is stored as well as returned, and loadDataFromText depends on it.
MissionTarget Mission::parseStringTarget(const std::string& word)
{
    static const std::pair<const char*, MissionTarget> kWords[] = {
        {"DESTROY_ALL_BRIDGES", MissionTarget::DESTROY_ALL_BRIDGES},
        {"DONT_LOSE_LIFE", MissionTarget::DONT_LOSE_LIFE},
        {"RESCUE_ALL_SURVIVORS", MissionTarget::RESCUE_ALL_SURVIVORS},
        {"COLLECT_COINS", MissionTarget::COLLECT_COINS},
        {"DONT_SHOOT", MissionTarget::DONT_SHOOT},
        {"DESTROY_ALL_ENEMIES", MissionTarget::DESTROY_ALL_ENEMIES},
        {"DESTROY_ALL_RADARS", MissionTarget::DESTROY_ALL_RADARS},
        {"DESTROY_ALL_MAGNETIC_MINES", MissionTarget::DESTROY_ALL_MAGNETIC_MINES},
        {"FIND_THE_WAY", MissionTarget::FIND_THE_WAY},
        {"TIME_RAID", MissionTarget::TIME_RAID},
    };
    m_goal = MissionTarget::UNKNOWN;
    for (const auto& [text, goal] : kWords)
    {
        if (word == text)
        {
            m_goal = goal;
            break;
        }
    }
    return m_goal;
}

int Mission::getHeaderLines(MissionTarget goal)
{
    switch (goal)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
    case MissionTarget::RESCUE_ALL_SURVIVORS:
    case MissionTarget::COLLECT_COINS:
    case MissionTarget::DESTROY_ALL_ENEMIES:
    case MissionTarget::DESTROY_ALL_RADARS:
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
    case MissionTarget::TIME_RAID:
        return 2;
    default:
        return 1;
    }
}

bool Mission::loadData()
{
    return loadDataFromText(engine::FileUtils::getInstance()->getStringFromFile(m_file));
}

bool Mission::loadDataFromText(const std::string& text)
{
    if (text.empty())
    {
        return false;
    }
    const std::vector<std::string> lines = splitLines(text);
    // A file shorter than its own counts reads its missing lines as empty.
    auto line = [&lines](size_t i) -> std::string { return i < lines.size() ? lines[i] : std::string(); };

    const size_t b = static_cast<size_t>(getHeaderLines(m_goal));
    if (b == 2)
    {
        const int count = readInteger(line(1));
        // The same line means a time limit for the timed raid and a number of targets for the
        // other counted goals; the field not concerned keeps its value.
        if (m_goal == MissionTarget::TIME_RAID)
        {
            m_timeLimit = static_cast<float>(count);
        }
        else
        {
            m_goalCount = count;
        }
    }
    m_oneWeather = readInteger(line(b)) != 0;
    // The shared weather is built even when fragments bring their own. A line with no known word
    // still yields a full list, but it must not be completely empty, or splitLines drops it and
    // the later lines are read one place too early.
    m_sharedWeather = std::make_unique<MapWeather>(parseStringWeatherTimeOfDay(withoutCarriageReturns(line(b + 1))),
                                                   parseStringWeatherCondition(withoutCarriageReturns(line(b + 2))));
    m_looping = readInteger(line(b + 3)) != 0;
    m_dynamic = readInteger(line(b + 4)) != 0;
    // A negative number counts as no fragments.
    const int wanted = std::max(0, readInteger(line(b + 5)));

    const size_t stride = m_oneWeather ? 1 : 3;
    int read = 0;
    for (int k = 0; k < wanted; ++k)
    {
        const size_t at = b + 6 + stride * static_cast<size_t>(k);
        // Ends the loop at the end of the file, so a huge announced number costs nothing.
        if (at >= lines.size())
        {
            break; // no further fragments
        }
        m_fragmentNames.push_back(withoutCarriageReturns(lines[at]));
        if (!m_oneWeather)
        {
            // Pushed in step with the name, so that index k means the same fragment in both lists.
            m_fragmentWeathers.push_back(
                std::make_unique<MapWeather>(parseStringWeatherTimeOfDay(withoutCarriageReturns(line(at + 1))),
                                             parseStringWeatherCondition(withoutCarriageReturns(line(at + 2)))));
        }
        ++read;
    }
    // The number found, not the number announced: 5 announced with 3 present gives 3.
    m_fragmentCount = read;
    return true;
}

// Destroys the weather objects, so pointers from getSharedWeather and getFragmentWeather must not
// be used afterwards. Goal and stored results stay.
void Mission::freeData()
{
    m_sharedWeather.reset();
    m_fragmentWeathers.clear();
    m_fragmentNames.clear();
    m_looping = false;
    m_dynamic = false;
    m_oneWeather = false;
    m_fragmentCount = 0;
    m_timeLimit = 0.0f;
}

const MapWeather* Mission::getFragmentWeather(int k) const
{
    if (k < 0 || k >= static_cast<int>(m_fragmentWeathers.size()))
    {
        return nullptr;
    }
    return m_fragmentWeathers[static_cast<size_t>(k)].get();
}

// Repeats are kept as weights: "DAY DAY NIGHT" gives three entries, two of them day.
std::vector<WeatherTimeOfDay> Mission::parseStringWeatherTimeOfDay(const std::string& text)
{
    std::vector<WeatherTimeOfDay> times;
    for (const std::string& word : wordsOf(text))
    {
        if (word == "DAY")
        {
            times.push_back(WeatherTimeOfDay::Day);
        }
        else if (word == "NIGHT")
        {
            times.push_back(WeatherTimeOfDay::Night);
        }
    }
    // Guarantees a list with at least one entry, so a draw from it has something to pick.
    if (times.empty())
    {
        times = {WeatherTimeOfDay::Day, WeatherTimeOfDay::Night};
    }
    return times;
}

std::vector<WeatherCondition> Mission::parseStringWeatherCondition(const std::string& text)
{
    static const std::pair<const char*, WeatherCondition> kWords[] = {
        {"SUNNY", WeatherCondition::Sunny},         {"RAIN", WeatherCondition::Rain},
        {"STORM", WeatherCondition::Storm},         {"SNOW", WeatherCondition::Snow},
        {"SNOWSTORM", WeatherCondition::Snowstorm}, {"BLIZZARD", WeatherCondition::Blizzard},
    };
    std::vector<WeatherCondition> conditions;
    for (const std::string& word : wordsOf(text))
    {
        for (const auto& [name, condition] : kWords)
        {
            // Whole words are compared, so "SNOWSTORM" does not also add snow; the names differ,
            // so at most one row matches per word.
            if (word == name)
            {
                conditions.push_back(condition);
            }
        }
    }
    if (conditions.empty())
    {
        conditions = {WeatherCondition::Blizzard,  WeatherCondition::Rain,  WeatherCondition::Snow,
                      WeatherCondition::Snowstorm, WeatherCondition::Storm, WeatherCondition::Sunny};
    }
    return conditions;
}
