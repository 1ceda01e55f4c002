/*
 * Resolves blend-shape names to indices once, then turns weight calls into mesh writes by index. A
 * table of member pointers lets one loop resolve the face channels, while the blush channels are
 * looked up field by field. Both resolve steps fill the renderer references and indices that the
 * Change methods read. Changing an object reference or a shape name later has no effect until the
 * matching resolve step runs again.
 */
#include "app/face/vroid_blend_shape_cs.h"

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

using Driver = VRoidBlendShape_cs;

// One face channel: its three names in the order they are tried, and where its index goes.
struct FaceChannel {
    std::string Driver::*blendName;
    std::string_view blendNameOfficial;
    std::string_view blendName00_000;
    // A pointer to member names a field rather than one object's storage, so a single constant
    // table serves every driver instance.
    std::int32_t Driver::*index;
};

// A face channel without a row here is never resolved: its index keeps the initial −1 and its
// writes are dropped.
constexpr FaceChannel kFaceChannels[] = {
    {&Driver::a_BlendName, Driver::a_BlendNameOfficial, Driver::a_BlendName00_000, &Driver::a_Index},
    {&Driver::i_BlendName, Driver::i_BlendNameOfficial, Driver::i_BlendName00_000, &Driver::i_Index},
    {&Driver::u_BlendName, Driver::u_BlendNameOfficial, Driver::u_BlendName00_000, &Driver::u_Index},
    {&Driver::e_BlendName, Driver::e_BlendNameOfficial, Driver::e_BlendName00_000, &Driver::e_Index},
    {&Driver::o_BlendName, Driver::o_BlendNameOfficial, Driver::o_BlendName00_000, &Driver::o_Index},
    {&Driver::blink_BlendName, Driver::blink_BlendNameOfficial, Driver::blink_BlendName00_000,
     &Driver::blink_Index},
    {&Driver::blink_L_BlendName, Driver::blink_L_BlendNameOfficial, Driver::blink_L_BlendName00_000,
     &Driver::blink_L_Index},
    {&Driver::blink_R_BlendName, Driver::blink_R_BlendNameOfficial, Driver::blink_R_BlendName00_000,
     &Driver::blink_R_Index},
    {&Driver::angry_BlendName, Driver::angry_BlendNameOfficial, Driver::angry_BlendName00_000,
     &Driver::angry_Index},
    {&Driver::fun_BlendName, Driver::fun_BlendNameOfficial, Driver::fun_BlendName00_000, &Driver::fun_Index},
    {&Driver::joy_BlendName, Driver::joy_BlendNameOfficial, Driver::joy_BlendName00_000, &Driver::joy_Index},
    {&Driver::sorrow_BlendName, Driver::sorrow_BlendNameOfficial, Driver::sorrow_BlendName00_000,
     &Driver::sorrow_Index},
    {&Driver::surprised_BlendName, Driver::surprised_BlendNameOfficial, Driver::surprised_BlendName00_000,
     &Driver::surprised_Index},
};

render::SkinnedMeshRenderer* SkinnedMeshOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
}

// The index of the shape with exactly this name, or −1 (also when there is no mesh).
std::int32_t ShapeIndex(const render::SkinnedMeshRenderer* renderer, std::string_view name) {
    if (renderer == nullptr || renderer->mesh == nullptr) return -1;
    return renderer->mesh->GetBlendShapeIndex(name);
}

void SetWeight(const Ref<render::SkinnedMeshRenderer>& renderer, std::int32_t index, float weight) {
    // The Change methods rely on this guard and pass their indices on unchecked.
    if (index < 0 || !renderer) return;
    renderer->SetBlendShapeWeight(index, weight);
}

}  // namespace

void VRoidBlendShape_cs::SetMainBlendShape() {
    render::SkinnedMeshRenderer* face = SkinnedMeshOf(mainBlend_ob);
    main_skinnedMeshRenderer = face;
    if (face == nullptr) {
        LogWarning("VRoidBlendShape_cs on " + gameObject().name() +
                   ": the face object has no skinned mesh, so no expression channel is driven");
    }
    // Runs even with a null face, so that every index is reset to −1 and none from an earlier mesh
    // survives a repeated call.
    for (const FaceChannel& channel : kFaceChannels) {
        std::int32_t found = ShapeIndex(face, this->*channel.blendName);
        // A mesh that has only "Fcl_MTH_A" misses the default first name, matches here and skips
        // the third. Each channel falls back on its own, so one face may mix naming families.
        if (found == -1) found = ShapeIndex(face, channel.blendNameOfficial);
        if (found == -1) found = ShapeIndex(face, channel.blendName00_000);
        this->*channel.index = found;
    }
}

