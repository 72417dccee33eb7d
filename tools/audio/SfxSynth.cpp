/*
 * Renders an effect as mono float samples: each layer goes into its own buffer, is added to the
 * mix at its delay, and the mix is then folded into a loop if asked, scaled to the wanted peak and
 * finally turned into 16-bit samples. Within a layer, each sample passes from pitch to oscillator,
 * sample-and-hold, low-pass, high-pass, bit reduction, comb and gain, in that order. Filter
 * memory, phase and random generator belong to one layer's render, so layers do not affect each
 * other before the mix.
 */
#include "SfxSynth.h"

#include "LoopSeam.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiotools
{
namespace
{

constexpr float kRate = static_cast<float>(kSfxSampleRate);
// Oscillators are evaluated this many times per output sample and averaged, which softens the
// aliasing of hard edges.
constexpr int kOversample = 4;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// Zavalishin's state-variable low-pass: stable at any cut-off below Nyquist.
class LowPass
{
public:
    float process(float x, float cutoff, float resonance)
    {
        // The clamp keeps the tangent's argument below pi/2, where it would blow up, however far a
        // sweep drives the cut-off.
        const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 20.0f, 0.45f * kRate) / kRate);
        // Damping runs from 2 without resonance to 0.1 at 0.95; it stays above zero so that the
        // filter's ringing dies away.
        const float k = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v3 = x - ic2_;
        const float v1 = a1 * ic1_ + a2 * v3;
        const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // Both states are updated last, since v1 and v2 need the values from the previous sample.
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return v2;
    }

private:
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

/// One-pole high-pass (trapezoidal).
class HighPass
{
public:
    // Tracks the low part with a one-pole low-pass and returns what is left of the input.
    float process(float x, float cutoff)
    {
        const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 5.0f, 0.45f * kRate) / kRate);
        const float v = (x - s_) * (g / (1.0f + g));
        const float low = v + s_;
        s_ = low + v;
        return x - low;
    }

private:
    float s_ = 0.0f;
};

// Level at `t` seconds from the layer's start; `t` is reduced by each finished stage. With punch
// 0.5 and sustain 0.2, the level 0.1 s into the sustain is 1 + 0.5 * 0.5 = 1.25.
float envelopeAt(const SfxLayer& l, float t)
{
    // A millisecond of attack at least: a sound that starts at full level would start with a click.
    const float attack = std::max(l.attack, 0.001f);
    // The forced 1 ms attack climbs to 1 + punch, the level at which the sustain begins, so the
    // two meet without a jump.
    if (t < attack)
        return t / attack * (l.attack < 0.001f ? 1.0f + l.punch : 1.0f);
    t -= attack;
    // A sustain of zero fails this test and so never reaches the division; the decay test below
    // works the same way.
    if (t < l.sustain)
        return 1.0f + l.punch * (1.0f - t / l.sustain);
    t -= l.sustain;
    t = std::max(t, 0.0f);
    if (t < l.decay)
        return std::pow(1.0f - t / l.decay, l.decayShape);
    return 0.0f;
}

} // namespace

