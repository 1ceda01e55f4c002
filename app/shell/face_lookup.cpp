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

GameObject* DirectChild(const GameObject& model, std::string_view name) {
    for (size_t i = 0; i < model.childCount(); ++i) {
        if (model.child(i).name() == name) return &model.child(i);
    }
    return nullptr;
}

}  // namespace

BlinkFace FindBlinkFace(const GameObject& model) {
    GameObject* face = DirectChild(model, "Face");
    size_t familyCount = kFaceNamingFamilies.size();
    if (face == nullptr) {
        face = DirectChild(model, "Face.baked");
        familyCount = 2;
    }
    auto* mesh = face != nullptr ? face->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
    if (mesh == nullptr) return {};
    return {face, mesh, LastMatchingFamily(*mesh, familyCount)};
}

GameObject* FindFaceObject(const GameObject& model) {
    if (GameObject* face = DirectChild(model, "Face")) return face;
    return DirectChild(model, "Face.baked");
}

}  // namespace kelvaro
