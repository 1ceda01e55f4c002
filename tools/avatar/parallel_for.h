// Runs independent pieces of work on several threads: painting rows of a texture, building the face
// for each blend shape. The work function must not change shared state.
#pragma once

#include <functional>

namespace kelvaro::avatar {

// Calls work(i) for every i in [0, count), spread over up to eight threads; returns when all are done.
void ParallelFor(int count, const std::function<void(int index)>& work);

}  // namespace kelvaro::avatar
