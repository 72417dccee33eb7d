/*
 * Turns a parsed score into samples in three passes. The first walks rows, repeats and pattern
 * chains and adds the notes and drum hits to four shared buses, two dry and two effect sends. The
 * second runs the sends through the echo and the room and adds the result to the dry pair, so it
 * must follow the last voice. The third interleaves the pair, folds or fades the tail and scales
 * the whole to the wanted peak. Noise is seeded from a running count of events, so equal scores
 * give equal output.
 */
#include "MusicSynth.h"

#include "Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace audiotools
{
namespace
{

constexpr float kRate = static_cast<float>(kMusicSampleRate);
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

/// The four buses every voice writes into.
struct Buses
{
    std::vector<float> left, right, echo, reverb;
    explicit Buses(size_t frames) : left(frames, 0.0f), right(frames, 0.0f), echo(frames, 0.0f), reverb(frames, 0.0f) {}
    size_t frames() const { return left.size(); }

    void add(size_t frame, float mono, const Instrument& ins)
    {
        if (frame >= left.size())
            return;
        // Pan -1 to 1 becomes an angle of 0 to pi/2, so the squares of the two gains sum to 1 and
        // loudness holds across the field: pan 0 gives 0.707 on both sides. The clamp matters
        // because renderDrum shifts the pan of some drums.
        const float angle = (std::clamp(ins.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kPi;
        left[frame] += mono * std::cos(angle);
        right[frame] += mono * std::sin(angle);
        echo[frame] += mono * ins.echo;
        reverb[frame] += mono * ins.reverb;
    }
};

// Correction that rounds off a jump of 2 at a phase wrap to reduce aliasing; t is the phase in [0,
// 1) and dt its step per frame. It is -1 right at the wrap, nears 1 just before it and is 0 more
// than one frame away. A saw at phase 0 then gives -1 - (-1) = 0, halfway through its jump.
float polyBlep(float t, float dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt)
    {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

/// Zavalishin's state-variable low-pass with the coefficient refreshed by the caller.
struct LowPass
{
    // With these start values the output is silence, so setCutoff must run before the first
    // process call.
    float a1 = 1.0f, a2 = 0.0f, a3 = 0.0f, ic1 = 0.0f, ic2 = 0.0f;
    void setCutoff(float hz)
    {
        // The upper limit, 19845 Hz, keeps tan away from its pole at half the sample rate.
        const float g = std::tan(kPi * std::clamp(hz, 20.0f, 0.45f * kRate) / kRate);
        const float k = 1.4f;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float process(float x)
    {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        return v2;
    }
};

/// Level of the ADSR envelope at `t` seconds for a note held `held` seconds.
float envelope(const Instrument& ins, float t, float held)
{
    auto gate = [&](float u)
    {
        // The strict comparison makes a zero attack or decay skip its stage, so neither division
        // meets a zero.
        if (u < ins.attack)
            return u / ins.attack;
        u -= ins.attack;
        if (u < ins.decay)
            return 1.0f - (1.0f - ins.sustain) * (u / ins.decay);
        return ins.sustain;
    };
    if (t < held)
        return gate(t);
    const float r = (t - held) / std::max(ins.release, 0.001f);
    if (r >= 1.0f)
        return 0.0f;
    // Release starts from the level reached at the end of the hold, so a note let go during its
    // attack does not jump: with attack 0.1 and held 0.05 it falls from 0.5, and halfway through
    // the release it is at 0.5 * 0.25 = 0.125.
    return gate(held) * (1.0f - r) * (1.0f - r);
}

/// One pitched note of one pitch, added to the buses from `startFrame`.
void renderTone(const Instrument& ins, float midi, size_t startFrame, float held, float velocity, uint32_t seed,
                Buses& buses)
{
    const float freq = 440.0f * std::exp2((midi - 69.0f) / 12.0f);
    // The voice runs past its hold for the release, with the same 1 ms floor as envelope, so both
    // agree on where the note ends.
    const size_t frames = static_cast<size_t>((held + std::max(ins.release, 0.001f)) * kRate) + 1;
    const float detuneRatio = std::exp2(ins.detune / 1200.0f);
    const float level = ins.gain * velocity;
    Random rng(seed);
    LowPass filter;
    float phase1 = 0.0f;
    float phase2 = 0.37f;
    float modPhase = 0.0f;
    for (size_t n = 0; n < frames && startFrame + n < buses.frames(); ++n)
    {
        const float t = static_cast<float>(n) / kRate;
        float f = freq;
        if (ins.vibratoDepth > 0.0f && t > ins.vibratoDelay)
        {
            const float ramp = std::min(1.0f, (t - ins.vibratoDelay) / 0.25f);
            f *= std::exp2(ramp * ins.vibratoDepth / 12.0f * std::sin(kTwoPi * ins.vibratoRate * t));
        }
        const float dt1 = f / kRate;
        const float dt2 = dt1 * detuneRatio;
        const float duty = std::clamp(ins.duty + ins.pwmDepth * std::sin(kTwoPi * ins.pwmRate * t), 0.05f, 0.95f);

        auto oscillate = [&](float p, float dt)
        {
            switch (ins.wave)
            {
            case Wave::Pulse:
            {
                float v = p < duty ? 1.0f : -1.0f;
                v += polyBlep(p, dt);
                // q is the phase counted from the falling edge, 0 at p = duty, so the same
                // correction serves there with its sign reversed.
                float q = p + 1.0f - duty;
                q -= std::floor(q);
                v -= polyBlep(q, dt);
                return v * 0.7f;
            }
            case Wave::Saw:
                return (2.0f * p - 1.0f - polyBlep(p, dt)) * 0.6f;
            case Wave::Triangle:
                return 1.0f - 4.0f * std::fabs(p - 0.5f);
            case Wave::Sine:
                return std::sin(kTwoPi * p);
            case Wave::Fm:
            {
                // The index drops to a third every fmDecay seconds: 6 with a decay of 0.5 is 2
                // after half a second.
                const float index = ins.fmIndex * std::pow(3.0f, -t / std::max(ins.fmDecay, 0.001f));
                return std::sin(kTwoPi * p + index * std::sin(kTwoPi * modPhase));
            }
            case Wave::Noise:
                return rng.bipolar() * 0.5f;
            case Wave::Kit:
                return 0.0f;
            }
            return 0.0f;
        };
        float v = oscillate(phase1, dt1);
        if (ins.detune != 0.0f)
            v = 0.5f * (v + oscillate(phase2, dt2));
        // Phases add up the step of the current frame instead of being computed from t, so a pitch
        // bent by vibrato leaves no jump in the wave. Wrapping keeps them in the range polyBlep
        // expects.
        phase1 += dt1;
        phase1 -= std::floor(phase1);
        phase2 += dt2;
        phase2 -= std::floor(phase2);
        modPhase += dt1 * ins.fmRatio;
        modPhase -= std::floor(modPhase);

        if (ins.lowPass > 0.0f)
        {
            // Refreshing on one frame in 16 saves most of the tan and exp2 work, and n = 0 sets
            // the filter before its first use. filterEnv counts octaves: lowPass 1000 with
            // filterEnv 2 starts at 4000 Hz and sinks towards 1000.
            if (n % 16 == 0)
                filter.setCutoff(ins.lowPass * std::exp2(ins.filterEnv * std::exp(-t / std::max(ins.decay, 0.01f))));
            v = filter.process(v);
        }
        buses.add(startFrame + n, v * envelope(ins, t, held) * level, ins);
    }
}

/// One drum hit added to the buses.
void renderDrum(const Instrument& ins, Drum drum, size_t startFrame, float velocity, uint32_t seed, Buses& buses)
{
    struct Shape
    {
        float length, gain;
    };
    // Length in seconds and gain, indexed by the Drum value, so the rows must follow the enum.
    // parseDrums yields 0 to 7, matching the eight rows.
    static const std::array<Shape, 8> shapes = {{{0.45f, 1.0f},
                                                 {0.3f, 0.75f},
                                                 {0.08f, 0.28f},
                                                 {0.4f, 0.25f},
                                                 {2.2f, 0.3f},
                                                 {0.5f, 0.7f},
                                                 {0.45f, 0.65f},
                                                 {0.3f, 0.55f}}};
    const Shape shape = shapes[static_cast<size_t>(drum)];
    const size_t frames = static_cast<size_t>(shape.length * kRate);
    Random rng(seed);
    LowPass lowPass;
    lowPass.setCutoff(drum == Drum::Crash ? 9000.0f : 7500.0f);
    float phase = 0.0f;
    float previous = 0.0f;
    float previous2 = 0.0f;
    Instrument placed = ins;
    if (drum == Drum::HatClosed || drum == Drum::HatOpen)
        placed.pan = ins.pan + 0.25f;
    else if (drum == Drum::TomLow)
        placed.pan = ins.pan - 0.2f;
    else if (drum == Drum::TomMid)
        placed.pan = ins.pan + 0.15f;

    for (size_t n = 0; n < frames && startFrame + n < buses.frames(); ++n)
    {
        const float t = static_cast<float>(n) / kRate;
        const float white = rng.bipolar();
        // Second difference of white noise: a bright, hiss-like high-pass for hats and cymbals.
        const float bright = white - 2.0f * previous + previous2;
        // After this shift previous2 holds the noise of one frame ago, which is what the clap
        // subtracts.
        previous2 = previous;
        previous = white;
        float v = 0.0f;
        switch (drum)
        {
        case Drum::Kick:
        {
            const float f = 44.0f + 115.0f * std::exp(-t / 0.035f);
            phase += f / kRate;
            v = std::sin(kTwoPi * phase) * std::exp(-t / 0.2f) + white * 0.25f * std::exp(-t / 0.002f);
            break;
        }
        case Drum::Snare:
            phase += 185.0f / kRate;
            v = 0.55f * std::sin(kTwoPi * phase) * std::exp(-t / 0.045f) +
                lowPass.process(0.7f * white) * std::exp(-t / 0.075f);
            break;
        case Drum::HatClosed:
            v = bright * 0.25f * std::exp(-t / 0.014f);
            break;
        case Drum::HatOpen:
            v = bright * 0.25f * std::exp(-t / 0.11f);
            break;
        case Drum::Crash:
            v = lowPass.process(bright * 0.3f) * std::exp(-t / 0.55f);
            break;
        case Drum::TomLow:
        case Drum::TomMid:
        {
            const float base = drum == Drum::TomLow ? 98.0f : 147.0f;
            phase += base * (1.0f + 0.45f * std::exp(-t / 0.06f)) / kRate;
            v = std::sin(kTwoPi * phase) * std::exp(-t / 0.18f) + white * 0.08f * std::exp(-t / 0.01f);
            break;
        }
        case Drum::Clap:
        {
            // Three quick bursts and a short tail, band-limited.
            const float burst = std::fmod(t, 0.011f) < 0.004f && t < 0.033f ? 1.0f : 0.0f;
            // The bursts open at 0, 11 and 22 ms for 4 ms each. The tail starts at full level with
            // the third one, so the maximum of the two hands over from burst to tail.
            const float tail = t >= 0.022f ? std::exp(-(t - 0.022f) / 0.07f) : 0.0f;
            v = lowPass.process(white - previous2 * 0.5f) * std::max(burst, tail) * 0.8f;
            break;
        }
        }
        buses.add(startFrame + n, v * shape.gain * ins.gain * velocity, placed);
    }
}

/// Freeverb-style room: eight damped combs and four all-passes per side.
class Reverb
{
public:
    Reverb(float size, float damp)
    {
        static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int allpasses[4] = {556, 441, 341, 225};
        for (int side = 0; side < 2; ++side)
        {
            // Delays on the right are 23 frames longer, so the sides ring differently and a mono
            // input comes out as stereo.
            for (int i = 0; i < 8; ++i)
                comb_[side][i].buffer.assign(static_cast<size_t>(combs[i] + side * 23), 0.0f);
            for (int i = 0; i < 4; ++i)
                allpass_[side][i].buffer.assign(static_cast<size_t>(allpasses[i] + side * 23), 0.0f);
        }
        // A size of 0 to 1 gives a feedback of 0.7 to 0.98, which stays below 1 so that the combs
        // die away.
        feedback_ = 0.7f + 0.28f * size;
        damp_ = 0.4f * damp;
    }

    void process(float input, float& outLeft, float& outRight)
    {
        const float in = input * 0.015f;
        float out[2] = {0.0f, 0.0f};
        for (int side = 0; side < 2; ++side)
        {
            for (Comb& c : comb_[side])
            {
                const float y = c.buffer[c.pos];
                // This one-pole low-pass sits inside the comb's loop, so high tones lose more than
                // low ones on each pass.
                c.store = y * (1.0f - damp_) + c.store * damp_;
                c.buffer[c.pos] = in + c.store * feedback_;
                c.pos = (c.pos + 1) % c.buffer.size();
                out[side] += y;
            }
            for (Allpass& a : allpass_[side])
            {
                const float b = a.buffer[a.pos];
                a.buffer[a.pos] = out[side] + b * 0.5f;
                a.pos = (a.pos + 1) % a.buffer.size();
                out[side] = b - out[side];
            }
        }
        outLeft = out[0];
        outRight = out[1];
    }

private:
    struct Comb
    {
        std::vector<float> buffer;
        size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass
    {
        std::vector<float> buffer;
        size_t pos = 0;
    };
    Comb comb_[2][8];
    Allpass allpass_[2][4];
    float feedback_ = 0.8f;
    float damp_ = 0.2f;
};

/// The chord tones an arpeggiating instrument walks, in order.
std::vector<float> arpSequence(const std::vector<float>& pitches, ArpMode mode)
{
    std::vector<float> sorted = pitches;
    std::sort(sorted.begin(), sorted.end());
    const float root = sorted.front();
    if (mode == ArpMode::Octave)
        return {root, root + 12.0f};
    // A triad gets its root an octave up as a fourth tone, so that sixteenths walk it in whole beats.
    const size_t tones = sorted.size() == 3 ? 4 : sorted.size();
    // UpDown over four tones takes 2 * 4 - 2 = 6 places: pitches 60, 64, 67 become 60, 64, 67, 72,
    // 67, 64. Down fills the list from the back and gives 72, 67, 64, 60.
    const size_t length = mode == ArpMode::UpDown && tones > 2 ? 2 * tones - 2 : tones;
    std::vector<float> seq(length, root);
    for (size_t i = 0; i < length; ++i)
    {
        const size_t k = i < tones ? i : 2 * tones - 2 - i; // UpDown walks back down without repeating ends
        const float tone = k < sorted.size() ? sorted[k] : root + 12.0f;
        seq[mode == ArpMode::Down ? length - 1 - i : i] = tone;
    }
    return seq;
}

/// One pattern event starting at song step `songStep`, held `length` steps.
void renderEvent(const Instrument& ins, const NoteEvent& ev, int transpose, int songStep, int length, float stepSeconds,
                 uint32_t seed, Buses& buses)
{
    // Frames come from the absolute step, so rounding errors do not pile up: with steps of 0.125
    // s, step 1 lands on frame 5513 and step 2 on 11025.
    auto frameOf = [&](int step) { return static_cast<size_t>(std::lround(step * stepSeconds * kRate)); };
    if (ins.wave == Wave::Kit)
    {
        // A drum hit has its own fixed length, so transposition and held length play no part here.
        // The drum number in the seed gives hits on the same step different noise.
        for (float d : ev.pitches)
            renderDrum(ins, static_cast<Drum>(static_cast<int>(d)), frameOf(songStep), ev.velocity,
                       seed * 2654435761u + static_cast<uint32_t>(d), buses);
        return;
    }
    std::vector<float> pitches = ev.pitches;
    // addToken stores chord symbols at octave 4, so they move to the instrument's octave here:
    // octave 3 with transpose 2 shifts by -12 + 2 = -10. Notes written with their own octave take
    // the transposition alone.
    const int shift = transpose + (ev.chordSymbol ? 12 * (ins.octave - 4) : 0);
    for (float& pitch : pitches)
        pitch += static_cast<float>(shift);
    if (ins.arpSteps > 0 && pitches.size() > 1)
    {
        const std::vector<float> seq = arpSequence(pitches, ins.arpMode);
        for (int k = 0; k * ins.arpSteps < length; ++k)
        {
            // The last slot may be shorter: 5 steps with arpSteps 2 split into 2, 2 and 1.
            const int sub = std::min(ins.arpSteps, length - k * ins.arpSteps);
            renderTone(ins, seq[static_cast<size_t>(k) % seq.size()], frameOf(songStep + k * ins.arpSteps),
                       sub * stepSeconds * 0.9f, ev.velocity, seed * 31u + static_cast<uint32_t>(k), buses);
        }
        return;
    }
    // Dividing by the square root of the note count keeps a chord about as loud as a single note:
    // four notes play at 0.5 each.
    const float chordGain = 1.0f / std::sqrt(static_cast<float>(pitches.size()));
    for (size_t i = 0; i < pitches.size(); ++i)
        renderTone(ins, pitches[i], frameOf(songStep), length * stepSeconds * 0.95f, ev.velocity * chordGain,
                   seed * 17u + static_cast<uint32_t>(i), buses);
}

} // namespace

std::vector<float> renderScore(const Score& score)
{
    const int songSteps = score.songSteps();
    if (songSteps <= 0)
        return {};
    const float stepSeconds = score.stepSeconds();
    const size_t songFrames = static_cast<size_t>(std::lround(songSteps * stepSeconds * kRate));
    const size_t tailFrames = static_cast<size_t>(score.tail * kRate);
    Buses buses(songFrames + tailFrames);

    // Repeats of a pattern draw fresh noise because the count runs on. Inserting an event
    // therefore changes the seeds of the events after it.
    uint32_t noteSeed = 1;
    int rowStart = 0;
    for (const Row& row : score.rows)
    {
        const int rowLength = score.rowLength(row);
        for (int r = 0; r < row.repeat; ++r, rowStart += rowLength)
            for (const RowEntry& entry : row.entries)
            {
                // The chain repeats until the row is full; each link starts where the previous one ended.
                int offset = 0;
                // A 16-step chain beside a 64-step one plays four times. The loop ends because
                // offset grows by the pattern length, which parseScore keeps above 0.
                for (size_t link = 0; offset < rowLength; link = (link + 1) % entry.patterns.size())
                {
                    const Pattern& p = score.patterns[static_cast<size_t>(entry.patterns[link])];
                    const int instrument = entry.instrument >= 0 ? entry.instrument : p.instrument;
                    const Instrument& ins = score.instruments[static_cast<size_t>(instrument)];
                    for (const NoteEvent& ev : p.events)
                    {
                        const int step = offset + ev.step;
                        // A chain that does not divide the row is cut: 48 steps in a 64-step row
                        // play 16 steps of their second pass. Clipping the length below likewise
                        // stops a hold at the row's end.
                        if (step >= rowLength)
                            continue;
                        ++noteSeed;
                        renderEvent(ins, ev, entry.transpose, rowStart + step, std::min(ev.length, rowLength - step),
                                    stepSeconds, noteSeed, buses);
                    }
                    offset += p.length;
                }
            }
    }

    // Echo (ping-pong with a darkened feedback path) and reverb, into the dry buses.
    const size_t frames = buses.frames();
    // Half a beat at tempo 120 is 0.25 s, or 11025 frames. The floor of 1 keeps the modulo in the
    // loop from dividing by zero.
    const size_t echoFrames = std::max<size_t>(1, static_cast<size_t>(score.echoBeats * 60.0f / score.tempo * kRate));
    std::vector<float> echoL(echoFrames, 0.0f);
    std::vector<float> echoR(echoFrames, 0.0f);
    float echoTone = 0.0f;
    Reverb reverb(score.reverbSize, score.reverbDamp);
    for (size_t n = 0; n < frames; ++n)
    {
        const size_t e = n % echoFrames;
        const float l = echoL[e];
        const float r = echoR[e];
        echoTone += 0.35f * (r - echoTone);
        // The send enters the left line and the left line feeds the right, so a sound returns left
        // after one delay, right after two and left again after three, by then darkened and scaled
        // by echoFeedback. Both slots must be read before they are overwritten.
        echoL[e] = buses.echo[n] + echoTone * score.echoFeedback;
        echoR[e] = l;
        float revL = 0.0f;
        float revR = 0.0f;
        reverb.process(buses.reverb[n] + 0.3f * (l + r), revL, revR);
        buses.left[n] += l * 0.7f + revL * score.reverbLevel;
        buses.right[n] += r * 0.7f + revR * score.reverbLevel;
    }

    const size_t outFrames = score.loop ? songFrames : frames;
    std::vector<float> out(outFrames * 2, 0.0f);
    for (size_t n = 0; n < frames; ++n)
    {
        // A looping track carries what rings past its end into its beginning.
        const size_t target = score.loop ? n % songFrames : n;
        // Adding is needed because a folded tail lands on frames already filled, more than once if
        // it outlasts the song.
        out[2 * target] += buses.left[n];
        out[2 * target + 1] += buses.right[n];
    }
    if (!score.loop)
    {
        // A short fade over the last 50 ms ends the tail exactly at silence.
        const size_t fade = std::min<size_t>(outFrames, static_cast<size_t>(0.05f * kRate));
        for (size_t i = 0; i < fade; ++i)
        {
            // i counts back from the end, so the gain is 0 on the last frame and close to 1 where
            // the fade begins.
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            out[2 * (outFrames - 1 - i)] *= g;
            out[2 * (outFrames - 1 - i) + 1] *= g;
        }
    }
    // The peak is taken after folding, since the folded tail changes the level. A silent track
    // skips the scaling, which would divide by zero.
    float peak = 0.0f;
    for (float v : out)
        peak = std::max(peak, std::fabs(v));
    if (peak > 0.0f)
        for (float& v : out)
            v *= score.peak / peak;
    return out;
}

} // namespace audiotools
