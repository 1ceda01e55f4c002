#include "app/looks/rendered_frames.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

Task<FramePicture> RenderedFrames::NextFrame(int scale) {
    requestedScale_ = std::max(requestedScale_, scale);
    return waiting_.emplace_back().task();
}

void RenderedFrames::Deliver(const FramePicture& picture) {
    std::vector<TaskSource<FramePicture>> answered = std::exchange(waiting_, {});
    requestedScale_ = 1;
    for (TaskSource<FramePicture>& request : answered) request.SetResult(picture);
}

}  // namespace kelvaro
