// Mouse-wheel zoom of the viewer camera, for the desktop, where there is no two-finger pinch. A turn with
// the control key held is the mouse's pinch of the avatar (pinch_scale.h), never a zoom.
//
// The component sits on the orbit pivot, whose child camera looks at the pivot's origin along +Z from
// its −Z side (orbit_camera.h). Every frame, in the ordinary pass, in which the wheel turned while
// the pointer is not over an interface element, the camera's local z moves by zoomStep units per notch:
// a turn away from the user brings it nearer the pivot, a turn towards the user takes it further away.
// Its local x and y are kept, and the pivot never moves or turns.
//
// The only bound: a turn away from the user never brings the camera nearer than 0.5 units in front of
// the pivot (local z at most −0.5), so it never passes through it; a camera the pinch has already
// brought nearer stays where it is. Going away has no bound, as with the pinch. A disabled component does
// nothing.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class ScrollZoom : public Component {
public:
    // The camera's local z nearest to the pivot that a wheel turn may reach.
    static constexpr float kNearestLocalZ = -0.5f;

    // `camera`: the viewer camera, a child of the pivot; `input` and `events`: the scene's pointer and
    // interface state.
    ScrollZoom(render::Camera& camera, const Input& input, const ui::EventSystem& events);

    float zoomStep = 0.25f;  // units along the view per wheel notch

protected:
    void Update() override;

private:
    Ref<render::Camera> camera_;
    const Input& input_;
    const ui::EventSystem& events_;
};

}  // namespace kelvaro
