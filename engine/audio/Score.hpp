#pragma once
#include <string>
#include <vector>

namespace engine {

// A note score: the text form of a sound effect or a song (format in assets/sounds/README.md).
enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise };

struct NoteEvent {
    double start = 0;                 // beats
    double duration = 1;              // beats
    std::vector<double> frequencies;  // Hz; several for a chord
    double glideTo = 0;  // Hz the (single) note slides to over its duration; 0: no slide
};

struct Track {
    std::string name;
    Wave wave = Wave::Triangle;
    float volume = 0.5f;
    float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.1f;  // seconds / level
    float gate = 0.9f;   // part of a note's duration that is held before the release
    float lowpass = 0;   // Hz, 0: off
    float highpass = 0;  // Hz, 0: off
    float vibrato = 0;   // depth in semitones (5.5 Hz)
    std::vector<NoteEvent> notes;
    double endBeat = 0;
};

struct Score {
    double tempo = 120;  // beats per minute
    float volume = 0.8f;
    bool loop = false;       // a looping song: notes ringing past the end wrap to the start
    double lengthBeats = 0;  // 0: the end of the longest track
    std::vector<Track> tracks;

    double beats() const;
    double seconds() const { return beats() * 60.0 / tempo; }
};

// Parses a score. On a bad line `error` gets "line N: what" and the score read so far is
// returned; error stays empty on success.
Score parseScore(const std::string& text, std::string& error);

// Frequency of a pitch name such as "A4", "C#5", "Bb3" (0 when unreadable).
double pitchFrequency(const std::string& name);

}  // namespace engine
