// The gaze component and its appliers: yaw and pitch in the head's frame with the added offsets, the
// eye-bone limits, the look expressions, and when the gaze updates.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene.h"
#include "platform/vrm/look_at_blend_shape_applier.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"

namespace kelvaro::vrm {
namespace {

using testing::MakeAvatar;

// Each call parses and builds a new avatar; the options choose, for one, whether the gaze uses eye
// bones or expressions.
LoadedAvatar Import(Scene& scene, const testing::AvatarOptions& options = {}) {
    LoadResult<ParsedModelPtr> parsed = ParseModelBytes(MakeAvatar(options).Glb(), ModelFileKind::Vrm);
    testing::Imported imported = testing::ImportParsed(scene, parsed.value());
    EXPECT_TRUE(imported.avatar);
    return imported.avatar.value();
}

// The world direction an eye looks in: its −Z axis.
glm::vec3 Gaze(const GameObject& eye) {
    return eye.transform().TransformDirection({0.0f, 0.0f, -1.0f});
}

float Degrees(const glm::vec3& a, const glm::vec3& b) {
    // Rounding can take the dot product of two equal directions just past 1, where acos gives NaN,
    // hence the clamp. The angle has no sign, so the tests check the side separately.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

struct GazeCase {
    const char* name;
    glm::vec3 targetFromHead;  // world offset of the target from the head bone
    float xAjust, yAjust;
    float rootTurnDegrees;  // the avatar turned about Y, as the application turns it to face the viewer
    float yaw, pitch;
};

TEST(Gaze, YawAndPitchAreTakenInTheHeadFrameAfterTheOffsets) {
    // A target 1 m ahead seen with a −0.1 offset lies atan2(−0.1, 1) ≈ −5.71° to the side; the
    // upward offset of 0.1 gives the same angle with the opposite sign.
    const float sideways = glm::degrees(std::atan2(-0.1f, 1.0f));
    // Positive yaw is to the avatar's right and positive pitch is up. A target at (−1, 1, −1) is
    // pitched by atan(1 / √2) ≈ 35.26°, since its level distance is √2. After the half turn the
    // avatar's right is −X, so the signs of the target change while the yaw stays 45°.
    const std::vector<GazeCase> cases = {
        {"ahead", {0, 0, -2}, 0, 0, 0, 0, 0},
        {"to the avatar's right", {2, 0, -2}, 0, 0, 0, 45, 0},
        {"to its left and up", {-1, 1, -1}, 0, 0, 0, -45, 35.26f},
        {"ahead, offset sideways", {0, 0, -1}, -0.1f, 0, 0, sideways, 0},
        {"ahead, offset up", {0, 0, -1}, 0, 0.1f, 0, 0, -sideways},
        {"turned to face +Z", {0, 0, 2}, 0, 0, 180, 0, 0},
        {"turned, to its right", {-2, 0, 2}, 0, 0, 180, 45, 0},
    };
    for (const GazeCase& c : cases) {
        Scene scene;
        const LoadedAvatar avatar = Import(scene);
        // The turn comes first: it can move the head, and the target is placed from where the head
        // is afterwards.
        avatar.root()->transform().SetLocalEulerAngles({0, c.rootTurnDegrees, 0});
        auto* gaze = avatar.root()->GetComponent<VrmLookAtHead>();
        gaze->xAjustValue = c.xAjust;
        gaze->yAjustValue = c.yAjust;
        gaze->LookAt(gaze->head->transform().position() + c.targetFromHead);
        EXPECT_NEAR(gaze->yaw(), c.yaw, 0.01f) << c.name;
        EXPECT_NEAR(gaze->pitch(), c.pitch, 0.01f) << c.name;
    }
}

TEST(Gaze, EyeBonesTurnWithinTheirCurveMappers) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene);
    auto* applier = avatar.root()->GetComponent<VrmLookAtBoneApplier>();
    ASSERT_NE(applier, nullptr);
    // From the file: outer 90° → 12°, inner 90° → 8°.
    EXPECT_FLOAT_EQ(applier->horizontalOuter.outputMaximum, 12.0f);
    EXPECT_FLOAT_EQ(applier->horizontalInner.outputMaximum, 8.0f);
    const GameObject& left = *applier->leftEye;
    const GameObject& right = *applier->rightEye;
    const glm::vec3 ahead(0.0f, 0.0f, -1.0f);

