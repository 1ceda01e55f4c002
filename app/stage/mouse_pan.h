// The mouse's two-finger pan: dragging with the right or the middle button held pans the viewer camera
// the way the first of two fingers does (camera_pan.h), but by the pointer's movement itself rather than
// by movement over time: the point of the stage at the pivot's depth stays under the pointer, whatever
// the frame rate.
//
// Every frame, in the ordinary pass: a pan starts when the right or middle button goes down while the
// pointer is not over an interface element, and lasts until neither is held; each later frame in which the
// pointer moved makes one pan step. A disabled component does nothing and drops a pan under way.
#pragma once

#include <functional>

#include "app/stage/camera_pan.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class MousePan : public Component {
public:
    // `camera`: the viewer camera, a child of the pivot; `screenHeight`: the picture's height in pixels.
    MousePan(CameraPan& pan, const render::Camera& camera, const Input& input, const ui::EventSystem& events,
             std::function<float()> screenHeight);

protected:
    void Update() override;
    void OnDisable() override { panning_ = false; }

private:
    Ref<CameraPan> pan_;
    Ref<const render::Camera> camera_;
    std::function<float()> screenHeight_;
    const Input& input_;
    const ui::EventSystem& events_;
    bool panning_ = false;
};

}  // namespace kelvaro
