# Shared flags and the helpers every folder uses to declare its targets.

add_library(kelvaro_flags INTERFACE)
target_compile_options(kelvaro_flags INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12 reports overlaps that cannot happen inside std::string's operator+ once it inlines at -O3
# (GCC bug 105329), so Release builds would fail on correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kelvaro_flags INTERFACE -Wno-restrict)
endif()
target_include_directories(kelvaro_flags INTERFACE ${PROJECT_SOURCE_DIR})
# Misuse checks (platform/engine/check.h) stay on in every build but the optimised one.
target_compile_definitions(kelvaro_flags INTERFACE $<$<NOT:$<CONFIG:Release>>:KELVARO_CHECKS>)
target_link_libraries(kelvaro_flags INTERFACE kelvaro_third_party Threads::Threads)
if(KELVARO_SANITIZE)
  target_compile_options(kelvaro_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(kelvaro_flags INTERFACE -fsanitize=address,undefined)
endif()

# kelvaro_library(NAME SOURCES ... DEPS ...)
function(kelvaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC kelvaro_flags ${ARG_DEPS})
endfunction()

# kelvaro_executable(NAME SOURCES ... DEPS ...)
function(kelvaro_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvaro_flags ${ARG_DEPS})
  # Programs sit together in bin/, where scripts and scenarios find them.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# kelvaro_test(NAME [USES_GL] SOURCES ... DEPS ...): a GoogleTest program whose cases ctest lists one
# by one. USES_GL marks programs that open an OpenGL context: they run without leak detection, because
# LeakSanitizer's stop-the-world tracer can crash at exit while Mesa's rasteriser threads are about.
include(GoogleTest)
function(kelvaro_test name)
  cmake_parse_arguments(ARG "USES_GL" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvaro_flags ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    KELVARO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KELVARO_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  set(leak_detection 1)
  if(ARG_USES_GL)
    set(leak_detection 0)
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=${leak_detection}:abort_on_error=1")
endfunction()
