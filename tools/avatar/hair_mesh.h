// The hair meshes and their spring bones. Every lock of the style drapes over the head (it slides down
// the scalp under gravity and falls free once past the widest part), becomes a lofted lens-shaped
// strand that tapers to a point, and gets a chain of three spring bones (J_Sec_Hair1_NN ->
// J_Sec_Hair2_NN -> J_Sec_Hair3_NN under the head) that it is skinned to. A shell over the scalp fills
// the gaps between the locks.
//
// The meshes become the children of the "Hairs" node: Hair001 (scalp and back), Hair002 (fringe),
// Hair003 (side locks). Texture v follows model height, so the painted shine lines up across locks.
#pragma once

#include <vector>

#include "tools/avatar/head_shape.h"
#include "tools/avatar/mesh_data.h"
#include "tools/avatar/skeleton.h"
#include "tools/avatar/spring_bones.h"

namespace kelvaro::avatar {

struct HairMaterials {
    int back = -1;
    int front = -1;
    int side = -1;
};

// Collider groups the hair springs use, by index into BuildHairColliders' list.
struct HairColliders {
    std::vector<int> front;
    std::vector<int> side;
    std::vector<int> back;
};

struct Hair {
    std::vector<Mesh> meshes;
    std::vector<SpringGroup> springs;
};

// The hair texture's vertical range: v = 0 at kHairTextureTop, 1 at kHairTextureBottom.
inline constexpr float kHairTextureTop = 1.60f;
inline constexpr float kHairTextureBottom = 1.20f;

// Builds the hair and adds its bones to `skeleton` (under J_Bip_C_Head).
Hair BuildHair(Skeleton& skeleton, const HeadShape& head, const HairMaterials& materials,
               const HairColliders& colliders, float density);

}  // namespace kelvaro::avatar
