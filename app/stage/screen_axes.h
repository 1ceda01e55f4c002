// Where the screen's horizontal axis lies in the stage's space, for the touch controls of the stage.
//
// A camera here looks along its local +Z with +Y up, in a right-handed space, so the right-hand side of
// the picture is the camera's local −X. The touch controls write their horizontal steps "along the
// screen's right" and multiply by this sign, so that a drag to the right turns and pans the stage with
// the finger. Vertical steps need nothing: the screen's up is the camera's local +Y.
#pragma once

namespace kelvaro {

inline constexpr float kScreenRightAlongLocalX = -1.0f;

}  // namespace kelvaro
