#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DiskCache.hpp"

namespace engine {

// Rendered scores kept on disk (DiskCache), keyed by the score's text, the sample rate and the
// synthesiser's version, so a later start reads what an earlier one rendered. An empty folder
// keeps nothing.
class SampleCache {
public:
    explicit SampleCache(std::filesystem::path dir) : disk_(std::move(dir)) {}

    std::optional<std::vector<std::int16_t>> load(const std::string& scoreText,
                                                  int sampleRate) const;
    void store(const std::string& scoreText, int sampleRate,
               const std::vector<std::int16_t>& samples) const;

    std::filesystem::path fileFor(const std::string& scoreText, int sampleRate) const {
        return disk_.fileFor(key(scoreText, sampleRate));
    }

private:
    static std::string key(const std::string& scoreText, int sampleRate);
    DiskCache disk_;
};

}  // namespace engine
