// libFuzzer target for the VRM Animation reader: decodes the input as a .vrma and, when it decodes,
// checks what the reader promises: the required bones are there, every turn is a unit rotation, every
// position is finite, and the file the writer makes of the pose decodes to the same pose.
//
// Seeds, from the repository root (a pose of the built-in avatar, and one from Godette):
//   mkdir -p /tmp/vrma_corpus
//   build-fuzz/bin/kelvaro-render --avatar assets/avatars/builtin.vrm --pose assets/poses/sit/01.json \
//     --export-vrma /tmp/vrma_corpus/sit.vrma --out /tmp/sit.png
//   build-fuzz/bin/kelvaro-render --avatar ../shared/models/Godette_vrm_v4.vrm \
//     --pose assets/poses/fly/01.json --export-vrma /tmp/vrma_corpus/fly.vrma --out /tmp/fly.png
//   build-fuzz/bin/vrma_fuzz -max_total_time=180 /tmp/vrma_corpus
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/vrma/vrma_reader.h"
#include "platform/vrma/vrma_writer.h"

namespace {

using kelvaro::vrma::VrmaPose;

void Require(bool property) {
    if (!property) std::abort();
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void CheckPose(const VrmaPose& pose) {
    for (int b = 0; b < kelvaro::kHumanBoneCount; ++b) {
        if (kelvaro::IsRequiredBone(kelvaro::BoneAt(b))) Require(pose.present[b]);
        if (!pose.present[b]) continue;
        Require(std::abs(glm::length(pose.turn[b]) - 1.0f) < 1e-4f);
        Require(Finite(pose.restPosition[b]));
    }
    Require(Finite(pose.hipsPosition));
}

void CheckReadsBack(const VrmaPose& pose) {
    const auto again = kelvaro::vrma::DecodeVrma(kelvaro::vrma::EncodeVrma(pose), "again.vrma");
    Require(again.has_value());
    for (int b = 0; b < kelvaro::kHumanBoneCount; ++b) {
        Require(again.value().present[b] == pose.present[b]);
        if (!pose.present[b]) continue;
        Require(std::abs(glm::dot(again.value().turn[b], pose.turn[b])) > 1.0f - 1e-3f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto pose = kelvaro::vrma::DecodeVrma(std::span(data, size), "fuzz.vrma");
    if (!pose) return 0;
    CheckPose(pose.value());
    CheckReadsBack(pose.value());
    return 0;
}
