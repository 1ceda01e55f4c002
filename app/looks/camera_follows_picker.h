// Makes the viewer camera's background the colour picker's colour, alpha included, every frame while it
// is active ("ChangeCameraColor"). It sits on the background panel, so it runs only while the panel is
// open, and the colour restored at start stays until the panel first opens.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/ui/color_picker.h"

namespace kelvaro {

class CameraFollowsPicker : public Component {
public:
    CameraFollowsPicker(Ref<ui::ColorPicker> picker, Ref<render::Camera> camera)
        : picker_(RequireRef(picker, "the camera colour needs the picker")),
          camera_(RequireRef(camera, "the camera colour needs the viewer camera")) {}

protected:
    void Update() override { camera_->clearColor = picker_->color(); }

private:
    Ref<ui::ColorPicker> picker_;
    Ref<render::Camera> camera_;
};

}  // namespace kelvaro
