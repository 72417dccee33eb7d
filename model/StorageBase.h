// A key-value store kept whole in one property-list file in the writable directory.
#pragma once

#include "engine/Value.h"

#include <string>

/// One store: text keys to typed values, read from its file once and written back whole on `save`.
///
/// Setters mark the store changed only when the value really changes; `save` writes only a changed store,
/// atomically. A missing file is no error (every getter yields its default); a damaged one reads as empty
/// and is set aside by the engine's file utilities, so a later save cannot overwrite it.
class StorageBase
{
public:
    virtual ~StorageBase() = default;
    StorageBase(const StorageBase&) = delete;
    StorageBase& operator=(const StorageBase&) = delete;

    /// Reads the file the first time it is found; later calls do nothing once it was read.
    void load();
    /// Writes the whole map when it changed; the changed flag stays set when the write fails.
    void save();
    /// The same as `save`, on the calling thread.
    void saveAsync();

    /// The value under `key` converted to the type, or `defaultValue` when the key is absent.
    int getIntegerForKey(const std::string& key, int defaultValue) const;
    float getFloatForKey(const std::string& key, float defaultValue) const;
    bool getBoolForKey(const std::string& key, bool defaultValue) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;

    /// The largest count a store holds: the greatest float below 2^31, so every count converts to an int.
    static constexpr float kMaxCount = 2147483520.0f;
    /// The number under `key` read as a count, which is never negative: a stored value that is not a finite
    /// number, or lies below 0, reads as 0, and one above `max` reads as `max`; an absent key gives
    /// `defaultValue`. A stored value out of shape is put right in the map, so the next save writes it sound.
    float getCountForKey(const std::string& key, float defaultValue, float max = kMaxCount);
    /// The integer under `key` held within `low` ... `high`; an absent key gives `defaultValue`. A stored value
    /// out of range is put right in the map, so the next save writes it sound.
    int getIntegerInRangeForKey(const std::string& key, int defaultValue, int low, int high);

    /// Store a value; the store counts as changed only when the stored value differs.
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// True when a key is present.
    bool hasKey(const std::string& key) const;
    /// True when a setter changed the map since the last successful save.
    bool isChanged() const { return m_changed; }
    /// True when the file was read.
    bool isLoaded() const { return m_loaded; }
    /// The file name, such as "UserData.dat".
    const std::string& getFileName() const { return m_fileName; }
    /// The full path of the file: the writable directory followed by the file name.
    std::string getFullPath() const;
    /// The whole map.
    const engine::ValueMap& getValueMap() const { return m_values; }

protected:
    explicit StorageBase(std::string fileName);

private:
    const engine::Value* find(const std::string& key) const;

    std::string m_fullPath;
    std::string m_fileName;
    engine::ValueMap m_values;
    bool m_changed = false;
    bool m_loaded = false;
};
