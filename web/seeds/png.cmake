# Configure check results for emcc (emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()); made by web-deps.sh.
set(HAVE_LD_VERSION_SCRIPT "1" CACHE INTERNAL "")
