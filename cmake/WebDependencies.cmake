# The web build (emscripten): the libraries of cmake/web/Dependencies.cmake (built by scripts/web-deps from
# Debian's sources, under the desktop's target names), and what the application's code needs of the
# compiler and of the few libraries the page has in other forms.
include(${CMAKE_CURRENT_LIST_DIR}/web/Dependencies.cmake)

# Exceptions as WebAssembly's own (the code throws and catches; emscripten's default aborts on a throw).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# C++20 coroutines through the library's experimental header (platform/engine/web/include/coroutine).
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine)
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/platform/engine/web/include")
# A routine resuming the one that awaited it is a tail call (symmetric transfer), which WebAssembly needs
# its tail-call feature for (every current browser engine has it).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# tinygltf is a shared library on Debian; the web build compiles its one header into an archive here.
add_library(kelvaro_web_tinygltf STATIC "${PROJECT_SOURCE_DIR}/platform/vrm/web/tinygltf_implementation.cpp")
target_link_libraries(kelvaro_web_tinygltf PUBLIC kelvaro_third_party)
target_compile_definitions(kelvaro_web_tinygltf PUBLIC TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE)
add_library(TinyGLTF::TinyGLTF ALIAS kelvaro_web_tinygltf)

# GL through emscripten's OpenGL ES 3.0 headers (WebGL 2), behind the few calls of libepoxy the renderer
# makes (platform/render/web/epoxy/gl.h).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY INTERFACE "${PROJECT_SOURCE_DIR}/platform/render/web")
