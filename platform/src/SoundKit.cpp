/*
 * Plays bank sounds and Ogg streams by steering a VoiceMixer with commands. Playing takes a voice
 * slot and sends Start; the mixer then renders on SDL's audio thread or, with the null output,
 * inside update. update has to be called regularly, as it tops up streams, resends waiting
 * commands and frees the slots of ended voices. The m_slotBusy, m_slotOwner and m_slotSource lists
 * are parallel, indexed by slot, and keep a source alive while a voice may still read it, even
 * after its sound is gone.
 */
#include "platform/SoundKit.h"

#include "OggStreamDecoder.h"
#include "platform/VoiceMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace platform
{

namespace
{

std::string formatNumber(float v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

// Holds the open device and, if this code started it, SDL's audio subsystem. The callback uses a
// plain pointer to the mixer, so this object has to be destroyed before the mixer.
struct SoundKit::SdlDevice
{
    SDL_AudioDeviceID id = 0;
    bool ownsSubsystem = false;

    static void callback(void* user, Uint8* stream, int length)
    {
        // length is in bytes and a stereo float frame takes 8 of them, so 8192 bytes ask for 1024
        // frames.
        static_cast<VoiceMixer*>(user)->render(reinterpret_cast<float*>(stream),
                                               length / static_cast<int>(2 * sizeof(float)));
    }

    ~SdlDevice()
    {
        // The device is closed before the subsystem under it is shut down. A subsystem that was
        // already running is left running.
        if (id)
            SDL_CloseAudioDevice(id);
        if (ownsSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SoundKit::SoundKit() = default;

SoundKit::~SoundKit()
{
    shutdown();
}

void SoundKit::record(std::string call)
{
    m_calls.push(std::move(call));
}

bool SoundKit::init(const SoundKitConfig& config)
{
    if (m_up)
        return false;
    record("init");
    // The call is recorded even when a forced failure follows; the kit then stays down and init
    // may be tried again.
    if (m_failures & FailInit)
        return false;
    m_config = config;
    m_mixer = std::make_unique<VoiceMixer>(config.sampleRate);
    m_slotOwner.assign(VoiceMixer::kMaxVoices, nullptr);
    m_slotSource.assign(VoiceMixer::kMaxVoices, nullptr);
    m_slotBusy.assign(VoiceMixer::kMaxVoices, false);
    m_suspended = false;
    m_null = true;

    m_deviceLost = false;
    bool wantDevice = config.output == SoundOutput::Sdl;
    // Auto opens a device only when SDL video is already running; otherwise the null output is
    // used.
    if (config.output == SoundOutput::Auto)
        wantDevice = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // A device that does not open is no failure of init: m_null stays true and update does the
    // mixing. watchDevice looks for a device again only after one was lost, not in this case.
    if (wantDevice)
        openDevice();
    record(m_null ? "output null" : "output sdl");
    m_up = true;
    return true;
}

bool SoundKit::openDevice()
{
    if (m_failures & (FailDevice | LoseDevice))
        return false;
    // Every early return below destroys this object, which undoes whatever had been started so
    // far.
    auto device = std::make_unique<SdlDevice>();
    bool ready = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!ready && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    {
        ready = true;
        device->ownsSubsystem = true;
    }
    if (!ready)
        return false;
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = m_config.sampleRate;
    // Only the frequency may differ from the request. SDL converts format and channel count if
    // needed, so the callback can count on stereo floats.
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlDevice::callback;
    want.userdata = m_mixer.get();
    // The device opens paused, so the rate can be set before the first callback.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device->id)
        return false;
    m_mixer->setOutputRate(have.freq);
    // From here the device's thread mixes: the main thread stops mixing for the null output first.
    m_null = false;
    SDL_PauseAudioDevice(device->id, 0);
    m_device = std::move(device);
    return true;
}

void SoundKit::watchDevice(float dt)
{
    if (m_device && ((m_failures & LoseDevice) || SDL_GetAudioDeviceStatus(m_device->id) == SDL_AUDIO_STOPPED))
    {
        // Unplugged: mix on the null output meanwhile, so sounds still end, and look for a device again.
        record("output lost");
        // Closing the device ends its callbacks before m_null lets update render, so two threads
        // never mix at once.
        m_device.reset();
        m_null = true;
        m_nullRemainder = 0;
        m_deviceLost = true;
        m_reopenIn = kReopenSeconds;
        return;
    }
    if (!m_deviceLost || dt <= 0)
        return;
    // Time counts down only through positive dt values. The timer is set again before the attempt,
    // so failed attempts stay kReopenSeconds apart. While LoseDevice is set, openDevice refuses as
    // well and the output stays lost.
    m_reopenIn -= dt;
    if (m_reopenIn > 0)
        return;
    m_reopenIn = kReopenSeconds;
    if (openDevice())
    {
        m_deviceLost = false;
        record("output sdl");
    }
}

void SoundKit::shutdown()
{
    if (!m_up)
        return;
    record("shutdown");
    // Closing the device waits for a running callback; after it nothing reads the sources any more.
    m_device.reset();
    // The sounds belong to the callers and can outlive the kit, so they are cut off from it here
    // rather than deleted.
    for (SoundKitSound* s : m_sounds)
    {
        s->m_kit = nullptr;
        s->m_mixer = nullptr;
        s->m_playing = false;
        s->m_slot = -1;
    }
    m_sounds.clear();
    for (auto& group : m_groups)
        if (group)
            group->m_kit = nullptr;
    m_groups.clear();
    m_backlog.clear();
    m_slotOwner.clear();
    m_slotSource.clear();
    m_slotBusy.clear();
    // Goes after the device, whose callback renders through it, and after the sources have been
    // let go.
    m_mixer.reset();
    m_up = false;
    m_null = true;
    m_suspended = false;
    m_deviceLost = false;
}

int SoundKit::getOutputRate() const
{
    return m_mixer ? m_mixer->getOutputRate() : m_config.sampleRate;
}

// Counts reserved slots, so a stopped voice is included until update has received its end.
int SoundKit::getBusyVoices() const
{
    return static_cast<int>(std::count(m_slotBusy.begin(), m_slotBusy.end(), true));
}

float SoundKit::getLastPeak() const
{
    return m_mixer ? m_mixer->getLastPeak() : 0.0f;
}

std::string SoundKit::resolve(const std::string& path) const
{
    if (m_config.resolvePath)
    {
        // An empty answer from resolvePath means no mapping, and the path is used as given.
        std::string full = m_config.resolvePath(path);
        if (!full.empty())
            return full;
    }
    return path;
}

void SoundKit::sendCommand(const MixerCommand& command)
{
    // Order matters (a stop must not overtake its start), so once something waits everything waits.
    if (!m_backlog.empty() || !m_mixer->send(command))
        m_backlog.push_back(command);
}

void SoundKit::flushBacklog()
{
    // A command leaves the backlog only after the mixer has taken it, so a refused one stays at
    // the front and keeps its turn.
    while (!m_backlog.empty() && m_mixer->send(m_backlog.front()))
        m_backlog.pop_front();
}

void SoundKit::update(float dt)
{
    if (!m_up)
        return;
    watchDevice(dt);
    flushBacklog();
    const int rate = m_mixer->getOutputRate();
    // Streams that are not playing are filled as well, so they can become ready before their first
    // play. The limit is one output second's worth of frames per call.
    for (SoundKitSound* s : m_sounds)
        if (s->m_isStream)
            fillStream(s, static_cast<size_t>(rate));
    if (m_null && !m_suspended && dt > 0)
    {
        constexpr int kBlock = 1024;
        m_scratch.resize(2 * kBlock);
        // The fraction of a frame is carried over so that time does not drift. With dt 0.03125 at
        // 44100 Hz this gives 1378.125 frames: 1378 are rendered and 0.125 is kept, and the eighth
        // such update renders 1379. dt is capped at one hour.
        double frames = std::min(static_cast<double>(dt), 3600.0) * rate + m_nullRemainder;
        long long whole = static_cast<long long>(frames);
        m_nullRemainder = frames - static_cast<double>(whole);
        while (whole > 0)
        {
            const int block = static_cast<int>(std::min<long long>(whole, kBlock));
            m_mixer->render(m_scratch.data(), block);
            whole -= block;
            // Commands and streams are served between blocks, because one long dt can use up more
            // than a stream buffer holds. 1378 frames run as blocks of 1024 and 354.
            flushBacklog();
            for (SoundKitSound* s : m_sounds)
                if (s->m_isStream && s->m_playing)
                    fillStream(s, static_cast<size_t>(rate));
        }
    }
    int slot = -1;
    while (m_mixer->receiveEnded(slot))
    {
        if (slot < 0 || slot >= static_cast<int>(m_slotBusy.size()))
            continue;
        // The owner is null when the sound was stopped, replayed or destroyed earlier; then only
        // the slot is left to free. Clearing the owner's m_slot keeps it from sending commands to
        // a slot that another sound may take next.
        if (SoundKitSound* owner = m_slotOwner[slot])
        {
            owner->m_playing = false;
            owner->m_slot = -1;
        }
        m_slotOwner[slot] = nullptr;
        m_slotSource[slot].reset();
        m_slotBusy[slot] = false;
    }
}

void SoundKit::suspend()
{
    if (!m_up || m_suspended)
        return;
    record("suspend");
    // Also stops the null output's rendering in update, so sounds do not run on while suspended.
    m_suspended = true;
    MixerCommand c;
    c.type = MixerCommand::Type::Suspend;
    sendCommand(c);
}

void SoundKit::resume()
{
    if (!m_up || !m_suspended)
        return;
    record("resume");
    m_suspended = false;
    MixerCommand c;
    c.type = MixerCommand::Type::Resume;
    sendCommand(c);
}

SoundKitMixer* SoundKit::newMixer(const std::string& name)
{
    if (!m_up)
        return nullptr;
    record("newMixer " + name);
    // Group 0 is "no mixer"; the others are handed out once each.
    std::vector<bool> used(VoiceMixer::kMaxGroups, false);
    used[0] = true;
    for (auto& g : m_groups)
        used[g->m_group] = true;
    // Takes the lowest free number: with groups 1 and 3 in use, the new mixer gets 2. With all of
    // them taken the result is null.
    auto free = std::find(used.begin(), used.end(), false);
    if (free == used.end())
        return nullptr;
    m_groups.emplace_back(new SoundKitMixer(this, name, static_cast<int>(free - used.begin())));
    // Sent at once, so the group starts with this mixer's volume whatever was set on that number
    // before.
    mixerVolume(m_groups.back().get());
    return m_groups.back().get();
}

void SoundKit::destroyMixer(SoundKitMixer* mixer)
{
    // A pointer that is not in m_groups is ignored, so the mixer is not read before it is known to
    // exist.
    auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](auto& g) { return g.get() == mixer; });
    if (it == m_groups.end())
        return;
    record("destroyMixer " + mixer->m_name);
    // Sounds are detached before the erase, or their m_mixer would point to a destroyed object.
    for (SoundKitSound* s : m_sounds)
        if (s->m_mixer == mixer)
            s->setMixer(nullptr);
    // Puts the group back to full volume, since its number can be handed out again. This has to
    // come before the erase because mixerVolume reads the mixer.
    mixer->m_volume = 1.0f;
    mixerVolume(mixer);
    m_groups.erase(it);
}

void SoundKit::mixerVolume(SoundKitMixer* mixer)
{
    if (!m_up)
        return;
    record("volume " + mixer->m_name + " " + formatNumber(mixer->m_volume));
    MixerCommand c;
    c.type = MixerCommand::Type::GroupVolume;
    c.group = mixer->m_group;
    c.amount = mixer->m_volume;
    sendCommand(c);
}

std::unique_ptr<SoundKitBank> SoundKit::newBank(const std::string& path)
{
    if (!m_up)
        return nullptr;
    record("newBank " + path);
    if (m_failures & FailBank)
        return nullptr;
    std::vector<uint8_t> bytes;
    std::vector<SoundBankEntry> entries;
    // An unreadable file and a damaged one both give null. The record above holds the path as
    // asked for, not the resolved one.
    if (!readWholeFile(resolve(path), bytes) || !SoundBankFile::parse(bytes.data(), bytes.size(), entries))
        return nullptr;
    return std::make_unique<SoundKitBank>(path, std::move(entries));
}

std::unique_ptr<SoundKitSound> SoundKit::newBankSound(const SoundKitBank* bank, const std::string& name)
{
    if (!m_up)
        return nullptr;
    record("newBankSound " + name);
    if (!bank || (m_failures & FailBankSound))
        return nullptr;
    const SoundKitBank::Sound* found = bank->find(name);
    if (!found)
        return nullptr;
    std::unique_ptr<SoundKitSound> sound(new SoundKitSound(this, name, false));
    auto source = std::make_shared<VoiceSource>();
    source->pcm = found->samples;
    source->frames = found->frames;
    source->loopStart = found->loopStart;
    source->loopEnd = found->loopEnd;
    source->sampleRate = found->sampleRate;
    source->channels = found->channels;
    sound->m_source = std::move(source);
    // The samples are already in memory, so a bank sound is ready at once, while a stream waits
    // for fillStream.
    sound->m_ready = true;
    // Length in seconds: 22050 frames at 44100 Hz give 0.5. The division relies on parse refusing
    // a sample rate of 0.
    sound->m_length = static_cast<float>(found->frames) / static_cast<float>(found->sampleRate);
    m_sounds.insert(sound.get());
    return sound;
}

std::unique_ptr<SoundKitSound> SoundKit::newStreamSound(const std::string& path)
{
    if (!m_up)
        return nullptr;
    record("newStreamSound " + path);
    if (m_failures & FailStream)
        return nullptr;
    std::unique_ptr<OggStreamDecoder> decoder = OggStreamDecoder::open(resolve(path));
    if (!decoder)
        return nullptr;
    std::unique_ptr<SoundKitSound> sound(new SoundKitSound(this, path, true));
    auto source = std::make_shared<VoiceSource>();
    source->sampleRate = decoder->getSampleRate();
    source->channels = decoder->getChannels();
    source->stream = std::make_shared<StreamBuffer>(decoder->getChannels(), decoder->getSampleRate());
    sound->m_length = decoder->getFrameCount() > 0
                          ? static_cast<float>(decoder->getFrameCount()) / static_cast<float>(decoder->getSampleRate())
                          : 0.0f;
    sound->m_source = std::move(source);
    sound->m_decoder = std::move(decoder);
    m_sounds.insert(sound.get());
    return sound;
}

void SoundKit::fillStream(SoundKitSound* s, size_t maxFrames)
{
    if (!s->m_decoder || !s->m_source || !s->m_source->stream)
        return;
    if (!s->m_decoder->isFinished())
        s->m_decoder->fill(*s->m_source->stream, maxFrames);
    // A finished decoder counts as ready even with an empty ring, so a file without samples does
    // not stay unready forever.
    if (!s->m_source->stream->ring.empty() || s->m_decoder->isFinished())
        s->m_ready = true;
}

float SoundKit::pitchRatio(float halfSteps)
{
    if (!std::isfinite(halfSteps))
        return 1.0f;
    // Twelve half steps double the speed: 12 gives 2, -12 gives 0.5. The clamp keeps the ratio
    // between 1/16 and 16, and a value that is not finite plays at normal speed.
    return std::pow(2.0f, std::clamp(halfSteps, -48.0f, 48.0f) / 12.0f);
}

// Detaches the sound from its voice without waiting for the voice to end. A sound replayed at once
// therefore takes a different slot while the old one winds down.
void SoundKit::releaseSlot(SoundKitSound* s)
{
    if (s->m_slot < 0)
        return;
    MixerCommand c;
    c.type = MixerCommand::Type::Stop;
    c.slot = s->m_slot;
    sendCommand(c);
    // The slot and its source stay reserved until the mixer reports the voice ended.
    m_slotOwner[s->m_slot] = nullptr;
    s->m_slot = -1;
}

void SoundKit::soundPlay(SoundKitSound* s)
{
    record("play " + s->m_name);
    releaseSlot(s);
    s->m_playing = false;
    if (s->m_isStream)
    {
        // The first play uses what update has already buffered. Later plays need a new buffer and
        // a decoder set back to the start; if it cannot seek, the sound stays stopped.
        if (s->m_sourceUsed)
        {
            // The old buffer may still be read by a voice that is ending: start a fresh one.
            auto source = std::make_shared<VoiceSource>(*s->m_source);
            source->stream = std::make_shared<StreamBuffer>(source->channels, source->sampleRate);
            s->m_source = std::move(source);
            if (!s->m_decoder->rewind())
                return;
            s->m_decoder->setLoopsLeft(s->m_loopCount);
            // Decodes a first piece right away, so the voice has samples before the next update.
            fillStream(s, 4096);
        }
        else if (s->m_decoder->isFinished() && s->m_decoder->endedAtEof() && s->m_loopCount != 0)
        {
            // The whole first pass is already buffered: decode the further passes after it.
            if (s->m_decoder->rewind())
            {
                // The rewind itself starts one of the further passes, so it is taken off the
                // count: 3 loops leave 2 here and give four passes in all. finished goes back to
                // false because more samples will follow.
                s->m_decoder->setLoopsLeft(s->m_loopCount > 0 ? s->m_loopCount - 1 : -1);
                s->m_source->stream->finished.store(false, std::memory_order_release);
            }
        }
        else
        {
            s->m_decoder->setLoopsLeft(s->m_loopCount);
        }
        s->m_sourceUsed = true;
    }
    if (m_failures & FailVoices)
        return;
    auto freeSlot = std::find(m_slotBusy.begin(), m_slotBusy.end(), false);
    // With all slots taken the sound is not queued: it stays silent with m_playing false.
    if (freeSlot == m_slotBusy.end())
        return;
    const int slot = static_cast<int>(freeSlot - m_slotBusy.begin());
    m_slotBusy[slot] = true;
    m_slotOwner[slot] = s;
    // The command carries only a plain pointer to the source, and this shared reference keeps it
    // alive until the mixer reports the end.
    m_slotSource[slot] = s->m_source;
    s->m_slot = slot;
    s->m_playing = true;

    MixerCommand c;
    c.type = MixerCommand::Type::Start;
    c.slot = slot;
    c.source = s->m_source.get();
    // A stream's loops are made by its decoder, so the mixer is told 0; a bank sound is looped by
    // the mixer.
    c.value = s->m_isStream ? 0 : s->m_loopCount;
    c.amount = pitchRatio(s->m_pitchShift);
    c.group = s->m_mixer ? s->m_mixer->m_group : 0;
    c.paused = s->m_paused;
    sendCommand(c);
}

void SoundKit::soundStop(SoundKitSound* s)
{
    record("stop " + s->m_name);
    releaseSlot(s);
    s->m_playing = false;
}

void SoundKit::soundPaused(SoundKitSound* s, bool paused)
{
    record(std::string(paused ? "pause " : "unpause ") + s->m_name);
    // Kept even without a voice, because the next soundPlay passes it on in Start.
    s->m_paused = paused;
    if (s->m_slot < 0)
        return;
    MixerCommand c;
    c.type = MixerCommand::Type::Pause;
    c.slot = s->m_slot;
    c.value = paused ? 1 : 0;
    sendCommand(c);
}

void SoundKit::soundLoopCount(SoundKitSound* s)
{
    record("loop " + s->m_name + " " + std::to_string(s->m_loopCount));
    if (s->m_isStream)
    {
        // Without a running voice there is nothing to change now: soundPlay reads m_loopCount when
        // it starts.
        if (!s->m_sourceUsed || s->m_slot < 0)
            return;
        // The decoder can be done while its last samples are still being played. It is then
        // rewound to add passes, with one taken off as in soundPlay: a count of 1 leaves 0.
        if (s->m_decoder->isFinished() && s->m_decoder->endedAtEof() && s->m_loopCount != 0 && s->m_decoder->rewind())
        {
            s->m_decoder->setLoopsLeft(s->m_loopCount > 0 ? s->m_loopCount - 1 : -1);
            s->m_source->stream->finished.store(false, std::memory_order_release);
        }
        else
        {
            s->m_decoder->setLoopsLeft(s->m_loopCount);
        }
        return;
    }
    if (s->m_slot < 0)
        return;
    MixerCommand c;
    c.type = MixerCommand::Type::LoopCount;
    c.slot = s->m_slot;
    c.value = s->m_loopCount;
    sendCommand(c);
}

void SoundKit::soundPitch(SoundKitSound* s)
{
    record("pitch " + s->m_name + " " + formatNumber(s->m_pitchShift));
    // Without a voice only the record is made; soundPlay works out the ratio from m_pitchShift at
    // the next start.
    if (s->m_slot < 0)
        return;
    MixerCommand c;
    c.type = MixerCommand::Type::Pitch;
    c.slot = s->m_slot;
    c.amount = pitchRatio(s->m_pitchShift);
    sendCommand(c);
}

void SoundKit::soundMixer(SoundKitSound* s)
{
    record("mixer " + s->m_name + " " + (s->m_mixer ? s->m_mixer->m_name : std::string("none")));
    if (s->m_slot < 0)
        return;
    MixerCommand c;
    c.type = MixerCommand::Type::Group;
    c.slot = s->m_slot;
    // Group 0 stands for a sound without a mixer.
    c.group = s->m_mixer ? s->m_mixer->m_group : 0;
    sendCommand(c);
}

// Has to run before the sound is destroyed, since m_sounds and m_slotOwner hold plain pointers to
// it. The voice's source stays in m_slotSource until update receives its end.
void SoundKit::soundGone(SoundKitSound* s)
{
    releaseSlot(s);
    m_sounds.erase(s);
}

} // namespace platform
