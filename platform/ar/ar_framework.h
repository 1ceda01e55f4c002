// What the stage needs of a device's AR framework, as one interface with a desktop implementation
// (no AR: desktop_ar_framework.h) and a simulated one for tests and scenarios (simulated_ar_framework.h).
//
// The framework answers an availability check over several frames, runs or pauses its session, tracks the
// device camera (its pose in the session's space and the picture it sees) and finds planes while plane
// detection asks for them. Poses are in the session's world space, metres, +Y up. It is driven from the main
// thread: the availability check once per frame until it has an answer, Track once per frame while the
// session runs. It owns no scene objects; the session and plane components (ar_session.h,
// ar_plane_manager.h) show what it reports.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/ar/ar_session_state.h"
#include "platform/render/texture.h"

namespace kelvaro::ar {

// Where the device camera stands and what it sees.
struct CameraFrame {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera looks along its local +Z, +Y up
    render::TexturePtr image;                    // none while the camera shows nothing
};

// A plane the framework has found: a rectangle around `center` in the plane y = center.y, `size` wide along
// world x and z (horizontal planes only).
struct DetectedPlane {
    int id = 0;  // stable while the plane is tracked
    glm::vec3 center{0.0f};
    glm::vec2 size{1.0f};
};

class ArFramework {
public:
    virtual ~ArFramework() = default;

    // The state as last reported.
    virtual ArSessionState state() const = 0;
    // One frame of the availability check: starts it when none is under way and the state is None, and
    // gives the state after this frame (CheckingAvailability until the answer is in).
    virtual ArSessionState CheckAvailability() = 0;

    // Runs or pauses the session. A paused session keeps its planes and tracking.
    virtual void SetRunning(bool running) = 0;
    // Discards the tracking and every detected plane; a running session starts again from nothing.
    virtual void Reset() = 0;
    // One frame of a running session: the camera moves, planes may be found.
    virtual void Track() = 0;

    virtual void SetPlaneDetection(PlaneDetection detection) = 0;
    virtual CameraFrame camera() const = 0;
    virtual std::vector<DetectedPlane> planes() const = 0;
};

}  // namespace kelvaro::ar
