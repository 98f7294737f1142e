# SDL2, SDL2_mixer, SDL2_ttf and FreeType as scripts/web.sh built them for wasm.
# They are linked by file path: emcc would map -lSDL2_mixer and friends to its
# own ports, which it would then try to fetch.
set(LABIRINTO_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the wasm libraries")
if(NOT LABIRINTO_WEB_PREFIX OR NOT EXISTS "${LABIRINTO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no wasm libraries in '${LABIRINTO_WEB_PREFIX}': build through ./web")
endif()
set(_p ${LABIRINTO_WEB_PREFIX})
find_file(LABIRINTO_JSON_HEADER nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT LABIRINTO_JSON_HEADER)
  message(FATAL_ERROR "nlohmann/json.hpp not found in /usr/include (package nlohmann-json3-dev)")
endif()
# Only the header-only library's own folder joins the include path, never all of
# /usr/include (whose C headers are the host's).
set(_hostinc ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${_hostinc})
if(NOT EXISTS ${_hostinc}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${_hostinc}/nlohmann SYMBOLIC)
endif()
add_library(labirinto_web_libs INTERFACE)
target_include_directories(labirinto_web_libs INTERFACE ${_p}/include/SDL2 ${_p}/include ${_hostinc})
target_link_libraries(labirinto_web_libs INTERFACE ${_p}/lib/libSDL2_mixer.a ${_p}/lib/libSDL2_ttf.a
  ${_p}/lib/libfreetype.a ${_p}/lib/libSDL2.a)
# Content errors travel as exceptions, so they must be catchable in wasm too.
target_compile_options(labirinto_web_libs INTERFACE -fexceptions)
target_link_options(labirinto_web_libs INTERFACE -fexceptions)
# This clang still takes coroutines from std::experimental (see engine/Routine.h)
# and warns at every coroutine about it.
target_compile_options(labirinto_web_libs INTERFACE -Wno-deprecated-experimental-coroutine)
# The browser tests' deliberately broken build (browser/tests/broken.sh): faults
# the tests must catch, never in a build that is served.
option(LABIRINTO_BROKEN_PAGE "Build the deliberately broken page for the browser tests" OFF)
if(LABIRINTO_BROKEN_PAGE)
  add_compile_definitions(LABIRINTO_BROKEN_PAGE)
endif()
