// Checks for programmer misuse: a required collaborator that was never given, a reference used after its
// object was destroyed. In checked builds (every build but Release) a failed check prints what was wrong
// and where, then aborts; Release builds skip the test. Bad input is never checked this way: it is an
// error value (result.h).
#pragma once

#include <source_location>

namespace kelvaro {

[[noreturn]] void FailCheck(const char* what, std::source_location where);

}  // namespace kelvaro

#ifdef KELVARO_CHECKS
#define KELVARO_CHECK(condition, what) \
    ((condition) ? void() : ::kelvaro::FailCheck((what), std::source_location::current()))
#else
#define KELVARO_CHECK(condition, what) ((void)0)
#endif
