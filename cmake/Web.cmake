# The browser build (emcmake): the libraries come from the prefix scripts/web-deps.sh fills,
# the fonts from a folder scripts/web-build.sh makes.
set(QUIVELA_BENCH OFF CACHE BOOL "" FORCE)
set(QUIVELA_WEB_FONTS "" CACHE PATH "Folder of the font files the page ships")
if(NOT IS_DIRECTORY "${QUIVELA_WEB_FONTS}")
  message(FATAL_ERROR "QUIVELA_WEB_FONTS must name the fonts folder (scripts/web-build.sh makes it)")
endif()

# HarfBuzz's package names Threads::Threads.
find_package(Threads REQUIRED)
find_package(PNG REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
target_link_libraries(quivela_sdl INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
                                            SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static PNG::PNG)

# The code catches exceptions (parse errors, the store's rollback): wasm exceptions, not aborts.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
