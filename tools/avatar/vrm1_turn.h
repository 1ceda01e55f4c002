// Turns an assembled avatar to face +Z, as VRM 1.0 wants it (the builder makes it face −Z, as VRM 0.x
// wants): half a turn about the vertical axis, so x and z change sign in bone positions, vertices,
// normals, morph offsets and collider offsets. Bones keep carrying no rotation.
//
// VRM 1.0 spring chains end in a joint that is a tail only, where VRM 0.x adds a tail 7 cm beyond each
// leaf; so each leaf of a spring chain gets a tail bone there ("<leaf>_end", weighing no vertex), and the
// VRM 1.0 spring moves the same way as the 0.x one.
#pragma once

#include "tools/avatar/avatar_document.h"

namespace kelvaro::avatar {

AvatarDocument TurnForVrm1(AvatarDocument document);

}  // namespace kelvaro::avatar
