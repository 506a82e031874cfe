#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/MixerAudio.hpp"
#include "engine/core/Log.hpp"

namespace {

std::string sounds() {
    return std::string(QUIVELA_ASSETS_DIR) + "/sounds";
}

// Runs with SDL's dummy audio driver (set by the test runner): a device that plays in time.
TEST(MixerAudio, PlaysAndStopsAClip) {
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log);
    ASSERT_TRUE(audio.hasDevice());
    int song = audio.play("songs/Encuentrame", true, 0.5f);
    int effect = audio.play("sfx/seleccion1", false, 1.f);
    ASSERT_GE(song, 0);
    ASSERT_GE(effect, 0);
    EXPECT_NE(song, effect);
    EXPECT_TRUE(audio.isPlaying(song));
    audio.setVolume(song, 0.2f);
    audio.stop(song);
    EXPECT_FALSE(audio.isPlaying(song));
    audio.stop(song);  // twice is harmless
    audio.stop(12345);
}

TEST(MixerAudio, AStoppedIdNeverStopsTheNextSoundOnItsChannel) {
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log);
    int first = audio.play("sfx/respuestaCorrecta", false, 1.f);
    audio.stop(first);
    int second = audio.play("songs/Iguales", true, 1.f);  // may reuse the channel
    audio.stop(first);
    EXPECT_TRUE(audio.isPlaying(second));
}

TEST(MixerAudio, UnknownClipsPlayNothingAndLogOnce) {
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log);
    EXPECT_EQ(audio.play("sfx/noExiste", false, 1.f), -1);
    EXPECT_EQ(audio.play("sfx/noExiste", false, 1.f), -1);
    EXPECT_EQ(audio.play("../sounds/sfx/seleccion1", false, 1.f), -1);
    EXPECT_EQ(audio.samples("sfx/noExiste"), nullptr);
    int lines = 0;
    for (const auto& l : log.lines()) lines += l.text.find("sfx/noExiste") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(MixerAudio, WithoutADeviceItIsSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Log log;
    log.echo = false;
    {
        engine::MixerAudio audio(sounds(), log);
        EXPECT_FALSE(audio.hasDevice());
        int id = audio.play("sfx/seleccion1", false, 1.f);
        EXPECT_EQ(id, -1);
        EXPECT_FALSE(audio.isPlaying(id));
        audio.stop(id);
        EXPECT_NE(audio.samples("sfx/seleccion1"), nullptr);  // scores still render
    }
    EXPECT_TRUE(log.contains("no audio device"));
    for (const auto& l : log.lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudio, NotOpeningTheDeviceIsSilentToo) {
    engine::Log log;
    log.echo = false;
    engine::MixerAudio audio(sounds(), log, false);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.play("sfx/seleccion1", false, 1.f), -1);
}

}  // namespace
