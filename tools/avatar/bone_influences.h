// The skin weights of one vertex: at most four bones whose weights sum to 1, as glTF's JOINTS_0 and
// WEIGHTS_0 store them. InfluenceMix collects any number of weighted bones and keeps the strongest.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvaro::avatar {

struct BoneInfluences {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// Adds weighted bones (the same bone may come more than once); Result() keeps the four heaviest and
// normalises them. Bones with no weight at all fall back to `fallbackBone`.
class InfluenceMix {
public:
    explicit InfluenceMix(int fallbackBone) : fallbackBone_(fallbackBone) {}
    InfluenceMix& Add(int bone, float weight);
    // Scales everything added so far by `factor` (used to make room for another bone).
    InfluenceMix& Scale(float factor);
    BoneInfluences Result() const;

private:
    struct Entry {
        int bone;
        float weight;
    };
    int fallbackBone_;
    std::vector<Entry> entries_;
};

BoneInfluences SingleBone(int bone);
// (1 - t) of `from` and t of `to`.
BoneInfluences BlendBones(int from, int to, float t);

// Rewrites bone indices through `newIndexOfOld` (bones merged into another one map to it), adding up
// the weights of bones that become the same.
BoneInfluences RemapBones(const BoneInfluences& influences, std::span<const int> newIndexOfOld);

}  // namespace kelvaro::avatar
