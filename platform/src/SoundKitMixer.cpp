/*
 * Clamps a mixer's volume to 0 to 1 and tells the kit, if there is one.
 */
#include "platform/SoundKitMixer.h"

#include "platform/SoundKit.h"

#include <algorithm>

namespace platform
{

void SoundKitMixer::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_kit)
        m_kit->mixerVolume(this);
}

} // namespace platform
