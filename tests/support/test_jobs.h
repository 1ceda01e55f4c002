// The job pool of a test program, for helpers that load avatars without a fixture of their own to hold
// one: made on first use, joined when the program ends. Fixtures that own a scene own their pool instead.
#pragma once

#include "platform/engine/job_pool.h"

namespace kelvaro::testing {

JobPool& TestJobs();

}  // namespace kelvaro::testing
