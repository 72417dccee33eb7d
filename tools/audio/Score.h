// A music score in our small text notation: instruments, step patterns and a song of pattern rows.
//
//   title menu                    # a name (also the Ogg stream's title)
//   tempo 116                     # beats per minute
//   steps 4                       # steps per beat: every pattern token lasts one step
//   loop yes                      # yes: the tail folds back into the start, so the track loops seamlessly
//   tail 2.5                      # seconds of release and reverb after the last row
//   echo 0.75 0.35                # echo time in beats, feedback
//   reverb 0.7 0.4 0.3            # room size 0..1, damping 0..1, return level
//   instrument lead wave=pulse duty=0.25 attack=0.01 decay=0.2 sustain=0.6 release=0.1 gain=0.3 pan=-0.2
//   pattern verse lead
//     e5 - g5 . | a5 - - - | c6+e6 - . . | Am - - -
//   song
//     verse bass drums x2
//     verse^5 bass^5 drums
//
// Pattern tokens: a note ("c4", "f#3", "bb5"; c4 is MIDI 60), notes joined with "+" (played together), a
// chord symbol ("C", "Am", "F#m7", "Bbmaj7", "Gsus4", "Ddim", with the instrument's `octave`), "-" (hold the
// previous note one more step), "." (rest); "!" after a token accents it, "?" softens it; "|" is ignored.
// Patterns of a `wave=kit` instrument use drum letters: k kick, s snare, h closed hat, o open hat,
// c crash, t low tom, m mid tom, r clap. A song row plays its patterns together for the length of the
// longest one (shorter ones repeat); "name^N" transposes by N semitones, "name@instrument" plays the pattern
// with another instrument (a chord progression can drive pad, arpeggio and bass), "a,b,b" chains patterns
// one after another (a drum part of a crash bar and plain bars), "xN" repeats the row. The
// song section comes last.
#pragma once

#include <string>
#include <vector>

namespace audiotools
{

/// Voice shapes.
enum class Wave
{
    Pulse,
    Saw,
    Triangle,
    Sine,
    Fm,
    Noise,
    Kit,
};

/// Order in which an arpeggiating instrument walks a chord.
enum class ArpMode
{
    Up,
    Down,
    UpDown,
    Octave, ///< the chord's root and the octave above, alternating (a chiptune bass)
};

/// Drum voices of a kit, in token order "kshoctmr".
enum class Drum
{
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Crash,
    TomLow,
    TomMid,
    Clap,
};

/// A synth voice and how it is mixed.
struct Instrument
{
    std::string name;
    Wave wave = Wave::Pulse;
    float duty = 0.5f;     ///< pulse width
    float pwmRate = 0.0f;  ///< Hz of the pulse-width sweep
    float pwmDepth = 0.0f; ///< amount of the sweep (0..0.45)
    float fmRatio = 1.0f;  ///< modulator frequency / carrier frequency
    float fmIndex = 0.0f;  ///< modulation index at the note's start
    float fmDecay = 0.3f;  ///< seconds for the index to fall to a third
    float detune = 0.0f;   ///< cents of a second, detuned oscillator (0 = single oscillator)
    float attack = 0.005f; ///< seconds
    float decay = 0.2f;    ///< seconds
    float sustain = 0.7f;  ///< level 0..1
    float release = 0.1f;  ///< seconds
    float gain = 0.3f;
    float pan = 0.0f;          ///< -1 left .. 1 right
    float vibratoRate = 0.0f;  ///< Hz
    float vibratoDepth = 0.0f; ///< semitones
    float vibratoDelay = 0.0f; ///< seconds before vibrato sets in
    float lowPass = 0.0f;      ///< Hz (0 = open)
    float filterEnv = 0.0f;    ///< octaves added to the cut-off at the note's start, falling with `decay`
    float echo = 0.0f;         ///< send to the echo
    float reverb = 0.0f;       ///< send to the reverb
    int octave = 4;            ///< octave of chord-symbol roots
    int arpSteps = 0;          ///< arpeggiate chords, one chord tone per this many steps (0 = block chords)
    ArpMode arpMode = ArpMode::Up;
};

/// One note (or chord, or drum hits) of a pattern.
struct NoteEvent
{
    int step = 0;               ///< first step inside the pattern
    int length = 1;             ///< steps it is held
    std::vector<float> pitches; ///< MIDI note numbers; for kits, Drum values
    float velocity = 1.0f;
    bool chordSymbol = false; ///< written as a chord symbol: pitches are in octave 4, moved to the instrument's
};

/// A named sequence of steps for one instrument.
struct Pattern
{
    std::string name;
    int instrument = 0; ///< index into Score::instruments
    int length = 0;     ///< steps
    std::vector<NoteEvent> events;
};

/// A chain of patterns in a song row ("a,b,b,c"), with its transposition and instrument.
struct RowEntry
{
    std::vector<int> patterns; ///< indices into Score::patterns, played one after another
    int transpose = 0;
    int instrument = -1; ///< plays the pattern with this instrument instead of its own (-1 = its own)
};

/// Patterns that play together, `repeat` times.
struct Row
{
    std::vector<RowEntry> entries;
    int repeat = 1;
};

/// A whole track.
struct Score
{
    std::string title;
    float tempo = 120.0f;
    int stepsPerBeat = 4;
    bool loop = false;
    float tail = 2.0f;
    float echoBeats = 0.75f;
    float echoFeedback = 0.3f;
    float reverbSize = 0.6f;
    float reverbDamp = 0.4f;
    float reverbLevel = 0.3f;
    float peak = 0.9f; ///< the mix is scaled so that its largest sample has this magnitude
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Row> rows;

    /// Seconds of one step.
    float stepSeconds() const { return 60.0f / tempo / static_cast<float>(stepsPerBeat); }
    /// Steps of a chain of patterns.
    int chainLength(const RowEntry& entry) const;
    /// Steps of a row (its longest chain), without repeats.
    int rowLength(const Row& row) const;
    /// Steps of the whole song, repeats included.
    int songSteps() const;
};

/// Parses a score. False with a message naming the line on any error (unknown directive, key, instrument,
/// pattern or token; a pattern without steps; an empty song).
bool parseScore(const std::string& text, Score& out, std::string& error);

/// Reads and parses a score file.
bool loadScore(const std::string& path, Score& out, std::string& error);

/// MIDI number of a note token such as "c4", "f#3" or "bb5" (accents not included); false if it is none.
bool parseNoteName(const std::string& token, float& midi);

/// The MIDI numbers of a chord symbol such as "Am", "F#m7" or "Bbmaj7" with its root in `octave`.
bool parseChordSymbol(const std::string& token, int octave, std::vector<float>& pitches);

} // namespace audiotools
