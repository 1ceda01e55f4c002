#include "platform/engine/check.h"

#include <cstdio>
#include <cstdlib>

namespace kelvaro {

void FailCheck(const char* what, const char* file, int line, const char* function) {
    std::fprintf(stderr, "%s:%d: check failed in %s: %s\n", file, line, function, what);
    std::abort();
}

}  // namespace kelvaro
