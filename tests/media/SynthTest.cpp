/*
 * Follows a score from text to sound: pitchFrequency reads note names, parseScore builds tracks of
 * timed notes in beats, and renderScore turns them into 16-bit samples at a given rate. The first
 * tests fix the grammar and its error messages with short scores. The last one runs the game's
 * real sound files through the same path and checks length, loudness and looping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/Score.hpp"
#include "engine/audio/Synth.hpp"

namespace {

// Root mean square loudness, with samples scaled to the range -1 to 1: silence gives 0 and a
// full-scale square wave about 1. An empty buffer counts as silence, which also avoids dividing by
// zero.
double rms(const std::vector<std::int16_t>& pcm) {
    double sum = 0;
    for (auto v : pcm) sum += (v / 32768.0) * (v / 32768.0);
    return pcm.empty() ? 0 : std::sqrt(sum / pcm.size());
}

// A file that cannot be opened gives an empty string here, so a missing score has to show up in
// the checks on the parsed result.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(Score, PitchNames) {
    EXPECT_DOUBLE_EQ(engine::pitchFrequency("A4"), 440.0);
    EXPECT_NEAR(engine::pitchFrequency("C4"), 261.63, 0.01);
    // Two spellings of the same key on a piano, so they must agree.
    EXPECT_NEAR(engine::pitchFrequency("C#5"), engine::pitchFrequency("Db5"), 1e-9);
    EXPECT_NEAR(engine::pitchFrequency("Bb3"), 233.08, 0.01);
    // Zero is the answer for an unreadable name. The list tries an empty name, a letter outside A
    // to G, a missing octave, a wrong accidental, a two-digit octave and lower case.
    for (const char* bad : {"", "H4", "A", "A#", "Ax4", "A10", "c-1"})
        EXPECT_EQ(engine::pitchFrequency(bad), 0.0) << bad;
}

TEST(Score, ReadsNotesChordsSlidesRestsAndRepeats) {
    std::string error;
    auto score = engine::parseScore(
        "tempo 60  # one beat a second\n"
        "track a sine\n"
        "  C4:1 E4+G4:1/2 | r:1.5 (C5>C6:1/4 D5)x3 F#4\n",
        error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(score.tracks.size(), 1u);
    const auto& notes = score.tracks[0].notes;
    // The rest takes time but is not stored as a note. In beats: C4 at 0, the chord at 1, the rest
    // from 1.5 to 3, three pairs from 3 to 4.5, then F#4. D5 and F#4 name no duration and take
    // over the last one given, 1/4, so the end is 4.5 + 0.25 = 4.75.
    ASSERT_EQ(notes.size(), 2u + 6u + 1u);
    EXPECT_EQ(notes[1].frequencies.size(), 2u);
    EXPECT_DOUBLE_EQ(notes[1].duration, 0.5);
    EXPECT_DOUBLE_EQ(notes[2].start, 3.0);  // after the 1.5-beat rest
    EXPECT_GT(notes[2].glideTo, 1000.0);
    EXPECT_DOUBLE_EQ(notes[7].start, 4.25);  // third repeat, second note
    EXPECT_NEAR(notes[8].frequencies[0], engine::pitchFrequency("F#4"), 1e-9);  // not a comment
    EXPECT_DOUBLE_EQ(score.beats(), 4.75);
    EXPECT_DOUBLE_EQ(score.seconds(), 4.75);
}

TEST(Score, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The messages quote the faulty token as written, so their exact wording is part of what is
    // checked.
    const Case cases[] = {
        {"C4", "line 1: notes before any track"},
        {"track a sine\nC4 Q4", "line 2: bad pitch 'Q4' in 'Q4'"},
        {"track a buzz", "line 1: unknown wave 'buzz'"},
        {"track a sine vol=loud", "line 1: bad option 'vol=loud'"},
        {"tempo 0", "line 1: bad tempo '0'"},
        {"track a sine\n(C4 D4", "line 2: '(' not closed"},
        {"track a sine\nC4)x2", "line 2: ')' without '('"},
        {"track a sine\nC4:0", "line 2: bad duration in 'C4:0'"},
        {"track a sine\nC4+E4>G4", "line 2: a chord cannot slide: 'C4+E4>G4'"},
        {"track a sine\n(C4)x0", "line 2: bad repeat count in 'x0'"},
    };
    for (const auto& c : cases) {
        std::string error;
        engine::parseScore(c.text, error);
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Synth, RendersToTheScoresLengthAndIsNotSilent) {
    std::string error;
    auto once = engine::parseScore("tempo 120\ntrack a triangle r=0.25\nC5:1 E5 G5 C6", error);
    auto looped =
        engine::parseScore("tempo 120\nloop\ntrack a triangle r=0.25\nC5:1 E5 G5 C6", error);
    ASSERT_EQ(error, "");
    auto pcm = engine::renderScore(once, 8000);
    auto loop = engine::renderScore(looped, 8000);
    // Four beats of 0.5 s make 2 s, or 16000 samples. A loop must have exactly that length to
    // repeat in time, so the release of the last note is mixed into the start instead of making
    // the buffer longer.
    EXPECT_EQ(loop.size(), 8000u * 2);  // four beats at 120 bpm, tails wrapped
    // The last note starts at 1.5 s, is held 0.45 s (gate 0.9) and released over 0.25 s.
    EXPECT_NEAR(static_cast<double>(pcm.size()), 8000 * (1.5 + 0.45 + 0.25), 2);
    EXPECT_GT(rms(pcm), 0.05);
    // Rendering the same score again must give identical samples.
    EXPECT_EQ(engine::renderScore(once, 8000), pcm);  // deterministic
}

TEST(Sounds, EveryScoreOfTheGameRendersAndSongsLoopInTime) {
    const std::string dir = std::string(QUIVELA_ASSETS_DIR) + "/sounds/";
    const char* effects[] = {"respuestaCorrecta",   "respuestaIncorrecta",
                             "acabarPartida",       "cuentaAtras5Seg",
                             "countdown",           "seleccion1",
                             "seleccion2",          "laboratorioEncendidoBurbujas",
                             "disparoDulceDefensa", "descubremeAciertoArriba"};
    const char* songs[] = {"TodoEnOrden",   "Stop",         "SigueElCamino",     "Repetidos",
                           "Pulsame",       "LlevameACasa", "IgualQueTu",        "Iguales",
                           "HoraDelPostre", "EnElEspejo",   "EncuentraMiPareja", "Encuentrame",
                           "DulceDefensa",  "Descubreme",   "DeMenorAMayor",     "CualSoy",
                           "Laboratorio"};
    for (const char* name : effects) {
        std::string error;
        auto score = engine::parseScore(readFile(dir + "sfx/" + name + ".txt"), error);
        EXPECT_EQ(error, "") << name;
        auto pcm = engine::renderScore(score, 22050);
        EXPECT_GT(rms(pcm), 0.01) << name;
        // Six seconds at this rate, 132300 samples, is the limit for an effect.
        EXPECT_LT(pcm.size(), 22050u * 6) << name << " is short";
    }
    for (const char* name : songs) {
        std::string error;
        auto score = engine::parseScore(readFile(dir + "songs/" + name + ".txt"), error);
        EXPECT_EQ(error, "") << name;
        EXPECT_TRUE(score.loop) << name;
        EXPECT_GE(score.seconds(), 15.0) << name;
        EXPECT_LE(score.seconds(), 30.0) << name;
        // All tracks must end on the same beat, or the shorter ones would leave a gap before the
        // loop starts over.
        for (const auto& t : score.tracks)
            EXPECT_DOUBLE_EQ(t.endBeat, score.beats()) << name << " track " << t.name;
        // Rendered at half the rate used for the effects, as songs are much longer and only
        // loudness is checked.
        EXPECT_GT(rms(engine::renderScore(score, 11025)), 0.05) << name;
    }
}

}  // namespace
