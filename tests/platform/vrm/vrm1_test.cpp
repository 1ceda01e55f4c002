// VRM 1.0 files read into the same avatar model as VRM 0.x ones: the samples' humanoids, the built-in
// avatar written as VRM 1.0 posed like its VRM 0.x twin, its licence, expressions with texture-transform
// binds, and node constraints.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/constants.hpp>

#include "platform/engine/scene.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/humanoid/muscles.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_document.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "platform/vrm/vrm_meta.h"
#include "platform/vrm/vrm_node_constraint.h"
#include "platform/vrm/vrm_spring_bone.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_jobs.h"
#include "tools/avatar/avatar_file.h"

namespace kelvaro::vrm {
namespace {

using testing::Describe;

const std::filesystem::path kModels = std::filesystem::path(KELVARO_SHARED_DIR) / "models";

int PresentBones(const GameObject& root) {
    const auto* animator = root.GetComponent<Animator>();
    if (animator == nullptr || !animator->avatar()) return -1;
    int present = 0;
    for (int b = 0; b < kHumanBoneCount; ++b) present += animator->avatar()->skeleton().present[b] ? 1 : 0;
    return present;
}

struct Vrm1Sample {
    const char* file;
    int humanBones;
};

class Vrm1Samples : public ::testing::TestWithParam<Vrm1Sample> {};

TEST_P(Vrm1Samples, LoadWithTheirHumanoidBones) {
    const std::filesystem::path path = kModels / GetParam().file;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample models are not present";
    LoadResult<ParsedModelPtr> parsed = ParseModelFile(path.string());
    ASSERT_TRUE(parsed) << Describe(parsed.error());
    LoadResult<VrmDocument> vrm = ReadVrm(*parsed.value());
    ASSERT_TRUE(vrm) << Describe(vrm.error());
    ASSERT_TRUE(std::holds_alternative<Vrm1Data>(vrm.value()));
    Scene scene;
    testing::Imported imported = testing::ImportParsed(scene, parsed.value());
    ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
    const GameObject& root = *imported.avatar.value().root();
    EXPECT_EQ(PresentBones(root), GetParam().humanBones);
    ASSERT_NE(root.GetComponent<VrmMeta>(), nullptr);
    EXPECT_TRUE(root.GetComponent<VrmMeta>()->vrm1.has_value());
}

INSTANTIATE_TEST_SUITE_P(Files, Vrm1Samples,
                         ::testing::Values(Vrm1Sample{"VRMC_materials_mtoon_UV_Animation_Test.vrm", 53},
                                           Vrm1Sample{"VRMC_vrm_expressions_isBinary_Overrides.vrm", 22},
                                           Vrm1Sample{"three-vrm-cube/cube.gltf", 17}));

// The fuzz target's VRM 1.0 seeds are whole avatars, so that mutations start from every module.
TEST(Vrm1FuzzSeeds, LoadAsHumanoidsWithEveryVrm1Module) {
    const std::filesystem::path seeds = std::filesystem::path(KELVARO_SOURCE_DIR) / "fuzz" / "vrm" / "seeds";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        SCOPED_TRACE(entry.path().string());
        ++count;
        Scene scene;
        testing::Imported imported = testing::ImportFile(scene, entry.path().string());
        ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
        const GameObject& root = *imported.avatar.value().root();
        EXPECT_EQ(PresentBones(root), 17);
        EXPECT_NE(root.GetComponent<VrmBlendShapeProxy>(), nullptr);
        EXPECT_NE(root.GetComponent<VrmNodeConstraints>(), nullptr);
        ASSERT_NE(root.GetComponent<VrmSpringBone>(), nullptr);
        EXPECT_EQ(root.GetComponent<VrmSpringBone>()->rig().colliders.size(), 2u);
        EXPECT_NE(root.GetComponent<VrmLookAtHead>(), nullptr);
        scene.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(count, 2);
}

TEST(Vrm1Samples, TheOverrideSampleShowsItsNeutralStateAndMovesItsTextures) {
    const std::filesystem::path path = kModels / "VRMC_vrm_expressions_isBinary_Overrides.vrm";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample models are not present";
    Scene scene;
    testing::Imported imported = testing::ImportFile(scene, path.string());
    ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
    const GameObject& root = *imported.avatar.value().root();
    auto* proxy = root.GetComponent<VrmBlendShapeProxy>();
    ASSERT_NE(proxy, nullptr);
    const auto* window = root.FindDescendant("Validation Window")->GetComponent<render::MeshRenderer>();
    ASSERT_NE(window, nullptr);
    const render::Material& material = *window->materials[0];
    // Neutral: the material's own texture transform, one eighth of the picture in its top left corner.
    ASSERT_EQ(material.uvTransforms.count("_MainTex"), 1u);
    EXPECT_EQ(material.uvTransforms.at("_MainTex").scale, glm::vec2(0.125f));
    EXPECT_EQ(material.uvTransforms.at("_MainTex").offset, glm::vec2(0.0f));

    proxy->SetValue("happy", 0.4f);  // binary: below one half is off
    EXPECT_EQ(material.uvTransforms.at("_MainTex").offset, glm::vec2(0.0f));
    proxy->SetValue("joy", 0.6f);  // the same expression by its VRM 0.x name
    EXPECT_NEAR(material.uvTransforms.at("_MainTex").offset.x, 0.875f, 1e-6f);
    EXPECT_NEAR(material.uvTransforms.at("_MainTex").offset.y, 0.0f, 1e-6f);
    proxy->SetValue("happy", 0.0f);
    proxy->SetValue("blink", 1.0f);
    EXPECT_NEAR(material.uvTransforms.at("_MainTex").offset.y, 0.875f, 1e-6f);
}

// The built-in avatar, written once as VRM 0.x and once as VRM 1.0.
class BuiltInAvatarVersions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new kelvaro::testing::TempFolder();
        avatar::AvatarOptions vrm1;
        vrm1.vrm1 = true;
        ASSERT_EQ(avatar::WriteAvatarFile(kelvaro::testing::TestJobs(), Path("a0.vrm"), {}), "");
        ASSERT_EQ(avatar::WriteAvatarFile(kelvaro::testing::TestJobs(), Path("a1.vrm"), vrm1), "");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::string Path(const char* name) { return (folder_->path() / name).string(); }

