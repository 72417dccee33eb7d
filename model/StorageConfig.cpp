/*
 * Turns each setting into a fixed key plus a default and passes it to the typed getters and
 * setters of the base store. Defaults live only in the getters: reading an absent setting does not
 * add it to the map, so changing a default here also changes it for players who never set that
 * option. Setters touch memory only, and the caller has to save. Time stamps are the exception to
 * one key per setting, since they spread over nine keys built from a name.
 */
#include "StorageConfig.h"

#include <memory>
#include <new>

namespace
{
std::unique_ptr<StorageConfig>& instance()
{
    static std::unique_ptr<StorageConfig> store;
    return store;
}

// These strings are the stored names of the settings. Renaming one makes the existing entry
// unreachable, and the setting falls back to its default.
const char* const kSound = "prefSound";
const char* const kMusic = "prefMusic";
const char* const kSoundVolume = "prefSoundVolume";
const char* const kMusicVolume = "prefMusicVolume";
const char* const kMusicGameId = "prefMusicGameId";
const char* const kVeryFirstTime = "prefVeryFirstTime";
const char* const kControlsType = "prefControlsType";
const char* const kDevSens = "prefDevSens";
const char* const kDevPow = "prefDevPow";
const char* const kZoom = "prefZoomEnabled";
const char* const kWeather = "prefWeatherEnabled";
const char* const kRightHanded = "prefRightHanded";
const char* const kIntro = "prefIntroOnLaunch";
const char* const kTutorial = "prefTutAct";
const char* const kPlay = "prefPlayAct";
const char* const kPrivacy = "prefPrAct";
const char* const kRecord = "prefRecordScore";
} // namespace

StorageConfig::StorageConfig() : StorageBase("UserConfig.dat") {}

StorageConfig* StorageConfig::getInstance()
{
    auto& store = instance();
    if (!store)
    {
        store.reset(new (std::nothrow) StorageConfig());
    }
    return store.get();
}

void StorageConfig::destroyInstance()
{
    // Nothing is saved on the way out, so unsaved changes are lost, and pointers obtained earlier
    // from getInstance become invalid.
    instance().reset();
}

