// The face driver of one avatar: it finds, once, the blend shapes of thirteen expression channels on the
// avatar's face mesh and of seven cheek-blush channels on the two blush meshes, and afterwards writes the
// weights it is given to them.
//
// - SetMainBlendShape: the face mesh is the skinned mesh of mainBlend_ob. Each channel, A to Surprised,
//   tries its three names in a fixed order, "Face.M_F00_000_00_Fcl_…" (settable per instance), then the
//   bare "Fcl_…", then "Face.M_F00_000_Fcl_…"; its index is the first match, or −1.
// - SetSekimenBlendShape: the blush names are looked up on the right blush mesh only, and the indices
//   serve both blush meshes (they hold their shapes in the same order).
// - Writes pass the weight through unchanged (the engine's 0–100 scale, no clamping), to the right blush
//   mesh first, then the left one. A write to a channel that was not found (index −1), or before its mesh
//   was resolved, does nothing.
// It addresses the mesh shapes by name, not the avatar format's expression presets, and keeps no weights
// of its own: the current weights live on the meshes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {

class VRoidBlendShape_cs : public Component {
public:
    // Set by the model set-up (or the scene) before the matching Set…BlendShape call.
    Ref<GameObject> mainBlend_ob;
    Ref<GameObject> sekimen_R_ob;
    Ref<GameObject> sekimen_L_ob;

    // Resolved by SetMainBlendShape and SetSekimenBlendShape.
    Ref<render::SkinnedMeshRenderer> main_skinnedMeshRenderer;
    Ref<render::SkinnedMeshRenderer> sekimen_R_skinnedMeshRenderer;
    Ref<render::SkinnedMeshRenderer> sekimen_L_skinnedMeshRenderer;

    // Face channels in resolving order. The first name of each is a setting; the other two are fixed.
    std::string a_BlendName = "Face.M_F00_000_00_Fcl_MTH_A";
    static constexpr std::string_view a_BlendNameOfficial = "Fcl_MTH_A";
    static constexpr std::string_view a_BlendName00_000 = "Face.M_F00_000_Fcl_MTH_A";
    std::int32_t a_Index = -1;

    std::string i_BlendName = "Face.M_F00_000_00_Fcl_MTH_I";
    static constexpr std::string_view i_BlendNameOfficial = "Fcl_MTH_I";
    static constexpr std::string_view i_BlendName00_000 = "Face.M_F00_000_Fcl_MTH_I";
    std::int32_t i_Index = -1;

    std::string u_BlendName = "Face.M_F00_000_00_Fcl_MTH_U";
    static constexpr std::string_view u_BlendNameOfficial = "Fcl_MTH_U";
    static constexpr std::string_view u_BlendName00_000 = "Face.M_F00_000_Fcl_MTH_U";
    std::int32_t u_Index = -1;

    std::string e_BlendName = "Face.M_F00_000_00_Fcl_MTH_E";
    static constexpr std::string_view e_BlendNameOfficial = "Fcl_MTH_E";
    static constexpr std::string_view e_BlendName00_000 = "Face.M_F00_000_Fcl_MTH_E";
    std::int32_t e_Index = -1;

    std::string o_BlendName = "Face.M_F00_000_00_Fcl_MTH_O";
    static constexpr std::string_view o_BlendNameOfficial = "Fcl_MTH_O";
    static constexpr std::string_view o_BlendName00_000 = "Face.M_F00_000_Fcl_MTH_O";
    std::int32_t o_Index = -1;

    std::string blink_BlendName = "Face.M_F00_000_00_Fcl_EYE_Close";
    static constexpr std::string_view blink_BlendNameOfficial = "Fcl_EYE_Close";
    static constexpr std::string_view blink_BlendName00_000 = "Face.M_F00_000_Fcl_EYE_Close";
    std::int32_t blink_Index = -1;

    std::string blink_L_BlendName = "Face.M_F00_000_00_Fcl_EYE_Close_L";
    static constexpr std::string_view blink_L_BlendNameOfficial = "Fcl_EYE_Close_L";
    static constexpr std::string_view blink_L_BlendName00_000 = "Face.M_F00_000_Fcl_EYE_Close_L";
    std::int32_t blink_L_Index = -1;

    std::string blink_R_BlendName = "Face.M_F00_000_00_Fcl_EYE_Close_R";
    static constexpr std::string_view blink_R_BlendNameOfficial = "Fcl_EYE_Close_R";
    static constexpr std::string_view blink_R_BlendName00_000 = "Face.M_F00_000_Fcl_EYE_Close_R";
    std::int32_t blink_R_Index = -1;

