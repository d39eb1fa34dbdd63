# SDL2 and its companions for the browser build, as the one target the SDL backend links
# (PkgConfig::SDL2, the name the desktop build gets from pkg-config). The libraries are the static ones
# scripts/web-deps installs into VORKAL_WEB_DEPS; they are linked by path because Emscripten maps
# -lSDL2_mixer and friends to its own ports, which download at build time.
set(VORKAL_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web/deps/prefix" CACHE PATH "Libraries built by scripts/web-deps")
if(NOT EXISTS "${VORKAL_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 for wasm in ${VORKAL_WEB_DEPS}: run scripts/web-deps (or scripts/web) first")
endif()
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${VORKAL_WEB_DEPS}/include/SDL2;${VORKAL_WEB_DEPS}/include"
  INTERFACE_LINK_LIBRARIES
    "${VORKAL_WEB_DEPS}/lib/libSDL2_ttf.a;${VORKAL_WEB_DEPS}/lib/libharfbuzz.a;${VORKAL_WEB_DEPS}/lib/libfreetype.a;${VORKAL_WEB_DEPS}/lib/libSDL2_image.a;${VORKAL_WEB_DEPS}/lib/libpng16.a;${VORKAL_WEB_DEPS}/lib/libz.a;${VORKAL_WEB_DEPS}/lib/libSDL2_mixer.a;${VORKAL_WEB_DEPS}/lib/libSDL2.a")

# libc++ 13 keeps the coroutine types in std::experimental, and clang 14 warns on every coroutine that this
# will go; the warning is about the toolchain, not our code.
target_compile_options(vorkal_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
