// The sound kit's mixing core: voices fed by commands from the main thread, rendered on the audio thread.
#pragma once

#include "platform/SpscRing.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform
{

/// Decoded samples on their way from a stream decoder (main thread, producer) to a voice (audio thread,
/// consumer). The producer pushes whole frames only and sets `finished` when no more will come.
struct StreamBuffer
{
    StreamBuffer(int channelCount, size_t frames) : ring(frames * static_cast<size_t>(channelCount)), channels(channelCount) {}

    SpscRing<float> ring;
    const int channels;
    std::atomic<bool> finished{false};
};

/// What a voice plays: a bank sound's samples with its loop region, or a stream buffer. Owned by the main
/// thread, which keeps it alive until the mixer has reported the voice released.
struct VoiceSource
{
    std::shared_ptr<const std::vector<int16_t>> pcm; ///< bank sound samples (interleaved), or null
    uint32_t frames = 0;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0; ///< 0: loops take the whole sound
    std::shared_ptr<StreamBuffer> stream; ///< stream samples, or null
    uint32_t sampleRate = 44100;
    int channels = 1;
};

/// A request from the main thread to the mixing thread.
struct MixerCommand
{
    enum class Type : uint8_t
    {
        Start,       ///< slot, source, value = loop count, amount = pitch ratio, group, paused
        Stop,        ///< slot
        Pause,       ///< slot, value = 1 paused / 0 playing
        LoopCount,   ///< slot, value
        Pitch,       ///< slot, amount = pitch ratio
        Group,       ///< slot, group
        GroupVolume, ///< group, amount = volume
        Suspend,
        Resume,
    };

    Type type = Type::Stop;
    int slot = -1;
    int value = 0;
    float amount = 1.0f;
    int group = 0;
    bool paused = false;
    const VoiceSource* source = nullptr;
};

/// Mixes up to `kMaxVoices` voices into interleaved stereo floats. The main thread talks to it only through
/// `send` and `receiveEnded` (lock-free rings); `render` runs on the audio thread (or, for the null output,
/// on the main thread) and never blocks or allocates. Each started voice is reported ended exactly once,
/// whether it ran out or was stopped; only then may its slot and source be reused or freed.
class VoiceMixer
{
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kMaxGroups = 16;

    explicit VoiceMixer(int outputRate);

    /// Main thread: queues a command; false when the command ring is full (the caller keeps it for later).
    bool send(const MixerCommand& command);
    /// Main thread: takes the next ended voice slot; false when none is waiting.
    bool receiveEnded(int& slot);

    /// Mixing thread: applies the queued commands, then adds `frames` stereo frames of every playing voice
    /// into `out` (which it first clears), then limits the sum. While suspended the output is silence and
    /// voices do not advance.
    ///
    /// The limiter leaves headroom instead of clipping: the output never exceeds `kCeiling`; a sum that would
    /// is turned down at once, and the gain comes back over about `kReleaseSeconds`, so booms over music
    /// keep their shape rather than having their tops cut off. Sums below the ceiling pass untouched.
    void render(float* out, int frames);
    /// The loudest the output gets.
    static constexpr float kCeiling = 0.8f;
    /// How fast the limiter lets the gain back up (the time constant of its return to full gain).
    static constexpr float kReleaseSeconds = 0.2f;

    /// Output sample rate; set before rendering starts.
    void setOutputRate(int rate);
    int getOutputRate() const { return m_outputRate; }

    /// Largest absolute sample of the last render (after the limiter); a cheap meter for tests and tools.
    float getLastPeak() const { return m_lastPeak.load(std::memory_order_relaxed); }
    /// Voices playing as the mixing thread last saw them.
    int getActiveVoices() const { return m_activeVoices.load(std::memory_order_relaxed); }

private:
    enum class Fetch
    {
        Ok,
        Underrun,
        End,
    };

    struct Voice
    {
        bool active = false;
        bool paused = false;
        bool bIsPad = false;
        bool reportPending = false;
        const VoiceSource* source = nullptr;
        uint32_t index = 0;
        int loopsLeft = 0;
        double frac = 0;
        float a[2] = {0, 0};
        float b[2] = {0, 0};
        float pitch = 1.0f;
        int group = 0;
    };

    void apply(const MixerCommand& c);
    void finish(int slot);
    Fetch fetch(Voice& v, float frame[2]);
    void mixVoice(int slot, float* out, int frames);

    SpscRing<MixerCommand> m_commands;
    SpscRing<int> m_ended;
    Voice m_voices[kMaxVoices];
    float m_groupVolume[kMaxGroups];
    bool m_suspended = false;
    int m_outputRate = 44100;
    float m_limiterGain = 1.0f;
    float m_limiterRelease = 0.0f; // the share of the way back to full gain taken per frame
    std::atomic<float> m_lastPeak{0};
    std::atomic<int> m_activeVoices{0};
};

} // namespace platform
