// The desktop's outward actions: which addresses reach the opener, and what it tells back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/desktop/DesktopDevice.hpp"
#include "tests/media/Printed.hpp"

// An address that may not open never reaches the system's opener.
TEST(DesktopDevice, RefusesAddressesThatAreNotWebOrMail) {
    engine::Log log;
    log.echo = false;
    engine::DesktopDevice device(log);
    for (const char* address : {"file:///etc/passwd", "--help", "/usr/bin/xterm"}) {
        device.openUrl(address);
        EXPECT_EQ(device.actions.back().kind, "refused") << address;
    }
    EXPECT_TRUE(log.contains("only http, https and mailto addresses open"));
}

namespace {

// Waits (at most about ten seconds) for the device to hear how its opener ended.
std::vector<engine::Device::Outcome> Outcomes(engine::Device& device) {
    for (int i = 0; i < 1000 && !device.outcomesWaiting(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return device.takeOutcomes();
}

}  // namespace

// The opener's own output never reaches our terminal; how it ended comes back as one outcome
// with one line for the log.
TEST(DesktopDevice, OpensWithTheOpenerQuietlyAndTellsHowItEnded) {
    using Kind = engine::Device::Outcome::Kind;
    quivela::test::TempDir bin;
    struct Case {
        const char* opener;  // xdg-open's script; null: there is none
        Kind kind;
        const char* note;
    };
    const Case cases[] = {
        {"echo opening; echo chatter >&2; exit 0", Kind::Opened, "opened https://example.org/"},
        {"echo no browser >&2; exit 4", Kind::NotOpened,
         "could not open https://example.org/ (xdg-open ended with status 4)"},
        {nullptr, Kind::NotOpened, "could not open https://example.org/: no xdg-open to run"},
    };
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", bin.path().c_str(), 1);
    for (const Case& c : cases) {
        std::filesystem::remove(bin.file("xdg-open"));
        if (c.opener) {
            bin.write("xdg-open", std::string("#!/bin/sh\n") + c.opener + "\n");
            std::filesystem::permissions(bin.file("xdg-open"), std::filesystem::perms::owner_all);
        }
        engine::Log log;
        log.echo = false;
        engine::DesktopDevice device(log);
        std::vector<engine::Device::Outcome> outcomes;
        const std::string printed = mediatest::printedBy([&] {
            device.openUrl("https://example.org/");
            outcomes = Outcomes(device);
        });
        EXPECT_EQ(printed, "") << c.note;
        ASSERT_EQ(outcomes.size(), 1u) << c.note;
        EXPECT_EQ(outcomes[0].kind, c.kind) << c.note;
        EXPECT_EQ(outcomes[0].subject, "https://example.org/");
        EXPECT_EQ(outcomes[0].note, c.note);
    }
    setenv("PATH", path.c_str(), 1);
}
