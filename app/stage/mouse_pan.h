// The mouse's two-finger pan: dragging with the right or the middle button held pans the viewer camera
// as the first of two fingers does (camera_pan.h), by the pointer's movement of each frame.
//
// Every frame, in the ordinary pass: a pan starts when the right or middle button goes down while the
// pointer is not over an interface element, and lasts until neither is held; each frame of it in which the
// pointer moved makes one pan step. A disabled component does nothing and drops a pan under way.
#pragma once

#include "app/stage/camera_pan.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class MousePan : public Component {
public:
    MousePan(CameraPan& pan, const Input& input, const ui::EventSystem& events);

protected:
    void Update() override;
    void OnDisable() override { panning_ = false; }

private:
    Ref<CameraPan> pan_;
    const Input& input_;
    const ui::EventSystem& events_;
    bool panning_ = false;
};

}  // namespace kelvaro
