/*
 * Reads the text form of a score line by line into instruments, patterns and song rows, and
 * measures their lengths in steps for the renderer. The reader moves between header directives,
 * the steps of one pattern and the song. Names become vector indices as they are met, so an
 * instrument must come before its patterns and a pattern before the rows that play it. The
 * instrument's wave decides whether a token is read as drums or pitches. Reading stops at the
 * first error with a message, and the result then holds what was read so far.
 */
#include "Score.h"

#include "TextParse.h"

#include <algorithm>
#include <sstream>

namespace audiotools
{
namespace
{

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
    {
        if (w[0] == '#')
            break; // a comment runs to the end of the line ("f#4" is a note: its '#' is not first)
        words.push_back(w);
    }
    return words;
}

// Semitones above C, so a is 9. The letter must lie in a to g because it indexes the table; both
// callers test it first.
int semitoneOfLetter(char c)
{
    static const int table[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    return table[c - 'a'];
}

// "#" or "b" after a note letter; advances `pos`.
int accidental(const std::string& s, size_t& pos)
{
    if (pos < s.size() && s[pos] == '#')
    {
        ++pos;
        return 1;
    }
    // The note letter is already consumed, so "bb4" is B flat while "b4" is a plain B.
    if (pos < s.size() && s[pos] == 'b')
    {
        ++pos;
        return -1;
    }
    return 0;
}

// Applies one key=value pair of an instrument line; false for an unknown key or a value that does
// not parse or fit. A value out of range may already be in ins by then, but parseScore gives up
// before storing that instrument.
bool setInstrumentKey(Instrument& ins, const std::string& key, const std::string& value)
{
    using FloatField = float Instrument::*;
    // Member pointers let one loop serve the plain float settings, so another one needs a line
    // here and no new branch.
    static const struct
    {
        const char* key;
        FloatField field;
    } floats[] = {
        {"duty", &Instrument::duty},
        {"pwm_rate", &Instrument::pwmRate},
        {"pwm_depth", &Instrument::pwmDepth},
        {"fm_ratio", &Instrument::fmRatio},
        {"fm_index", &Instrument::fmIndex},
        {"fm_decay", &Instrument::fmDecay},
        {"detune", &Instrument::detune},
        {"attack", &Instrument::attack},
        {"decay", &Instrument::decay},
        {"sustain", &Instrument::sustain},
        {"release", &Instrument::release},
        {"gain", &Instrument::gain},
        {"pan", &Instrument::pan},
        {"vibrato_rate", &Instrument::vibratoRate},
        {"vibrato_depth", &Instrument::vibratoDepth},
        {"vibrato_delay", &Instrument::vibratoDelay},
        {"lowpass", &Instrument::lowPass},
        {"filter_env", &Instrument::filterEnv},
        {"echo", &Instrument::echo},
        {"reverb", &Instrument::reverb},
    };
    for (const auto& f : floats)
        if (key == f.key)
            return toFloat(value, ins.*f.field);
    if (key == "octave")
        return toInt(value, ins.octave) && ins.octave >= 0 && ins.octave <= 8;
    if (key == "arp")
        return toInt(value, ins.arpSteps) && ins.arpSteps >= 0 && ins.arpSteps <= 64;
    if (key == "arp_mode")
    {
        if (value == "up")
            ins.arpMode = ArpMode::Up;
        else if (value == "down")
            ins.arpMode = ArpMode::Down;
        else if (value == "updown")
            ins.arpMode = ArpMode::UpDown;
        else if (value == "octave")
            ins.arpMode = ArpMode::Octave;
        else
            return false;
        return true;
    }
    if (key == "wave")
    {
        static const struct
        {
            const char* name;
            Wave wave;
        } waves[] = {{"pulse", Wave::Pulse}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle},
                     {"sine", Wave::Sine},   {"fm", Wave::Fm},   {"noise", Wave::Noise},
                     {"kit", Wave::Kit}};
        for (const auto& w : waves)
            if (value == w.name)
            {
                ins.wave = w.wave;
                return true;
            }
        return false;
    }
    return false;
}

bool parseDrums(const std::string& token, std::vector<float>& drums)
{
    // The position in this string is the drum number that renderDrum uses as its index, so the
    // order must match the Drum values and the shape table. "k+h" gives 0 and 2, and so does "kh",
    // as plus signs are skipped.
    static const std::string letters = "kshoctmr";
    for (size_t i = 0; i < token.size(); ++i)
    {
        if (token[i] == '+')
            continue;
        const size_t d = letters.find(token[i]);
        if (d == std::string::npos)
            return false;
        drums.push_back(static_cast<float>(d));
    }
    return !drums.empty();
}

bool parseNotes(const std::string& token, std::vector<float>& pitches)
{
    size_t start = 0;
    // The <= gives a trailing plus one more turn with an empty name, which parseNoteName refuses,
    // so "c4+" is an error.
    while (start <= token.size())
    {
        size_t plus = token.find('+', start);
        if (plus == std::string::npos)
            plus = token.size();
        float midi = 0.0f;
        if (!parseNoteName(token.substr(start, plus - start), midi))
            return false;
        pitches.push_back(midi);
        start = plus + 1;
    }
    return !pitches.empty();
}

// Adds one pattern token (one step) to the pattern.
bool addToken(Pattern& p, const Instrument& ins, std::string token, bool& lastHoldable)
{
    // A bar line is for the reader's eye and takes no step.
    if (token == "|")
        return true;
    float velocity = 1.0f;
    // Accents come off first so that the rest can be matched as a hold, a rest or a note. They
    // multiply: "c4!!" plays at 1.3 * 1.3 = 1.69.
    while (!token.empty() && (token.back() == '!' || token.back() == '?'))
    {
        velocity *= token.back() == '!' ? 1.3f : 0.6f;
        token.pop_back();
    }
    if (token == "-")
    {
        // A hold lengthens the last event if that was a note; after a rest or a drum hit, or at
        // the pattern's start, it is a silent step. "c4 - . -" lengthens the note once and takes 4
        // steps in total.
        if (lastHoldable && !p.events.empty())
            ++p.events.back().length;
        ++p.length;
        return true;
    }
    if (token == ".")
    {
        lastHoldable = false;
        ++p.length;
        return true;
    }
    NoteEvent ev;
    ev.step = p.length;
    ev.velocity = velocity;
    bool ok = false;
    // A kit is tested first because its drum letters overlap with note names: "c" is a drum there.
    // Elsewhere a capital marks a chord symbol, so "Bb" is a chord and "bb4" a note.
    if (ins.wave == Wave::Kit)
        ok = parseDrums(token, ev.pitches);
    else if (!token.empty() && token[0] >= 'A' && token[0] <= 'G')
    {
        ok = parseChordSymbol(token, 4, ev.pitches); // moved to the playing instrument's octave when rendered
        ev.chordSymbol = true;
    }
    else
        ok = parseNotes(token, ev.pitches);
    if (!ok)
        return false;
    p.events.push_back(ev);
    lastHoldable = ins.wave != Wave::Kit;
    ++p.length;
    return true;
}

bool isDirective(const std::string& w)
{
    static const char* directives[] = {"title",  "tempo", "steps",      "loop",    "tail", "echo",
                                       "reverb", "peak",  "instrument", "pattern", "song"};
    for (const char* d : directives)
        if (w == d)
            return true;
    return false;
}

} // namespace

