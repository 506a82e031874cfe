/*
 * Turns a parsed score into 16-bit samples by adding up its tracks. Each track is rendered note by
 * note into its own buffer, with an oscillator shaped by an envelope, then filtered as a whole and
 * added to the mix. In a looping score, positions past the end wrap to the start; otherwise the
 * buffers grow to fit the last release. Volume and the soft limit come last, on the complete mix.
 */
#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// One sample of a wave at phase p (cycles, 0..1).
float oscillator(Wave wave, double p, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTau * p));
        case Wave::Triangle:
            // Rises from -1 at phase 0 to 1 at 0.5 and falls back to -1 at 1, so the cycle joins
            // without a jump.
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Square:
            return p < 0.5 ? 0.7f : -0.7f;
        case Wave::Pulse:
            return p < 0.25 ? 0.7f : -0.7f;
        case Wave::Saw:
            return static_cast<float>(2 * p - 1) * 0.8f;
        case Wave::Noise:
            // A linear congruential step that relies on unsigned wrap-around. The upper 24 bits
            // divided by 2^23 lie in 0 to just under 2, hence the -1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
    return 0.f;
}

// Level of the ADSR envelope t seconds into a note held for `held` seconds.
float envelope(const Track& tr, double t, double held) {
    // With attack 0.01, decay 0.1 and sustain 0.7, the level is 0.5 at 0.005 s and 0.85 at 0.06 s,
    // halfway through the decay.
    auto level = [&](double u) {
        if (u < tr.attack) return static_cast<float>(u / std::max(tr.attack, 1e-4f));
        u -= tr.attack;
        if (u < tr.decay) return 1.f - (1.f - tr.sustain) * static_cast<float>(u / tr.decay);
        return tr.sustain;
    };
    if (t < held) return level(t);
    double r = t - held;
    if (r >= tr.release) return 0.f;
    // The release falls from the level reached at `held`, so a note let go during its attack fades
    // from there without a jump.
    return level(held) * static_cast<float>(1.0 - r / std::max(tr.release, 1e-4f));
}

// A one-pole filter: low-pass output, and its complement for high-pass.
struct OnePole {
    float a = 0, y = 0;
    OnePole(float cutoff, int rate) {
        if (cutoff > 0) a = 1.f - static_cast<float>(std::exp(-kTau * cutoff / rate));
    }
    // Both calls advance y, so one filter serves one signal, fed in order with one call per
    // sample.
    float low(float x) { return a > 0 ? (y += a * (x - y)) : x; }
    float high(float x) { return a > 0 ? x - (y += a * (x - y)) : x; }
};

void renderTrack(const Track& tr, double secondsPerBeat, int rate, std::vector<float>& out,
                 std::size_t loopLength) {
    std::vector<float> voice;
    // The fixed seed makes noise repeatable between renders; the state runs on from note to note
    // within the track.
    std::uint32_t noise = 0x9E3779B9u;
    for (const auto& note : tr.notes) {
        double held = note.duration * secondsPerBeat * tr.gate;
        double length = held + tr.release;
        auto first = static_cast<std::size_t>(std::llround(note.start * secondsPerBeat * rate));
        auto count = static_cast<std::size_t>(std::ceil(length * rate));
        voice.assign(count, 0.f);
        // At least one sample, because the slide below divides by it.
        auto heldSamples = static_cast<double>(std::max<std::size_t>(1, std::llround(held * rate)));
        for (double f0 : note.frequencies) {
            double phase = 0;
            double f = f0;
            // A slide is a constant ratio per sample until the release.
            double slide = note.glideTo > 0 ? std::pow(note.glideTo / f0, 1.0 / heldSamples) : 1.0;
            for (std::size_t i = 0; i < count; ++i) {
                double t = static_cast<double>(i) / rate;
                double fi = f;
                if (tr.vibrato > 0) fi *= 1.0 + tr.vibrato * 0.0578 * std::sin(kTau * 5.5 * t);
                voice[i] += oscillator(tr.wave, phase, noise) * envelope(tr, t, held);
                // Adding up the phase keeps the wave continuous while slide and vibrato change the
                // frequency.
                phase += fi / rate;
                phase -= std::floor(phase);
                if (i < heldSamples) f *= slide;
            }
        }
        // A chord of four notes gets half the gain per note, so chords do not grow in proportion
        // to their size.
        float gain = tr.volume / static_cast<float>(std::sqrt(note.frequencies.size()));
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = first + i;
            if (loopLength > 0) at %= loopLength;
            if (at >= out.size()) out.resize(at + 1, 0.f);
            out[at] += voice[i] * gain;
        }
    }
}

}  // namespace

std::vector<std::int16_t> renderScore(const Score& score, int sampleRate) {
    double secondsPerBeat = 60.0 / score.tempo;
    auto loopLength = static_cast<std::size_t>(std::llround(score.seconds() * sampleRate));
    std::vector<float> mix(loopLength, 0.f);
    for (const auto& tr : score.tracks) {
        std::vector<float> part(mix.size(), 0.f);
        renderTrack(tr, secondsPerBeat, sampleRate, part, score.loop ? loopLength : 0);
        // Filters run over the whole part; a looping part is filtered twice round so that the
        // filter state at the seam is the steady one.
        OnePole lp(tr.lowpass, sampleRate), hp(tr.highpass, sampleRate);
        int passes = score.loop && (tr.lowpass > 0 || tr.highpass > 0) ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            std::vector<float> src = part;
            for (std::size_t i = 0; i < src.size(); ++i) {
                float v = hp.high(lp.low(src[i]));
                // In a two-pass run the first pass only brings the filters to their state at the
                // loop's end; the output is written in the last one.
                if (pass == passes - 1) part[i] = v;
            }
        }
        if (part.size() > mix.size()) mix.resize(part.size(), 0.f);
        for (std::size_t i = 0; i < part.size(); ++i) mix[i] += part[i];
    }
    std::vector<std::int16_t> pcm(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float v = std::tanh(mix[i] * score.volume);  // soft limit: never clips
        // tanh stays within -1 and 1, so the value is at most 32000 in size and fits 16 bits.
        pcm[i] = static_cast<std::int16_t>(std::lround(v * 32000.f));
    }
    return pcm;
}

}  // namespace engine
