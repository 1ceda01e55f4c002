// A headless scene with input for the stage's touch controls: frames of 0.02 s, touches and the mouse
// injected through the Input queue, the viewer rig the application builds, and the projection the
// renderer draws with, to tell where things land on a 1080 × 1920 screen.
//
// The viewer rig: the orbit pivot at (0, 1, 0) turned to face the avatars (yaw 180°), and the camera as
// its child, 5 units back along the pivot's depth axis, looking at the pivot's origin. From the front the
// camera stands at (0, 1, 5) and looks along −Z.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/input/camera_geometry.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace kelvaro::testing {

inline constexpr float kFrameSeconds = 0.02f;
inline constexpr glm::vec2 kScreenSize{1080.0f, 1920.0f};

struct ViewerRig {
    GameObject* pivot = nullptr;
    render::Camera* camera = nullptr;
};

class StageTouchFixture : public ::testing::Test {
protected:
    void Frame(std::vector<InputEvent> events = {}) {
        for (InputEvent& event : events) input.Queue(std::move(event));
        scene.RunFrame(kFrameSeconds);
    }

    ViewerRig MakeViewerRig() {
        GameObject& pivot = scene.CreateObject("ObservationCamera");
        pivot.transform().SetPosition({0.0f, 1.0f, 0.0f});
        pivot.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        GameObject& cameraObject = scene.CreateObject("Camera", &pivot);
        cameraObject.transform().SetLocalPosition({0.0f, 0.0f, -5.0f});
        return {&pivot, &cameraObject.AddComponent<render::Camera>()};
    }

    // Where a world point lands on the screen, in pixels from the bottom-left corner.
    static glm::vec2 OnScreen(const render::Camera& camera, const glm::vec3& worldPoint) {
        const CameraGeometry geometry{camera.ViewMatrix(),
                                      camera.ProjectionMatrix(kScreenSize.x / kScreenSize.y),
                                      Viewport{0.0f, 0.0f, kScreenSize.x, kScreenSize.y}};
        return glm::vec2(geometry.WorldToScreenPoint(worldPoint));
    }

    // The angle of the turn from one rotation to the other.
    static float DegreesBetween(const glm::quat& a, const glm::quat& b) {
        const glm::quat turn = glm::normalize(glm::inverse(a) * b);
        // From the vector part: exact near zero, where the cosine in w is not.
        return glm::degrees(2.0f * std::asin(std::min(glm::length(glm::vec3(turn.x, turn.y, turn.z)), 1.0f)));
    }

    Scene scene;
    Input input{scene};
};

}  // namespace kelvaro::testing
