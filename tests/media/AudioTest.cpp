/*
 * Tests the sound mixer, the disk cache of rendered samples and the guard that keeps ALSA from
 * printing. The mixer reads the real scores under sounds(), while caches live in temporary folders
 * so that runs do not affect each other. To tell where samples come from, the cache tests plant
 * short made-up ones under a score's text and see whether the mixer returns them. Tests that need
 * a playing device skip themselves in wasm; the other mixer tests hold without one.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AlsaQuiet.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/audio/SampleCache.hpp"
#include "engine/core/Log.hpp"
#include "tests/media/Printed.hpp"
#include "tests/testkit/Harness.hpp"

// SDL's dummy audio driver plays on a thread and wasm runs none: under node there is no device.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_AUDIO_DEVICE() GTEST_SKIP() << "no audio device in wasm"
#else
// A statement that does nothing, so the call and its semicolon still fit. The wasm form returns
// from the function it stands in, so it must be used in the test body itself, before any device is
// opened.
#define SKIP_WITHOUT_AUDIO_DEVICE() (void)0
#endif

namespace {

std::string sounds() {
    return std::string(QUIVELA_ASSETS_DIR) + "/sounds";
}

// Runs with SDL's dummy audio driver (set by the test runner): a device that plays in time.
TEST(MixerAudio, PlaysAndStopsAClip) {
    SKIP_WITHOUT_AUDIO_DEVICE();
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log);
    ASSERT_TRUE(audio.hasDevice());
    int song = audio.play("songs/Encuentrame", true, 0.5f);
    int effect = audio.play("sfx/seleccion1", false, 1.f);
    // Ids start at 0; -1 means that nothing was played.
    ASSERT_GE(song, 0);
    ASSERT_GE(effect, 0);
    EXPECT_NE(song, effect);
    EXPECT_TRUE(audio.isPlaying(song));
    audio.setVolume(song, 0.2f);
    audio.stop(song);
    EXPECT_FALSE(audio.isPlaying(song));
    audio.stop(song);  // twice is harmless
    // An id that was never handed out must be ignored as well.
    audio.stop(12345);
}

TEST(MixerAudio, AStoppedIdNeverStopsTheNextSoundOnItsChannel) {
    SKIP_WITHOUT_AUDIO_DEVICE();
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log);
    int first = audio.play("sfx/respuestaCorrecta", false, 1.f);
    audio.stop(first);
    int second = audio.play("songs/Iguales", true, 1.f);  // may reuse the channel
    // The id belongs to a sound that is over. If ids were bare channel numbers and the song had
    // taken the freed channel, this call would silence it.
    audio.stop(first);
    EXPECT_TRUE(audio.isPlaying(second));
}

TEST(MixerAudio, UnknownClipsPlayNothingAndLogOnce) {
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log);
    EXPECT_EQ(audio.play("sfx/noExiste", false, 1.f), -1);
    EXPECT_EQ(audio.play("sfx/noExiste", false, 1.f), -1);
    // The path leads back to a clip that exists, so the refusal is about the `..` in the name, not
    // about a missing file.
    EXPECT_EQ(audio.play("../sounds/sfx/seleccion1", false, 1.f), -1);
    EXPECT_EQ(audio.samples("sfx/noExiste"), nullptr);
    int lines = 0;
    // Adds 1 for each line naming the clip. Two plays and one request for samples must leave a
    // single line between them.
    for (const auto& l : log.lines()) lines += l.text.find("sfx/noExiste") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(MixerAudio, WithoutADeviceItIsSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may overwrite or move the text getenv points to; afterwards `before`
    // serves only to tell whether the variable was set.
    std::string saved = before ? before : "";
    // SDL knows no driver of this name, so opening the device fails even on a machine with sound.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Log log;
    log.echo = false;
    {
        // The inner scope ends the mixer before the log is read and the environment is put back.
        engine::MixerAudio audio(sounds(), log);
        EXPECT_FALSE(audio.hasDevice());
        int id = audio.play("sfx/seleccion1", false, 1.f);
        EXPECT_EQ(id, -1);
        EXPECT_FALSE(audio.isPlaying(id));
        audio.stop(id);
        EXPECT_NE(audio.samples("sfx/seleccion1"), nullptr);  // scores still render
    }
    EXPECT_TRUE(log.contains("no audio device"));
    // A machine without sound is a normal case, so it may be logged but not as an error.
    for (const auto& l : log.lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
    // Later tests in this process open devices through the same variable. One that was absent has
    // to be unset again, as an empty value is not the same as none.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudio, NotOpeningTheDeviceIsSilentToo) {
    engine::Log log;
    log.echo = false;
    // The third argument tells the mixer not to open a device, whether or not the machine has one.
    engine::MixerAudio audio(sounds(), log, false);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.play("sfx/seleccion1", false, 1.f), -1);
}

// The whole text of a clip's score, which is the key its samples are cached under. It must match
// the file byte for byte, or the planted samples are not found.
std::string scoreText(const std::string& clip) {
    std::ifstream in(sounds() + "/" + clip + ".txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts regular files at any depth. With the error code, a folder that does not exist yet gives
// an end iterator and so 0, instead of an exception.
std::size_t filesIn(const std::string& dir) {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        n += it->is_regular_file();
    return n;
}

TEST(SampleCache, KeepsSamplesByScoreAndRefusesDamagedFiles) {
    quivela::test::TempDir dir;
    engine::SampleCache cache(dir.path() + "/sounds");
    // Holds both ends of the 16-bit range, so a slip in sign or width would show.
    const std::vector<std::int16_t> samples = {1, -2, 3, 32767, -32768};
    EXPECT_FALSE(cache.load("tempo 120", 44100));
    cache.store("tempo 120", 44100, samples);
    EXPECT_EQ(cache.load("tempo 120", 44100), samples);
    EXPECT_FALSE(cache.load("tempo 121", 44100)) << "another score";
    EXPECT_FALSE(cache.load("tempo 120", 22050)) << "another rate";

    const auto file = cache.fileFor("tempo 120", 44100);
    const auto size = std::filesystem::file_size(file);
    struct Damage {
        const char* what;
        std::uintmax_t size;  // truncated to
        bool flip;            // the last byte changed
    };
    // The last case keeps the size, so only a check of the contents can catch it; the first two
    // change the length.
    for (const Damage& d : {Damage{"cut short", size - 1, false}, Damage{"no samples", 8, false},
                            Damage{"a changed sample", size, true}}) {
        // Stored anew each time, so that each damage is done to a whole file and not on top of the
        // one before.
        cache.store("tempo 120", 44100, samples);
        std::filesystem::resize_file(file, d.size);
        if (d.flip) {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(-1, std::ios::end);
            f.put('\x55');
        }
        EXPECT_FALSE(cache.load("tempo 120", 44100)) << d.what;
    }
    EXPECT_FALSE(engine::SampleCache({}).load("tempo 120", 44100)) << "no folder keeps nothing";
}

TEST(MixerAudio, RendersOnlyWhatIsPlayedAndKeepsItForTheNextStart) {
    SKIP_WITHOUT_AUDIO_DEVICE();
    quivela::test::TempDir dir;
    const std::string cacheDir = dir.path() + "/sounds";
    engine::Log log;
    log.echo = false;
    {
        engine::MixerAudio audio(sounds(), log, true, cacheDir);
        EXPECT_EQ(filesIn(dir.path()), 0u) << "nothing rendered at start";
        int song = audio.play("songs/Encuentrame", true, 1.f);
        ASSERT_GE(song, 0);
        EXPECT_TRUE(audio.isPlaying(song)) << "a song being rendered counts as playing";
        // Rendering goes on apart from play(), so files can be counted reliably only after this
        // wait.
        audio.finishPending();
        EXPECT_TRUE(audio.isPlaying(song));
        EXPECT_EQ(filesIn(dir.path()), 1u);
        int stopped = audio.play("songs/Iguales", true, 1.f);
        // Stopped while it may still be rendering: its samples becoming ready later must not start
        // it.
        audio.stop(stopped);
        audio.finishPending();
        EXPECT_FALSE(audio.isPlaying(stopped)) << "stopped before it was ready";
    }
    // A later start reads the samples kept for the score's text.
    const std::vector<std::int16_t> kept = {7, 7, 7};
    // Three samples are far too few for the real clip, so getting them back shows that the cache
    // was read and nothing rendered. Text and rate must both match what the mixer asks for.
    engine::SampleCache(cacheDir).store(scoreText("sfx/seleccion1"),
                                        engine::MixerAudio::kSampleRate, kept);
    engine::MixerAudio later(sounds(), log, false, cacheDir);
    ASSERT_NE(later.samples("sfx/seleccion1"), nullptr);
    EXPECT_EQ(*later.samples("sfx/seleccion1"), kept);
}

TEST(MixerAudio, KeepsAClipUntilTwoScenesAfterItsLastPlay) {
    quivela::test::TempDir dir;
    const std::string cacheDir = dir.path() + "/sounds";
    engine::Log log;
    log.echo = false;
    const std::string score = scoreText("sfx/seleccion1");
    // A second cache on the same folder lets the test change the file behind the mixer's back.
    engine::SampleCache disk(cacheDir);
    disk.store(score, engine::MixerAudio::kSampleRate, {1, 1});
    engine::MixerAudio audio(sounds(), log, false, cacheDir);
    ASSERT_NE(audio.samples("sfx/seleccion1"), nullptr);
    // Kept in memory, the clip reads as before; dropped, it is read again from disk.
    disk.store(score, engine::MixerAudio::kSampleRate, {2, 2});
    audio.sceneLoaded();
    EXPECT_EQ(*audio.samples("sfx/seleccion1"), (std::vector<std::int16_t>{1, 1}))
        << "played in the scene just left";
    audio.sceneLoaded();
    // The samples read just above did not renew the clip's stay; if they had, {1, 1} would still
    // be returned.
    EXPECT_EQ(*audio.samples("sfx/seleccion1"), (std::vector<std::int16_t>{2, 2}))
        << "not played since two scenes ago: dropped";
}

}  // namespace

// Looking for a device that is not there, the sound library prints nothing of its own while
// an AlsaQuiet lives (the game prints one line of its own instead).
TEST(AlsaQuiet, TheSoundLibraryPrintsNothingOfItsOwn) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page has no ALSA";
#endif
    // Loaded at run time, so the test program needs no ALSA to build or start and can skip where
    // there is none.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) GTEST_SKIP() << "no ALSA library here";
    using Open = int (*)(void**, const char*, int, int);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    auto close = reinterpret_cast<Close>(dlsym(alsa, "snd_pcm_close"));
    ASSERT_TRUE(open && close);
    auto lookForADevice = [&] {
        void* pcm = nullptr;
        // The arguments follow the C signature of snd_pcm_open, with plain pointers and ints in
        // place of ALSA's types. The name is one no configuration should define, so the call
        // fails; the close is there in case it succeeds.
        if (open(&pcm, "quivela-no-such-device", 0, 0) == 0) close(pcm);
    };
    // Measures the library unguarded first: if it prints nothing anyway, silence under the guard
    // would prove nothing.
    if (mediatest::printedBy(lookForADevice).empty()) {
        dlclose(alsa);
        GTEST_SKIP() << "this ALSA prints nothing for a missing device";
    }
    {
        // Lives only in this block, so that the check after it sees the library with its printing
        // restored.
        engine::AlsaQuiet quiet;
        EXPECT_EQ(mediatest::printedBy(lookForADevice), "");
    }
    EXPECT_NE(mediatest::printedBy(lookForADevice), "") << "its own printing is back";
    dlclose(alsa);
}
