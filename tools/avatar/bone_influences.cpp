/*
 * Collects weighted bones for a vertex and reduces them to at most four normalised influences.
 * Blending and remapping both feed an InfluenceMix and finish with Result, so repeated bones are
 * merged in Add alone. Weights stay unnormalised until Result, which sorts a copy and leaves the
 * mix open to further additions.
 */
#include "tools/avatar/bone_influences.h"

#include <algorithm>

namespace kelvaro::avatar {

InfluenceMix& InfluenceMix::Add(int bone, float weight) {
    if (weight <= 0.0f) return *this;
    for (Entry& entry : entries_) {
        if (entry.bone == bone) {
            entry.weight += weight;
            return *this;
        }
    }
    entries_.push_back({bone, weight});
    return *this;
}

InfluenceMix& InfluenceMix::Scale(float factor) {
    for (Entry& entry : entries_) entry.weight *= factor;
    return *this;
}

BoneInfluences InfluenceMix::Result() const {
    std::vector<Entry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        // Equal weights are ordered by bone index, so the cut to four does not depend on the order
        // in which bones were added.
        return a.weight != b.weight ? a.weight > b.weight : a.bone < b.bone;
    });
    if (sorted.size() > 4) sorted.resize(4);
    float total = 0.0f;
    for (const Entry& entry : sorted) total += entry.weight;
    // Keeps the division below away from a zero total, which is also what an empty mix gives.
    if (total <= 1e-6f) return SingleBone(fallbackBone_);

    BoneInfluences result;
    result.weights = {0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < sorted.size(); ++i) {
        result.bones[i] = static_cast<std::uint16_t>(sorted[i].bone);
        result.weights[i] = sorted[i].weight / total;
    }
    return result;
}

BoneInfluences SingleBone(int bone) {
    BoneInfluences result;
    result.bones[0] = static_cast<std::uint16_t>(bone);
    return result;
}

BoneInfluences BlendBones(int from, int to, float t) {
    return InfluenceMix(from).Add(from, 1.0f - t).Add(to, t).Result();
}

BoneInfluences RemapBones(const BoneInfluences& influences, std::span<const int> newIndexOfOld) {
    InfluenceMix mix(newIndexOfOld[influences.bones[0]]);
    for (size_t i = 0; i < 4; ++i) {
        mix.Add(newIndexOfOld[influences.bones[i]], influences.weights[i]);
    }
    return mix.Result();
}

}  // namespace kelvaro::avatar
