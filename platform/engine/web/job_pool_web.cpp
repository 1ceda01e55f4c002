// The job pool of the web build, where a page without cross-origin isolation has no threads: there are
// no workers, and every job runs on the calling thread as it is submitted, so a Job is done when Submit
// returns and an awaiting routine goes on in its next pass. ParallelFor runs its indices in order on the
// caller. The header's interface and its rules for jobs are the same as with workers (job_pool.h).
#include <exception>

#include "platform/engine/job_pool.h"

namespace kelvaro {

unsigned JobPool::DefaultWorkerCount() {
    return 0;
}

JobPool::JobPool(unsigned /*workerCount: none can start here*/) {}

JobPool::~JobPool() = default;

void JobPool::Enqueue(std::function<void()> work, bool /*first*/) {
    work();
}

void JobPool::ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    // As with workers: every index runs, and the first exception comes out after them.
    std::exception_ptr error;
    for (size_t i = 0; i < count; ++i) {
        try {
            body(i);
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);
}

void JobPool::WaitIdle() {}

}  // namespace kelvaro
