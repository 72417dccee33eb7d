/*
 * Keeps the settings of one sound and passes playback requests and setting changes on to its kit.
 * Setters store the value before calling the kit. Without a kit the settings are still stored,
 * while play, stop and pause do nothing.
 */
#include "platform/SoundKitSound.h"

#include "OggStreamDecoder.h"
#include "platform/SoundKit.h"

namespace platform
{

SoundKitSound::SoundKitSound(SoundKit* kit, std::string name, bool isStream)
    : m_kit(kit), m_name(std::move(name)), m_isStream(isStream)
{
}

SoundKitSound::~SoundKitSound()
{
    if (m_kit)
        m_kit->soundGone(this);
}

void SoundKitSound::setMixer(SoundKitMixer* mixer)
{
    if (mixer == m_mixer)
        return;
    m_mixer = mixer;
    if (m_kit)
        m_kit->soundMixer(this);
}

bool SoundKitSound::isReady() const
{
    return m_kit && m_ready;
}

void SoundKitSound::play()
{
    if (m_kit)
        m_kit->soundPlay(this);
}

void SoundKitSound::stop()
{
    if (m_kit)
        m_kit->soundStop(this);
}

void SoundKitSound::setPaused(bool paused)
{
    if (m_kit)
        m_kit->soundPaused(this, paused);
}

void SoundKitSound::setLoopCount(int count)
{
    // Counts below -1 all become -1, so -5 is stored as -1.
    m_loopCount = count < -1 ? -1 : count;
    if (m_kit)
        m_kit->soundLoopCount(this);
}

void SoundKitSound::setPitchShift(float halfSteps)
{
    m_pitchShift = halfSteps;
    if (m_kit)
        m_kit->soundPitch(this);
}

} // namespace platform
