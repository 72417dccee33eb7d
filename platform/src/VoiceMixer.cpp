/*
 * Mixes voices into one interleaved stereo float buffer, resampling each to the output rate and
 * limiting the sum. Commands queued by send take effect when render drains the queue at the start
 * of a block. For each running voice, render calls mixVoice, which interpolates between two source
 * frames supplied by fetch. A voice that ends goes through finish, which queues its slot number
 * for receiveEnded.
 */
#include "platform/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace platform
{

VoiceMixer::VoiceMixer(int outputRate) : m_commands(2048), m_ended(kMaxVoices * 2)
{
    setOutputRate(outputRate);
    std::fill(std::begin(m_groupVolume), std::end(m_groupVolume), 1.0f);
}

void VoiceMixer::setOutputRate(int rate)
{
    m_outputRate = rate > 0 ? rate : 44100;
    // Share of the remaining gap to the wanted gain that the limiter closes per output frame.
    // After kReleaseSeconds the gap has shrunk to about 37 percent (1/e).
    m_limiterRelease = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(m_outputRate)));
}

bool VoiceMixer::send(const MixerCommand& command)
{
    return m_commands.push(command);
}

bool VoiceMixer::receiveEnded(int& slot)
{
    return m_ended.pop(slot);
}

void VoiceMixer::apply(const MixerCommand& c)
{
    if (c.type == MixerCommand::Type::GroupVolume)
    {
        if (c.group >= 0 && c.group < kMaxGroups)
            m_groupVolume[c.group] = std::clamp(c.amount, 0.0f, 1.0f);
        return;
    }
    if (c.type == MixerCommand::Type::Suspend || c.type == MixerCommand::Type::Resume)
    {
        // Voices keep their position while suspended because render then skips mixVoice, but
        // commands are still applied.
        m_suspended = c.type == MixerCommand::Type::Suspend;
        return;
    }
    if (c.slot < 0 || c.slot >= kMaxVoices)
        return;
    Voice& v = m_voices[c.slot];
    switch (c.type)
    {
    case MixerCommand::Type::Start:
        // A slot whose end is not yet reported must not be reused, or the late report would look
        // like the end of the new sound.
        if (v.active || v.reportPending || !c.source)
            return;
        v = Voice{};
        v.active = true;
        v.source = c.source;
        v.loopsLeft = c.value;
        v.pitch = c.amount > 0 ? c.amount : 1.0f;
        v.group = (c.group >= 0 && c.group < kMaxGroups) ? c.group : 0;
        v.paused = c.paused;
        // Two shifts at the first frame load the first two source frames.
        v.frac = 2.0;
        break;
    case MixerCommand::Type::Stop:
        if (v.active)
            finish(c.slot);
        break;
    case MixerCommand::Type::Pause:
        v.paused = c.value != 0;
        break;
    case MixerCommand::Type::LoopCount:
        v.loopsLeft = c.value;
        break;
    case MixerCommand::Type::Pitch:
        if (c.amount > 0)
            v.pitch = c.amount;
        break;
    case MixerCommand::Type::Group:
        v.group = (c.group >= 0 && c.group < kMaxGroups) ? c.group : 0;
        break;
    default:
        break;
    }
}

void VoiceMixer::finish(int slot)
{
    Voice& v = m_voices[slot];
    v.active = false;
    v.source = nullptr;
    // When the ended queue is full the flag stays set and render tries again in its next block.
    v.reportPending = !m_ended.push(slot);
}

VoiceMixer::Fetch VoiceMixer::fetch(Voice& v, float frame[2])
{
    const VoiceSource& s = *v.source;
    if (s.stream)
    {
        StreamBuffer& buffer = *s.stream;
        const size_t channels = static_cast<size_t>(buffer.channels);
        // Reads whole frames only, so the channels cannot swap places after a shortage. Once the
        // stream has finished, a leftover partial frame counts as the end.
        if (buffer.ring.size() < channels)
        {
            // Read the flag before looking again: samples pushed before it was set are then visible.
            const bool finished = buffer.finished.load(std::memory_order_acquire);
            if (buffer.ring.size() < channels)
                return finished ? Fetch::End : Fetch::Underrun;
        }
        float l = 0, r = 0;
        buffer.ring.pop(l);
        r = l;
        if (channels > 1)
            buffer.ring.pop(r);
        // Channels beyond the second are read and dropped to keep the ring aligned to frames.
        for (size_t extra = 2; extra < channels; ++extra)
        {
            float skip = 0;
            buffer.ring.pop(skip);
        }
        frame[0] = l;
        frame[1] = r;
        return Fetch::Ok;
    }
    if (!s.pcm)
        return Fetch::End;
    const uint32_t loopEnd = s.loopEnd ? s.loopEnd : s.frames;
    const uint32_t loopStart = s.loopEnd ? s.loopStart : 0;
    // With 100 frames, a loop from 20 to 80 and loopsLeft 2, frames 0 to 79 play, then 20 to 79
    // twice, then 80 to 99. A negative count never runs down, so the loop repeats until a command
    // changes it. The end frame itself is not part of the loop.
    if (v.loopsLeft != 0 && v.index == loopEnd && loopEnd > loopStart)
    {
        v.index = loopStart;
        if (v.loopsLeft > 0)
            --v.loopsLeft;
    }
    if (v.index >= s.frames)
        return Fetch::End;
    const std::vector<int16_t>& pcm = *s.pcm;
    const size_t base = static_cast<size_t>(v.index) * static_cast<size_t>(s.channels);
    if (base + static_cast<size_t>(s.channels) > pcm.size())
        return Fetch::End;
    frame[0] = pcm[base] / 32768.0f;
    frame[1] = s.channels > 1 ? pcm[base + 1] / 32768.0f : frame[0];
    ++v.index;
    return Fetch::Ok;
}

