/*
 * Reads the text of a score line by line in one pass. Settings lines fill the Score, a track line
 * adds a Track with its wave and options, and the lines after it go word by word to that track's
 * NoteReader. The reader keeps its beat, the last duration and the open groups between lines, so
 * notes follow one another and repeats are written out as plain events. Helpers report failure
 * through their return values; parseScore stops at the first one and adds the line number.
 */
#include "engine/audio/Score.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

namespace engine {

namespace {

// Words of a line up to a comment: a '#' that starts a word ("F#4" is a pitch).
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
        if (t.front() == '#') break;
        out.push_back(t);
    }
    return out;
}

// "1", "0.5", "3/2" -> beats; negative when unreadable.
double parseBeats(const std::string& text) {
    char* end = nullptr;
    auto slash = text.find('/');
    if (slash != std::string::npos) {
        // Named copies: `end` points into them, so they must outlive the checks.
        const std::string top = text.substr(0, slash), bottom = text.substr(slash + 1);
        // An empty top reads as 0, so "/2" gives 0 and not -1; both callers refuse anything that
        // is not above zero.
        double a = std::strtod(top.c_str(), &end);
        if (*end) return -1;
        double b = std::strtod(bottom.c_str(), &end);
        if (*end || b <= 0) return -1;
        return a / b;
    }
    double v = std::strtod(text.c_str(), &end);
    // strtod leaves `end` on the terminator for an empty text too, so emptiness needs its own
    // test.
    if (text.empty() || *end) return -1;
    return v;
}

bool parseWave(const std::string& name, Wave& wave) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"pulse", Wave::Pulse}, {"saw", Wave::Saw},           {"noise", Wave::Noise}};
    auto it = waves.find(name);
    if (it == waves.end()) return false;
    wave = it->second;
    return true;
}

// Takes "key=value", where the number must fill all the text after the '='. Zero is allowed, which
// is how a filter or vibrato stays off; a key given twice keeps the later value.
bool parseTrackOption(Track& track, const std::string& option) {
    auto eq = option.find('=');
    if (eq == std::string::npos) return false;
    std::string key = option.substr(0, eq);
    char* end = nullptr;
    float v = std::strtof(option.c_str() + eq + 1, &end);
    if (*end || eq + 1 == option.size() || v < 0) return false;
    std::map<std::string, float*> fields{
        {"vol", &track.volume}, {"a", &track.attack},    {"d", &track.decay},
        {"s", &track.sustain},  {"r", &track.release},   {"gate", &track.gate},
        {"lp", &track.lowpass}, {"hp", &track.highpass}, {"vib", &track.vibrato}};
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    *it->second = v;
    return true;
}

// Parses the notes of one line into track, expanding "( ... )xN" groups. Groups may span
// lines: `open` holds the start indices of the groups still open.
class NoteReader {
public:
    explicit NoteReader(Track& track) : track_(track) {}

    std::string read(const std::vector<std::string>& toks) {
        for (const auto& tok : toks) {
            if (auto err = readToken(tok); !err.empty()) return err;
        }
        return {};
    }
    bool groupsOpen() const { return !open_.empty(); }

private:
    // Handles one word in the order opening brackets, note, closing brackets. "((C4" opens two
    // groups before C4 is placed, so both start at that note.
    std::string readToken(std::string tok) {
        if (tok == "|") return {};
        while (!tok.empty() && tok.front() == '(') {
            // A group is remembered by the index of its first note and its start beat, the two
            // things closeGroup needs to copy and shift it.
            open_.push_back({track_.notes.size(), beat_});
            tok.erase(0, 1);
        }
        if (tok.empty()) return {};
        auto paren = tok.find(')');
        std::string tail;
        if (paren != std::string::npos) {
            // In "G4)x2)" the note is G4 and the tail ")x2)" closes the inner group with two
            // rounds, then the outer one with one.
            tail = tok.substr(paren);
            tok = tok.substr(0, paren);
        }
        if (!tok.empty()) {
            if (auto err = readNote(tok); !err.empty()) return err;
        }
        while (!tail.empty()) {
            if (tail.front() != ')') return "bad group end '" + tail + "'";
            tail.erase(0, 1);
            int repeat = 1;
            if (!tail.empty() && tail.front() == 'x') {
                std::size_t n = 1;
                while (n < tail.size() && std::isdigit(static_cast<unsigned char>(tail[n]))) ++n;
                // An 'x' without digits gives atoi an empty text and so 0, which the range check
                // refuses.
                repeat = std::atoi(tail.substr(1, n - 1).c_str());
                if (repeat < 1 || repeat > 64) return "bad repeat count in '" + tail + "'";
                tail.erase(0, n);
            }
            if (open_.empty()) return "')' without '('";
            closeGroup(repeat);
        }
        return {};
    }

