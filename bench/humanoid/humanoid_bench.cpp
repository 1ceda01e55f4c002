// Cost of writing one humanoid pose, against copying 55 local rotations, measured side by side.
//
//   jobs:  WritePoseJob / ReadPoseJob on the flat skeleton  vs  copying 55 quaternions between arrays
//   scene: HumanPoseHandler::SetHumanPose on scene objects  vs  55 Transform::SetLocalRotation calls
// After the runs it prints each measurement's ratio to its baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/avatar.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/humanoid/read_pose_job.h"
#include "platform/humanoid/write_pose_job.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro {
namespace {

// The seed is fixed, so each call in a run returns the same pose and the job and scene benchmarks
// work on equal input.
HumanPose SomePose() {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    HumanPose pose;
    for (float& muscle : pose.muscles) muscle = unit(random);
    pose.bodyPosition = {0.1f, 0.95f, -0.1f};
    // The first component is w. With w at 3 and the others between -1 and 1, the length is at
    // least 3, so normalizing never divides by zero. The turn stays within about 60 degrees, since
    // the tangent of half the angle is at most sqrt(3) / 3.
    pose.bodyRotation = glm::normalize(glm::quat(3.0f, unit(random), unit(random), unit(random)));
    return pose;
}

// Built on the first call and kept until the program ends, so the jobs can hold its address. The
// benchmarks first call it ahead of their timed loops, which keeps the building out of the
// measurement.
const HumanSkeleton& Skeleton() {
    static const HumanSkeleton skeleton = BuildHumanSkeleton(testing::VroidLikeAvatar()).value();
    return skeleton;
}

void BM_JobsBaselineCopy55Rotations(benchmark::State& state) {
    std::array<glm::quat, kHumanBoneCount> from{};
    std::array<glm::quat, kHumanBoneCount> to{};
    // Gives each bone its own rotation about Y: bone 10 gets 0.1 radians.
    for (int b = 0; b < kHumanBoneCount; ++b) from[b] = glm::angleAxis(0.01f * b, glm::vec3(0, 1, 0));
    for (auto _ : state) {
        // Both arrays may change under the compiler's feet, so the copy happens every time.
        benchmark::DoNotOptimize(from);
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to);
    }
}
BENCHMARK(BM_JobsBaselineCopy55Rotations);

void BM_JobsWritePose(benchmark::State& state) {
    const HumanPose pose = SomePose();
    SkeletonPoseScratch scratch;
    std::array<glm::quat, kHumanBoneCount> rotations{};
    glm::vec3 hips{0.0f};
    // The job is handed the addresses of the locals above, which must outlive it. It is made once,
    // so the loop times only Run.
    const WritePoseJob job{&Skeleton(), &pose, &scratch, rotations, &hips};
    for (auto _ : state) {
        benchmark::DoNotOptimize(job.Run());
        // Makes the compiler assume that memory is read here, so the job's writes to the rotations
        // and hips cannot be dropped as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_JobsWritePose);

void BM_JobsReadPose(benchmark::State& state) {
    const HumanPose written = SomePose();
    SkeletonPoseScratch scratch;
    std::array<glm::quat, kHumanBoneCount> rotations{};
    glm::vec3 hips{0.0f};
    // Fills the rotations and hips once, untimed, so that the read job works on a real pose and
    // not on the arrays' initial values. The order matters, because both jobs share these arrays
    // and the scratch space.
    WritePoseJob{&Skeleton(), &written, &scratch, rotations, &hips}.Run();
    HumanPose pose;
    const ReadPoseJob job{&Skeleton(), rotations, &hips, &scratch, &pose};
    for (auto _ : state) {
        benchmark::DoNotOptimize(job.Run());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_JobsReadPose);

// Rebuilds the test avatar as scene objects for the two scene benchmarks. The root and bone
// pointers refer to objects created in this scene, so they are of use only while this struct
// lives.
struct SceneAvatar {
    Scene scene;
    GameObject* root = nullptr;
    HumanBoneObjects bones{};
    std::shared_ptr<const Avatar> avatar;

    SceneAvatar() {
        const AvatarDescription description = testing::VroidLikeAvatar();
        root = &scene.CreateObject("VRoid0");
        std::vector<GameObject*> nodes;
        for (const AvatarNode& node : description.nodes) {
            // Looks the parent up among the nodes created so far, so the description must list
            // each parent before its children. A parent of -1 hangs the node under the root.
            GameObject& object = scene.CreateObject(node.name, node.parent == -1 ? root : nodes[node.parent]);
            object.transform().SetLocalPosition(node.position);
            object.transform().SetLocalRotation(node.rotation);
            nodes.push_back(&object);
        }
        // Uses the description's node numbers as indices without a check, so every one of the
        // human bones must be mapped to a node.
        for (int b = 0; b < kHumanBoneCount; ++b) bones[b] = nodes[description.humanBones[b]];
        // Comes last because it needs the finished hierarchy and the filled bone table.
        avatar = Avatar::Create(*root, bones).value();
    }
};

void BM_SceneBaselineSet55LocalRotations(benchmark::State& state) {
    SceneAvatar made;
    std::array<glm::quat, kHumanBoneCount> rotations{};
    for (int b = 0; b < kHumanBoneCount; ++b) rotations[b] = glm::angleAxis(0.01f * b, glm::vec3(0, 1, 0));
    for (auto _ : state) {
        // Writes the same number of rotations through the same kind of call on every pass, with no
        // pose calculation, which makes it the floor that SetHumanPose is compared with.
        for (int b = 0; b < kHumanBoneCount; ++b) made.bones[b]->transform().SetLocalRotation(rotations[b]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneBaselineSet55LocalRotations);

void BM_SceneSetHumanPose(benchmark::State& state) {
    SceneAvatar made;
    // Created before the loop, so the handler's own setup is not counted as part of setting a
    // pose.
    HumanPoseHandler handler(made.avatar, *made.root);
    const HumanPose pose = SomePose();
    for (auto _ : state) {
        handler.SetHumanPose(pose);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneSetHumanPose);

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (time per iteration):\n");
    // The names must match the registered functions exactly. If a command line filter leaves one
    // of the pair out, PrintRatio prints nothing for it.
    reporter.PrintRatio("BM_JobsWritePose", "BM_JobsBaselineCopy55Rotations");
    reporter.PrintRatio("BM_JobsReadPose", "BM_JobsBaselineCopy55Rotations");
    reporter.PrintRatio("BM_SceneSetHumanPose", "BM_SceneBaselineSet55LocalRotations");
    benchmark::Shutdown();
    return 0;
}
