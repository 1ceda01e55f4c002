// Pictures of the rendered frame for the scene's components: a component asks for the next frame, and
// the program that draws the scene hands over the finished picture (stage and interface, 8-bit RGBA with
// alpha) once it has drawn it. Kept with the scene as an extension.
//
// The frame after the request is the one delivered: a component that hides the interface and then asks
// gets a picture without it. A request may ask for the picture drawn larger than the screen (2: twice the
// width and height); the program draws the frame once more at the largest scale asked for, or as large as
// the GPU allows, and every request of that frame gets that picture. A picture that cannot be read back
// completes the requests with nothing.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/task.h"
#include "platform/render/texture.h"

namespace kelvaro {

using FramePicture = std::shared_ptr<const render::Texture>;

class RenderedFrames : public SceneExtension {
public:
    explicit RenderedFrames(Scene&) {}

    // Completes after the next frame has been drawn (null when it could not be read back).
    Task<FramePicture> NextFrame(int scale = 1);

    bool HasRequests() const { return !waiting_.empty(); }
    // The largest scale the waiting requests ask for; 1 when none asks for more.
    int requestedScale() const { return requestedScale_; }
    // The drawing program, after drawing a frame: completes every request with this picture.
    void Deliver(const FramePicture& picture);

private:
    std::vector<TaskSource<FramePicture>> waiting_;
    int requestedScale_ = 1;
};

}  // namespace kelvaro
