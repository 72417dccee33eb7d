// A named volume group of the sound kit.
#pragma once

#include <string>

namespace platform
{

class SoundKit;

/// One volume for every sound attached to it. Owned by its `SoundKit`; valid until `SoundKit::destroyMixer`
/// or the kit's shutdown. Main thread only.
class SoundKitMixer
{
public:
    /// Sets the group's volume, clamped to 0..1; applies at once to its playing and future sounds.
    void setVolume(float volume);
    float getVolume() const { return m_volume; }
    const std::string& getName() const { return m_name; }

private:
    friend class SoundKit;
    SoundKitMixer(SoundKit* kit, std::string name, int group) : m_kit(kit), m_name(std::move(name)), m_group(group) {}

    SoundKit* m_kit = nullptr;
    std::string m_name;
    int m_group = 0;
    float m_volume = 1.0f;
};

} // namespace platform
