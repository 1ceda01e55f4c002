// Body builds other than the default: the finished avatar (skeleton, skin and spring colliders) is
// reshaped bone by bone, each bone's part scaled about its joint in the rest pose, so that poses can be
// tried on other proportions. The head, the feet and the hair keep their size; the feet are put back
// on the floor. Does not change the face, the textures or the skin weights.
#pragma once

#include "tools/avatar/avatar_document.h"
#include "tools/avatar/avatar_options.h"

namespace kelvaro::avatar {

// Leaves a default-build document as it is.
void ReshapeBody(AvatarDocument& document, BodyBuild build);

}  // namespace kelvaro::avatar
