#include "tests/support/test_jobs.h"

namespace kelvaro::testing {

JobPool& TestJobs() {
    static JobPool jobs;
    return jobs;
}

}  // namespace kelvaro::testing