    GameObject& Load(const char* name) {
        testing::Imported imported = testing::ImportFile(scene_, Path(name));
        EXPECT_TRUE(imported.avatar) << Describe(imported.avatar.error());
        return *imported.avatar.value().root();
    }

    Scene scene_;
    static kelvaro::testing::TempFolder* folder_;
};

kelvaro::testing::TempFolder* BuiltInAvatarVersions::folder_ = nullptr;

TEST_F(BuiltInAvatarVersions, TheVrm1AvatarMapsEveryBoneItsTwinMaps) {
    GameObject& vrm0 = Load("a0.vrm");
    GameObject& vrm1 = Load("a1.vrm");
    const auto& skeleton0 = vrm0.GetComponent<Animator>()->avatar()->skeleton();
    const auto& skeleton1 = vrm1.GetComponent<Animator>()->avatar()->skeleton();
    EXPECT_EQ(PresentBones(vrm1), 54) << "every mapping the tool writes: all 55 but the jaw";
    EXPECT_EQ(skeleton0.present, skeleton1.present);
    EXPECT_TRUE(skeleton1.present[BoneIndex(HumanBodyBones::LeftThumbIntermediate)])
        << "VRM 1.0's thumbProximal is VRM 0.x's thumbIntermediate";
}

TEST_F(BuiltInAvatarVersions, TheSamePoseGivesTheSameFigure) {
    GameObject& vrm0 = Load("a0.vrm");
    GameObject& vrm1 = Load("a1.vrm");
    HumanPose pose;
    pose.muscles[static_cast<size_t>(Muscle_TYPE::SpineFrontBack)] = 0.4f;
    pose.muscles[static_cast<size_t>(Muscle_TYPE::HeadTurnLeftRight)] = -0.5f;
    pose.muscles[static_cast<size_t>(Muscle_TYPE::LeftArmDownUp)] = 0.8f;
    pose.muscles[static_cast<size_t>(Muscle_TYPE::LeftUpperLegFrontBack)] = 0.6f;
    pose.muscles[static_cast<size_t>(MuscleIndex(Muscle_TYPE::LeftArmDownUp)) + 3] = 0.7f;  // right arm
    pose.bodyPosition = {0.0f, 0.9f, 0.0f};
    pose.bodyRotation = glm::angleAxis(0.3f, glm::vec3(0.0f, 1.0f, 0.0f));
    for (GameObject* root : {&vrm0, &vrm1}) {
        HumanPoseHandler handler(root->GetComponent<Animator>()->avatar(), *root);
        handler.SetHumanPose(pose);
    }
    const auto& avatar0 = *vrm0.GetComponent<Animator>()->avatar();
    const auto& avatar1 = *vrm1.GetComponent<Animator>()->avatar();
    for (int b = 0; b < kHumanBoneCount; ++b) {
        const Transform* bone0 = avatar0.GetBoneTransform(BoneAt(b));
        const Transform* bone1 = avatar1.GetBoneTransform(BoneAt(b));
        if (bone0 == nullptr) continue;
        ASSERT_NE(bone1, nullptr) << HumanBoneName(BoneAt(b));
        EXPECT_NEAR(glm::distance(bone1->position(), bone0->position()), 0.0f, 1e-4f)
            << HumanBoneName(BoneAt(b));
    }
}

TEST_F(BuiltInAvatarVersions, TheEyesLookAtAPointAsTheTwinsEyesDo) {
    GameObject& vrm0 = Load("a0.vrm");
    GameObject& vrm1 = Load("a1.vrm");
    const glm::quat turn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    // Up and to the avatar's left (−X for VRM 0.x, which faces −Z).
    const glm::vec3 target0(-0.4f, 1.6f, -0.8f);
    // VRM 1.0 looks from its eye point in front of the head; the twin is given the same point (its head
    // has no half turn in its rest rotation).
    VrmLookAtHead& gaze0 = *vrm0.GetComponent<VrmLookAtHead>();
    EXPECT_GT(vrm1.GetComponent<VrmLookAtHead>()->offsetFromHead.z, 0.05f);
    gaze0.offsetFromHead = turn * vrm1.GetComponent<VrmLookAtHead>()->offsetFromHead;
    gaze0.LookAt(target0);
    vrm1.GetComponent<VrmLookAtHead>()->LookAt(target0);
    EXPECT_NEAR(vrm1.GetComponent<VrmLookAtHead>()->yaw(), vrm0.GetComponent<VrmLookAtHead>()->yaw(), 1e-3f);
    EXPECT_NEAR(vrm1.GetComponent<VrmLookAtHead>()->pitch(), vrm0.GetComponent<VrmLookAtHead>()->pitch(),
                1e-3f);
    EXPECT_LT(vrm0.GetComponent<VrmLookAtHead>()->yaw(), -1.0f) << "to the avatar's left";
    const auto& avatar0 = *vrm0.GetComponent<Animator>()->avatar();
    const auto& avatar1 = *vrm1.GetComponent<Animator>()->avatar();
    for (HumanBodyBones eye : {HumanBodyBones::LeftEye, HumanBodyBones::RightEye}) {
        const glm::vec3 forward0 = avatar0.GetBoneTransform(eye)->rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
        const glm::vec3 forward1 = avatar1.GetBoneTransform(eye)->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(glm::distance(forward1, forward0), 0.0f, 1e-4f) << HumanBoneName(eye);
        EXPECT_GT(glm::distance(forward0, glm::vec3(0.0f, 0.0f, -1.0f)), 0.05f) << "the eyes turned";
    }
}

TEST_F(BuiltInAvatarVersions, TheVrm1LicenceIsKeptAndReadAsTheVrm0Fields) {
    const auto* meta = Load("a1.vrm").GetComponent<VrmMeta>();
    ASSERT_NE(meta, nullptr);
    ASSERT_TRUE(meta->vrm1.has_value());
    EXPECT_EQ(meta->title, "Kelvaro");
    EXPECT_EQ(meta->vrm1->avatarPermission, AvatarPermission::Everyone);
    EXPECT_EQ(meta->vrm1->commercialUsage, CommercialUsage::Corporation);
    EXPECT_EQ(meta->vrm1->creditNotation, CreditNotation::Unnecessary);
    EXPECT_EQ(meta->vrm1->modification, Modification::AllowModificationRedistribution);
    EXPECT_TRUE(meta->vrm1->allowRedistribution);
    EXPECT_EQ(meta->vrm1->licenseUrl, "https://vrm.dev/licenses/1.0/");
    EXPECT_EQ(meta->allowedUser, AllowedUser::Everyone);
    EXPECT_EQ(meta->commercialUsage, UsagePermission::Allow);
    EXPECT_NE(meta->thumbnail, nullptr);
    EXPECT_FALSE(Load("a0.vrm").GetComponent<VrmMeta>()->vrm1.has_value());
}

TEST(NodeConstraints, RotationRollAndAimFollowTheirSource) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    GameObject& source = scene.CreateObject("Source", &root);
    GameObject& rotation = scene.CreateObject("Rotation", &root);
    GameObject& roll = scene.CreateObject("Roll", &root);
    GameObject& aim = scene.CreateObject("Aim", &root);
    aim.transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    AvatarParts parts;
    parts.root = root;
    parts.nodes = {source, rotation, roll, aim};
    using Kind = Vrm1NodeConstraint::Kind;
    VrmNodeConstraints* constraints =
        AttachNodeConstraints(parts, {{1, Kind::Rotation, 0, 0.5f, "X", "PositiveX"},
                                      {2, Kind::Roll, 0, 1.0f, "Y", "PositiveX"},
                                      {3, Kind::Aim, 0, 1.0f, "X", "PositiveZ"},
                                      {3, Kind::Aim, 3, 1.0f, "X", "PositiveZ"}});  // its own source: skipped
    ASSERT_NE(constraints, nullptr);
    EXPECT_EQ(constraints->constraints().size(), 3u);

