#include "app/stage/camera_framing.h"

#include <algorithm>
#include <cmath>

#include "app/stage/avatar_bounds.h"

namespace kelvaro {

CameraFraming::CameraFraming(const Dependencies& dependencies) : d_(dependencies) {
    RequireRef(d_.placement, "the camera framing needs the placement");
    RequireRef(d_.cameraTarget, "the camera framing needs the camera target");
    RequireRef(d_.pivot, "the camera framing needs the pivot");
    RequireRef(d_.camera, "the camera framing needs the camera");
    KELVARO_CHECK(d_.aspect, "the camera framing needs the picture's aspect");
}

void CameraFraming::FrameCurrentAvatar() {
    const GameObject* avatar = d_.placement->CurrentAvatar();
    if (avatar == nullptr) return;
    const glm::vec3 standing = avatar->transform().position();
    render::Bounds box = AvatarBounds(*avatar);
    if (box.empty) box.Encapsulate(standing);

    const float tanHalf = std::tan(glm::radians(d_.camera->fieldOfView) * 0.5f);
    const float filled = tanHalf * kFilledHeight;
    const glm::vec3 half = glm::max(box.size() * 0.5f, glm::vec3(0.05f));
    const float aspect = std::max(d_.aspect(), 1e-3f);
    const float distance = std::max(half.y / filled, half.x / (filled * aspect)) + half.z;
    // The picture is 2 × tanHalf × distance high at the box's front.
    const float lowered = kBandAboveMiddle * 2.0f * tanHalf * (distance - half.z);

    d_.placement->GlideCameraToAvatar();
    // The target arrives at the avatar's position, so the pivot's place is given from there.
    d_.pivot->transform().SetLocalPosition(box.center() - standing - glm::vec3(0.0f, lowered, 0.0f));
    d_.pivot->transform().SetLocalEulerAngles({kLookDownDegrees, avatar->transform().eulerAngles().y, 0.0f});
    d_.camera->transform().SetLocalPosition({0.0f, 0.0f, -distance});
}

}  // namespace kelvaro
