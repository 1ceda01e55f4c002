/*
 * Builds objects with named but empty blend shapes and reads their weights back through the
 * renderer. A missing renderer or shape is recorded as a non-fatal failure with a fallback value,
 * so the calling test runs on.
 */
#include "tests/app/face/expression/shape_meshes.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::testing {

GameObject& AddShapeMesh(Scene& scene, const std::string& objectName,
                         const std::vector<std::string>& shapeNames, GameObject* parent) {
    GameObject& object = scene.CreateObject(objectName, parent);
    auto mesh = std::make_shared<render::Mesh>();
    // Shapes keep the order of `shapeNames`, duplicates included, so a name's position is its
    // blend shape index.
    for (const std::string& name : shapeNames) mesh->blendShapes.push_back({name, {}, {}});
    object.AddComponent<render::SkinnedMeshRenderer>().mesh = mesh;
    return object;
}

std::vector<float> ShapeWeights(const GameObject& object) {
    const auto* renderer = object.GetComponent<render::SkinnedMeshRenderer>();
    std::vector<float> weights;
    if (renderer == nullptr) {
        ADD_FAILURE() << object.name() << " has no skinned mesh";
        return weights;
    }
    for (int i = 0; i < renderer->blendShapeCount(); ++i) weights.push_back(renderer->GetBlendShapeWeight(i));
    return weights;
}

float ShapeWeight(const GameObject& object, std::string_view shapeName) {
    const auto* renderer = object.GetComponent<render::SkinnedMeshRenderer>();
    const int index =
        renderer != nullptr && renderer->mesh ? renderer->mesh->GetBlendShapeIndex(shapeName) : -1;
    if (index < 0) {
        ADD_FAILURE() << object.name() << " has no shape " << shapeName;
        return 0.0f;
    }
    // A non-negative index implies that the renderer and its mesh exist, so no further null check
    // is needed.
    return renderer->GetBlendShapeWeight(index);
}

}  // namespace kelvaro::testing
