/*
 * Finds ALSA's error-handler setter at run time and installs an empty handler; destruction puts
 * ALSA's own printing back. Where there is no ALSA, both functions do nothing.
 */
#include "engine/audio/AlsaQuiet.hpp"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

namespace {

// ALSA's snd_lib_error_handler_t; a null handler puts its own printing back.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignore(const char*, int, const char*, int, const char*, ...) {}

void setHandler(void* library, ErrorHandler handler) {
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(handler);
}

}  // namespace

AlsaQuiet::AlsaQuiet() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (library_) setHandler(library_, ignore);
}

AlsaQuiet::~AlsaQuiet() {
    if (!library_) return;
    // Must come before dlclose: SDL may still hold the library, which would go on calling ignore
    // after this object is gone.
    setHandler(library_, nullptr);
    dlclose(library_);
}

#else

AlsaQuiet::AlsaQuiet() = default;
AlsaQuiet::~AlsaQuiet() = default;

#endif

}  // namespace engine
