# The web build's libraries, under the target names the desktop build gets from Dependencies.cmake, so
# that each folder's CMakeLists links the same names in both builds.
#
# Compiled libraries come from KELVARO_WEB_PREFIX (scripts/web-deps builds them there with emscripten);
# header-only ones are Debian's, from /usr/include. /usr/include itself is never put on the include path
# (its C library headers would hide emscripten's): each header-only library is reached through a folder
# of links to its own headers alone.
set(KELVARO_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web-deps installed the web build's libraries")
foreach(file IN ITEMS toolchain.cmake libraries.cmake)
  if(EXISTS "${PROJECT_SOURCE_DIR}/cmake/web/${file}")
    include("${PROJECT_SOURCE_DIR}/cmake/web/${file}")
  endif()
endforeach()

# Exceptions as WebAssembly's own (the code throws and catches; emscripten's default aborts on a throw).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# C++20 coroutines through the library's experimental header (platform/engine/web/include/coroutine).
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine)
# A routine resuming the one that awaited it is a tail call (symmetric transfer), which WebAssembly needs
# its tail-call feature for (every current browser engine has it).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/platform/engine/web/include")

# No threads on the web (no SharedArrayBuffer without cross-origin isolation): an empty stand-in.
add_library(Threads::Threads INTERFACE IMPORTED)

# Header-only libraries through links to their headers.
set(web_headers "${PROJECT_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(entry IN ITEMS glm nlohmann stb tiny_gltf.h)
  if(NOT EXISTS "/usr/include/${entry}")
    message(FATAL_ERROR "/usr/include/${entry} is missing (scripts/setup installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${entry}" "${web_headers}/${entry}" SYMBOLIC)
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${web_headers}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_headers}")

# Compiled libraries: each a static archive of the prefix, with the archives it needs after it.
# (Plain interface libraries behind the names: an imported one would refuse a prefix not built yet.)
function(kelvaro_web_library alias)
  cmake_parse_arguments(ARG "" "" "NAMES;OPTIONAL" ${ARGN})
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" target "kelvaro_web_${alias}")
  add_library(${target} INTERFACE)
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} SYSTEM INTERFACE "${KELVARO_WEB_PREFIX}/include")
  foreach(name IN LISTS ARG_NAMES ARG_OPTIONAL)
    set(found "${KELVARO_WEB_PREFIX}/lib/lib${name}.a")
    if(EXISTS "${found}")
      target_link_libraries(${target} INTERFACE "${found}")
    elseif(name IN_LIST ARG_NAMES)
      message(WARNING "${found} is missing: run scripts/web-deps")
    endif()
  endforeach()
endfunction()
kelvaro_web_library(PkgConfig::ZLIB NAMES z)
kelvaro_web_library(PkgConfig::LIBZIP NAMES zip)
target_link_libraries(kelvaro_web_PkgConfig_LIBZIP INTERFACE PkgConfig::ZLIB)
kelvaro_web_library(PkgConfig::LIBDEFLATE NAMES deflate)
kelvaro_web_library(PkgConfig::TURBOJPEG NAMES turbojpeg)
kelvaro_web_library(PkgConfig::FREETYPE NAMES freetype OPTIONAL png16 png bz2 brotlidec brotlicommon)
target_link_libraries(kelvaro_web_PkgConfig_FREETYPE INTERFACE PkgConfig::ZLIB)
kelvaro_web_library(PkgConfig::HARFBUZZ NAMES harfbuzz)
target_link_libraries(kelvaro_web_PkgConfig_HARFBUZZ INTERFACE PkgConfig::FREETYPE)
target_include_directories(kelvaro_web_PkgConfig_FREETYPE SYSTEM INTERFACE "${KELVARO_WEB_PREFIX}/include/freetype2")
target_include_directories(kelvaro_web_PkgConfig_HARFBUZZ SYSTEM INTERFACE "${KELVARO_WEB_PREFIX}/include/harfbuzz")
kelvaro_web_library(SQLite::SQLite3 NAMES sqlite3)

# tinygltf is a shared library on Debian; the web build compiles its one header into an archive here.
add_library(kelvaro_web_tinygltf STATIC "${PROJECT_SOURCE_DIR}/platform/vrm/web/tinygltf_implementation.cpp")
target_include_directories(kelvaro_web_tinygltf SYSTEM PUBLIC "${web_headers}" "${web_headers}/stb")
target_compile_definitions(kelvaro_web_tinygltf PUBLIC TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE)
add_library(TinyGLTF::TinyGLTF ALIAS kelvaro_web_tinygltf)

# GL through emscripten's OpenGL ES 3.0 headers (WebGL 2), behind the few calls of libepoxy the renderer
# makes (platform/render/web/epoxy/gl.h).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY INTERFACE "${PROJECT_SOURCE_DIR}/platform/render/web")

# Header-only libraries, included as system headers so their warnings stay theirs.
add_library(kelvaro_third_party INTERFACE)
target_include_directories(kelvaro_third_party SYSTEM INTERFACE "${web_headers}/stb")
target_link_libraries(kelvaro_third_party INTERFACE nlohmann_json::nlohmann_json glm::glm)
