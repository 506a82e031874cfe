# Configure check results for emcc (emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()); made by web-deps.sh.
