/*
 * Keeps byte strings as files in one folder, one file per hashed key, within a size limit. A store
 * encodes the bytes, writes them beside the target and renames the result into place; a load
 * checks the header, length and checksum before it hands anything back, and reports a plain miss
 * on any mismatch. Both meet in the files' write times: a successful load renews the time, and
 * trimming deletes the oldest first. The running total of the folder's size is unset until the
 * first store scans the folder, and is adjusted by later ones.
 */
#include "engine/core/DiskCache.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#ifdef QUIVELA_ZSTD
#include <zstd.h>
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// The format's version is in the magic and in the files' extension: files of an earlier
// format (".bin", other ".qcN") are never read and are removed.
constexpr char kMagic[8] = {'Q', 'V', 'C', 'A', 'C', 'H', 'E', '3'};
constexpr const char* kExtension = ".qc3";
constexpr std::uint64_t kMaxBytes = 256u << 20;  // what one file may hold, decompressed
constexpr auto kUnusedFor = std::chrono::hours(24 * 21);
constexpr auto kStalePart = std::chrono::hours(1);  // a write that never finished

// These numbers are written into files, so a codec must keep its value.
enum Codec : std::uint32_t { Raw = 0, Zstd = 1 };

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// A checksum of many bytes: four independent lanes of 8-byte words, each mixed by a multiply
// and a shift, so it runs at memory speed (a byte at a time takes ~10 ms a screen of pixels).
std::uint64_t checksum(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x9e3779b97f4a7c15ull;
    std::uint64_t lanes[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x100000001b3ull,
                              bytes.size()};
    const char* p = bytes.data();
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, p + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ word) * kPrime;
            lanes[k] ^= lanes[k] >> 29;
        }
    std::uint64_t h = fnv1a(bytes.substr(i));
    for (std::uint64_t lane : lanes) h = ((h ^ lane) * kPrime) ^ (h >> 31);
    return h;
}

// Written and read as raw memory, 48 bytes with the last field filling the 8-byte alignment. A
// change of layout needs a new magic and extension, or old files would be misread.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint64_t size;      // bytes stored after the header
    std::uint64_t rawSize;   // bytes once decoded
    std::uint64_t checksum;  // of the decoded bytes
    std::uint32_t codec;
    std::uint32_t unused;
};

// The bytes as stored, and their codec: compressed when that makes them smaller.
std::pair<std::string, Codec> encode(std::string_view bytes) {
#ifdef QUIVELA_ZSTD
    constexpr int kLevel = 1;
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t n =
        ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kLevel);
    if (!ZSTD_isError(n) && n < bytes.size()) {
        packed.resize(n);
        return {std::move(packed), Zstd};
    }
#endif
    return {std::string(bytes), Raw};
}

// Gives nullopt for a codec this build cannot decode, which load treats as a miss. Zstd's markers
// for an unknown or unreadable frame size are huge values, above the cap load puts on rawSize, so
// they fail the comparison too.
std::optional<std::string> decode(std::string stored, const Header& h) {
    if (h.codec == Raw)
        return h.size == h.rawSize ? std::optional(std::move(stored)) : std::nullopt;
#ifdef QUIVELA_ZSTD
    if (h.codec == Zstd && ZSTD_getFrameContentSize(stored.data(), stored.size()) == h.rawSize) {
        std::string bytes(h.rawSize, '\0');
        const std::size_t n =
            ZSTD_decompress(bytes.data(), bytes.size(), stored.data(), stored.size());
        if (!ZSTD_isError(n) && n == h.rawSize) return bytes;
    }
#endif
    return std::nullopt;
}

}  // namespace

// An empty folder path switches the cache off: load then misses and store does nothing. The name
// is 16 hex digits plus the extension, 20 characters, which fits the buffer.
fs::path DiskCache::fileFor(const std::string& key) const {
    if (dir_.empty()) return {};
    char name[32];
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(fnv1a(key)),
                  kExtension);
    return dir_ / name;
}

std::optional<std::string> DiskCache::load(const std::string& key) const {
    const fs::path path = fileFor(key);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) ||
        std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != fnv1a(key) ||
        h.rawSize > kMaxBytes)
        return std::nullopt;
    // The header was read, so the file holds at least that many bytes and the subtraction does not
    // wrap. Matching the real length before allocating keeps a damaged size field from asking for
    // a huge buffer.
    std::error_code ec;
    const auto fileSize = fs::file_size(path, ec);
    if (ec || fileSize - sizeof h != h.size) return std::nullopt;
    std::string stored(h.size, '\0');
    if (!in.read(stored.data(), static_cast<std::streamsize>(stored.size()))) return std::nullopt;
    auto bytes = decode(std::move(stored), h);
    if (!bytes || checksum(*bytes) != h.checksum) return std::nullopt;
    // A failure here is ignored: the bytes are good, the file merely looks older to trim.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);  // used: kept longest
    return bytes;
}

void DiskCache::store(const std::string& key, std::string_view bytes) const {
    const fs::path path = fileFor(key);
    if (path.empty() || bytes.size() > kMaxBytes) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    auto [stored, codec] = encode(bytes);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = fnv1a(key);
    h.size = stored.size();
    h.rawSize = bytes.size();
    h.checksum = checksum(bytes);
    h.codec = codec;
    // Writing under another name leaves the previous entry in place until the rename, so a failed
    // write costs only the new data.
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return;
        }
    }
    // Measured before the rename, after which the old file's size is gone.
    const std::uintmax_t replaced = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return;
    }
    // The first scan runs after the rename, so it already counts the new file. Later stores adjust
    // the sum: 1000 with a 200-byte file replaced by one of 300 gives 1100. The min stops the
    // unsigned total from wrapping when files changed behind its back.
    if (!total_)
        total_ = trim(limit_);
    else
        *total_ = *total_ - std::min(replaced, *total_) + sizeof h + stored.size();
    // Trimmed below the limit, so that the next writes do not each scan the folder.
    if (*total_ > limit_) total_ = trim(limit_ - limit_ / 8);
}

// Cleans out expired and outdated files, then deletes the least recently used until at most `keep`
// bytes remain. Returns the bytes left in current-format files; part files are not counted. With
// sizes 300, 400 and 300, oldest first, and keep 700, only the first goes.
std::uintmax_t DiskCache::trim(std::uintmax_t keep) const {
    struct File {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        std::error_code fe;
        if (!e.is_regular_file(fe)) continue;
        const std::string extension = e.path().extension().string();
        const auto used = e.last_write_time(fe);
        if (fe) continue;
        // A younger part file may belong to a write still under way, so it stays.
        if (extension == ".part") {
            if (now - used > kStalePart) fs::remove(e.path(), fe);
        } else if (extension == ".bin" ||
                   (extension.rfind(".qc", 0) == 0 && extension != kExtension)) {
            fs::remove(e.path(), fe);  // an earlier format
        } else if (extension == kExtension) {
            if (now - used > kUnusedFor) {
                fs::remove(e.path(), fe);
                continue;
            }
            File f{e.path(), used, e.file_size(fe)};
            if (fe) continue;
            total += f.size;
            files.push_back(std::move(f));
        }
    }
    if (total <= keep) return total;
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) {
        if (total <= keep) break;
        // Only a file really removed lowers the total; one that cannot be deleted stays counted
        // and the next oldest is tried.
        if (fs::remove(f.path, ec)) total -= f.size;
    }
    return total;
}

}  // namespace engine
