// Parameters of one synthesised sound effect, read from a small "key = value" text file.
#pragma once

#include <string>
#include <vector>

namespace audiotools
{

/// Oscillator shapes of a layer.
enum class SfxWave
{
    Square,   ///< pulse wave with `duty`
    Saw,      ///< rising saw
    Triangle, ///< triangle
    Sine,     ///< sine
    Noise,    ///< white noise held for half a period of the frequency (pitch sets its colour)
    Crackle,  ///< sparse random clicks, `density` per second
};

/// One time step of an arpeggio: from `time` seconds on, the frequency is multiplied by `multiplier`.
struct SfxArpStep
{
    float time = 0.0f;
    float multiplier = 1.0f;
};

/// One voice of an effect; an effect mixes one or more layers that start together (or after `delay`).
struct SfxLayer
{
    SfxWave wave = SfxWave::Square;
    float volume = 1.0f; ///< linear gain of the layer in the mix
    float delay = 0.0f;  ///< seconds of silence before the layer starts

    // Envelope (seconds): linear attack, sustain (with an initial punch), decay with a shape exponent.
    float attack = 0.0f;
    float sustain = 0.1f;
    float punch = 0.0f; ///< extra level at the start of the sustain, fading out over it (0..1)
    float decay = 0.2f;
    float decayShape = 1.0f; ///< 1 = linear fade, > 1 falls faster at first

    // Pitch.
    float frequency = 440.0f;  ///< start frequency in Hz
    float frequencyMin = 0.0f; ///< the layer ends when a downward slide passes below this (0 = never)
    float slide = 0.0f;        ///< octaves per second
    float deltaSlide = 0.0f;   ///< octaves per second, per second
    float vibratoDepth = 0.0f; ///< semitones
    float vibratoRate = 0.0f;  ///< Hz
    std::vector<SfxArpStep> arpeggio;
    float repeat = 0.0f; ///< seconds after which pitch, slide, arpeggio and duty restart (0 = never)

    // Shape.
    float duty = 0.5f;      ///< pulse width of the square wave (0..1)
    float dutySweep = 0.0f; ///< change of duty per second
    float density = 60.0f;  ///< crackle clicks per second

    // Amplitude modulation.
    float tremoloDepth = 0.0f;  ///< 0..1
    float tremoloRate = 0.0f;   ///< Hz
    bool tremoloSquare = false; ///< gate on and off instead of a sine swell

    // Filters (Hz; octaves per second for sweeps; 0 cut-off disables).
    float lowPass = 0.0f;
    float lowPassSweep = 0.0f;
    float lowPassResonance = 0.0f; ///< 0..0.95
    float lowPassLfoDepth = 0.0f;  ///< octaves
    float lowPassLfoRate = 0.0f;   ///< Hz
    float highPass = 0.0f;
    float highPassSweep = 0.0f;

    // Effects.
    float phaserOffset = 0.0f; ///< milliseconds of the comb delay (0 = off)
    float phaserSweep = 0.0f;  ///< milliseconds per second
    int bitcrush = 0;          ///< bits kept (0 = off)
    int downsample = 1;        ///< sample-and-hold factor

    /// Seconds the layer sounds, from its start: attack (at least 1 ms) + sustain + decay.
    float length() const { return (attack < 0.001f ? 0.001f : attack) + sustain + decay; }
};

/// A whole effect.
struct SfxParams
{
    int seed = 1;            ///< seed of the noise and crackle generators
    float peak = 0.8f;       ///< the mix is scaled so that its largest sample has this magnitude
    bool loop = false;       ///< the effect loops: the bank gets a loop region over the whole sound
    float loopLength = 1.0f; ///< seconds of a loop (loops only; layers should sustain at least this long)
    float crossfade = 0.08f; ///< seconds of the cross-fade that hides the loop seam
    std::vector<SfxLayer> layers;
};

/// Parses an effect description. Lines are "key = value"; "#" starts a comment; "[layer]" begins a new
/// layer, keys before the first "[layer]" belong to the effect (seed, peak, loop, loop_length, crossfade).
/// Returns false with a message naming the line on an unknown key, a bad value or no layer at all.
bool parseSfxParams(const std::string& text, SfxParams& out, std::string& error);

/// Reads and parses a file; false with a message when it cannot be read or parsed.
bool loadSfxParams(const std::string& path, SfxParams& out, std::string& error);

} // namespace audiotools
