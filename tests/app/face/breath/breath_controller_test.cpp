// Breathing on an avatar from the avatar tool: the bend axis and its sign, the phases and their times,
// the eases, steps of a pixel on a screen and the times they come due, the shoulders held still, bends
// that never pile up, and an avatar that cannot breathe.
#include "app/face/breath_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/humanoid/avatar.h"
#include "platform/humanoid/pose_mix_controller.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::testing {
namespace {

using Phase = BreathController::Phase;
constexpr float kStep = 0.02f;

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

class BreathTest : public ::testing::Test {
protected:
    // The avatar file's root, turned towards the viewer as the hand-off turns it, with the slot's controller
    // unless `withController` is false.
    GameObject& LoadAvatar(bool withController = true) {
        vrm::LoadResult<vrm::ParsedModelPtr> model = vrm::ParseModelFile(VrmAvatarFile());
        if (!model) throw std::runtime_error(model.error().message);
        std::optional<vrm::Vrm0Data> vrmData;
        if (auto read = vrm::ReadVrm0(*model.value())) vrmData = std::move(read).value();
        auto built = vrm::AvatarImporter(scene, TestJobs(), model.value(), std::move(vrmData)).LoadNow();
        if (!built) throw std::runtime_error(built.error().message);
        GameObject& root = *built.value().root();
        root.transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, Space::Self);
        animator = root.GetComponent<Animator>();
        if (withController) animator->SetRuntimeAnimatorController(MakePoseMixController());
        return root;
    }

    Transform& Bone(HumanBodyBones bone) const { return *animator->GetBoneTransform(bone); }

    // Runs frames until the phase changes, and gives the scene time then.
    double RunUntilPhaseChanges(const BreathController& breath, double limit = 20.0) {
        const Phase start = breath.phase();
        while (breath.phase() == start && scene.time().time < limit) scene.RunFrame(kStep);
        return scene.time().time;
    }

    Scene scene;
    Animator* animator = nullptr;
};

TEST(BreathAxis, TheAxisClosestToTheLeftRightLineCarriesTheBendWithItsSign) {
    const struct {
        float forward, right, up;
        size_t ease;
        float sign;
    } cases[] = {
        {0.0f, 1.0f, 0.0f, 0, 1.0f},     // right along the line: x
        {0.0f, -1.0f, 0.0f, 0, -1.0f},   // pointing left: x, turned round
        {0.1f, 0.2f, -0.95f, 1, -1.0f},  // up: y
        {0.6f, -0.6f, 0.1f, 2, 1.0f},    // forward and right equally close: forward (z) wins
        {0.0f, 0.0f, 0.0f, 2, 1.0f},     // nothing near the line: forward, with the sign of 0 as +1
    };
    for (const auto& c : cases) {
        const BreathController::BendAxis axis = BreathController::ChooseBendAxis(c.forward, c.right, c.up);
        EXPECT_EQ(axis.ease, c.ease) << c.forward << " " << c.right << " " << c.up;
        EXPECT_EQ(axis.sign, c.sign) << c.forward << " " << c.right << " " << c.up;
    }
}

