#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Rendered scores kept on disk, one file per score named by a hash of the score's text, the
// sample rate and the synthesiser's version, so a later start reads what an earlier one
// rendered. A file that is missing, short or whose samples do not match its checksum is not
// used (and is written again). An empty folder keeps nothing.
class SampleCache {
public:
    explicit SampleCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    std::optional<std::vector<std::int16_t>> load(const std::string& scoreText,
                                                  int sampleRate) const;
    // Written to a temporary file and renamed into place; failures are ignored.
    void store(const std::string& scoreText, int sampleRate,
               const std::vector<std::int16_t>& samples) const;

    std::filesystem::path fileFor(const std::string& scoreText, int sampleRate) const;

private:
    std::filesystem::path dir_;
};

}  // namespace engine
