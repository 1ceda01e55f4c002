// A scripted AR framework for tests and scenario runs: a device camera at a pose the script sets, the
// picture it sees, and floor planes that are "found" a few frames after the session starts running with
// horizontal plane detection.
//
// The availability check takes `checkFrames` frames and then answers `availability` (Ready unless the
// script says otherwise). A running session reports SessionInitializing until its first tracked frame and
// SessionTracking after it; a paused one reports Ready. Reset forgets the planes found so far: they are
// found again `framesToFindPlanes` tracked frames later. Plane detection starts as None.
#pragma once

#include <vector>

#include "platform/ar/ar_framework.h"

namespace kelvaro::ar {

struct SimulatedArScript {
    ArSessionState availability = ArSessionState::Ready;
    int checkFrames = 3;
    // A camera without an image sees a plain room: wall above, floor below. It starts at the origin looking
    // along −Z.
    CameraFrame camera{glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 1.0f, 0.0f), nullptr};
    std::vector<DetectedPlane> floorPlanes;
    int framesToFindPlanes = 2;
};

class SimulatedArFramework final : public ArFramework {
public:
    explicit SimulatedArFramework(SimulatedArScript script);

    ArSessionState state() const override { return state_; }
    ArSessionState CheckAvailability() override;

    void SetRunning(bool running) override;
    void Reset() override;
    void Track() override;

    void SetPlaneDetection(PlaneDetection detection) override { detection_ = detection; }
    CameraFrame camera() const override { return script_.camera; }
    std::vector<DetectedPlane> planes() const override { return found_; }

    // Moves the device: the camera's new pose, reported from the next tracked frame on.
    void MoveCamera(glm::vec3 position, glm::quat rotation);
    PlaneDetection planeDetection() const { return detection_; }

private:
    SimulatedArScript script_;
    ArSessionState state_ = ArSessionState::None;
    int checkedFrames_ = 0;
    bool running_ = false;
    int trackedFrames_ = 0;  // frames tracked with horizontal detection since start or the last reset
    PlaneDetection detection_ = PlaneDetection::None;
    std::vector<DetectedPlane> found_;
};

// The plain room picture a scripted camera sees when it is given none: a warm wall with a window at its
// upper left over a wooden floor.
render::TexturePtr MakeRoomPicture();

}  // namespace kelvaro::ar