// Time 0 is the layer's own start; the caller applies `delay`. The result has `frames` samples
// whatever the layer's length, with zeros after its end. `frequency` must be above zero.
std::vector<float> renderSfxLayer(const SfxLayer& l, uint32_t seed, size_t frames)
{
    std::vector<float> out(frames, 0.0f);
    Random rng(seed);
    LowPass lowPass;
    HighPass highPass;
    std::vector<float> comb(2048, 0.0f);
    size_t combPos = 0;

    double phase = 0.0;
    float noiseValue = rng.bipolar();
    bool noiseUpperHalf = false;
    float clickLevel = 0.0f;
    float clickDecay = 0.0f;
    float held = 0.0f;
    float gateGain = 1.0f;
    float stopRamp = 1.0f;
    bool stopping = false;
    // Pitch is kept in octaves, so slides, vibrato and arpeggio steps simply add up. From 440 Hz,
    // a slide of -1 gives about 311 Hz after half a second.
    const float base = std::log2(l.frequency);
    // Quantising steps per unit of amplitude: 8 bits give 1 << 7 = 128, so samples round to
    // multiples of 1/128.
    const float levels = l.bitcrush > 0 ? static_cast<float>(1 << (l.bitcrush - 1)) : 0.0f;

    for (size_t n = 0; n < frames; ++n)
    {
        const float t = static_cast<float>(n) / kRate;
        if (t >= l.length())
            break;
        // Only pitch slide, arpeggio and duty follow the restarting time; vibrato, filters,
        // tremolo and envelope use `t` and run on.
        const float tr = l.repeat > 0.0f ? std::fmod(t, l.repeat) : t;

        float octave = base + l.slide * tr + 0.5f * l.deltaSlide * tr * tr;
        // Each step already reached overwrites the one before, so the last wins and multipliers do
        // not compound. With "0:1 0.1:1.5", 440 Hz becomes 660 Hz from 0.1 s on.
        for (const SfxArpStep& step : l.arpeggio)
            if (tr >= step.time)
                octave = base + std::log2(step.multiplier) + l.slide * tr + 0.5f * l.deltaSlide * tr * tr;
        if (l.vibratoDepth > 0.0f)
            octave += l.vibratoDepth / 12.0f * std::sin(kTwoPi * l.vibratoRate * t);
        // Limits the pitch to between 8 Hz and about 23 kHz.
        const float freq = std::exp2(std::clamp(octave, 3.0f, 14.5f));
        // Stays set even if a repeat lifts the pitch again; the layer then fades over 64 samples
        // instead of being cut with a click.
        if (l.frequencyMin > 0.0f && freq < l.frequencyMin)
            stopping = true;
        const float duty = std::clamp(l.duty + l.dutySweep * tr, 0.02f, 0.98f);

        float sample = 0.0f;
        if (l.wave == SfxWave::Crackle)
        {
            // A per-sample chance of density / rate averages `density` clicks per second. A new
            // click replaces one still ringing.
            if (rng.uniform() < l.density / kRate)
            {
                clickLevel = (0.3f + 0.7f * rng.uniform()) * (rng.uniform() < 0.5f ? -1.0f : 1.0f);
                clickDecay = std::exp(-1.0f / (kRate * (0.0008f + 0.003f * rng.uniform())));
            }
            sample = clickLevel * (0.6f + 0.4f * rng.bipolar());
            clickLevel *= clickDecay;
        }
        else
        {
            const double increment = freq / (kRate * kOversample);
            for (int k = 0; k < kOversample; ++k)
            {
                phase += increment;
                // Noise takes a new value at the start and middle of each cycle, so 1000 Hz gives
                // about 2000 values per second. The flag stops the second half from drawing again
                // at every sub-step.
                if (phase >= 1.0)
                {
                    phase -= std::floor(phase);
                    noiseValue = rng.bipolar();
                    noiseUpperHalf = false;
                }
                else if (!noiseUpperHalf && phase >= 0.5)
                {
                    noiseValue = rng.bipolar();
                    noiseUpperHalf = true;
                }
                const float p = static_cast<float>(phase);
                float v = 0.0f;
                switch (l.wave)
                {
                case SfxWave::Square:
                    // The added term cancels the pulse's offset: at duty 0.25 the levels are 1.5
                    // and -0.5, and 0.25 * 1.5 - 0.75 * 0.5 = 0.
                    v = (p < duty ? 1.0f : -1.0f) + 1.0f - 2.0f * duty;
                    break; // zero mean
                case SfxWave::Saw:
                    v = 2.0f * p - 1.0f;
                    break;
                case SfxWave::Triangle:
                    v = 1.0f - 4.0f * std::fabs(p - 0.5f);
                    break;
                case SfxWave::Sine:
                    v = std::sin(kTwoPi * p);
                    break;
                case SfxWave::Noise:
                    v = noiseValue;
                    break;
                case SfxWave::Crackle:
                    break;
                }
                sample += v;
            }
            sample /= kOversample;
        }

        if (l.downsample > 1)
        {
            if (n % static_cast<size_t>(l.downsample) == 0)
                held = sample;
            sample = held;
        }
        if (l.lowPass > 0.0f)
        {
            float cutoff = l.lowPass * std::exp2(l.lowPassSweep * t);
            if (l.lowPassLfoDepth > 0.0f)
                cutoff *= std::exp2(l.lowPassLfoDepth * std::sin(kTwoPi * l.lowPassLfoRate * t));
            sample = lowPass.process(sample, cutoff, l.lowPassResonance);
        }
        if (l.highPass > 0.0f)
            sample = highPass.process(sample, l.highPass * std::exp2(l.highPassSweep * t));
        // Rounding comes after the filters, which would otherwise smooth the steps away.
        if (levels > 0.0f)
            sample = std::round(sample * levels) / levels;
        if (l.phaserOffset > 0.0f || l.phaserSweep != 0.0f)
        {
            // The upper limit keeps the delay inside the 2048-sample ring; the lower one reads the
            // previous sample at the latest.
            const float offset = std::clamp((l.phaserOffset + l.phaserSweep * t) * 0.001f * kRate, 1.0f, 2000.0f);
            comb[combPos] = sample;
            // Adding the ring size keeps the position positive. At combPos 0 and offset 100.25 it
            // is 1947.75, a blend of a quarter of sample 1947 and three quarters of sample 1948.
            const float readPos = static_cast<float>(combPos) + 2048.0f - offset;
            const size_t i0 = static_cast<size_t>(readPos) % 2048;
            const float frac = readPos - std::floor(readPos);
            const float delayed = comb[i0] * (1.0f - frac) + comb[(i0 + 1) % 2048] * frac;
            combPos = (combPos + 1) % 2048;
            sample = 0.5f * (sample + delayed);
        }

        float gain = envelopeAt(l, t) * l.volume;
        if (l.tremoloDepth > 0.0f)
        {
            if (l.tremoloSquare)
            {
                const float target = std::fmod(t * l.tremoloRate, 1.0f) < 0.5f ? 1.0f : 1.0f - l.tremoloDepth;
                gateGain += (target - gateGain) * 0.02f; // about 1 ms of slew against clicks
                gain *= gateGain;
            }
            else
                gain *= 1.0f - l.tremoloDepth * 0.5f * (1.0f - std::cos(kTwoPi * l.tremoloRate * t));
        }
        if (stopping)
        {
            stopRamp = std::max(0.0f, stopRamp - 1.0f / 64.0f);
            gain *= stopRamp;
        }
        out[n] = sample * gain;
    }
    return out;
}

