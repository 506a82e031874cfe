// Fonts from a folder (the web build has no fontconfig): faces by their file names, a missing
// one warned about and drawn with nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/render/FontLibrary.hpp"
#include "tests/testkit/Harness.hpp"

using engine::FontLibrary;

TEST(FontLibrary, FolderHoldsTheFacesByFileName) {
    engine::Log log;
    log.echo = false;
    FontLibrary installed(log);
    const std::string ui = installed.file(FontLibrary::Face::Ui);
    ASSERT_FALSE(ui.empty()) << "the ui font is installed where the tests run";

    quivela::test::TempDir dir;
    std::filesystem::copy_file(ui, dir.file(FontLibrary::fileName(FontLibrary::Face::Ui)));
    FontLibrary fonts(log, dir.path());
    EXPECT_EQ(fonts.file(FontLibrary::Face::Ui), dir.file("Quicksand-Regular.ttf"));
    EXPECT_NE(fonts.get(FontLibrary::Face::Ui, 24), nullptr);

    EXPECT_EQ(fonts.file(FontLibrary::Face::Emoji), "");
    EXPECT_EQ(fonts.get(FontLibrary::Face::Emoji, 24), nullptr);
    EXPECT_TRUE(log.contains("font not installed: Noto Color Emoji"));
}