TEST_F(BreathTest, EachTrunkBoneTakesItsAnglesOnTheAxisAlongTheAvatarsRightWhicheverWayItPoints) {
    // The avatar's bones at rest have their x axes along its right, and the root is turned to the viewer.
    GameObject& root = LoadAvatar();
    auto& breath = root.AddComponent<BreathController>();
    scene.RunFrame(kStep);
    const struct {
        float inhale, exhale;
    } defaults[] = {{2.0f, -2.0f}, {-3.0f, 3.0f}, {0.5f, -0.5f}, {0.5f, -0.5f}};
    for (size_t i = 0; i < 4; ++i) {
        const BreathController::Ease& x = breath.segments()[i].axes[0];
        EXPECT_FLOAT_EQ(x.inhale, defaults[i].inhale) << "segment " << i;
        EXPECT_FLOAT_EQ(x.exhale, defaults[i].exhale) << "segment " << i;
        EXPECT_EQ(x.inhaleSeconds, 1.2f);
        EXPECT_EQ(x.exhaleSeconds, 2.4f);
        for (size_t other : {1u, 2u}) {
            EXPECT_EQ(breath.segments()[i].axes[other].inhale, 0.0f);
            EXPECT_EQ(breath.segments()[i].axes[other].inhaleSeconds, 0.0f) << "the other axes stay at 0";
        }
    }
    EXPECT_FLOAT_EQ(root.transform().eulerAngles().y, 180.0f) << "the root's turn is given back";

    // The spine turned half round, and the bones above it with it: their x axes point to the left.
    GameObject& turned = LoadAvatar();
    Transform& spine = Bone(HumanBodyBones::Spine);
    spine.SetLocalRotation(spine.localRotation() *
                           glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& turnedBreath = turned.AddComponent<BreathController>();
    scene.RunFrame(kStep);
    for (size_t i = 0; i < 4; ++i) {
        const BreathController::Ease& x = turnedBreath.segments()[i].axes[0];
        EXPECT_FLOAT_EQ(x.inhale, -defaults[i].inhale) << "turned segment " << i;
        EXPECT_FLOAT_EQ(x.exhale, -defaults[i].exhale) << "turned segment " << i;
    }
}

// A screen on which a pixel spans `metres` wherever the avatar stands.
BreathController::ScreenMeasure PixelsOf(float metres) {
    return [metres](const glm::vec3& from, const glm::vec3& to) { return glm::distance(from, to) / metres; };
}

TEST_F(BreathTest, OnAScreenTheBendMovesInStepsOfAboutAPixelAndTheBonesStayPutBetween) {
    GameObject& root = LoadAvatar();
    auto& breath = root.AddComponent<BreathController>();
    breath.SetScreenMeasure(PixelsOf(0.0001f));
    Transform& chest = Bone(HumanBodyBones::Chest);
    Transform& head = Bone(HumanBodyBones::Head);
    Transform& leftShoulder = Bone(HumanBodyBones::LeftShoulder);
    scene.RunFrame(kStep);
    const int steps = breath.steps();
    int changes = 0;
    glm::quat last = chest.localRotation();
    glm::quat lastShoulder = leftShoulder.localRotation();
    glm::vec3 lastHead = head.position();
    glm::vec3 lastShoulderAt = leftShoulder.position();
    // Breathing in, in frames of a millisecond: no step is passed over.
    while (breath.phase() == Phase::Inhaling) {
        scene.RunFrame(0.001f);
        const bool moved = chest.localRotation() != last;
        EXPECT_EQ(leftShoulder.localRotation() != lastShoulder, moved) << "the shoulders move only with it";
        if (!moved) continue;
        ++changes;
        EXPECT_LT(glm::distance(head.position(), lastHead) / 0.0001f, 1.5f) << "change " << changes;
        EXPECT_LT(glm::distance(leftShoulder.position(), lastShoulderAt) / 0.0001f, 1.5f)
            << "change " << changes;
        last = chest.localRotation();
        lastShoulder = leftShoulder.localRotation();
        lastHead = head.position();
        lastShoulderAt = leftShoulder.position();
    }
    EXPECT_EQ(changes, steps) << "one change a step";
    EXPECT_GT(steps, 6) << "a tenth of a millimetre a pixel: more pixels than the degrees it turns";

    // On a screen a hundred times coarser the trunk moves by less than a pixel: steps of a degree, of the
    // chest's six from breathing out to breathing in.
    breath.SetScreenMeasure(PixelsOf(0.01f));
    RunUntilPhaseChanges(breath);  // to the rest
    RunUntilPhaseChanges(breath);  // to the next breath in, whose steps are counted on the coarser screen
    EXPECT_EQ(breath.steps(), 6);
}

TEST_F(BreathTest, AHostSteppingOnlyAtTheDueTimesMeetsEveryStepAndThePhasesOnTime) {
    GameObject& root = LoadAvatar();
    auto& breath = root.AddComponent<BreathController>();
    breath.SetScreenMeasure(PixelsOf(0.0001f));
    Transform& chest = Bone(HumanBodyBones::Chest);
    scene.RunFrame(kStep);
    const double start = scene.time().time;
    std::vector<Phase> phases{breath.phase()};
    std::vector<double> phaseStarts{start};
    int wakes = 0;
    int idleWakes = 0;
    int changes = 0;
    int steps = breath.steps();
    // One whole cycle, stepped from each due time straight to the next, as a window that sleeps between.
    while (phases.size() < 4 && wakes < 1000) {
        const double due = scene.NextDueTime();
        ASSERT_GT(due, scene.time().time) << "breathing alone never needs the very next frame";
        const glm::quat before = chest.localRotation();
        scene.RunFrame(static_cast<float>(due - scene.time().time));
        ++wakes;
        const bool moved = chest.localRotation() != before;
        changes += moved ? 1 : 0;
        if (breath.phase() != phases.back()) {
            phases.push_back(breath.phase());
            phaseStarts.push_back(scene.time().time);
            if (breath.phase() == Phase::Exhaling) steps += breath.steps();
        } else if (!moved) {
            ++idleWakes;
        }
    }
    ASSERT_EQ(phases, (std::vector<Phase>{Phase::Inhaling, Phase::Exhaling, Phase::Rest, Phase::Inhaling}));
    EXPECT_NEAR(phaseStarts[1] - start, 1.2, 1e-3);
    EXPECT_NEAR(phaseStarts[2] - start, 3.6, 1e-3);
    EXPECT_NEAR(phaseStarts[3] - start, 3.8, 1e-3);
    EXPECT_EQ(changes, steps) << "every step of the breath in and the breath out, each at its own wake";
    EXPECT_EQ(idleWakes, 0) << "no wake without a step or a new phase";
}

class BreathCycleTest : public BreathTest, public ::testing::WithParamInterface<float> {};

TEST_P(BreathCycleTest, ACycleIsInhaleExhaleAndRestStretchedByTheDurationRate) {
    const float rate = GetParam();
    auto& breath = LoadAvatar().AddComponent<BreathController>();
    breath.settings.durationRate = rate;
    scene.RunFrame(kStep);
    const double start = scene.time().time;
    EXPECT_EQ(breath.phase(), Phase::Inhaling);
    EXPECT_NEAR(RunUntilPhaseChanges(breath) - start, 1.2 * rate, 2.5 * kStep);
    EXPECT_EQ(breath.phase(), Phase::Exhaling);
    EXPECT_NEAR(RunUntilPhaseChanges(breath) - start, 3.6 * rate, 3.5 * kStep);
    EXPECT_EQ(breath.phase(), Phase::Rest);
    EXPECT_NEAR(RunUntilPhaseChanges(breath) - start, 3.8 * rate, 4.5 * kStep) << "3.8 s at the defaults";
    EXPECT_EQ(breath.phase(), Phase::Inhaling);
}

INSTANTIATE_TEST_SUITE_P(Rates, BreathCycleTest, ::testing::Values(1.0f, 2.0f));

TEST_F(BreathTest, BreathingInEasesAsChosenAndBreathingOutStartsSlowly) {
    const struct {
        BreathController::InhaleEasing easing;
        float min, max;  // the spine's angle a tenth into breathing in
    } cases[] = {{BreathController::InhaleEasing::EaseOutSine, 0.25f, 0.4f},
                 {BreathController::InhaleEasing::EaseInOutQuad, 0.0f, 0.1f}};
    for (const auto& c : cases) {
        GameObject& root = LoadAvatar();
        auto& breath = root.AddComponent<BreathController>();
        breath.settings.inhaleEasing = c.easing;
        scene.RunFrame(kStep);
        const double start = scene.time().time;
        while (scene.time().time < start + 0.12 - 1e-6) scene.RunFrame(kStep);
        const float early = breath.segments()[0].axes[0].lastValue;
        EXPECT_GT(early, c.min);
        EXPECT_LT(early, c.max);

        RunUntilPhaseChanges(breath);
        const double exhaleStart = scene.time().time;
        while (scene.time().time < exhaleStart + 0.12 - 1e-6) scene.RunFrame(kStep);
        EXPECT_GT(breath.segments()[0].axes[0].lastValue, 1.9f) << "breathing out leaves 2 degrees slowly";
        RunUntilPhaseChanges(breath);
        ASSERT_EQ(breath.phase(), Phase::Rest);
        scene.RunFrame(kStep);
        EXPECT_FLOAT_EQ(breath.segments()[0].axes[0].lastValue, -2.0f) << "the rest holds the exhale angle";
        EXPECT_FLOAT_EQ(breath.segments()[1].axes[0].lastValue, 3.0f);
        scene.Destroy(root);
    }
}

TEST_F(BreathTest, TheBendGoesOntoThePoseNeverPilesUpAndLeavesTheShouldersStill) {
    GameObject& root = LoadAvatar();
    auto& breath = root.AddComponent<BreathController>();
    breath.SetEnabled(false);
    scene.RunFrame(kStep);
    const glm::quat spinePose = Bone(HumanBodyBones::Spine).localRotation();
    const glm::quat shoulderPose = Bone(HumanBodyBones::LeftShoulder).rotation();

    breath.SetEnabled(true);
    for (int cycle = 0; cycle < 3; ++cycle) {
        RunUntilPhaseChanges(breath);  // to the breath out
        RunUntilPhaseChanges(breath);  // to the rest
        scene.RunFrame(kStep);
        EXPECT_NEAR(DegreesBetween(spinePose, Bone(HumanBodyBones::Spine).localRotation()), 2.0f, 1e-2f)
            << "cycle " << cycle << ": the exhale bend, on the pose, and no more";
        EXPECT_LT(DegreesBetween(shoulderPose, Bone(HumanBodyBones::LeftShoulder).rotation()), 1e-2f);
        RunUntilPhaseChanges(breath);  // to the next breath in
    }
    breath.SetEnabled(false);
    scene.RunFrame(kStep);
    EXPECT_LT(DegreesBetween(spinePose, Bone(HumanBodyBones::Spine).localRotation()), 1e-3f)
        << "switched off, it takes its bend back";
}

TEST_F(BreathTest, APositiveAngleBendsTheBoneForward) {
    GameObject& root = LoadAvatar();
    auto& breath = root.AddComponent<BreathController>();
    breath.settings.spineInhale = 10.0f;
    breath.settings.chestInhale = breath.settings.neckInhale = breath.settings.headInhale = 0.0f;
    breath.SetEnabled(false);
    scene.RunFrame(kStep);
    const glm::vec3 headAtRest = Bone(HumanBodyBones::Head).position();
    breath.SetEnabled(true);
    RunUntilPhaseChanges(breath);
    EXPECT_GT(Bone(HumanBodyBones::Head).position().z, headAtRest.z + 0.02f)
        << "the head comes forward (the turned avatar faces +Z)";
}

TEST_F(BreathTest, EffectRateZeroKeepsTheBonesStillWhileThePhasesGoOn) {
    GameObject& root = LoadAvatar();
    scene.RunFrame(kStep);
    const glm::quat spinePose = Bone(HumanBodyBones::Spine).localRotation();
    auto& breath = root.AddComponent<BreathController>();
    breath.settings.effectRate = 0.0f;
    scene.RunFrame(kStep);
    RunUntilPhaseChanges(breath);
    EXPECT_EQ(breath.phase(), Phase::Exhaling);
    EXPECT_LT(DegreesBetween(spinePose, Bone(HumanBodyBones::Spine).localRotation()), 1e-3f);
}

TEST_F(BreathTest, ARigWithoutChestOrShouldersBreathesWithTheRestAndHoldsTheUpperArms) {
    GameObject& root = LoadAvatar();
    HumanBoneObjects bones{};
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i] = animator->avatar()->GetBone(static_cast<HumanBodyBones>(i)).Get();
    }
    for (const HumanBodyBones missing :
         {HumanBodyBones::Chest, HumanBodyBones::LeftShoulder, HumanBodyBones::RightShoulder}) {
        bones[static_cast<size_t>(BoneIndex(missing))] = nullptr;
    }
    auto rig = Avatar::Create(root, bones);
    ASSERT_TRUE(rig.has_value());
    animator->SetAvatar(rig.value());
    auto& breath = root.AddComponent<BreathController>();
    breath.SetEnabled(false);
    scene.RunFrame(kStep);
    const glm::quat spinePose = Bone(HumanBodyBones::Spine).localRotation();
    const glm::quat upperArmPose = Bone(HumanBodyBones::LeftUpperArm).rotation();

    breath.SetEnabled(true);
    RunUntilPhaseChanges(breath);
    EXPECT_FALSE(breath.segments()[1].object) << "no chest, no chest segment";
    EXPECT_NEAR(DegreesBetween(spinePose, Bone(HumanBodyBones::Spine).localRotation()), 2.0f, 1e-2f);
    EXPECT_LT(DegreesBetween(upperArmPose, Bone(HumanBodyBones::LeftUpperArm).rotation()), 1e-2f);
}

TEST_F(BreathTest, WithoutAnAnimationControllerItWarnsOnceAndLeavesTheBonesAlone) {
    LogCapture log({LogLevel::Warning});
    GameObject& root = LoadAvatar(/*withController=*/false);
    const glm::quat spinePose = Bone(HumanBodyBones::Spine).localRotation();
    auto& breath = root.AddComponent<BreathController>();
    for (int i = 0; i < 100; ++i) scene.RunFrame(kStep);
    EXPECT_EQ(breath.phase(), Phase::Inhaling);
    EXPECT_EQ(Bone(HumanBodyBones::Spine).localRotation(), spinePose);
    int warnings = 0;
    for (const std::string& message : log.messages) {
        if (message.find("BreathController on " + root.name()) != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace kelvaro::testing