// Fails when there is nothing to render, a looping layer ends too early, no loop can be made or
// the mix is practically silent.
bool synthesizeSfx(const SfxParams& params, SfxResult& out)
{
    out = SfxResult{};
    const size_t loopFrames = static_cast<size_t>(params.loopLength * kRate);
    const size_t fadeFrames = static_cast<size_t>(params.crossfade * kRate);
    size_t frames = 0;
    // Renders past the loop's end to give the cross-fade and the seam search material to work
    // with.
    if (params.loop)
        frames = loopFrames + fadeFrames + kLoopSearchMargin;
    else
        for (const SfxLayer& l : params.layers)
            frames = std::max(frames, static_cast<size_t>(std::ceil((l.delay + l.length()) * kRate)));
    if (frames == 0)
        return false;

    std::vector<float> mix(frames, 0.0f);
    for (size_t i = 0; i < params.layers.size(); ++i)
    {
        const SfxLayer& l = params.layers[i];
        const size_t offset = static_cast<size_t>(l.delay * kRate);
        // Layers must therefore last longer than loop_length: with 1 s and a crossfade of 0.08 s,
        // past 1.08 s plus the search margin.
        if (params.loop && (l.delay + l.length()) * kRate < static_cast<float>(frames))
            return false; // a looping effect needs every layer to sound through the whole loop
        if (offset >= frames)
            continue;
        // The layer's index enters the seed so that two noise layers differ; reordering layers
        // thus changes their noise. Unsigned arithmetic lets large seeds wrap.
        const uint32_t seed = static_cast<uint32_t>(params.seed) * 7919u + static_cast<uint32_t>(i) * 104729u;
        const std::vector<float> layer = renderSfxLayer(l, seed, frames - offset);
        for (size_t n = 0; n < layer.size(); ++n)
            mix[offset + n] += layer[n];
    }

    if (params.loop)
    {
        if (!makeSeamlessLoop(mix, loopFrames, fadeFrames, out.samples))
            return false;
        out.loopStart = 0;
        out.loopEnd = static_cast<uint32_t>(out.samples.size());
    }
    else
        out.samples = std::move(mix);

    float peak = 0.0f;
    for (float v : out.samples)
        peak = std::max(peak, std::fabs(v));
    // Guards the division below against a mix that is practically zero.
    if (peak < 1e-6f)
    {
        out = SfxResult{};
        return false;
    }
    // Quiet mixes are raised as well as loud ones lowered: a peak of 1.6 with a target of 0.8
    // scales by 0.5.
    const float scale = params.peak / peak;
    for (float& v : out.samples)
        v *= scale;
    return true;
}

BankSound toBankSound(const std::string& name, const SfxResult& result)
{
    BankSound s;
    s.name = name;
    s.sampleRate = kSfxSampleRate;
    s.channels = 1;
    s.loopStart = result.loopStart;
    s.loopEnd = result.loopEnd;
    s.samples.reserve(result.samples.size());
    // The clamp keeps the product within 16 bits; full scale is symmetric, from -32767 to 32767.
    for (float v : result.samples)
        s.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    return s;
}

} // namespace audiotools
