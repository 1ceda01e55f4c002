// Test objects whose skinned mesh carries blend shapes of chosen names (and no geometry), and reading the
// weights back from any object with a skinned mesh.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro::testing {

GameObject& AddShapeMesh(Scene& scene, const std::string& objectName,
                         const std::vector<std::string>& shapeNames, GameObject* parent = nullptr);

// One weight per shape of the object's skinned mesh, in shape order (0 where none was set).
std::vector<float> ShapeWeights(const GameObject& object);
// The weight of the shape with this name; fails the test when the mesh has no such shape.
float ShapeWeight(const GameObject& object, std::string_view shapeName);

}  // namespace kelvaro::testing
