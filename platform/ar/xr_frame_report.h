// One frame of a WebXR session as the browser reports it, and how it reads in the AR framework's terms.
//
// The browser side packs a frame into floats (web/web_xr.js writes them, UnpackXrFrame reads them): the
// viewer's pose, the first hit of the hit test cast straight ahead from the viewer, and the planes of plane
// detection, each as its pose and its outline in the plane's own space. Poses are WebXR's: metres, +Y up,
// the viewer looking along its −Z. Nothing here talks to a browser.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/ar/ar_framework.h"

namespace kelvaro::ar {

struct XrPose {
    glm::vec3 position{0.0f};
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct XrPlaneReport {
    int id = 0;  // the browser side's number for the plane, stable while it is tracked
    bool horizontal = false;
    XrPose pose;  // the plane lies in the pose's x–z plane, its normal along the pose's +Y
    std::vector<glm::vec2> outline;  // points (x, z) in the plane's space
};

struct XrFrameReport {
    std::optional<XrPose> viewer;  // none while the device has lost its tracking
    std::optional<XrPose> hit;     // the hit's +Y is the normal of the surface hit
    std::vector<XrPlaneReport> planes;
};

// The packed layout, in floats:
//   tracked (0/1), viewer position xyz, orientation xyzw,
//   hit (0/1), hit position xyz, orientation xyzw,
//   plane count, then per plane: id, horizontal (0/1), position xyz, orientation xyzw, point count, x z ...
// Reading stops at the end of the data: a plane cut short is left out. Quaternions are normalised; a zero
// one reads as no rotation.
XrFrameReport UnpackXrFrame(std::span<const float> packed);

// Where a device camera posed like the viewer stands and looks, in the framework's terms (+Z forward).
CameraFrame CameraOfViewer(const XrPose& viewer);

// A horizontal plane's outline as the framework's rectangle: the world-space bounds of its points on x and
// z, at the height of the plane. None for a plane that is not horizontal, faces down (a ceiling) or has no
// points.
std::optional<DetectedPlane> RectangleOfPlane(const XrPlaneReport& plane);

}  // namespace kelvaro::ar