void StorageConfig::setSoundEnabled(bool v)
{
    setBoolForKey(kSound, v);
}
bool StorageConfig::isSoundEnabled() const
{
    return getBoolForKey(kSound, true);
}
void StorageConfig::setMusicEnabled(bool v)
{
    setBoolForKey(kMusic, v);
}
bool StorageConfig::isMusicEnabled() const
{
    return getBoolForKey(kMusic, true);
}
void StorageConfig::setSoundVolume(float v)
{
    setFloatForKey(kSoundVolume, v);
}
float StorageConfig::getSoundVolume() const
{
    return getFloatForKey(kSoundVolume, 0.75f);
}
void StorageConfig::setMusicVolume(float v)
{
    setFloatForKey(kMusicVolume, v);
}
float StorageConfig::getMusicVolume() const
{
    return getFloatForKey(kMusicVolume, 0.75f);
}
void StorageConfig::setLastGameMusicId(int v)
{
    setIntegerForKey(kMusicGameId, v);
}
int StorageConfig::getLastGameMusicId() const
{
    // The default of -1 keeps "nothing stored yet" apart from a stored id of 0.
    return getIntegerForKey(kMusicGameId, -1);
}
void StorageConfig::setVeryFirstTime(bool v)
{
    setBoolForKey(kVeryFirstTime, v);
}
bool StorageConfig::isVeryFirstTime() const
{
    return getBoolForKey(kVeryFirstTime, true);
}
void StorageConfig::setControlsType(ControlsType v)
{
    // The enum's number is what gets stored, so the existing values of ControlsType must keep
    // their numbers.
    setIntegerForKey(kControlsType, static_cast<int>(v));
}
ControlsType StorageConfig::getControlsType() const
{
    // An absent key gives 0, which is ControlsType::Touch.
    return static_cast<ControlsType>(getIntegerForKey(kControlsType, 0));
}
void StorageConfig::setDeviceSensitivity(float v)
{
    setFloatForKey(kDevSens, v);
}
float StorageConfig::getDeviceSensitivity() const
{
    return getFloatForKey(kDevSens, 0.25f);
}
void StorageConfig::setDevicePower(float v)
{
    setFloatForKey(kDevPow, v);
}
float StorageConfig::getDevicePower() const
{
    return getFloatForKey(kDevPow, 0.5f);
}
void StorageConfig::setZoomEnabled(bool v)
{
    setBoolForKey(kZoom, v);
}
bool StorageConfig::isZoomEnabled() const
{
    return getBoolForKey(kZoom, true);
}
void StorageConfig::setWeatherEnabled(bool v)
{
    setBoolForKey(kWeather, v);
}
bool StorageConfig::isWeatherEnabled() const
{
    return getBoolForKey(kWeather, true);
}
void StorageConfig::setRightHanded(bool v)
{
    setBoolForKey(kRightHanded, v);
}
bool StorageConfig::isRightHanded() const
{
    return getBoolForKey(kRightHanded, true);
}
void StorageConfig::setIntroOnLaunch(bool v)
{
    setBoolForKey(kIntro, v);
}
bool StorageConfig::isIntroOnLaunch() const
{
    return getBoolForKey(kIntro, true);
}
void StorageConfig::setTutorialActive(bool v)
{
    setBoolForKey(kTutorial, v);
}
bool StorageConfig::isTutorialActive() const
{
    return getBoolForKey(kTutorial, true);
}
void StorageConfig::setPlayActive(bool v)
{
    setBoolForKey(kPlay, v);
}
bool StorageConfig::isPlayActive() const
{
    // The only flag here that is off until something sets it; the other flags default to true.
    return getBoolForKey(kPlay, false);
}
void StorageConfig::setPrivacyActive(bool v)
{
    setBoolForKey(kPrivacy, v);
}
bool StorageConfig::isPrivacyActive() const
{
    return getBoolForKey(kPrivacy, true);
}
void StorageConfig::setRecordScore(int v)
{
    // Replaces the record without comparing, so a lower score would overwrite a higher one. Ask
    // isRecordScore first: once the new score is stored, it answers false for that same score.
    setIntegerForKey(kRecord, v);
}
int StorageConfig::getRecordScore() const
{
    return getIntegerForKey(kRecord, 0);
}
bool StorageConfig::isRecordScore(int score) const
{
    // The comparison is strict, so equalling the record does not count: with 500 stored, 500 gives
    // false and 501 gives true. With nothing stored, a score of 0 is no record either.
    return getRecordScore() < score;
}

void StorageConfig::setTimeStamp(const std::string& name, const std::tm& time)
{
    // The name goes between prefix and field suffix, so "rewL" stores its hour under "ptSrewLho".
    // Different names keep separate stamps in the same store.
    const std::string base = "ptS" + name;
    setIntegerForKey(base + "ho", time.tm_hour);
    setIntegerForKey(base + "is", time.tm_isdst);
    setIntegerForKey(base + "md", time.tm_mday);
    setIntegerForKey(base + "mi", time.tm_min);
    setIntegerForKey(base + "mo", time.tm_mon);
    setIntegerForKey(base + "se", time.tm_sec);
    setIntegerForKey(base + "wd", time.tm_wday);
    setIntegerForKey(base + "yd", time.tm_yday);
    // Fields are stored raw in the C library's conventions, with years counted from 1900 and
    // months from 0: March 2024 is year 124 and month 2.
    setIntegerForKey(base + "ye", time.tm_year);
}

std::tm StorageConfig::getTimeStamp(const std::string& name) const
{
    const std::string base = "ptS" + name;
    // Zeroing first also covers members that some platforms add to std::tm beyond the nine read
    // below.
    std::tm time{};
    time.tm_hour = getIntegerForKey(base + "ho", 0);
    time.tm_isdst = getIntegerForKey(base + "is", 0);
    // A stamp never written reads as day 0, which no real date has because days of the month start
    // at 1.
    time.tm_mday = getIntegerForKey(base + "md", 0);
    time.tm_min = getIntegerForKey(base + "mi", 0);
    time.tm_mon = getIntegerForKey(base + "mo", 0);
    time.tm_sec = getIntegerForKey(base + "se", 0);
    time.tm_wday = getIntegerForKey(base + "wd", 0);
    time.tm_yday = getIntegerForKey(base + "yd", 0);
    time.tm_year = getIntegerForKey(base + "ye", 0);
    return time;
}
