#include "engine/audio/SampleCache.hpp"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/audio/Synth.hpp"

namespace engine {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'P', 'C', 'M', '0', '0', '1'};

std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t h = 0xcbf29ce484222325ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

struct Header {
    char magic[8];
    std::uint64_t count;
    std::uint64_t checksum;
};

}  // namespace

std::filesystem::path SampleCache::fileFor(const std::string& scoreText, int sampleRate) const {
    if (dir_.empty()) return {};
    std::string keyed = "synth " + std::to_string(kSynthVersion) + " rate " +
                        std::to_string(sampleRate) + "\n" + scoreText;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pcm",
                  static_cast<unsigned long long>(fnv1a(keyed.data(), keyed.size())));
    return dir_ / name;
}

std::optional<std::vector<std::int16_t>> SampleCache::load(const std::string& scoreText,
                                                           int sampleRate) const {
    const auto path = fileFor(scoreText, sampleRate);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) ||
        std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || h.count > (size - sizeof h) / sizeof(std::int16_t) ||
        size != sizeof h + h.count * sizeof(std::int16_t))
        return std::nullopt;
    std::vector<std::int16_t> samples(h.count);
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes)) ||
        fnv1a(samples.data(), bytes) != h.checksum)
        return std::nullopt;
    return samples;
}

void SampleCache::store(const std::string& scoreText, int sampleRate,
                        const std::vector<std::int16_t>& samples) const {
    const auto path = fileFor(scoreText, sampleRate);
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.count = samples.size();
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    h.checksum = fnv1a(samples.data(), bytes);
    auto temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(bytes));
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace engine
