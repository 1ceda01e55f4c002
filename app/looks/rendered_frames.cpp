#include "app/looks/rendered_frames.h"

#include <utility>

namespace kelvaro {

Task<FramePicture> RenderedFrames::NextFrame() {
    return waiting_.emplace_back().task();
}

void RenderedFrames::Deliver(const FramePicture& picture) {
    std::vector<TaskSource<FramePicture>> answered = std::exchange(waiting_, {});
    for (TaskSource<FramePicture>& request : answered) request.SetResult(picture);
}

}  // namespace kelvaro
