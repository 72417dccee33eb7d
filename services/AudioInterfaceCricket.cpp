/*
 * Plays music as streams and effects as sounds from a single bank, holding each in a list entry
 * found by id, with one mixer per kind carrying the volume. A stream may not be ready, or may find
 * no free voice, when its track is requested; its entry is then marked pending and refresh starts
 * it on a later frame. refresh therefore has to run regularly, and it also updates the kit, drops
 * effects that ended and reports finished tracks. init comes before any playing, as it starts the
 * kit and creates the mixers.
 */
#include "AudioInterfaceCricket.h"

#include "engine/FileUtils.h"

#include <vector>

AudioInterfaceCricket::~AudioInterfaceCricket()
{
    // After AudioController::term this is a second pass: the lists are empty and the mixers null
    // by then, but the kit's shutdown is called again and has to accept that.
    term();
}

void AudioInterfaceCricket::init()
{
    platform::SoundKitConfig config;
    config.resolvePath = [](const std::string& name) {
        return engine::FileUtils::getInstance()->fullPathForFilename(name);
    };
    // On failure both mixers stay null, which is why term and the volume setters test them.
    if (!m_kit.init(config))
        return;
    m_musicMixer = m_kit.newMixer("musicMixer");
    m_soundMixer = m_kit.newMixer("soundMixer");
}

void AudioInterfaceCricket::term()
{
    // Sounds and streams go first, then the bank, then the mixers they were attached to, and the
    // kit that made them all goes last.
    for (SoundEntry& e : m_sounds)
        if (e.sound)
            e.sound->stop();
    m_sounds.clear();
    for (MusicEntry& e : m_musics)
        if (e.stream)
            e.stream->stop();
    m_musics.clear();
    m_bank.reset();
    if (m_musicMixer)
        m_kit.destroyMixer(m_musicMixer);
    if (m_soundMixer)
        m_kit.destroyMixer(m_soundMixer);
    m_musicMixer = nullptr;
    m_soundMixer = nullptr;
    m_kit.shutdown();
}

// The pointer leads into the list and is good only until that entry is erased, which a stop call
// or refresh can do.
AudioInterfaceCricket::SoundEntry* AudioInterfaceCricket::findSound(int id)
{
    for (SoundEntry& e : m_sounds)
        if (e.id == id)
            return &e;
    return nullptr;
}

AudioInterfaceCricket::MusicEntry* AudioInterfaceCricket::findMusic(int id)
{
    for (MusicEntry& e : m_musics)
        if (e.id == id)
            return &e;
    return nullptr;
}

void AudioInterfaceCricket::refresh(float dt)
{
    m_kit.update(dt);

    // From here on the id of an ended effect finds no entry, so later calls with it do nothing.
    m_sounds.remove_if([](const SoundEntry& e) { return !e.sound || !e.sound->isPlaying(); });

    std::vector<int> started;
    for (MusicEntry& e : m_musics)
    {
        if (e.stream->isReady() && !e.stream->isPlaying() && e.pending)
        {
            e.stream->setLoopCount(e.loopCount);
            e.stream->play();
            // With no free voice it did not start: it stays pending for a later frame and is reported
            // neither started nor, below, finished (which would have the next track opened every frame).
            if (e.stream->isPlaying())
            {
                e.pending = false;
                started.push_back(e.id);
            }
        }
    }
    std::vector<int> finished;
    for (auto it = m_musics.begin(); it != m_musics.end();)
    {
        // A track started without looping has loopCount 0 and is removed once its stream falls
        // silent; one with -1 is never reported finished. The pending test keeps tracks that have
        // yet to start. Ids are collected because the entries are gone when the listener is told.
        if (!it->stream->isPlaying() && it->stream->isReady() && it->loopCount != -1 && !it->pending)
        {
            finished.push_back(it->id);
            it = m_musics.erase(it);
        }
        else
            ++it;
    }
    // Listeners are told after the lists are settled: they may start or stop tracks in answer.
    for (int id : started)
        if (m_listener)
            m_listener->onMusicStarted(id);
    // The listener is tested again for each id, since an earlier callback may have detached it.
    for (int id : finished)
        if (m_listener)
            m_listener->onMusicFinished(id);
}

void AudioInterfaceCricket::preloadMusic(const std::string& name)
{
    // playMusic searches by file name as well, so it reuses the stream and id made here instead of
    // opening the file again.
    for (const MusicEntry& e : m_musics)
        if (e.fileName == name)
            return;
    std::unique_ptr<platform::SoundKitSound> stream = m_kit.newStreamSound(name);
    if (!stream)
        return;
    stream->setMixer(m_musicMixer);
    MusicEntry entry;
    entry.id = getNextMusicId();
    entry.fileName = name;
    entry.stream = std::move(stream);
    m_musics.push_back(std::move(entry));
}

void AudioInterfaceCricket::preloadSound(const std::string& name)
{
    // The first bank opened stays in use, and later names are ignored until term releases it.
    if (m_bank)
        return;
    m_bank = m_kit.newBank(name);
}

