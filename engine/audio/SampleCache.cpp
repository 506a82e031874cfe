/*
 * Moves rendered samples to and from disk as raw bytes. Both directions build the same key from
 * the full score text, so an edited score, another rate or a new synthesiser version finds no
 * entry.
 */
#include "engine/audio/SampleCache.hpp"

#include <cstring>

#include "engine/audio/Synth.hpp"

namespace engine {

std::string SampleCache::key(const std::string& scoreText, int sampleRate) {
    return "synth " + std::to_string(kSynthVersion) + " rate " + std::to_string(sampleRate) + "\n" +
           scoreText;
}

std::optional<std::vector<std::int16_t>> SampleCache::load(const std::string& scoreText,
                                                           int sampleRate) const {
    auto bytes = disk_.load(key(scoreText, sampleRate));
    // An odd byte count cannot be whole 16-bit samples and counts as a miss: 7 bytes are refused,
    // 8 give four samples.
    if (!bytes || bytes->size() % sizeof(std::int16_t) != 0) return std::nullopt;
    std::vector<std::int16_t> samples(bytes->size() / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), bytes->data(), bytes->size());
    return samples;
}

void SampleCache::store(const std::string& scoreText, int sampleRate,
                        const std::vector<std::int16_t>& samples) const {
    disk_.store(key(scoreText, sampleRate), {reinterpret_cast<const char*>(samples.data()),
                                             samples.size() * sizeof(samples[0])});
}

}  // namespace engine
