// The gaze component on a VRM avatar root: turns the eyes towards a target object.
//
// Each update, while enabled and while the head bone exists: the target's world position is taken
// into the head bone's local frame (its full world-to-local mapping, so the avatar's scale applies),
// xAjustValue is added to x and yAjustValue to y (z, the forward axis, stays), and the point becomes a
// yaw and a pitch in degrees (the head faces −Z: yaw > 0 to the avatar's right, pitch > 0 up), which
// the applier turns into eye movement. A VRM 1.0 head is read through its rest frame (SetVrm1RestFrame):
// the point is first taken from the eye point (offsetFromHead, in the head's space) and turned so that
// the head's rest rotation below the root reads as a VRM 0.x head's (none).
//
// updateTiming chooses when that happens: in the ordinary update pass, in the pass after animation
// (LateUpdate, after the pose has been applied), or only when LookAt is called.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/vrm/look_at_applier.h"

namespace kelvaro::vrm {

enum class LookAtUpdateTiming { Manual, Update, AfterAnimation };

class VrmLookAtHead : public Component {
public:
    Ref<GameObject> target;
    Ref<GameObject> head;
    Ref<LookAtApplier> applier;
    LookAtUpdateTiming updateTiming = LookAtUpdateTiming::Update;
    float xAjustValue = 0.0f;
    float yAjustValue = 0.0f;
    glm::vec3 offsetFromHead{0.0f};

    // Remembers the head's rest rotation below the avatar root, for a VRM 1.0 avatar.
    void SetVrm1RestFrame(const Transform& root);

    // Looks at a world point now, whatever the timing; nothing without a head bone.
    void LookAt(const glm::vec3& worldPoint);
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void LookAtTarget();

    glm::quat restFrame_{1.0f, 0.0f, 0.0f, 0.0f};  // from the head's space to the one read as VRM 0.x
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace kelvaro::vrm
