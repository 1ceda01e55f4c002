// The cheek-blush asset that the model set-up copies onto each avatar's head bone: an object with two
// children, "Sekimen_R" on the figure's right cheek (+X) and "Sekimen_L" on its left, each drawn by a
// skinned mesh without bones (it follows the head through its object) that carries the blend shapes of
// blush_channel.h, "Front", "Up", "Down", "Right", "Left", "Big" and "Small", in that order.
//
// The ovals are shaped for a face (cheek_placement.h), in the head bone's space (+Y up, the face looking
// along −Z): soft pink ovals that, once shown, lie a millimetre or two in front of the cheeks.
// - At rest ("Front" 0) each oval is folded: upside down, so that it faces into the head and is culled,
//   whatever the other shapes are at. "Front" unfolds it; it shows from about 35 on, as a thin line that
//   opens into the whole oval at 100.
// - At 100, "Up" and "Down" slide it 6 mm over the cheek, "Right" and "Left" 8 mm (towards +X and −X on
//   both meshes), "Big" makes it 1.4 times and "Small" 0.6 times its size. The shapes add up as blend
//   shapes do, each moving the oval as a whole. On a face of another size the lengths scale with it.
// The template's own meshes are shaped for the built-in avatar's face; a copy for a placement gets meshes
// of its own, shaped for that face.
#pragma once

#include <string_view>

#include "app/face/cheek_placement.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelvaro {

inline constexpr std::string_view kCheekBlushRightName = "Sekimen_R";
inline constexpr std::string_view kCheekBlushLeftName = "Sekimen_L";

class CheekBlushTemplate {
public:
    // Builds the two meshes, the blush texture and the material.
    CheekBlushTemplate();

    // A new copy at the top of the scene, at the world origin with no rotation. Copies share the meshes and
    // the texture; each blush mesh gets its own copy of the material.
    GameObject& Instantiate(Scene& scene) const;
    // The same with meshes of its own, shaped for the face of `placement`.
    GameObject& Instantiate(Scene& scene, const CheekPlacement& placement) const;

    const render::Mesh& rightMesh() const { return *rightMesh_; }
    const render::Mesh& leftMesh() const { return *leftMesh_; }

private:
    GameObject& Instantiate(Scene& scene, const render::MeshPtr& right, const render::MeshPtr& left) const;

    render::MeshPtr rightMesh_;
    render::MeshPtr leftMesh_;
    render::MaterialPtr material_;
};

}  // namespace kelvaro