// Reads a lower-case letter, an optional accidental and an octave of 0 to 9 as a MIDI number,
// leaving midi untouched on failure. "a4" is 12 * 5 + 9 = 69. The octave belongs to the letter and
// not to the sounding pitch, so "cb4" is 60 - 1 = 59.
bool parseNoteName(const std::string& token, float& midi)
{
    if (token.size() < 2 || token[0] < 'a' || token[0] > 'g')
        return false;
    size_t pos = 1;
    const int semitone = semitoneOfLetter(token[0]) + accidental(token, pos);
    int octave = 0;
    if (!toInt(token.substr(pos), octave) || octave < 0 || octave > 9)
        return false;
    midi = static_cast<float>(12 * (octave + 1) + semitone);
    return true;
}

// Reads a capital root, an optional accidental and a quality that must equal a table entry in
// full. "Am7" at octave 4 has the root 69 and gives 69, 72, 76, 79. A digit belongs to the
// quality, so "A5" is a root with its fifth and octave, not a note in octave 5. On success pitches
// is replaced, on failure it is left alone.
bool parseChordSymbol(const std::string& token, int octave, std::vector<float>& pitches)
{
    if (token.empty() || token[0] < 'A' || token[0] > 'G')
        return false;
    size_t pos = 1;
    const int root =
        12 * (octave + 1) + semitoneOfLetter(static_cast<char>(token[0] - 'A' + 'a')) + accidental(token, pos);
    const std::string quality = token.substr(pos);
    static const struct
    {
        const char* name;
        std::vector<int> intervals;
    } qualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},      {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"add9", {0, 4, 7, 14}},
        {"5", {0, 7, 12}},
    };
    for (const auto& q : qualities)
        if (quality == q.name)
        {
            pitches.clear();
            for (int i : q.intervals)
                pitches.push_back(static_cast<float>(root + i));
            return true;
        }
    return false;
}

