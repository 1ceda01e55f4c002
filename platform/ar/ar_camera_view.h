// Puts the device camera where the AR framework tracks it and shows the camera's picture behind the scene.
//
// It sits on the AR camera's object. Every frame after animation (LateUpdate), while its object is shown,
// the object takes the framework's camera pose, and a screen-filling quad far in front of the camera (a
// child, "CameraImage", drawn unlit and without shadows) shows the camera's picture, cropped to fill any
// screen up to twice as wide as tall (or tall as wide). A frame without a picture shows the last one.
#pragma once

#include <memory>

#include "platform/ar/ar_framework.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace kelvaro::ar {

class ArCameraView : public Component {
public:
    ArCameraView(std::shared_ptr<const ArFramework> framework, render::Camera& camera);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::shared_ptr<const ArFramework> framework_;
    Ref<render::Camera> camera_;
    render::MaterialPtr picture_;
};

}  // namespace kelvaro::ar
