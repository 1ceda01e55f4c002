#include "app/shell/face_lookup.h"

namespace kelvaro {
namespace {

bool HasShape(const render::SkinnedMeshRenderer& mesh, const char* name) {
    return mesh.mesh != nullptr && mesh.mesh->GetBlendShapeIndex(name) != -1;
}

// The last of the first `familyCount` families whose three shapes are all on the face's mesh.
const FaceShapeNames* LastMatchingFamily(const render::SkinnedMeshRenderer& mesh, size_t familyCount) {
    const FaceShapeNames* found = nullptr;
    for (size_t i = 0; i < familyCount; ++i) {
        const FaceShapeNames& family = kFaceNamingFamilies[i];
        if (HasShape(mesh, family.eyesClosed) && HasShape(mesh, family.smilingEyes) &&
            HasShape(mesh, family.mouthA)) {
            found = &family;
        }
    }
    return found;
}

}  // namespace

BlinkFace FindBlinkFace(const GameObject& model) {
    GameObject* face = FindFaceObject(model);
    auto* mesh = face != nullptr ? face->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
    if (mesh == nullptr) return {};
    // The bare names of the last family are tried on "Face" only.
    const size_t familyCount = face->name() == "Face" ? kFaceNamingFamilies.size() : 2;
    return {face, mesh, LastMatchingFamily(*mesh, familyCount)};
}

GameObject* FindFaceObject(const GameObject& model) {
    if (GameObject* face = model.FindChild("Face")) return face;
    return model.FindChild("Face.baked");
}

}  // namespace kelvaro
