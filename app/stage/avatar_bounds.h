// Where an avatar is, as a box: the world box around every renderer of the avatar as it is deformed now,
// and whether a screen point lies over that box.
//
// The box is exact for the current pose (worked out on the CPU), so it is for one-off questions (where to
// put a new avatar, how to frame one, what the pointer is over), not for every frame.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/game_object.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"

namespace kelvaro {

// Empty for an object without renderers.
render::Bounds AvatarBounds(const GameObject& avatar);

// Whether the ray from `camera` through `screenPoint` (pixels, origin bottom-left, on a screen of
// `screenSize` pixels that the camera fills) passes through the avatar's box.
bool IsScreenPointOverAvatar(const render::Camera& camera, glm::vec2 screenSize, const GameObject& avatar,
                             glm::vec2 screenPoint);

}  // namespace kelvaro
