// The body mesh: a lofted torso with neck, arms ending in palms, fingers, legs, shoes, a pleated
// skirt and a bow on the chest, skinned to the humanoid bones (two to four bones where parts bend).
// The blouse, socks and the rest of the clothes are painted by the body texture (body_texture.h) in the
// same surface coordinates (body_shape.h). The head is not part of it (face_mesh.h).
#pragma once

#include <vector>

#include "tools/avatar/mesh_data.h"
#include "tools/avatar/skeleton.h"

namespace kelvaro::avatar {

struct BodyMaterials {
    int skin = -1;   // torso, arms, hands, legs: skin and the painted blouse and socks
    int skirt = -1;  // double-sided
    int shoes = -1;
    int ribbon = -1;
};

// `density` scales the number of rings and outline points (1 for the default avatar).
std::vector<Primitive> BuildBodyPrimitives(const Skeleton& skeleton, const BodyMaterials& materials,
                                           float density);

}  // namespace kelvaro::avatar
