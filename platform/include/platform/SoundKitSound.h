// One playable sound of the sound kit: an instance of a bank sound or a music stream.
#pragma once

#include <memory>
#include <string>

namespace platform
{

class SoundKit;
class SoundKitMixer;
class OggStreamDecoder;
struct VoiceSource;

/// A playable instance, made by `SoundKit::newBankSound` or `SoundKit::newStreamSound` and owned by the caller.
/// Destroying it stops it. Main thread only. The state the kit reports (ready, playing) changes only in
/// `play`, `stop` and `SoundKit::update`: a sound that has run out reads as playing until the next update.
class SoundKitSound
{
public:
    ~SoundKitSound();

    SoundKitSound(const SoundKitSound&) = delete;
    SoundKitSound& operator=(const SoundKitSound&) = delete;

    /// Attaches the sound to a volume group (null: none, full volume); applies at once when playing.
    void setMixer(SoundKitMixer* mixer);
    SoundKitMixer* getMixer() const { return m_mixer; }

    /// True when `play` can start it: bank sounds at once, streams once the first samples are decoded.
    bool isReady() const;
    /// True from `play` until it is stopped or has run out (seen at an update); stays true while paused.
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }

    /// Starts from the beginning (a playing sound restarts). Nothing when the kit is gone or no voice is free.
    void play();
    /// Stops at once.
    void stop();
    /// Pauses or resumes where it was.
    void setPaused(bool paused);

    /// Further passes after the first: -1 endless, 0 once. Bank sounds loop their loop region.
    void setLoopCount(int count);
    int getLoopCount() const { return m_loopCount; }
    /// Pitch shift in half-steps (0 unchanged, 12 an octave up); speed changes with it.
    void setPitchShift(float halfSteps);
    float getPitchShift() const { return m_pitchShift; }

    bool isStream() const { return m_isStream; }
    /// The bank sound's name or the stream's path.
    const std::string& getName() const { return m_name; }
    /// Length of one pass in seconds; 0 when unknown.
    float getLength() const { return m_length; }

private:
    friend class SoundKit;
    SoundKitSound(SoundKit* kit, std::string name, bool isStream);

    SoundKit* m_kit = nullptr;
    std::string m_name;
    bool m_isStream = false;
    SoundKitMixer* m_mixer = nullptr;
    bool m_playing = false;
    bool m_paused = false;
    bool m_ready = false;
    bool m_sourceUsed = false;
    int m_loopCount = 0;
    float m_pitchShift = 0;
    float m_length = 0;
    int m_slot = -1;
    std::shared_ptr<VoiceSource> m_source;
    std::unique_ptr<OggStreamDecoder> m_decoder;
};

} // namespace platform