    // Adds the repeats after the first round, which is already in the track. A group from beat 4
    // to 6 with x3 gets copies shifted by 2 and 4 beats, and the reader goes on at beat 10. Rests
    // inside the group count in the span.
    void closeGroup(int repeat) {
        auto [first, startBeat] = open_.back();
        open_.pop_back();
        // The body is copied because push_back may move the notes while they are being repeated.
        std::vector<NoteEvent> body(track_.notes.begin() + static_cast<long>(first),
                                    track_.notes.end());
        double span = beat_ - startBeat;
        for (int k = 1; k < repeat; ++k)
            for (auto n : body) {
                n.start += span * k;
                track_.notes.push_back(n);
            }
        beat_ += span * (repeat - 1);
        track_.endBeat = std::max(track_.endBeat, beat_);
    }

    std::string readNote(const std::string& tok) {
        std::string pitch = tok;
        auto colon = tok.find(':');
        if (colon != std::string::npos) {
            pitch = tok.substr(0, colon);
            double d = parseBeats(tok.substr(colon + 1));
            if (d <= 0) return "bad duration in '" + tok + "'";
            // A duration stays in force for later notes and rests until another is given: "C4:1/2
            // D4 E4:2" lasts 0.5, 0.5 and 2 beats. Before the first one it is 1.
            duration_ = d;
        }
        if (pitch == "r") {
            beat_ += duration_;
            // Rests move the end as well, so silence at the end of a track counts in the score's
            // length.
            track_.endBeat = std::max(track_.endBeat, beat_);
            return {};
        }
        NoteEvent note;
        note.start = beat_;
        note.duration = duration_;
        auto arrow = pitch.find('>');
        if (arrow != std::string::npos) {
            note.glideTo = pitchFrequency(pitch.substr(arrow + 1));
            pitch = pitch.substr(0, arrow);
            if (note.glideTo <= 0) return "bad slide target in '" + tok + "'";
        }
        std::istringstream parts(pitch);
        for (std::string p; std::getline(parts, p, '+');) {
            double f = pitchFrequency(p);
            if (f <= 0) return "bad pitch '" + p + "' in '" + tok + "'";
            note.frequencies.push_back(f);
        }
        // Reached when nothing stands before the ':' or '>', as in ":2"; the splitting loop then
        // never runs.
        if (note.frequencies.empty()) return "empty note '" + tok + "'";
        if (note.glideTo > 0 && note.frequencies.size() > 1)
            return "a chord cannot slide: '" + tok + "'";
        track_.notes.push_back(note);
        beat_ += duration_;
        track_.endBeat = std::max(track_.endBeat, beat_);
        return {};
    }

    Track& track_;
    double beat_ = 0;
    double duration_ = 1;
    std::vector<std::pair<std::size_t, double>> open_;
};

}  // namespace

// Counts semitones the MIDI way, where A4 is 69 and 440 Hz. "Bb3" is 11 - 1 = 10 above C, plus 4 *
// 12 = 58, about 233.1 Hz. "Cb4" comes to 59, the same as B3. The octave is required and runs from
// 0 to 9.
double pitchFrequency(const std::string& name) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return 0;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = steps[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return 0;
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + i, &end, 10);
    if (*end || octave < 0 || octave > 9) return 0;
    int midi = static_cast<int>((octave + 1) * 12) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Score::beats() const {
    // A given length wins even when the tracks run longer or shorter.
    if (lengthBeats > 0) return lengthBeats;
    double end = 0;
    for (auto& t : tracks) end = std::max(end, t.endBeat);
    return end;
}

Score parseScore(const std::string& text, std::string& error) {
    Score score;
    error.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::unique_ptr<NoteReader> reader;
    // Returns a copy of the score as read so far, including tracks finished before the bad line.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return score;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the text.
        ++number;
        auto toks = tokens(line);
        if (toks.empty()) continue;
        const std::string& head = toks[0];
        if (head == "tempo" || head == "volume" || head == "length") {
            if (toks.size() != 2) return fail(head + " takes one value");
            double v = parseBeats(toks[1]);
            // Refusing zero here also keeps Score::seconds from dividing by a zero tempo.
            if (v <= 0) return fail("bad " + head + " '" + toks[1] + "'");
            if (head == "tempo") score.tempo = v;
            if (head == "volume") score.volume = static_cast<float>(v);
            if (head == "length") score.lengthBeats = v;
        } else if (head == "loop") {
            score.loop = true;
        } else if (head == "track") {
            if (reader && reader->groupsOpen()) return fail("'(' not closed before a new track");
            if (toks.size() < 3) return fail("track needs a name and a wave");
            Track track;
            track.name = toks[1];
            if (!parseWave(toks[2], track.wave)) return fail("unknown wave '" + toks[2] + "'");
            for (std::size_t k = 3; k < toks.size(); ++k)
                if (!parseTrackOption(track, toks[k])) return fail("bad option '" + toks[k] + "'");
            score.tracks.push_back(std::move(track));
            // The reader holds a reference into score.tracks, which a later push_back may move. It
            // is therefore made after the push and replaced for each new track before more notes
            // are read.
            reader = std::make_unique<NoteReader>(score.tracks.back());
        } else {
            if (!reader) return fail("notes before any track");
            if (auto err = reader->read(toks); !err.empty()) return fail(err);
        }
    }
    if (reader && reader->groupsOpen()) return fail("'(' not closed");
    return score;
}

}  // namespace engine
