# Libraries of the web build (emscripten), in place of cmake/Dependencies.cmake: the static libraries that
# scripts/web-deps builds from Debian's source packages into build/web-deps/prefix ($KELVARO_WEB_DEPS/prefix
# when that is set), and the header-only ones it links into that prefix from Debian's -dev packages. The
# targets carry the desktop's names, so platform/'s CMakeLists link them unchanged. Desktop-only libraries
# (SDL2, GTK, GIO, EGL, epoxy, fontconfig, curl, sodium, httplib, GoogleTest, Benchmark) have no target
# here: what needs them stays out of the web build.
if(DEFINED ENV{KELVARO_WEB_DEPS})
  set(web_deps "$ENV{KELVARO_WEB_DEPS}")
else()
  set(web_deps "${PROJECT_SOURCE_DIR}/build/web-deps")
endif()
set(KELVARO_WEB_DEPS_PREFIX "${web_deps}/prefix"
    CACHE PATH "Where scripts/web-deps installed the web build's libraries")
unset(web_deps)
set(prefix "${KELVARO_WEB_DEPS_PREFIX}")
foreach(file lib/libz.a lib/libdeflate.a lib/libturbojpeg.a lib/libzip.a lib/libfreetype.a lib/libharfbuzz.a
             lib/libsqlite3.a include/glm/glm.hpp include/nlohmann/json.hpp include/tiny_gltf.h)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "${prefix}/${file} is missing: run scripts/web-deps first")
  endif()
endforeach()

# kelvaro_web_library(TARGET FILE [INCLUDE folder] [DEPS targets...]): a static library of the prefix.
function(kelvaro_web_library target file)
  cmake_parse_arguments(ARG "" "INCLUDE" "DEPS" ${ARGN})
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${prefix}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${prefix}/include${ARG_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${ARG_DEPS}")
endfunction()

kelvaro_web_library(ZLIB::ZLIB libz.a)
kelvaro_web_library(PkgConfig::LIBDEFLATE libdeflate.a)
kelvaro_web_library(PkgConfig::TURBOJPEG libturbojpeg.a)
kelvaro_web_library(PkgConfig::LIBZIP libzip.a DEPS ZLIB::ZLIB)
kelvaro_web_library(PkgConfig::FREETYPE libfreetype.a INCLUDE /freetype2 DEPS ZLIB::ZLIB)
kelvaro_web_library(PkgConfig::HARFBUZZ libharfbuzz.a INCLUDE /harfbuzz DEPS PkgConfig::FREETYPE)
kelvaro_web_library(SQLite::SQLite3 libsqlite3.a)

# The page has no threads (no SharedArrayBuffer without COOP/COEP headers): nothing to link for them.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Header-only libraries (glm, nlohmann-json, tinygltf, stb), as system headers so their warnings stay theirs.
# They come from the prefix, not /usr/include, whose C library headers would hide emscripten's.
add_library(kelvaro_third_party INTERFACE)
target_include_directories(kelvaro_third_party SYSTEM INTERFACE "${prefix}/include")
unset(prefix)
