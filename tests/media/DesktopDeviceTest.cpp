#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/desktop/DesktopDevice.hpp"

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
