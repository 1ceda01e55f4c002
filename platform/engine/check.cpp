#include "platform/engine/check.h"

#include <cstdio>
#include <cstdlib>

namespace kelvaro {

void FailCheck(const char* what, std::source_location where) {
    std::fprintf(stderr, "%s:%u: check failed in %s: %s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(), what);
    std::abort();
}

}  // namespace kelvaro
