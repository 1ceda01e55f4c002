// The tap handler on a pose-editor bone sphere: a tap on the sphere (through the scene's pointer events
// on 3D objects) selects its body part.
#pragma once

#include "app/posing/pose_editor.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_target.h"

namespace kelvaro {

class BoneSphereTap : public ui::PointerTarget {
public:
    explicit BoneSphereTap(PoseEditor& editor) : editor_(editor) {}

    void OnPointerClick(const ui::PointerEventData&) override { editor_->SelectSphere(gameObject().name()); }

private:
    Ref<PoseEditor> editor_;
};

}  // namespace kelvaro
