// Checks for programmer misuse: a required collaborator that was never given, a reference used after its
// object was destroyed. In checked builds (every build but Release) a failed check prints what was wrong
// and where, then aborts; Release builds skip the test. Bad input is never checked this way: it is an
// error value (result.h).
#pragma once

namespace kelvaro {

// File, line and function come from the macro: std::source_location is missing from some toolchains we
// build with (clang 14 over libstdc++ 12).
[[noreturn]] void FailCheck(const char* what, const char* file, int line, const char* function);

}  // namespace kelvaro

#ifdef KELVARO_CHECKS
#define KELVARO_CHECK(condition, what) \
    ((condition) ? void() : ::kelvaro::FailCheck((what), __FILE__, __LINE__, __func__))
#else
#define KELVARO_CHECK(condition, what) ((void)0)
#endif