int Score::chainLength(const RowEntry& entry) const
{
    int length = 0;
    for (int p : entry.patterns)
        length += patterns[static_cast<size_t>(p)].length;
    return length;
}

// The longest chain sets the row, and renderScore repeats the shorter ones to fill it.
int Score::rowLength(const Row& row) const
{
    int length = 0;
    for (const RowEntry& e : row.entries)
        length = std::max(length, chainLength(e));
    return length;
}

// renderScore advances by the same rowLength for each repeat, so its last row ends exactly on this
// total.
int Score::songSteps() const
{
    int steps = 0;
    for (const Row& r : rows)
        steps += rowLength(r) * r.repeat;
    return steps;
}

bool parseScore(const std::string& text, Score& out, std::string& error)
{
    out = Score{};
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    enum class Section
    {
        Header,
        Pattern,
        Song
    } section = Section::Header;
    // Kept outside the line loop so that a hold at the start of a line extends the note that ended
    // the line before.
    bool lastHoldable = false;
    auto fail = [&](const std::string& message)
    {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    };
    // Gives an index, which stays valid while the vector grows, or -1 when the name is unknown.
    auto findInstrument = [&](const std::string& name)
    {
        for (size_t i = 0; i < out.instruments.size(); ++i)
            if (out.instruments[i].name == name)
                return static_cast<int>(i);
        return -1;
    };
    auto findPattern = [&](const std::string& name)
    {
        for (size_t i = 0; i < out.patterns.size(); ++i)
            if (out.patterns[i].name == name)
                return static_cast<int>(i);
        return -1;
    };

    while (std::getline(in, line))
    {
        ++lineNumber;
        const std::vector<std::string> w = splitWords(line);
        if (w.empty())
            continue;
        const std::string& d = w[0];
        // Once the song has begun, a directive word is looked up as a pattern name, so there is no
        // way back to the header.
        if (isDirective(d) && section != Section::Song)
        {
            // A pattern ends at the next directive, so its length is checked here and, for a
            // pattern still open at the end of the text, after the loop. renderScore steps through
            // a chain by pattern length and would not finish on a zero.
            if (section == Section::Pattern && out.patterns.back().length == 0)
                return fail("pattern '" + out.patterns.back().name + "' has no steps");
            section = Section::Header;
            float a = 0.0f;
            float b = 0.0f;
            float c = 0.0f;
            // Branches with a bare semicolon have stored their value while testing it. A wrong
            // word count or a number out of range falls through to the last else, so "tempo 20"
            // ends as a bad directive. Echo and reverb are read into a, b and c first, so their
            // fields change only when the whole line fits.
            if (d == "title" && w.size() == 2)
                out.title = w[1];
            else if (d == "tempo" && w.size() == 2 && toFloat(w[1], out.tempo) && out.tempo >= 30 && out.tempo <= 300)
                ;
            else if (d == "steps" && w.size() == 2 && toInt(w[1], out.stepsPerBeat) && out.stepsPerBeat >= 1 &&
                     out.stepsPerBeat <= 12)
                ;
            else if (d == "loop" && w.size() == 2 && (w[1] == "yes" || w[1] == "no"))
                out.loop = w[1] == "yes";
            else if (d == "tail" && w.size() == 2 && toFloat(w[1], out.tail) && out.tail >= 0 && out.tail <= 10)
                ;
            else if (d == "echo" && w.size() == 3 && toFloat(w[1], a) && toFloat(w[2], b) && a > 0 && b >= 0 &&
                     b < 0.95f)
            {
                out.echoBeats = a;
                out.echoFeedback = b;
            }
            else if (d == "reverb" && w.size() == 4 && toFloat(w[1], a) && toFloat(w[2], b) && toFloat(w[3], c) &&
                     a >= 0 && a <= 1 && b >= 0 && b <= 1 && c >= 0)
            {
                out.reverbSize = a;
                out.reverbDamp = b;
                out.reverbLevel = c;
            }
            else if (d == "peak" && w.size() == 2 && toFloat(w[1], out.peak) && out.peak > 0 && out.peak <= 1)
                ;
            else if (d == "instrument" && w.size() >= 2)
            {
                if (findInstrument(w[1]) >= 0)
                    return fail("instrument '" + w[1] + "' defined twice");
                Instrument ins;
                ins.name = w[1];
                for (size_t i = 2; i < w.size(); ++i)
                {
                    const size_t eq = w[i].find('=');
                    if (eq == std::string::npos || !setInstrumentKey(ins, w[i].substr(0, eq), w[i].substr(eq + 1)))
                        return fail("bad instrument setting '" + w[i] + "'");
                }
                out.instruments.push_back(ins);
            }
            else if (d == "pattern" && w.size() == 3)
            {
                const int ins = findInstrument(w[2]);
                if (ins < 0)
                    return fail("unknown instrument '" + w[2] + "'");
                if (findPattern(w[1]) >= 0)
                    return fail("pattern '" + w[1] + "' defined twice");
                Pattern p;
                p.name = w[1];
                p.instrument = ins;
                out.patterns.push_back(p);
                section = Section::Pattern;
                lastHoldable = false;
            }
            else if (d == "song" && w.size() == 1)
                section = Section::Song;
            else
                return fail("bad directive '" + d + "'");
            continue;
        }

        if (section == Section::Pattern)
        {
            // Both references hold through the loop because addToken changes the pattern itself
            // and adds nothing to the two vectors.
            Pattern& p = out.patterns.back();
            const Instrument& ins = out.instruments[static_cast<size_t>(p.instrument)];
            for (const std::string& token : w)
                if (!addToken(p, ins, token, lastHoldable))
                    return fail("bad token '" + token + "' in pattern '" + p.name + "'");
            continue;
        }
        if (section != Section::Song)
            return fail("text outside a pattern or song: '" + d + "'");

        Row row;
        for (const std::string& item : w)
        {
            // The repeat count applies to the whole row, wherever it stands in the line.
            if (item.size() > 1 && item[0] == 'x' && toInt(item.substr(1), row.repeat) && row.repeat >= 1)
                continue;
            RowEntry entry;
            std::string name = item;
            // "chain", then "^N" and "@instrument" in either order.
            const size_t caret = name.find('^');
            const size_t at = name.find('@');
            // Takes the text after the marker at from, up to the other marker if that one comes
            // later. In "bass^5@lead" the markers are at 4 and 6: part(4) gives "5", part(6) gives
            // "lead", and "bass" remains as the chain.
            auto part = [&](size_t from)
            {
                const size_t next =
                    std::min(caret > from ? caret : std::string::npos, at > from ? at : std::string::npos);
                return name.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1);
            };
            if (caret != std::string::npos && !toInt(part(caret), entry.transpose))
                return fail("bad transposition '" + item + "'");
            // The instrument is resolved before the chain because the check on each link needs it.
            if (at != std::string::npos)
            {
                entry.instrument = findInstrument(part(at));
                if (entry.instrument < 0)
                    return fail("unknown instrument in '" + item + "'");
            }
            name = name.substr(0, std::min(caret, at));
            std::istringstream chain(name);
            std::string link;
            while (std::getline(chain, link, ','))
            {
                // An empty link, as in "a,,b", matches no pattern and fails here.
                const int index = findPattern(link);
                if (index < 0)
                    return fail("unknown pattern '" + link + "'");
                const int own = out.patterns[static_cast<size_t>(index)].instrument;
                const int playing = entry.instrument >= 0 ? entry.instrument : own;
                const int first =
                    entry.patterns.empty() ? own : out.patterns[static_cast<size_t>(entry.patterns[0])].instrument;
                // Events were read as drum numbers or as pitches according to the pattern's own
                // instrument, so the one that plays them must be of the same kind. Without "@" the
                // links must also share the instrument of the first; with it, patterns written for
                // different pitched instruments can be joined.
                if ((out.instruments[static_cast<size_t>(playing)].wave == Wave::Kit) !=
                        (out.instruments[static_cast<size_t>(own)].wave == Wave::Kit) ||
                    (entry.instrument < 0 && own != first))
                    return fail("'" + item + "' mixes instruments or drum and note patterns");
                entry.patterns.push_back(index);
            }
            // Reached when nothing stands before the marker, as in "^5".
            if (entry.patterns.empty())
                return fail("an empty pattern chain '" + item + "'");
            row.entries.push_back(entry);
        }
        // A line holding nothing but a repeat count ends here.
        if (row.entries.empty())
            return fail("a song row without patterns");
        out.rows.push_back(row);
    }
    if (section == Section::Pattern && out.patterns.back().length == 0)
        return fail("pattern '" + out.patterns.back().name + "' has no steps");
    // This concerns the text as a whole, so the message carries no line number.
    if (out.rows.empty())
    {
        error = "the score has no song rows";
        return false;
    }
    return true;
}

bool loadScore(const std::string& path, Score& out, std::string& error)
{
    // parseScore is handed over as the parser, so a score from a file follows the same rules as
    // one from a string.
    return loadParsed(path, out, error, &parseScore);
}

} // namespace audiotools
