/*
 * Holds a file's key-value pairs in memory: load fills the map, getters and setters work on the
 * map alone, and save writes it back. The changed flag links the setters to save, so a store
 * without real changes costs no file access. Load before setting anything, because a successful
 * load replaces the whole map. The two range-checking getters may also write, as they correct a
 * bad entry through the matching setter.
 */
#include "StorageBase.h"

#include "engine/FileUtils.h"

#include <algorithm>
#include <cmath>

StorageBase::StorageBase(std::string fileName) : m_fileName(std::move(fileName)) {}

std::string StorageBase::getFullPath() const
{
    return engine::FileUtils::getInstance()->getWritablePath() + m_fileName;
}

void StorageBase::load()
{
    if (m_loaded)
    {
        return;
    }
    auto* files = engine::FileUtils::getInstance();
    m_fullPath = getFullPath();
    if (!files->isFileExist(m_fullPath))
    {
        // The loaded flag stays false here, so a later load looks for the file again.
        return;
    }
    // A damaged file gives an empty map here and is set aside by the reader, so defaults apply and the
    // next save cannot destroy what is left of it.
    m_values = files->getValueMapFromFile(m_fullPath);
    m_loaded = true;
}

void StorageBase::save()
{
    if (!m_changed)
    {
        return;
    }
    // The path is otherwise set only by load, so a store saved without loading works it out now.
    if (m_fullPath.empty())
    {
        m_fullPath = getFullPath();
    }
    // The flag is cleared only after a successful write, so the next save tries a failed one
    // again.
    if (engine::FileUtils::getInstance()->writeValueMapToFile(m_values, m_fullPath))
    {
        m_changed = false;
    }
}

void StorageBase::saveAsync()
{
    save();
}

const engine::Value* StorageBase::find(const std::string& key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool StorageBase::hasKey(const std::string& key) const
{
    return find(key) != nullptr;
}

int StorageBase::getIntegerForKey(const std::string& key, int defaultValue) const
{
    const engine::Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

float StorageBase::getFloatForKey(const std::string& key, float defaultValue) const
{
    const engine::Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

bool StorageBase::getBoolForKey(const std::string& key, bool defaultValue) const
{
    const engine::Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

std::string StorageBase::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    const engine::Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

float StorageBase::getCountForKey(const std::string& key, float defaultValue, float max)
{
    const engine::Value* v = find(key);
    if (!v)
    {
        return defaultValue;
    }
    // Judged as a double: a stored real beyond the float range must not turn into an infinity first.
    const double stored = v->asDouble();
    // The finite test is needed on its own because a NaN answers false to both comparisons and
    // would pass as in shape.
    const bool outOfShape = !std::isfinite(stored) || stored < 0.0 || stored > static_cast<double>(max);
    // With the default maximum, -3 becomes 0 and 1e300 becomes 2147483520, while an infinity
    // becomes 0 rather than the maximum. Clamping happens before the cast, so the float always has
    // room for the result.
    const float sound = std::isfinite(stored) ? static_cast<float>(std::clamp(stored, 0.0, static_cast<double>(max)))
                                              : 0.0f;
    if (outOfShape)
    {
        setFloatForKey(key, sound);
    }
    return sound;
}

int StorageBase::getIntegerInRangeForKey(const std::string& key, int defaultValue, int low, int high)
{
    const engine::Value* v = find(key);
    if (!v)
    {
        return defaultValue;
    }
    const int stored = v->asInt();
    const int sound = std::clamp(stored, low, high);
    // With limits 1 to 5, a stored 7 returns 5 and replaces the entry, whereas a stored 3 leaves
    // the store unchanged. The default for an absent key is returned unclamped and is not stored.
    if (sound != stored)
    {
        setIntegerForKey(key, sound);
    }
    return sound;
}

void StorageBase::setIntegerForKey(const std::string& key, int value)
{
    const engine::Value* v = find(key);
    // An absent key is stored even when the value equals the default a getter would give. The
    // comparison uses the converted value, so an entry of another type that converts to the same
    // number keeps its form.
    if (v && v->asInt() == value)
    {
        return;
    }
    m_values[key] = engine::Value(value);
    m_changed = true;
}

void StorageBase::setFloatForKey(const std::string& key, float value)
{
    const engine::Value* v = find(key);
    // A NaN never equals itself, so setting one marks the store changed each time.
    if (v && v->asFloat() == value)
    {
        return;
    }
    m_values[key] = engine::Value(value);
    m_changed = true;
}

void StorageBase::setBoolForKey(const std::string& key, bool value)
{
    const engine::Value* v = find(key);
    if (v && v->asBool() == value)
    {
        return;
    }
    m_values[key] = engine::Value(value);
    m_changed = true;
}

void StorageBase::setStringForKey(const std::string& key, const std::string& value)
{
    const engine::Value* v = find(key);
    if (v && v->asString() == value)
    {
        return;
    }
    m_values[key] = engine::Value(value);
    m_changed = true;
}
