#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Score.hpp"

namespace engine {

// Changes whenever renderScore gives other samples for the same score (rendered scores kept
// on disk are keyed by it).
constexpr int kSynthVersion = 1;

// Renders a score to mono 16-bit samples. A looping score is exactly its length long, with the
// tails of its last notes wrapped onto its start so that it repeats without a seam; any other
// score runs until its last note has faded out. Deterministic: the same score gives the same
// samples.
std::vector<std::int16_t> renderScore(const Score& score, int sampleRate = 44100);

}  // namespace engine
