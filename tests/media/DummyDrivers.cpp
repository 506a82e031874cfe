// SDL reads its drivers from the environment when a subsystem starts: these tests use the
// dummy video and audio drivers unless the environment names others.
#include <cstdlib>

namespace {

const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
