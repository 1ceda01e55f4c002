// Finding an avatar's face object and the way its face blend shapes are named.
//
// The set-up's blink step looks on the direct child "Face": when it has a skinned mesh, the naming
// families 1, 2 and 3 are tried on it; a "Face" without one gets no blink ("Face.baked" is not tried
// then). Only without a "Face" child is "Face.baked" tried, with families 1 and 2. A family matches when
// its eyes-closed, smiling-eyes and mouth-A shapes are all on the mesh; the last matching family wins.
// The face driver's face object is "Face" when there is one, else "Face.baked".
#pragma once

#include <array>

#include "platform/engine/game_object.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {

struct FaceShapeNames {
    const char* eyesClosed;
    const char* smilingEyes;
    const char* mouthA;
};

inline constexpr std::array<FaceShapeNames, 3> kFaceNamingFamilies{{
    {"Face.M_F00_000_00_Fcl_EYE_Close", "Face.M_F00_000_00_Fcl_EYE_Joy", "Face.M_F00_000_00_Fcl_MTH_A"},
    {"Face.M_F00_000_Fcl_EYE_Close", "Face.M_F00_000_Fcl_EYE_Joy", "Face.M_F00_000_Fcl_MTH_A"},
    {"Fcl_EYE_Close", "Fcl_EYE_Joy", "Fcl_MTH_A"},
}};

struct BlinkFace {
    GameObject* face = nullptr;                   // "Face" or "Face.baked", with a skinned mesh
    render::SkinnedMeshRenderer* mesh = nullptr;  // its skinned mesh
    const FaceShapeNames* names = nullptr;        // the last family that matched; none: no blink
};

// No face when neither face object to search is there or the one searched has no skinned mesh.
BlinkFace FindBlinkFace(const GameObject& model);
// "Face", else "Face.baked", else nullptr; whether it has a skinned mesh is the caller's question.
GameObject* FindFaceObject(const GameObject& model);

}  // namespace kelvaro
