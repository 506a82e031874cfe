#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bytes kept on disk between runs, one file per key in one folder (the file is named by a
// hash of the key, which it also holds), compressed where the build has a codec. A file that
// is missing, short, for another key or whose bytes do not match their checksum is not used;
// files of an earlier format are removed at the first write of a run. A read marks its file
// used: past its size limit the folder drops the files used least recently, and files unused
// for a few weeks go at the first write of a run. An empty folder keeps nothing.
// One object is used by one thread at a time.
class DiskCache {
public:
    static constexpr std::uintmax_t kDefaultLimit = 32u << 20;

    explicit DiskCache(std::filesystem::path dir, std::uintmax_t limitBytes = kDefaultLimit)
        : dir_(std::move(dir)), limit_(limitBytes) {}

    std::optional<std::string> load(const std::string& key) const;
    // Written to a temporary file and renamed into place; failures are ignored.
    void store(const std::string& key, std::string_view bytes) const;

    std::filesystem::path fileFor(const std::string& key) const;
    bool enabled() const { return !dir_.empty(); }

private:
    // Removes files of earlier formats, files unused for long, then the least recently used
    // ones past `keep` bytes; returns the bytes left.
    std::uintmax_t trim(std::uintmax_t keep) const;

    std::filesystem::path dir_;
    std::uintmax_t limit_;
    mutable std::optional<std::uintmax_t> total_;  // the folder's bytes, once counted this run
};

}  // namespace engine
