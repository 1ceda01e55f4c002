/*
 * Puts a gaze component on the avatar's root and wires it to one applier, chosen by the type name
 * in the file. The head and eye checks come before the first AddComponent, so an avatar that fails
 * them is left untouched. An applier is filled completely before the gaze receives it.
 */
#include "platform/vrm/look_at_setup.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/vrm/look_at_blend_shape_applier.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_look_at_head.h"

namespace kelvaro::vrm {
namespace {

CurveMapper MapperFrom(const Vrm0DegreeMap& map, float defaultOutput) {
    // Each half falls back on its own: a map with only yRange 8 gives 90° → 8.
    return CurveMapper{map.xRange.value_or(90.0f), map.yRange.value_or(defaultOutput)};
}

}  // namespace

void AttachLookAt(const AvatarParts& parts, const Vrm0FirstPerson& firstPerson, const HumanBoneRefs& bones,
                  VrmBlendShapeProxy* proxy) {
    auto bone = [&](HumanBodyBones b) { return bones[static_cast<size_t>(BoneIndex(b))]; };
    GameObject* head = bone(HumanBodyBones::Head).Get();
    if (head == nullptr) return;
    // Eye-bone gaze without eye bones has nothing to turn: such an avatar gets no gaze at all.
    const bool byBones = firstPerson.lookAtTypeName != "BlendShape";
    // One eye is enough to go on; the other reference is then handed over empty.
    if (byBones && !bone(HumanBodyBones::LeftEye) && !bone(HumanBodyBones::RightEye)) return;
    VrmLookAtHead& gaze = parts.root->AddComponent<VrmLookAtHead>();
    gaze.head = head;

    if (firstPerson.lookAtTypeName == "BlendShape") {
        if (proxy == nullptr) {
            LogWarning("VRM look-at by blend shapes, but the file has no blend shape groups");
            // The gaze component stays on the root with its head set, but gets no applier.
            return;
        }
        auto& applier = parts.root->AddComponent<VrmLookAtBlendShapeApplier>();
        applier.proxy = proxy;
        // Only the outer horizontal map is read here; the inner one counts for eye bones alone.
        applier.horizontal = MapperFrom(firstPerson.lookAtHorizontalOuter, 1.0f);
        applier.verticalDown = MapperFrom(firstPerson.lookAtVerticalDown, 1.0f);
        applier.verticalUp = MapperFrom(firstPerson.lookAtVerticalUp, 1.0f);
        gaze.applier = Ref<LookAtApplier>(&applier);
        return;
    }
    if (firstPerson.lookAtTypeName != "Bone") {
        LogWarning("VRM lookAtTypeName \"" + firstPerson.lookAtTypeName +
                   "\" is unknown; eye bones are used");
    }
    auto& applier = parts.root->AddComponent<VrmLookAtBoneApplier>();
    applier.leftEye = bone(HumanBodyBones::LeftEye);
    applier.rightEye = bone(HumanBodyBones::RightEye);
    applier.horizontalOuter = MapperFrom(firstPerson.lookAtHorizontalOuter, 10.0f);
    applier.horizontalInner = MapperFrom(firstPerson.lookAtHorizontalInner, 10.0f);
    applier.verticalDown = MapperFrom(firstPerson.lookAtVerticalDown, 10.0f);
    applier.verticalUp = MapperFrom(firstPerson.lookAtVerticalUp, 10.0f);
    // Needs both eyes set, and must run before a gaze turns them, or the turned pose would be
    // taken as rest.
    applier.CaptureRestRotations();
    gaze.applier = Ref<LookAtApplier>(&applier);
}

}  // namespace kelvaro::vrm
