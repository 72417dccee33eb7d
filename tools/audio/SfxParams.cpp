/*
 * Turns "key = value" text into an SfxParams, one line at a time. Each line loses its comment and
 * outer blanks, then goes to the effect's setter while no layer exists and to the newest layer's
 * setter afterwards. Setters answer false for an unknown key and a bad value alike, which ends the
 * parse. Fields are written as lines are read, so a failed parse leaves a partly filled result.
 * Checks that span several keys wait until the last line, because keys may come in any order and
 * later ones overwrite earlier ones.
 */
#include "SfxParams.h"

#include "TextParse.h"

#include <sstream>

namespace audiotools
{
namespace
{

// "\r" counts as blank because std::getline removes only "\n", so a file with Windows line ends
// would otherwise keep it in every value.
std::string trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Matches exact lower-case words; on any other word `v` keeps its old value.
bool toBool(const std::string& s, bool& v)
{
    if (s == "yes" || s == "true" || s == "1")
        v = true;
    else if (s == "no" || s == "false" || s == "0")
        v = false;
    else
        return false;
    return true;
}

bool toWave(const std::string& s, SfxWave& w)
{
    static const struct
    {
        const char* name;
        SfxWave wave;
    } table[] = {{"square", SfxWave::Square}, {"saw", SfxWave::Saw},     {"triangle", SfxWave::Triangle},
                 {"sine", SfxWave::Sine},     {"noise", SfxWave::Noise}, {"crackle", SfxWave::Crackle}};
    for (const auto& entry : table)
        if (s == entry.name)
        {
            w = entry.wave;
            return true;
        }
    return false;
}

// "time:multiplier time:multiplier ...", times rising.
bool toArpeggio(const std::string& s, std::vector<SfxArpStep>& steps)
{
    // A second "arp" line in the same layer replaces the first instead of adding to it.
    steps.clear();
    std::istringstream in(s);
    std::string item;
    // Starting below zero lets the first step sit at time 0.
    float last = -1.0f;
    while (in >> item)
    {
        const size_t colon = item.find(':');
        SfxArpStep step;
        // Multipliers must be above zero because the renderer takes their log2. "0:1 0.1:1.5"
        // gives two steps; "0.1:1 0.1:2" fails, as the second time does not rise.
        if (colon == std::string::npos || !toFloat(item.substr(0, colon), step.time) ||
            !toFloat(item.substr(colon + 1), step.multiplier) || step.time <= last || step.multiplier <= 0.0f)
            return false;
        last = step.time;
        steps.push_back(step);
    }
    return !steps.empty();
}

using FloatField = float SfxLayer::*;

// Maps each plain float key to its member, so a new one needs just a row here. These values get no
// range check on the way in.
const struct
{
    const char* key;
    FloatField field;
} kLayerFloats[] = {
    {"volume", &SfxLayer::volume},
    {"delay", &SfxLayer::delay},
    {"attack", &SfxLayer::attack},
    {"sustain", &SfxLayer::sustain},
    {"punch", &SfxLayer::punch},
    {"decay", &SfxLayer::decay},
    {"decay_shape", &SfxLayer::decayShape},
    {"freq", &SfxLayer::frequency},
    {"freq_min", &SfxLayer::frequencyMin},
    {"slide", &SfxLayer::slide},
    {"delta_slide", &SfxLayer::deltaSlide},
    {"vibrato_depth", &SfxLayer::vibratoDepth},
    {"vibrato_rate", &SfxLayer::vibratoRate},
    {"repeat", &SfxLayer::repeat},
    {"duty", &SfxLayer::duty},
    {"duty_sweep", &SfxLayer::dutySweep},
    {"density", &SfxLayer::density},
    {"tremolo_depth", &SfxLayer::tremoloDepth},
    {"tremolo_rate", &SfxLayer::tremoloRate},
    {"lpf", &SfxLayer::lowPass},
    {"lpf_sweep", &SfxLayer::lowPassSweep},
    {"lpf_resonance", &SfxLayer::lowPassResonance},
    {"lpf_lfo_depth", &SfxLayer::lowPassLfoDepth},
    {"lpf_lfo_rate", &SfxLayer::lowPassLfoRate},
    {"hpf", &SfxLayer::highPass},
    {"hpf_sweep", &SfxLayer::highPassSweep},
    {"phaser_offset", &SfxLayer::phaserOffset},
    {"phaser_sweep", &SfxLayer::phaserSweep},
};

bool setLayerKey(SfxLayer& layer, const std::string& key, const std::string& value)
{
    for (const auto& entry : kLayerFloats)
        if (key == entry.key)
            return toFloat(value, layer.*entry.field);
    if (key == "wave")
        return toWave(value, layer.wave);
    if (key == "arp")
        return toArpeggio(value, layer.arpeggio);
    if (key == "tremolo_shape")
    {
        if (value != "sine" && value != "square")
            return false;
        layer.tremoloSquare = value == "square";
        return true;
    }
    // The number is stored before its range is tested, so a refused value stays in the layer, but
    // the parse fails with it.
    if (key == "bitcrush")
        return toInt(value, layer.bitcrush) && layer.bitcrush >= 0 && layer.bitcrush <= 16;
    if (key == "downsample")
        return toInt(value, layer.downsample) && layer.downsample >= 1 && layer.downsample <= 64;
    return false;
}

bool setSoundKey(SfxParams& p, const std::string& key, const std::string& value)
{
    if (key == "seed")
        return toInt(value, p.seed);
    if (key == "peak")
        return toFloat(value, p.peak) && p.peak > 0.0f && p.peak <= 1.0f;
    if (key == "loop")
        return toBool(value, p.loop);
    if (key == "loop_length")
        return toFloat(value, p.loopLength) && p.loopLength > 0.05f && p.loopLength < 30.0f;
    if (key == "crossfade")
        return toFloat(value, p.crossfade) && p.crossfade >= 0.0f && p.crossfade < 5.0f;
    return false;
}

} // namespace

bool parseSfxParams(const std::string& text, SfxParams& out, std::string& error)
{
    // Drops layers and values left from an earlier use of `out`; the empty layer list also routes
    // the first keys to the effect.
    out = SfxParams{};
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        line = trim(line);
        if (line.empty())
            continue;
        if (line == "[layer]")
        {
            out.layers.emplace_back();
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
        {
            error = "line " + std::to_string(lineNumber) + ": expected key = value";
            return false;
        }
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        // Once a layer exists, effect keys such as "seed" are no longer known and fail, so they
        // must come before the first "[layer]".
        const bool ok = out.layers.empty() ? setSoundKey(out, key, value) : setLayerKey(out.layers.back(), key, value);
        if (!ok)
        {
            error = "line " + std::to_string(lineNumber) + ": bad key or value '" + key + "'";
            return false;
        }
    }
    if (out.layers.empty())
    {
        error = "no [layer] section";
        return false;
    }
    // Frequency must be positive even for a crackle layer, since the renderer takes its log2
    // before looking at the wave.
    for (const SfxLayer& layer : out.layers)
        if (layer.length() <= 0.0f || layer.frequency <= 0.0f || layer.attack < 0.0f || layer.sustain < 0.0f ||
            layer.decay < 0.0f || layer.delay < 0.0f)
        {
            error = "a layer has no length, a negative time or no frequency";
            return false;
        }
    return true;
}

bool loadSfxParams(const std::string& path, SfxParams& out, std::string& error)
{
    return loadParsed(path, out, error, &parseSfxParams);
}

} // namespace audiotools