    // The source turns 90° about Y and 60° about X.
    const glm::quat yaw = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(glm::radians(60.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    source.transform().SetLocalRotation(yaw * pitch);
    source.transform().SetLocalPosition({1.0f, 0.0f, -1.0f});
    constraints->Apply();

    auto angle = [](const glm::quat& a, const glm::quat& b) {
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    };
    EXPECT_NEAR(
        angle(rotation.transform().localRotation(), glm::slerp(glm::quat(1, 0, 0, 0), yaw * pitch, 0.5f)),
        0.0f, 0.1f);
    EXPECT_NEAR(angle(roll.transform().localRotation(), yaw), 0.0f, 0.1f) << "only the twist about Y";
    // Aim: +Z of the aiming node points at the source (1, 0, -1) from (0, 0, -1).
    const glm::vec3 forward = aim.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::distance(forward, glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
}

struct OverrideCase {
    const char* name;
    ExpressionOverride rule;
    bool binary;
    float happy;
    float expectedBlink;  // the blink at 1 as it shows; the look and mouth expressions alike
};

class ExpressionOverrides : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(ExpressionOverrides, SilenceOrScaleTheBlinkLookAndMouthExpressions) {
    const OverrideCase& c = GetParam();
    VrmBlendShapeProxy proxy;
    VrmBlendShapeProxy::Group happy{
        "happy", "joy", c.binary, {}, {}, 0.0f, {"happy", c.rule, c.rule, c.rule}};
    VrmBlendShapeProxy::Group sad{"sad", "sorrow", false, {}, {}, 0.0f, {"sad", c.rule, {}, {}}};
    proxy.groups = {happy,
                    sad,
                    {"blink", "blink", false, {}, {}, 0.0f, {"blink", {}, {}, {}}},
                    {"lookUp", "lookup", false, {}, {}, 0.0f, {"lookup", {}, {}, {}}},
                    {"aa", "a", false, {}, {}, 0.0f, {"aa", {}, {}, {}}}};
    proxy.SetValue("blink", 1.0f);
    proxy.SetValue("lookUp", 1.0f);
    proxy.SetValue("aa", 1.0f);
    proxy.SetValue("happy", c.happy);
    EXPECT_FLOAT_EQ(proxy.EffectiveValue(2), c.expectedBlink);
    EXPECT_FLOAT_EQ(proxy.EffectiveValue(3), c.expectedBlink) << "look-at follows the same rule";
    EXPECT_FLOAT_EQ(proxy.EffectiveValue(4), c.expectedBlink) << "and the mouth";
    EXPECT_FLOAT_EQ(proxy.GetValue("blink"), 1.0f) << "the blink's own value stays";
    // A second overriding expression multiplies its factor in.
    proxy.SetValue("sad", 0.5f);
    const float sadFactor = c.rule == ExpressionOverride::Block   ? 0.0f
                            : c.rule == ExpressionOverride::Blend ? 0.5f
                                                                  : 1.0f;
    EXPECT_FLOAT_EQ(proxy.EffectiveValue(2), c.expectedBlink * sadFactor);
    EXPECT_FLOAT_EQ(proxy.EffectiveValue(3), c.expectedBlink) << "sad does not override the look-at";
    EXPECT_FLOAT_EQ(proxy.EffectiveValue(0), c.binary ? std::round(c.happy) : c.happy)
        << "an overriding expression is not overridden";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ExpressionOverrides,
    ::testing::Values(OverrideCase{"NoneLeavesThemAlone", ExpressionOverride::None, false, 0.7f, 1.0f},
                      OverrideCase{"BlockSilencesAtAnyValue", ExpressionOverride::Block, false, 0.1f, 0.0f},
                      OverrideCase{"BlockAtZeroLetsThrough", ExpressionOverride::Block, false, 0.0f, 1.0f},
                      OverrideCase{"BlendScalesByTheRest", ExpressionOverride::Blend, false, 0.25f, 0.75f},
                      OverrideCase{"BinaryBelowHalfIsOff", ExpressionOverride::Blend, true, 0.4f, 1.0f},
                      OverrideCase{"BinaryFromHalfIsFull", ExpressionOverride::Blend, true, 0.5f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A bone sticking out along +X from its anchor, falling under a strong gravity, and a collider below its
// tail's path: a capsule along Z whose ends are far from the path, or a sphere at one of those ends.
float TailHeightAfterFalling(bool capsule) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    GameObject& anchor = scene.CreateObject("Anchor", &root);
    GameObject& joint = scene.CreateObject("Joint", &anchor);
    GameObject& tail = scene.CreateObject("Tail", &joint);
    tail.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    AvatarParts parts;
    parts.root = root;
    parts.nodes = {anchor, joint, tail};
    Vrm1SpringBone springs;
    springs.colliders.push_back({0, capsule, {1.0f, -0.5f, -1.0f}, 0.2f, {1.0f, -0.5f, 1.0f}});
    springs.colliderGroups.push_back({"below", {0}});
    Vrm1SpringJoint falling{1, 0.0f, 0.0f, 2.0f, {0.0f, -1.0f, 0.0f}, 0.5f};
    springs.springs.push_back({"bone", {falling, {2}}, {0}, -1});
    SpringBoneRig rig = BuildSpringBoneRig(parts, springs);
    EXPECT_EQ(rig.joints.size(), 1u) << "the last joint is a tail only";
    EXPECT_EQ(rig.colliders.size(), 1u);
    root.AddComponent<VrmSpringBone>(std::move(rig));
    for (int frame = 0; frame < 240; ++frame) scene.RunFrame(1.0f / 60.0f);
    return tail.transform().position().y;
}

TEST(SpringBoneCapsules, ACapsuleHoldsTheTailAlongItsWholeLength) {
    const float onCapsule = TailHeightAfterFalling(true);
    const float pastSphere = TailHeightAfterFalling(false);
    EXPECT_GT(onCapsule, -0.5f) << "the tail rests on the capsule's middle, above its axis";
    EXPECT_LT(pastSphere, -0.95f) << "the sphere at the capsule's end is a metre off: the bone hangs down";
}

}  // namespace
}  // namespace kelvaro::vrm
