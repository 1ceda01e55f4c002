/*
 * Measures the torso once at rest, then rates points of any later pose against those measurements.
 * The constructor sorts surface points by bone and height into slices and stores three extents for
 * each. Depth undoes each bone's turn, finds the slice at that height and scales the offset by its
 * extents. Slices left at zero mark places without a measurement.
 */
#include "tools/poses/torso_core.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::poses {
namespace {

using enum HumanBodyBones;

constexpr float kSliceHeight = 0.02f;
constexpr float kPercentile = 0.9f;
// Slices with fewer surface points than this are too thin to measure and are left out.
constexpr size_t kLeastPointsPerSlice = 12;

// Takes a copy because it sorts, and needs at least one value. The index rounds down: twelve
// values give 0.9 * 11 = 9.9, so the tenth smallest.
float Percentile(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    return values[size_t(kPercentile * float(values.size() - 1))];
}

}  // namespace

TorsoCore::TorsoCore(const PosedAvatar& avatar) {
    const std::array<HumanBodyBones, 5> chain = {Hips, Spine, Chest, UpperChest, Neck};
    for (size_t i = 0; i < segments_.size(); ++i) {
        Segment& segment = segments_[i];
        segment.bone = chain[i];
        segment.restJoint = avatar.RestJoint(chain[i]);
        segment.bottom = chain[i] == Hips ? avatar.RestJoint(LeftUpperLeg).y : segment.restJoint.y;
        const float top = avatar.RestJoint(chain[i + 1]).y;
        // At least one slice, even if the joints are level; a partial slice at the top counts as
        // whole.
        const size_t sliceCount = size_t(std::max(1.0f, std::ceil((top - segment.bottom) / kSliceHeight)));
        std::vector<std::vector<float>> sideways(sliceCount), front(sliceCount), back(sliceCount);
        for (const SurfacePoint& point : avatar.restSurface()) {
            if (point.bone != chain[i] || point.position.y < segment.bottom || point.position.y >= top)
                continue;
            // The cap keeps rounding just below `top` from indexing past the last slice.
            const size_t slice =
                std::min(sliceCount - 1, size_t((point.position.y - segment.bottom) / kSliceHeight));
            const glm::vec3 offset = point.position - segment.restJoint;
            sideways[slice].push_back(std::abs(offset.x));
            // The avatar faces −Z.
            (offset.z < 0.0f ? front : back)[slice].push_back(std::abs(offset.z));
        }
        segment.slices.resize(sliceCount);
        for (size_t s = 0; s < sliceCount; ++s) {
            // Skipped slices keep their zero extents, which Depth tests for before it divides.
            if (sideways[s].size() < kLeastPointsPerSlice || front[s].empty() || back[s].empty()) continue;
            segment.slices[s] = {Percentile(sideways[s]), Percentile(front[s]), Percentile(back[s])};
        }
    }
}

std::optional<float> TorsoCore::Depth(const PosedAvatar& avatar, const glm::vec3& point) const {
    std::optional<float> depth;
    for (const Segment& segment : segments_) {
        // The conjugate reverses the bone's rotation, giving an offset from the joint in rest
        // axes.
        const glm::vec3 atRest =
            glm::conjugate(avatar.TurnSinceRest(segment.bone)) * (point - avatar.Joint(segment.bone));
        const float height = atRest.y + segment.restJoint.y - segment.bottom;
        if (height < 0.0f || height >= kSliceHeight * float(segment.slices.size())) continue;
        const Slice& slice = segment.slices[size_t(height / kSliceHeight)];
        if (slice.halfWidth <= 0.0f || slice.front <= 0.0f || slice.back <= 0.0f) continue;
        // With halfWidth 0.15 and front 0.1, an offset of x 0.09 and z -0.08 gives 0.6 and -0.8,
        // so radius 1.
        const float across = atRest.x / slice.halfWidth;
        const float along = atRest.z / (atRest.z < 0.0f ? slice.front : slice.back);
        const float radius = std::sqrt(across * across + along * along);
        depth = depth ? std::min(*depth, radius) : radius;
    }
    return depth;
}

}  // namespace kelvaro::poses