int AudioInterfaceCricket::playMusic(const std::string& name, bool loop)
{
    MusicEntry* entry = nullptr;
    for (MusicEntry& e : m_musics)
        if (e.fileName == name)
        {
            entry = &e;
            break;
        }
    if (!entry)
    {
        std::unique_ptr<platform::SoundKitSound> stream = m_kit.newStreamSound(name);
        if (!stream)
            return -1;
        stream->setMixer(m_musicMixer);
        MusicEntry fresh;
        fresh.id = getNextMusicId();
        fresh.fileName = name;
        fresh.stream = std::move(stream);
        m_musics.push_back(std::move(fresh));
        entry = &m_musics.back();
    }
    const int loopCount = loop ? -1 : 0;
    // Copied out because the listener told below may call stopMusic, which erases the entry.
    const int id = entry->id;
    if (entry->stream->isReady() && !entry->stream->isPlaying())
    {
        entry->stream->setLoopCount(loopCount);
        entry->stream->play();
        entry->loopCount = loopCount;
        // No free voice: not started, so not reported; `refresh` starts it once a voice is free.
        entry->pending = !entry->stream->isPlaying();
        if (!entry->pending && m_listener)
            m_listener->onMusicStarted(id);
        return id;
    }
    // Two cases get here. A stream that is not ready becomes pending and is started by refresh;
    // one that is already playing runs on under the same id, with no new onMusicStarted.
    entry->pending = !entry->stream->isReady();
    entry->loopCount = loopCount;
    return id;
}

void AudioInterfaceCricket::pauseMusic(int id)
{
    if (MusicEntry* e = findMusic(id))
        e->stream->setPaused(true);
}

void AudioInterfaceCricket::resumeMusic(int id)
{
    if (MusicEntry* e = findMusic(id))
        e->stream->setPaused(false);
}

void AudioInterfaceCricket::stopMusic(int id)
{
    for (auto it = m_musics.begin(); it != m_musics.end(); ++it)
        if (it->id == id)
        {
            // Erasing the entry at once means that refresh never reports a stopped track as
            // finished.
            it->stream->stop();
            m_musics.erase(it);
            return;
        }
}

void AudioInterfaceCricket::stopMusics()
{
    for (MusicEntry& e : m_musics)
        e.stream->stop();
    m_musics.clear();
}

int AudioInterfaceCricket::newSound(const std::string& name, bool loop, bool start)
{
    std::unique_ptr<platform::SoundKitSound> sound = m_kit.newBankSound(m_bank.get(), name);
    if (!sound)
        return -1;
    sound->setMixer(m_soundMixer);
    SoundEntry entry;
    entry.id = getNextSoundId();
    if (!start)
        entry.name = name;
    sound->setLoopCount(loop ? -1 : 0);
    if (start)
    {
        sound->play();
        // No free voice: report the sound as not played, so a loop's next start tries again instead of
        // keeping an id whose sound never ran.
        if (!sound->isPlaying())
            return -1;
    }
    // Stored only after the start has succeeded, so the early return above frees the sound and
    // leaves the list untouched.
    entry.sound = std::move(sound);
    m_sounds.push_back(std::move(entry));
    return m_sounds.back().id;
}

int AudioInterfaceCricket::playSound(const std::string& name, bool loop)
{
    return newSound(name, loop, true);
}

int AudioInterfaceCricket::loadSound(const std::string& name)
{
    return newSound(name, false, false);
}

void AudioInterfaceCricket::pauseSound(int id)
{
    if (SoundEntry* e = findSound(id))
        e->sound->setPaused(true);
}

void AudioInterfaceCricket::resumeSound(int id)
{
    if (SoundEntry* e = findSound(id))
        e->sound->setPaused(false);
}

void AudioInterfaceCricket::stopSound(int id)
{
    for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it)
        if (it->id == id)
        {
            it->sound->stop();
            m_sounds.erase(it);
            return;
        }
}

void AudioInterfaceCricket::pauseSounds()
{
    for (SoundEntry& e : m_sounds)
        e.sound->setPaused(true);
}

void AudioInterfaceCricket::resumeSounds()
{
    for (SoundEntry& e : m_sounds)
        e.sound->setPaused(false);
}

void AudioInterfaceCricket::stopSounds()
{
    for (SoundEntry& e : m_sounds)
        e.sound->stop();
    m_sounds.clear();
}

void AudioInterfaceCricket::pauseAll()
{
    // Suspends the kit as a whole, unlike pauseSounds, which sets the pause on each effect.
    m_kit.suspend();
}

void AudioInterfaceCricket::resumeAll()
{
    m_kit.resume();
}

void AudioInterfaceCricket::stopAll()
{
    stopMusics();
    stopSounds();
}

// The id is ignored: the volume sits on the mixer, so a call meant for one effect changes them
// all.
void AudioInterfaceCricket::setSoundVolume(int, float volume)
{
    if (m_soundMixer)
        m_soundMixer->setVolume(volume);
}

void AudioInterfaceCricket::setMusicVolume(int, float volume)
{
    if (m_musicMixer)
        m_musicMixer->setVolume(volume);
}

void AudioInterfaceCricket::setSoundSpeed(int id, float value)
{
    // Speed and pitch both set the sound's one pitch shift, so the later of the two calls decides
    // it.
    if (SoundEntry* e = findSound(id))
        e->sound->setPitchShift(value);
}

void AudioInterfaceCricket::setSoundPitch(int id, float value)
{
    if (SoundEntry* e = findSound(id))
        e->sound->setPitchShift(value);
}

void AudioInterfaceCricket::setSoundLoop(int id, int loopCount)
{
    if (SoundEntry* e = findSound(id))
        e->sound->setLoopCount(loopCount);
}
