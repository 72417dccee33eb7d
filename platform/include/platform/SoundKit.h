// The sound kit: one bank of named effects, streamed music, named volume groups, over SDL2 or a null output.
#pragma once

#include "platform/CallRecord.h"

#include "platform/SoundKitBank.h"
#include "platform/SoundKitMixer.h"
#include "platform/SoundKitSound.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform
{

class VoiceMixer;
struct MixerCommand;

/// Where the kit's sound goes.
enum class SoundOutput
{
    Auto, ///< SDL2's audio device when an SDL video window is up (SDL video initialised), else null
    Null, ///< no device; time passes by the `dt` handed to `update`, so sounds still end after their length
    Sdl,  ///< SDL2's audio device; falls back to null when it cannot be opened
};

/// Settings of `SoundKit::init`.
struct SoundKitConfig
{
    SoundOutput output = SoundOutput::Auto;
    int sampleRate = 44100;
    /// Turns a relative asset name into a file path; the name is used as it is when empty or when it
    /// returns an empty text.
    std::function<std::string(const std::string&)> resolvePath;
};

/// The audio back-end that the game's sound-bank layer calls, on the main thread only. Mixing runs on SDL's
/// audio thread (or inside `update` for the null output); the two sides meet only through lock-free rings, so
/// neither ever waits on the other. Music streams are decoded on the main thread in `update`, about a second
/// ahead.
///
/// For tests: the null output is a manual clock (time is the `dt` of `update`), `setFailures` makes chosen
/// operations fail, and `getCalls` records every operation received ("newBank PATH", "play NAME", ...).
class SoundKit
{
public:
    /// Failure injection flags for `setFailures`.
    enum Failure : unsigned
    {
        FailInit = 1u << 0,      ///< `init` returns false
        FailDevice = 1u << 1,    ///< the SDL device cannot be opened (null output instead)
        FailBank = 1u << 2,      ///< `newBank` returns null
        FailBankSound = 1u << 3, ///< `newBankSound` returns null
        FailStream = 1u << 4,    ///< `newStreamSound` returns null
        FailVoices = 1u << 5,    ///< `play` finds no free voice
        LoseDevice = 1u << 6,    ///< the SDL device is unplugged: an open one is lost, none can be opened
    };

    SoundKit();
    /// Shuts down when still up.
    ~SoundKit();

    SoundKit(const SoundKit&) = delete;
    SoundKit& operator=(const SoundKit&) = delete;

    /// Starts the kit; false when it is already up or fails. With SDL output it opens SDL's audio subsystem
    /// (and closes it again at shutdown when it opened it).
    bool init(const SoundKitConfig& config = {});
    /// Stops every sound, closes the device and detaches every bank, sound and mixer made by this kit (they
    /// then do nothing). Safe to call twice.
    void shutdown();
    bool isInitialised() const { return m_up; }
    /// How long the kit waits between tries to open a lost device again.
    static constexpr float kReopenSeconds = 1.0f;
    /// True when sound goes to the null output.
    bool isNullOutput() const { return m_null; }
    /// Rate at which the kit mixes.
    int getOutputRate() const;

    /// Once per frame: sends what waits, decodes music ahead, mixes `dt` seconds for the null output, and
    /// takes in which sounds have ended. When the SDL device was lost (unplugged), the null output takes over
    /// (so sounds still end) and the device is opened again, tried every `kReopenSeconds`, once it can be.
    void update(float dt);
    /// Silences all output and holds every sound where it is (the app goes to the background).
    void suspend();
    /// Restarts output after `suspend`.
    void resume();
    bool isSuspended() const { return m_suspended; }

    /// A new volume group; owned by the kit. Null before `init`.
    SoundKitMixer* newMixer(const std::string& name);
    /// Destroys a group; its sounds play on at full volume.
    void destroyMixer(SoundKitMixer* mixer);

    /// Loads a bank file (a relative name goes through `resolvePath`); null when the file is missing or
    /// damaged, or before `init`.
    std::unique_ptr<SoundKitBank> newBank(const std::string& path);
    /// A new instance of the bank's sound `name`; null when there is no bank, no such sound, or before `init`.
    std::unique_ptr<SoundKitSound> newBankSound(const SoundKitBank* bank, const std::string& name);
    /// A music stream of an Ogg Vorbis file; null when it cannot be opened as one, or before `init`. It is
    /// ready after the next `update`.
    std::unique_ptr<SoundKitSound> newStreamSound(const std::string& path);

    /// Sets the failure flags (see `Failure`); 0 clears them.
    void setFailures(unsigned failures) { m_failures = failures; }
    /// The operations received, in order: the latest CallRecord::kDefaultCapacity of them.
    std::vector<std::string> getCalls() const { return m_calls.list(); }
    void clearCalls() { m_calls.clear(); }
    /// Voices in use (started and not yet reported ended).
    int getBusyVoices() const;
    /// Loudest sample of the last mixed block; 0 before anything was mixed.
    float getLastPeak() const;

private:
    friend class SoundKitSound;
    friend class SoundKitMixer;
    struct SdlDevice;

    void record(std::string call);
    bool openDevice();
    void watchDevice(float dt);
    void sendCommand(const MixerCommand& command);
    void flushBacklog();
    std::string resolve(const std::string& path) const;

    void soundPlay(SoundKitSound* sound);
    void soundStop(SoundKitSound* sound);
    void soundPaused(SoundKitSound* sound, bool paused);
    void soundLoopCount(SoundKitSound* sound);
    void soundPitch(SoundKitSound* sound);
    void soundMixer(SoundKitSound* sound);
    void soundGone(SoundKitSound* sound);
    void mixerVolume(SoundKitMixer* mixer);
    void fillStream(SoundKitSound* sound, size_t maxFrames);
    void releaseSlot(SoundKitSound* sound);
    static float pitchRatio(float halfSteps);

    bool m_up = false;
    bool m_null = true;
    bool m_suspended = false;
    bool m_deviceLost = false; // the device went away: look for it again
    float m_reopenIn = 0;
    unsigned m_failures = 0;
    SoundKitConfig m_config;
    std::unique_ptr<VoiceMixer> m_mixer;
    std::unique_ptr<SdlDevice> m_device;
    std::deque<MixerCommand> m_backlog;
    std::vector<std::unique_ptr<SoundKitMixer>> m_groups;
    std::set<SoundKitSound*> m_sounds;
    // Per voice slot: the sound that owns it (null once stopped or destroyed) and its source, kept alive
    // until the mixer reports the slot ended.
    std::vector<SoundKitSound*> m_slotOwner;
    std::vector<std::shared_ptr<VoiceSource>> m_slotSource;
    std::vector<bool> m_slotBusy;
    double m_nullRemainder = 0;
    std::vector<float> m_scratch;
    CallRecord m_calls;
};

} // namespace platform
