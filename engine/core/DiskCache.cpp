/*
 * Stores byte strings on disk, one file per key, and returns them only when header, length and
 * checksum agree. The file name is the hash of the key, and the bytes follow a fixed-size header.
 * Storing writes a temporary file, renames it into place and then trims the directory to the size
 * limit. An empty directory path turns both loading and storing off.
 */
#include "engine/core/DiskCache.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'Q', 'V', 'C', 'A', 'C', 'H', 'E', '1'};

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint64_t size;
    std::uint64_t checksum;
};

}  // namespace

fs::path DiskCache::fileFor(const std::string& key) const {
    if (dir_.empty()) return {};
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(fnv1a(key)));
    return dir_ / name;
}

std::optional<std::string> DiskCache::load(const std::string& key) const {
    const fs::path path = fileFor(key);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) ||
        std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != fnv1a(key))
        return std::nullopt;
    std::error_code ec;
    const auto fileSize = fs::file_size(path, ec);
    // The header was read in full, so the file holds at least sizeof h bytes and the subtraction
    // can't wrap. Comparing before the allocation keeps a damaged size field from asking for a
    // huge buffer.
    if (ec || fileSize - sizeof h != h.size) return std::nullopt;
    std::string bytes(h.size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        fnv1a(bytes) != h.checksum)
        return std::nullopt;
    return bytes;
}

void DiskCache::store(const std::string& key, std::string_view bytes) const {
    const fs::path path = fileFor(key);
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = fnv1a(key);
    h.size = bytes.size();
    h.checksum = fnv1a(bytes);
    // Written under another name first, so an interrupted write doesn't replace a finished entry;
    // trim() skips the .part extension.
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    trim();
}

// Deletes the entries written longest ago until the rest fit. With a limit of 100 and sizes 60, 30
// and 40 from oldest to newest, the 60 goes and 70 remain.
void DiskCache::trim() const {
    struct File {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t size;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        if (e.path().extension() != ".bin") continue;
        std::error_code fe;
        File f{e.path(), e.last_write_time(fe), e.file_size(fe)};
        if (fe) continue;
        total += f.size;
        files.push_back(std::move(f));
    }
    if (total <= limit_) return;
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.written < b.written; });
    for (const File& f : files) {
        if (total <= limit_) break;
        // The total shrinks only when a file was really removed; otherwise the loop moves on to
        // the next oldest.
        if (fs::remove(f.path, ec)) total -= f.size;
    }
}

}  // namespace engine
