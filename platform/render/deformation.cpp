#include "platform/render/deformation.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::render {

void ActiveMorphs::Collect(std::span<const float> weights0to100, size_t shapeCount) {
    indices.clear();
    weights.clear();
    // Surplus weights are dropped, so each stored index names an existing shape. With three
    // shapes, weights {0, 50, 100} give indices {1, 2} and weights {0.5, 1}.
    const size_t count = std::min(weights0to100.size(), shapeCount);
    for (size_t i = 0; i < count; ++i) {
        if (weights0to100[i] == 0.0f) continue;
        indices.push_back(static_cast<int>(i));
        weights.push_back(weights0to100[i] / 100.0f);
    }
}

void ComputeJointMatrices(const SkinnedMeshRenderer& renderer, std::vector<glm::mat4>& jointMatrices) {
    const Mesh& mesh = *renderer.mesh;
    jointMatrices.resize(mesh.bindPoses.size());
    const glm::mat4& own = renderer.transform().localToWorldMatrix();
    for (size_t j = 0; j < mesh.bindPoses.size(); ++j) {
        const GameObject* bone = j < renderer.bones.size() ? renderer.bones[j].Get() : nullptr;
        // A bone list that is too short and an empty bone reference end the same way. `own` takes
        // no bind pose because the rest vertices are already in the renderer's mesh space.
        jointMatrices[j] = bone != nullptr ? bone->transform().localToWorldMatrix() * mesh.bindPoses[j] : own;
    }
}

bool CpuDeformJob::Validate() const {
    if (mesh == nullptr || morphs == nullptr) return false;
    const size_t n = mesh->vertexCount();
    if (restNormals.size() != n || positions.size() != n || normals.size() != n) return false;
    if (!tangents.empty() && (tangents.size() != n || mesh->tangents.size() != n)) return false;
    for (int index : morphs->indices) {
        if (index < 0 || static_cast<size_t>(index) >= mesh->blendShapes.size()) return false;
    }
    if (!jointMatrices.empty()) {
        if (!mesh->IsSkinned() || mesh->weights.size() != n) return false;
        for (const glm::u16vec4& j : mesh->joints) {
            for (int k = 0; k < 4; ++k) {
                if (j[k] >= jointMatrices.size()) return false;
            }
        }
    }
    return true;
}

void CpuDeformJob::Run() const {
    const size_t n = mesh->vertexCount();
    std::copy(mesh->positions.begin(), mesh->positions.end(), positions.begin());
    std::copy(restNormals.begin(), restNormals.end(), normals.begin());
    if (!tangents.empty()) std::copy(mesh->tangents.begin(), mesh->tangents.end(), tangents.begin());
    for (size_t m = 0; m < morphs->size(); ++m) {
        const BlendShape& shape = mesh->blendShapes[size_t(morphs->indices[m])];
        const float weight = morphs->weights[m];
        if (shape.positionDeltas.size() == n) {
            for (size_t v = 0; v < n; ++v) positions[v] += weight * shape.positionDeltas[v];
        }
        if (shape.normalDeltas.size() == n) {
            for (size_t v = 0; v < n; ++v) normals[v] += weight * shape.normalDeltas[v];
        }
    }
    if (jointMatrices.empty()) return;
    for (size_t v = 0; v < n; ++v) {
        const glm::u16vec4& j = mesh->joints[v];
        const glm::vec4& w = mesh->weights[v];
        const glm::mat4 skin = w.x * jointMatrices[j.x] + w.y * jointMatrices[j.y] +
                               w.z * jointMatrices[j.z] + w.w * jointMatrices[j.w];
        positions[v] = glm::vec3(skin * glm::vec4(positions[v], 1.0f));
        normals[v] = glm::mat3(skin) * normals[v];
        if (!tangents.empty())
            tangents[v] = glm::vec4(glm::mat3(skin) * glm::vec3(tangents[v]), tangents[v].w);
    }
}

}  // namespace kelvaro::render
