// The blend-shape look-at applier, for avatars whose file says lookAtTypeName "BlendShape": sets the
// "lookleft" / "lookright" expressions from the yaw and "lookup" / "lookdown" from the pitch, each as a
// weight mapped by its curve mapper and held at most 1.
#pragma once

#include "platform/engine/ref.h"
#include "platform/vrm/curve_mapper.h"
#include "platform/vrm/look_at_applier.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"

namespace kelvaro::vrm {

class VrmLookAtBlendShapeApplier : public LookAtApplier {
public:
    Ref<VrmBlendShapeProxy> proxy;
    CurveMapper horizontal{90.0f, 1.0f};
    CurveMapper verticalDown{90.0f, 1.0f};
    CurveMapper verticalUp{90.0f, 1.0f};

    void ApplyLookAt(float yawDegrees, float pitchDegrees) override;
};

}  // namespace kelvaro::vrm