void VoiceMixer::mixVoice(int slot, float* out, int frames)
{
    Voice& v = m_voices[slot];
    const float volume = m_groupVolume[v.group];
    // Source frames to advance per output frame: a 22050 Hz sound at 44100 Hz output and pitch 1
    // gives 0.5, so every second output frame needs a new source frame.
    const double step = static_cast<double>(v.source->sampleRate) / m_outputRate * v.pitch;
    for (int i = 0; i < frames; ++i)
    {
        // Runs more than once per output frame when the step is above 1, which skips over source
        // frames.
        while (v.frac >= 1.0)
        {
            // The silent frame after the last real one has been reached, so the fade to zero is
            // complete and the voice can end.
            if (v.bIsPad)
            {
                finish(slot);
                return;
            }
            float next[2] = {0, 0};
            const Fetch got = fetch(v, next);
            // The position and both held frames stay as they are, so the voice resumes from here
            // in a later block. The rest of this block gets nothing from it.
            if (got == Fetch::Underrun)
                return;
            v.a[0] = v.b[0];
            v.a[1] = v.b[1];
            if (got == Fetch::End)
            {
                v.b[0] = v.b[1] = 0;
                v.bIsPad = true;
            }
            else
            {
                v.b[0] = next[0];
                v.b[1] = next[1];
            }
            v.frac -= 1.0;
        }
        const float t = static_cast<float>(v.frac);
        out[2 * i] += (v.a[0] + (v.b[0] - v.a[0]) * t) * volume;
        out[2 * i + 1] += (v.a[1] + (v.b[1] - v.a[1]) * t) * volume;
        v.frac += step;
    }
}

void VoiceMixer::render(float* out, int frames)
{
    MixerCommand c;
    while (m_commands.pop(c))
        apply(c);
    // Done before mixing, so older reports go into the queue ahead of the ends found in this
    // block.
    for (int slot = 0; slot < kMaxVoices; ++slot)
        if (m_voices[slot].reportPending)
            m_voices[slot].reportPending = !m_ended.push(slot);

    std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
    int active = 0;
    if (!m_suspended)
    {
        for (int slot = 0; slot < kMaxVoices; ++slot)
        {
            Voice& v = m_voices[slot];
            if (!v.active)
                continue;
            if (!v.paused)
                mixVoice(slot, out, frames);
            // Counted after mixing: a voice that ended in this block is left out, a paused one is
            // included.
            active += v.active ? 1 : 0;
        }
    }
    else
    {
        for (const Voice& v : m_voices)
            active += v.active ? 1 : 0;
    }
    float peak = 0;
    for (int i = 0; i < frames; ++i)
    {
        float& l = out[2 * i];
        float& r = out[2 * i + 1];
        const float loudest = std::max(std::fabs(l), std::fabs(r));
        // The gain that keeps this frame at the ceiling; 1 when it is under it (NaN never reaches here:
        // sources are integer samples and volumes are clamped).
        const float wanted = loudest > kCeiling ? kCeiling / loudest : 1.0f;
        // The gain drops at once but recovers slowly. A frame at twice the ceiling sets it to 0.5
        // or keeps a lower gain, and quieter frames then raise it a little at a time.
        if (wanted < m_limiterGain)
            m_limiterGain = wanted;
        else
            m_limiterGain += (wanted - m_limiterGain) * m_limiterRelease;
        // The clamp only takes off what rounding of the gain may add.
        l = std::clamp(l * m_limiterGain, -kCeiling, kCeiling);
        r = std::clamp(r * m_limiterGain, -kCeiling, kCeiling);
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
    }
    m_lastPeak.store(peak, std::memory_order_relaxed);
    m_activeVoices.store(active, std::memory_order_relaxed);
}

} // namespace platform
