// The settings store "UserConfig.dat": settings, launch and privacy flags, prompt counters, daily reward.
#pragma once

#include "StorageBase.h"

#include <ctime>
#include <string>

/// The steering mode.
enum class ControlsType : int
{
    Touch = 0,
    Tilt = 1,
};

/// The single settings store with one typed accessor pair per setting (nothing is written until `save`).
class StorageConfig : public StorageBase
{
public:
    /// The single instance, created on first use; null only when it could not be allocated.
    static StorageConfig* getInstance();
    /// Deletes the instance so that the next getInstance starts afresh (tests; never called in play).
    static void destroyInstance();

    /// "prefSound", default true.
    void setSoundEnabled(bool v);
    bool isSoundEnabled() const;
    /// "prefMusic", default true.
    void setMusicEnabled(bool v);
    bool isMusicEnabled() const;
    /// "prefSoundVolume", default 0.75.
    void setSoundVolume(float v);
    float getSoundVolume() const;
    /// "prefMusicVolume", default 0.75.
    void setMusicVolume(float v);
    float getMusicVolume() const;
    /// "prefMusicGameId", default -1: the last in-game music track.
    void setLastGameMusicId(int v);
    int getLastGameMusicId() const;
    /// "prefVeryFirstTime", default true: first launch ever.
    void setVeryFirstTime(bool v);
    bool isVeryFirstTime() const;
    /// "prefControlsType", default touch.
    void setControlsType(ControlsType v);
    ControlsType getControlsType() const;
    /// "prefDevSens", default 0.25: tilt sensitivity.
    void setDeviceSensitivity(float v);
    float getDeviceSensitivity() const;
    /// "prefDevPow", default 0.5: tilt power.
    void setDevicePower(float v);
    float getDevicePower() const;
    /// "prefZoomEnabled", default true.
    void setZoomEnabled(bool v);
    bool isZoomEnabled() const;
    /// "prefWeatherEnabled", default true.
    void setWeatherEnabled(bool v);
    bool isWeatherEnabled() const;
    /// "prefRightHanded", default true.
    void setRightHanded(bool v);
    bool isRightHanded() const;
    /// "prefIntroOnLaunch", default true.
    void setIntroOnLaunch(bool v);
    bool isIntroOnLaunch() const;
    /// "prefTutAct", default true: the tutorial is still offered.
    void setTutorialActive(bool v);
    bool isTutorialActive() const;
    /// "prefPlayAct", default false: sign in to the game services at launch.
    void setPlayActive(bool v);
    bool isPlayActive() const;
    /// "prefPrAct", default true: the privacy notice must still be shown.
    void setPrivacyActive(bool v);
    bool isPrivacyActive() const;
    /// "prefRecordScore", default 0.
    void setRecordScore(int v);
    int getRecordScore() const;
    /// True when the stored record is less than `score`.
    bool isRecordScore(int score) const;

    /// Writes the nine fields of `time` as integer keys "ptS" + name + "ho", "is", "md", "mi", "mo", "se",
    /// "wd", "yd", "ye".
    void setTimeStamp(const std::string& name, const std::tm& time);
    /// Reads the nine fields written by setTimeStamp; each absent field reads 0.
    std::tm getTimeStamp(const std::string& name) const;

private:
    StorageConfig();
};
