// The camera reset: frames the current avatar whole, head to feet, from its front.
//
// FrameCurrentAvatar, with an avatar in the current slot: the camera target glides onto the avatar (as
// the placement's glide does), the pivot goes to the middle of the avatar's box and turns to the avatar's
// own yaw with a slight look down and no roll, and the camera, straight behind the pivot on its depth axis,
// steps back until the whole box fits kFilledHeight of the picture's height (and its width). The pivot
// sits a little below the box's middle, so that the box stands in the middle of the band between the
// slot bar and the mix bar, which lies kBandAboveMiddle of the picture's height above the picture's middle.
// Pans and zooms made before are undone. An empty slot changes nothing.
#pragma once

#include <functional>

#include "app/stage/avatar_placement.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace kelvaro {

class CameraFraming : public Component {
public:
    // The share of the picture's height the avatar fills, leaving room for the bars above and below.
    static constexpr float kFilledHeight = 0.62f;
    static constexpr float kLookDownDegrees = 4.0f;
    static constexpr float kBandAboveMiddle = 0.03f;

    struct Dependencies {
        Ref<AvatarPlacement> placement;
        Ref<GameObject> cameraTarget;  // the pivot's parent, glided onto the avatar
        Ref<GameObject> pivot;
        Ref<render::Camera> camera;     // the pivot's child
        std::function<float()> aspect;  // the picture's width over its height
    };

    explicit CameraFraming(const Dependencies& dependencies);

    void FrameCurrentAvatar();

private:
    Dependencies d_;
};

}  // namespace kelvaro
