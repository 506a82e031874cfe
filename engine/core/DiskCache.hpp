#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bytes kept on disk between runs, one file per key in one folder (the file is named by a
// hash of the key, which it also holds). A file that is missing, short, for another key or
// whose bytes do not match its checksum is not used. Past its size limit the folder drops its
// least recently written files. An empty folder keeps nothing.
class DiskCache {
public:
    explicit DiskCache(std::filesystem::path dir, std::uintmax_t limitBytes = 256u << 20)
        : dir_(std::move(dir)), limit_(limitBytes) {}

    std::optional<std::string> load(const std::string& key) const;
    // Written to a temporary file and renamed into place; failures are ignored.
    void store(const std::string& key, std::string_view bytes) const;

    std::filesystem::path fileFor(const std::string& key) const;
    bool enabled() const { return !dir_.empty(); }

private:
    void trim() const;

    std::filesystem::path dir_;
    std::uintmax_t limit_;
};

}  // namespace engine