    std::string angry_BlendName = "Face.M_F00_000_00_Fcl_ALL_Angry";
    static constexpr std::string_view angry_BlendNameOfficial = "Fcl_ALL_Angry";
    static constexpr std::string_view angry_BlendName00_000 = "Face.M_F00_000_Fcl_ALL_Angry";
    std::int32_t angry_Index = -1;

    std::string fun_BlendName = "Face.M_F00_000_00_Fcl_ALL_Fun";
    static constexpr std::string_view fun_BlendNameOfficial = "Fcl_ALL_Fun";
    static constexpr std::string_view fun_BlendName00_000 = "Face.M_F00_000_Fcl_ALL_Fun";
    std::int32_t fun_Index = -1;

    std::string joy_BlendName = "Face.M_F00_000_00_Fcl_ALL_Joy";
    static constexpr std::string_view joy_BlendNameOfficial = "Fcl_ALL_Joy";
    static constexpr std::string_view joy_BlendName00_000 = "Face.M_F00_000_Fcl_ALL_Joy";
    std::int32_t joy_Index = -1;

    std::string sorrow_BlendName = "Face.M_F00_000_00_Fcl_ALL_Sorrow";
    static constexpr std::string_view sorrow_BlendNameOfficial = "Fcl_ALL_Sorrow";
    static constexpr std::string_view sorrow_BlendName00_000 = "Face.M_F00_000_Fcl_ALL_Sorrow";
    std::int32_t sorrow_Index = -1;

    std::string surprised_BlendName = "Face.M_F00_000_00_Fcl_ALL_Surprised";
    static constexpr std::string_view surprised_BlendNameOfficial = "Fcl_ALL_Surprised";
    static constexpr std::string_view surprised_BlendName00_000 = "Face.M_F00_000_Fcl_ALL_Surprised";
    std::int32_t surprised_Index = -1;

    // Blush channels, the same names on both blush meshes.
    std::string cheeks_BlendName = "Front";
    std::int32_t cheeks_Index = -1;
    std::string cheeks_Up_BlendName = "Up";
    std::int32_t cheeks_Up_Index = -1;
    std::string cheeks_Down_BlendName = "Down";
    std::int32_t cheeks_Down_Index = -1;
    std::string cheeks_MoveR_BlendName = "Right";
    std::int32_t cheeks_MoveR_Index = -1;
    std::string cheeks_MoveL_BlendName = "Left";
    std::int32_t cheeks_MoveL_Index = -1;
    std::string cheeks_Big_BlendName = "Big";
    std::int32_t cheeks_Big_Index = -1;
    std::string cheeks_Small_BlendName = "Small";
    std::int32_t cheeks_Small_Index = -1;

    // Resolves the face mesh of mainBlend_ob and the thirteen face indices. Without a skinned mesh on
    // mainBlend_ob every face index becomes −1 (logged: the set-up passes only objects that have one).
    void SetMainBlendShape();
    // Resolves both blush meshes and the seven blush indices (on the right blush mesh); a blush object
    // without a skinned mesh is logged and left undriven.
    void SetSekimenBlendShape();

    void Change_A_Blend(float weight);
    void Change_I_Blend(float weight);
    void Change_U_Blend(float weight);
    void Change_E_Blend(float weight);
    void Change_O_Blend(float weight);
    void Change_Blink_Blend(float weight);
    void Change_Blink_L_Blend(float weight);
    void Change_Blink_R_Blend(float weight);
    void Change_Angry_Blend(float weight);
    void Change_Fun_Blend(float weight);
    void Change_Joy_Blend(float weight);
    void Change_Sorrow_Blend(float weight);
    void Change_Surprised_Blend(float weight);

    // The blush visibility ("Front") of both meshes.
    void Change_Cheeks_Blend(float weight);
    // Signed: the two blushes move as mirror images. Above 0 the right mesh's "Right" and the left mesh's
    // "Left" become the weight; below 0 the right mesh's "Left" and the left mesh's "Right" become −weight.
    void Change_Cheeks_MoveX_Blend(float weight);
    // Signed: above 0 "Up" of both meshes becomes the weight; below 0 "Down" becomes −weight.
    void Change_Cheeks_MoveY_Blend(float weight);
    // Signed: above 0 "Big" of both meshes becomes the weight; below 0 "Small" becomes −weight.
    // In all three signed writes 0 writes nothing, and the shape of the other sign keeps its weight.
    void Change_Cheeks_Scale_Blend(float weight);

private:
    void WriteFace(std::int32_t index, float weight);
    // Right blush mesh first, then the left one.
    void WriteBlush(std::int32_t rightIndex, std::int32_t leftIndex, float weight);
};

}  // namespace kelvaro
