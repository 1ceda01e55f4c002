// Where to put a perspective camera so that a box fills its picture: the camera looks at the box's
// centre from a chosen direction (turned `yawDegrees` about the vertical from the front of an avatar
// that faces −Z, and `pitchDegrees` down from above), as close as it can while every corner of the box
// stays inside the picture with a margin.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/render/bounds.h"

namespace kelvaro::contact_sheet {

struct CameraView {
    float yawDegrees = 30.0f;  // positive: from the avatar's left-front
    // Down from level; none: chosen by the box, low for a tall one, higher for one wider than tall
    // (poses lying on the floor are seen better from above).
    std::optional<float> pitchDegrees;
    float fieldOfViewDegrees = 30.0f;  // vertical
    float margin = 0.06f;              // share of the picture left free at each edge
};

struct CameraPlacement {
    glm::vec3 position;
    glm::vec3 target;
};

CameraPlacement FrameBox(const render::Bounds& box, const CameraView& view, float aspect);

}  // namespace kelvaro::contact_sheet
