/*
 * Stands between the game and the audio back-end it owns, checking the matching switch before it
 * starts or alters single sounds or tracks. init loads the stored settings into members, registers
 * for notifications and pushes the volumes down; after that the setters keep member and store in
 * step. Music notifications travel the other way, from the back-end to the listener list. After
 * term the playback calls do nothing and the play calls return -1, while switches and volumes can
 * still be changed and stored.
 */
#include "AudioController.h"

#include "StorageConfig.h"

#include <algorithm>

AudioController::AudioController(AudioInterface* audio) : m_audio(audio) {}

// Deletes the back-end without calling its term; AudioInterfaceCricket does that in its own
// destructor.
AudioController::~AudioController() = default;

void AudioController::init()
{
    // Without a settings store the member defaults stay: both switches on and both volumes at 1.
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        m_soundEnabled = config->isSoundEnabled();
        m_musicEnabled = config->isMusicEnabled();
        m_musicVolume = config->getMusicVolume();
        m_soundVolume = config->getSoundVolume();
    }
    if (m_audio)
        m_audio->setListener(this);
    // Goes through the setters so that a stored value out of range, say 1.4, becomes 1 in the
    // member, the back-end and the store alike.
    setMusicVolume(m_musicVolume);
    setSoundVolume(m_soundVolume);
}

void AudioController::term()
{
    removeAllListeners();
    if (!m_audio)
        return;
    // Detached before term, so nothing the back-end does while shutting down is reported here.
    m_audio->setListener(nullptr);
    m_audio->term();
    m_audio.reset();
}

void AudioController::refresh(float dt)
{
    if (m_audio)
        m_audio->refresh(dt);
}

void AudioController::setSoundEnabled(bool enabled)
{
    if (enabled == m_soundEnabled)
        return;
    // Effects already playing go on. To silence them, call stopSounds before switching off,
    // because afterwards it is refused and only stopAll gets through.
    m_soundEnabled = enabled;
    if (StorageConfig* config = StorageConfig::getInstance())
        config->setSoundEnabled(enabled);
}

void AudioController::setMusicEnabled(bool enabled)
{
    if (enabled == m_musicEnabled)
        return;
    m_musicEnabled = enabled;
    if (StorageConfig* config = StorageConfig::getInstance())
        config->setMusicEnabled(enabled);
}

void AudioController::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_audio)
        m_audio->setMusicVolume(-1, m_musicVolume);
    if (StorageConfig* config = StorageConfig::getInstance())
        config->setMusicVolume(m_musicVolume);
}

void AudioController::setSoundVolume(float volume)
{
    m_soundVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_audio)
        m_audio->setSoundVolume(-1, m_soundVolume);
    if (StorageConfig* config = StorageConfig::getInstance())
        config->setSoundVolume(m_soundVolume);
}

void AudioController::preloadMusic(const std::string& name)
{
    if (m_audio && m_musicEnabled)
        m_audio->preloadMusic(name);
}

void AudioController::preloadSound(const std::string& name)
{
    if (m_audio && m_soundEnabled)
        m_audio->preloadSound(name);
}

int AudioController::playMusic(const std::string& name, bool loop)
{
    if (!m_audio || !m_musicEnabled)
        return -1;
    const int id = m_audio->playMusic(name, loop);
    // A failed start gives -1, which the interface reads as every track; this class gives them all
    // the same volume, so that case needs no check.
    m_audio->setMusicVolume(id, m_musicVolume);
    return id;
}

void AudioController::pauseMusic(int id)
{
    if (m_audio && m_musicEnabled)
        m_audio->pauseMusic(id);
}

void AudioController::resumeMusic(int id)
{
    if (m_audio && m_musicEnabled)
        m_audio->resumeMusic(id);
}

void AudioController::stopMusic(int id)
{
    if (m_audio && m_musicEnabled)
        m_audio->stopMusic(id);
}

void AudioController::stopMusics()
{
    if (m_audio && m_musicEnabled)
        m_audio->stopMusics();
}

int AudioController::playSound(const std::string& name, bool loop)
{
    if (!m_audio || !m_soundEnabled)
        return -1;
    return m_audio->playSound(name, loop);
}

void AudioController::pauseSound(int id)
{
    if (m_audio && m_soundEnabled)
        m_audio->pauseSound(id);
}

void AudioController::resumeSound(int id)
{
    if (m_audio && m_soundEnabled)
        m_audio->resumeSound(id);
}

void AudioController::stopSound(int id)
{
    if (m_audio && m_soundEnabled)
        m_audio->stopSound(id);
}

void AudioController::pauseSounds()
{
    if (m_audio && m_soundEnabled)
        m_audio->pauseSounds();
}

void AudioController::resumeSounds()
{
    if (m_audio && m_soundEnabled)
        m_audio->resumeSounds();
}

void AudioController::stopSounds()
{
    if (m_audio && m_soundEnabled)
        m_audio->stopSounds();
}

void AudioController::setSoundSpeed(int id, float value)
{
    if (m_audio && m_soundEnabled)
        m_audio->setSoundSpeed(id, value);
}

void AudioController::setSoundPitch(int id, float value)
{
    if (m_audio && m_soundEnabled)
        m_audio->setSoundPitch(id, value);
}

void AudioController::setSoundLoop(int id, int loopCount)
{
    if (m_audio && m_soundEnabled)
        m_audio->setSoundLoop(id, loopCount);
}

void AudioController::pauseAll()
{
    if (m_audio)
        m_audio->pauseAll();
}

void AudioController::resumeAll()
{
    if (m_audio)
        m_audio->resumeAll();
}

void AudioController::stopAll()
{
    if (m_audio)
        m_audio->stopAll();
}

void AudioController::addListener(AudioListener* listener)
{
    m_listeners.add(listener);
}

void AudioController::removeListener(AudioListener* listener)
{
    m_listeners.remove(listener);
}

void AudioController::removeAllListeners()
{
    m_listeners.clear();
}

// AudioInterfaceCricket can call this from inside playMusic, so listeners may hear of an id before
// the caller of playMusic has received it.
void AudioController::onMusicStarted(int id)
{
    m_listeners.notify([id](AudioListener& l) { l.onMusicStarted(id); });
}

void AudioController::onMusicFinished(int id)
{
    m_listeners.notify([id](AudioListener& l) { l.onMusicFinished(id); });
}