    // The yaw is scaled by each eye's mapper: 45 / 90 × 12 = 6° for the outward eye and 45 / 90 ×
    // 8 = 4° for the inward one.
    applier->ApplyLookAt(45.0f, 0.0f);  // to the avatar's right: the right eye turns outwards
    EXPECT_NEAR(Degrees(Gaze(right), ahead), 6.0f, 1e-3f);
    EXPECT_NEAR(Degrees(Gaze(left), ahead), 4.0f, 1e-3f);
    EXPECT_GT(Gaze(right).x, 0.0f);
    EXPECT_GT(Gaze(left).x, 0.0f);

    // As the model set-up limits it: up at most 3° once the gaze is 20° up or more.
    applier->verticalUp = CurveMapper{20.0f, 3.0f};
    // 60° is past the 20° at which the mapper is full, so the eye stops at 3°.
    applier->ApplyLookAt(0.0f, 60.0f);
    EXPECT_NEAR(Degrees(Gaze(left), ahead), 3.0f, 1e-3f);
    EXPECT_GT(Gaze(left).y, 0.0f);
    // Looking down uses another mapper, so the new upward limit has no effect and the eye reaches
    // 10°.
    applier->ApplyLookAt(0.0f, -90.0f);
    EXPECT_NEAR(Degrees(Gaze(left), ahead), 10.0f, 1e-3f);
    EXPECT_LT(Gaze(left).y, 0.0f);
}

TEST(Gaze, UpdatesOnlyAtItsTimingAndWhileEnabled) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene);
    GameObject& target = scene.CreateObject("Target");
    auto* gaze = avatar.root()->GetComponent<VrmLookAtHead>();
    auto* applier = avatar.root()->GetComponent<VrmLookAtBoneApplier>();
    gaze->target = target;
    // One metre to the right and one ahead is a yaw of 45°, so an update that does run must
    // clearly turn the right eye.
    target.transform().SetPosition(gaze->head->transform().position() + glm::vec3(1.0f, 0.0f, -1.0f));
    const glm::quat rest = applier->rightEye->transform().localRotation();

    struct Step {
        LookAtUpdateTiming timing;
        bool enabled;
        bool turns;
    };
    for (const Step step : {Step{LookAtUpdateTiming::Manual, true, false},
                            Step{LookAtUpdateTiming::AfterAnimation, false, false},
                            Step{LookAtUpdateTiming::AfterAnimation, true, true},
                            Step{LookAtUpdateTiming::Update, true, true}}) {
        // Put back before each frame, or a turn from an earlier step would count for this one.
        applier->rightEye->transform().SetLocalRotation(rest);
        gaze->updateTiming = step.timing;
        gaze->SetEnabled(step.enabled);
        scene.RunFrame(1.0f / 60.0f);
        const bool turned = applier->rightEye->transform().localRotation() != rest;
        EXPECT_EQ(turned, step.turns) << static_cast<int>(step.timing) << " enabled " << step.enabled;
    }
}

TEST(Gaze, BlendShapeAvatarsLookWithExpressions) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, {.lookAtType = "BlendShape"});
    EXPECT_EQ(avatar.root()->GetComponent<VrmLookAtBoneApplier>(), nullptr);
    auto* gaze = avatar.root()->GetComponent<VrmLookAtHead>();
    auto* proxy = avatar.root()->GetComponent<VrmBlendShapeProxy>();
    ASSERT_NE(avatar.root()->GetComponent<VrmLookAtBlendShapeApplier>(), nullptr);
    // Up 45°: the file maps 90° onto a weight of 10, held at 1.
    gaze->LookAt(gaze->head->transform().position() + glm::vec3(0.0f, 1.0f, -1.0f));
    // 45 / 90 × 10 = 5, which is cut to 1. LookAt passes the angles on at once, with no frame in
    // between.
    EXPECT_FLOAT_EQ(proxy->GetValue("lookup"), 1.0f);
    // Slightly down, about −5.7°: the upward expression must be cleared, not left at its last
    // value.
    gaze->LookAt(gaze->head->transform().position() + glm::vec3(0.0f, -0.1f, -1.0f));
    EXPECT_FLOAT_EQ(proxy->GetValue("lookup"), 0.0f);
}

}  // namespace
}  // namespace kelvaro::vrm
