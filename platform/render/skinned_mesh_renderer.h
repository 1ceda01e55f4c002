// Draws a skinned mesh deformed by its bones and blend shapes.
// Blend-shape weights are on the 0–100 scale (100: the shape at full strength), as VRM stores them.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/mesh_renderer.h"

namespace kelvaro::render {

class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<Ref<GameObject>> bones;  // one per skin joint, matching mesh->bindPoses
    Ref<GameObject> rootBone;
    // Keep skinning even when the bounds are outside the camera (avatars bend out of their rest bounds).
    bool updateWhenOffscreen = false;

    int blendShapeCount() const { return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0; }
    float GetBlendShapeWeight(int index) const {
        return index >= 0 && static_cast<size_t>(index) < weights_.size() ? weights_[size_t(index)] : 0.0f;
    }
    // Out-of-range indices are ignored, so a missing shape (index -1) is harmless.
    void SetBlendShapeWeight(int index, float weight) {
        if (index < 0 || index >= blendShapeCount()) return;
        if (weights_.size() < static_cast<size_t>(blendShapeCount()))
            weights_.resize(size_t(blendShapeCount()), 0.0f);
        weights_[size_t(index)] = weight;
    }
    const std::vector<float>& blendShapeWeights() const { return weights_; }

private:
    std::vector<float> weights_;
};

}  // namespace kelvaro::render
