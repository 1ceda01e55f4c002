// Gives a VRM avatar its gaze: the gaze component on the root (head bone from the humanoid bones) and
// the applier the file asks for: eye bones for lookAtTypeName "Bone", look expressions for
// "BlendShape". Curve mappers take the file's degree maps (xRange → input range, yRange → output
// maximum); where the file gives none, the defaults are 90° → 10° for eye bones and 90° → 1 for
// expressions.
#pragma once

#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_humanoid.h"

namespace kelvaro::vrm {

// Nothing without a head bone.
void AttachLookAt(const AvatarParts& parts, const Vrm0FirstPerson& firstPerson, const HumanBoneRefs& bones,
                  VrmBlendShapeProxy* proxy);
// VRM 1.0: type "bone" or "expression", range maps as the mappers (inputMaxValue → input range,
// outputScale → output maximum), the eye point offsetFromHeadBone, and the rest frames of head and eyes.
void AttachLookAt(const AvatarParts& parts, const Vrm1LookAt& lookAt, const HumanBoneRefs& bones,
                  VrmBlendShapeProxy* proxy);

}  // namespace kelvaro::vrm