void VRoidBlendShape_cs::SetSekimenBlendShape() {
    render::SkinnedMeshRenderer* right = SkinnedMeshOf(sekimen_R_ob);
    sekimen_R_skinnedMeshRenderer = right;
    sekimen_L_skinnedMeshRenderer = SkinnedMeshOf(sekimen_L_ob);
    if (right == nullptr || !sekimen_L_skinnedMeshRenderer) {
        LogWarning("VRoidBlendShape_cs on " + gameObject().name() +
                   ": a cheek-blush object has no skinned mesh, so that blush is not driven");
    }
    // Without a right mesh all seven indices become −1, which silences the left mesh too; a
    // missing left mesh leaves the right one working.
    cheeks_Index = ShapeIndex(right, cheeks_BlendName);
    cheeks_Up_Index = ShapeIndex(right, cheeks_Up_BlendName);
    cheeks_Down_Index = ShapeIndex(right, cheeks_Down_BlendName);
    cheeks_MoveR_Index = ShapeIndex(right, cheeks_MoveR_BlendName);
    cheeks_MoveL_Index = ShapeIndex(right, cheeks_MoveL_BlendName);
    cheeks_Big_Index = ShapeIndex(right, cheeks_Big_BlendName);
    cheeks_Small_Index = ShapeIndex(right, cheeks_Small_BlendName);
}

void VRoidBlendShape_cs::WriteFace(std::int32_t index, float weight) {
    SetWeight(main_skinnedMeshRenderer, index, weight);
}

// Takes two indices because a sideways move needs different shapes on the two meshes. Each side is
// guarded separately, so a missing renderer on one does not stop the other.
void VRoidBlendShape_cs::WriteBlush(std::int32_t rightIndex, std::int32_t leftIndex, float weight) {
    SetWeight(sekimen_R_skinnedMeshRenderer, rightIndex, weight);
    SetWeight(sekimen_L_skinnedMeshRenderer, leftIndex, weight);
}

// The face methods differ only in the index they pass. None clears another channel, so several
// expressions stay set together until each is written back to 0.
void VRoidBlendShape_cs::Change_A_Blend(float weight) {
    WriteFace(a_Index, weight);
}
void VRoidBlendShape_cs::Change_I_Blend(float weight) {
    WriteFace(i_Index, weight);
}
void VRoidBlendShape_cs::Change_U_Blend(float weight) {
    WriteFace(u_Index, weight);
}
void VRoidBlendShape_cs::Change_E_Blend(float weight) {
    WriteFace(e_Index, weight);
}
void VRoidBlendShape_cs::Change_O_Blend(float weight) {
    WriteFace(o_Index, weight);
}
void VRoidBlendShape_cs::Change_Blink_Blend(float weight) {
    WriteFace(blink_Index, weight);
}
void VRoidBlendShape_cs::Change_Blink_L_Blend(float weight) {
    WriteFace(blink_L_Index, weight);
}
void VRoidBlendShape_cs::Change_Blink_R_Blend(float weight) {
    WriteFace(blink_R_Index, weight);
}
void VRoidBlendShape_cs::Change_Angry_Blend(float weight) {
    WriteFace(angry_Index, weight);
}
void VRoidBlendShape_cs::Change_Fun_Blend(float weight) {
    WriteFace(fun_Index, weight);
}
void VRoidBlendShape_cs::Change_Joy_Blend(float weight) {
    WriteFace(joy_Index, weight);
}
void VRoidBlendShape_cs::Change_Sorrow_Blend(float weight) {
    WriteFace(sorrow_Index, weight);
}
void VRoidBlendShape_cs::Change_Surprised_Blend(float weight) {
    WriteFace(surprised_Index, weight);
}

// The template's ovals are culled while "Front" is at rest, so moves and sizes become visible only
// once this weight is raised.
void VRoidBlendShape_cs::Change_Cheeks_Blend(float weight) {
    WriteBlush(cheeks_Index, cheeks_Index, weight);
}

void VRoidBlendShape_cs::Change_Cheeks_MoveX_Blend(float weight) {
    if (weight > 0.0f) {
        WriteBlush(cheeks_MoveR_Index, cheeks_MoveL_Index, weight);
    } else if (weight < 0.0f) {
        // "Right" means +X on both meshes, so mirrored motion takes opposite shapes: −20 puts 20
        // on the right mesh's "Left" and on the left mesh's "Right".
        WriteBlush(cheeks_MoveL_Index, cheeks_MoveR_Index, -weight);
    }
}

void VRoidBlendShape_cs::Change_Cheeks_MoveY_Blend(float weight) {
    if (weight > 0.0f) {
        WriteBlush(cheeks_Up_Index, cheeks_Up_Index, weight);
    } else if (weight < 0.0f) {
        // The choice of shape carries the direction, so the weight is made positive: −40 writes 40
        // to "Down".
        WriteBlush(cheeks_Down_Index, cheeks_Down_Index, -weight);
    }
}

void VRoidBlendShape_cs::Change_Cheeks_Scale_Blend(float weight) {
    if (weight > 0.0f) {
        WriteBlush(cheeks_Big_Index, cheeks_Big_Index, weight);
    } else if (weight < 0.0f) {
        // −100 writes 100 to "Small", the shape the template builds with a scale of 0.6.
        WriteBlush(cheeks_Small_Index, cheeks_Small_Index, -weight);
    }
}

}  // namespace kelvaro
