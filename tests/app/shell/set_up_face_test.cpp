// The set-up's face steps on avatars written by the avatar tool: which face the blink is attached to
// and with which names, and how the gaze is registered and limited.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>

#include "app/face/auto_blink.h"
#include "app/face/blink_switch.h"
#include "app/face/cheek_blush.h"
#include "app/face/face_expression_driver.h"
#include "app/face/gaze_switch.h"
#include "platform/humanoid/animator.h"
#include "platform/ui/toggle.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/app/shell/shell_scene.h"

namespace kelvaro::testing {
namespace {

using avatar::BlendShapeFamily;

// The shell scene with the blink and gaze switches the set-up registers with.
struct FaceSetUp {
    ShellCollaborators AddSwitches(Scene& scene, ModelSlots& slots) {
        blinkToggle = &scene.CreateObject("AutoBlinkToggle").AddComponent<ui::Toggle>();
        blinks = &scene.CreateObject("VRoidEyeCloseSwitcher").AddComponent<BlinkSwitch>(slots, *blinkToggle);
        gazeToggle = &scene.CreateObject("LookAtToggle").AddComponent<ui::Toggle>();
        gazes = &scene.CreateObject("VRoidLookAtSwitcher").AddComponent<GazeSwitch>(slots, *gazeToggle);
        target = &scene.CreateObject("LookAtTarget");
        return {.blinks = *blinks,
                .gazes = *gazes,
                .gazeTarget = target,
                .cheekBlushTemplate = std::make_shared<const CheekBlushTemplate>()};
    }

    ui::Toggle* blinkToggle = nullptr;
    BlinkSwitch* blinks = nullptr;
    ui::Toggle* gazeToggle = nullptr;
    GazeSwitch* gazes = nullptr;
    GameObject* target = nullptr;
    ShellScene shell{
        {.addCollaborators = [this](ShellScene& shell) { return AddSwitches(shell.scene, *shell.slots); }}};
};

// The texts may be empty but never null, because the test reads their first character to tell
// "none" from a name. `name` serves both as the avatar's file name and as the test's suffix, so it
// has to be unique and keep to letters, digits and underscores, as GoogleTest demands.
struct BlinkCase {
    const char* name;
    avatar::AvatarOptions options;
    const char* faceObject;  // whose mesh the set-up keeps as the face mesh; empty: none
    const char* driverFace;  // the face driver's face object; empty: none
    const char* eyesClosed;  // the blink's eyes-closed name; empty: no blink
    const char* smilingEyes;
    const char* mouthA;
};

class BlinkSetUp : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkSetUp, FindsTheFaceAndItsNamingFamilyAndGivesEveryAvatarAFaceDriver) {
    const BlinkCase& c = GetParam();
    FaceSetUp setUp;
    GameObject& avatar = setUp.shell.BuildAvatar(AvatarFile(std::string(c.name) + ".vrm", c.options));
    setUp.shell.slots->Select(Slot::At(2));
    setUp.shell.setUp->SetUp(avatar, Slot::At(2));

    const render::SkinnedMeshRenderer* faceMesh = setUp.shell.setUp->last().faceMesh.Get();
    if (*c.faceObject == '\0') {
        EXPECT_EQ(faceMesh, nullptr);
    } else {
        ASSERT_NE(faceMesh, nullptr);
        EXPECT_EQ(faceMesh->gameObject().name(), c.faceObject);
    }
    const auto* blink = avatar.GetComponent<AutoBlink>();
    const auto* driver = avatar.GetComponent<FaceExpressionDriver>();
    ASSERT_NE(driver, nullptr) << "every avatar gets a face driver";
    EXPECT_EQ(setUp.shell.setUp->last().faceDriver.Get(), driver);
    if (*c.driverFace == '\0') {
        EXPECT_EQ(driver->faceMesh(), nullptr);
        EXPECT_EQ(driver->ShapeIndex(FaceChannel::MouthA), -1);
    } else {
        ASSERT_NE(driver->faceMesh(), nullptr);
        EXPECT_EQ(driver->faceMesh()->gameObject().name(), c.driverFace);
        EXPECT_NE(driver->ShapeIndex(FaceChannel::MouthA), -1) << "the driver resolved its channels";
    }
    if (*c.eyesClosed == '\0') {
        EXPECT_EQ(blink, nullptr);
        EXPECT_EQ(setUp.blinks->BlinkOf(Slot::At(2)), nullptr);
        return;
    }
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(setUp.blinks->BlinkOf(Slot::At(2)), blink);
    EXPECT_EQ(setUp.shell.setUp->last().blink.Get(), blink);
    ASSERT_TRUE(blink->face().object);
    EXPECT_EQ(blink->face().object->name(), c.faceObject);
    EXPECT_EQ(blink->face().eyesClosed, c.eyesClosed);
    EXPECT_EQ(blink->face().smilingEyes, c.smilingEyes);
    EXPECT_EQ(blink->face().mouthA, c.mouthA);
}

avatar::AvatarOptions Family(BlendShapeFamily family, bool baked = false) {
    avatar::AvatarOptions options;
    options.family = family;
    options.faceNodeBaked = baked;
    return options;
}

// Both flags are needed: there must be a "Face.baked" that the set-up could wrongly fall back to
// when "Face" turns out to have no mesh.
avatar::AvatarOptions EmptyFaceNode() {
    avatar::AvatarOptions options;
    options.faceWithoutMesh = true;
    options.faceNodeBaked = true;
    return options;
}

avatar::AvatarOptions NoFace() {
    avatar::AvatarOptions options;
    options.noFace = true;
    return options;
}

// The families differ in what stands before "Fcl_": "Face.M_F00_000_00_", "Face.M_F00_000_" or
// nothing. The prefix does not follow the object's name: BakedFamily2 sits on "Face.baked" but its
// names still begin with "Face.M_F00_000_".
INSTANTIATE_TEST_SUITE_P(
    SetUp, BlinkSetUp,
    ::testing::Values(BlinkCase{"Family1", Family(BlendShapeFamily::PrefixedFace00), "Face", "Face",
                                "Face.M_F00_000_00_Fcl_EYE_Close", "Face.M_F00_000_00_Fcl_EYE_Joy",
                                "Face.M_F00_000_00_Fcl_MTH_A"},
                      BlinkCase{"Family2", Family(BlendShapeFamily::PrefixedFace), "Face", "Face",
                                "Face.M_F00_000_Fcl_EYE_Close", "Face.M_F00_000_Fcl_EYE_Joy",
                                "Face.M_F00_000_Fcl_MTH_A"},
                      BlinkCase{"Family3", Family(BlendShapeFamily::Bare), "Face", "Face", "Fcl_EYE_Close",
                                "Fcl_EYE_Joy", "Fcl_MTH_A"},
                      BlinkCase{"BakedFamily2", Family(BlendShapeFamily::PrefixedFace, true), "Face.baked",
                                "Face.baked", "Face.M_F00_000_Fcl_EYE_Close", "Face.M_F00_000_Fcl_EYE_Joy",
                                "Face.M_F00_000_Fcl_MTH_A"},
                      // The bare names are not tried on "Face.baked".
                      BlinkCase{"BakedFamily3", Family(BlendShapeFamily::Bare, true), "Face.baked",
                                "Face.baked", "", "", ""},
                      // A "Face" without a mesh is not passed over for "Face.baked".
                      BlinkCase{"EmptyFaceNode", EmptyFaceNode(), "", "", "", "", ""},
                      BlinkCase{"NoFace", NoFace(), "", "", "", "", ""}),
    [](const ::testing::TestParamInfo<BlinkCase>& info) { return std::string(info.param.name); });

TEST(SetUp, RegistersTheGazeSwitchedOffAndLimitsTheEyeBones) {
    FaceSetUp setUp;
    GameObject& avatar = setUp.shell.BuildAvatar(VrmAvatarFile());
    auto* gaze = avatar.GetComponent<vrm::VrmLookAtHead>();
    auto* eyes = avatar.GetComponent<vrm::VrmLookAtBoneApplier>();
    ASSERT_NE(gaze, nullptr);
    ASSERT_NE(eyes, nullptr);
    const vrm::CurveMapper outerFromFile = eyes->horizontalOuter;
    const vrm::CurveMapper innerFromFile = eyes->horizontalInner;
    const vrm::CurveMapper downFromFile = eyes->verticalDown;
    // The slot's gaze was on for an avatar that stood there before.
    setUp.gazeToggle->SetIsOn(true);
    ASSERT_TRUE(setUp.gazes->IsOn(Slot::At(0)));

    setUp.shell.setUp->SetUp(avatar, Slot());

    EXPECT_EQ(setUp.gazes->GazeOf(Slot::At(0)), gaze);
    EXPECT_FALSE(gaze->enabled());
    EXPECT_EQ(gaze->target.Get(), setUp.target);
    EXPECT_EQ(gaze->updateTiming, vrm::LookAtUpdateTiming::AfterAnimation);
    EXPECT_FALSE(setUp.gazes->IsOn(Slot::At(0)));
    EXPECT_FALSE(setUp.gazeToggle->isOn()) << "the switch shows the new avatar's gaze, off";
    for (const vrm::CurveMapper* mapper :
         {&eyes->horizontalOuter, &eyes->horizontalInner, &eyes->verticalDown, &eyes->verticalUp}) {
        EXPECT_EQ(mapper->inputRange, 20.0f);
    }
    EXPECT_EQ(eyes->verticalUp.outputMaximum, 3.0f);
    EXPECT_EQ(eyes->horizontalOuter.outputMaximum, outerFromFile.outputMaximum);
    EXPECT_EQ(eyes->horizontalInner.outputMaximum, innerFromFile.outputMaximum);
    EXPECT_EQ(eyes->verticalDown.outputMaximum, downFromFile.outputMaximum);
}

// A VRM 1.0 avatar of none of the naming families (the three-vrm cube): it blinks through its own blink
// expression and looks through its own look-at, as a VRM 0.x one does through its shapes and eye bones.
TEST(SetUp, AVrm1AvatarBlinksThroughItsBlinkExpressionAndRegistersItsGaze) {
    const std::filesystem::path cube =
        std::filesystem::path(KELVARO_SHARED_DIR) / "models" / "three-vrm-cube" / "cube.gltf";
    if (!std::filesystem::exists(cube)) GTEST_SKIP() << "sample models are not present";
    FaceSetUp setUp;
    GameObject& avatar = setUp.shell.BuildAvatar(cube.string());
    setUp.shell.setUp->SetUp(avatar, Slot());
    auto* blink = avatar.GetComponent<AutoBlink>();
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(setUp.blinks->BlinkOf(Slot::At(0)), blink);
    auto* gaze = avatar.GetComponent<vrm::VrmLookAtHead>();
    ASSERT_NE(gaze, nullptr);
    EXPECT_EQ(setUp.gazes->GazeOf(Slot::At(0)), gaze);
    const auto* expressions = avatar.GetComponent<vrm::VrmBlendShapeProxy>();
    ASSERT_NE(expressions, nullptr);
    float closedMost = 0.0f;
    for (int frame = 0; frame < 300 && closedMost < 1.0f; ++frame) {
        setUp.shell.RunFrames(1);
        closedMost = std::max(closedMost, expressions->GetValue("blink"));
    }
    EXPECT_EQ(closedMost, 1.0f) << "a blink closes the eyes through the expression";
}

TEST(SetUp, PutsTheCheekBlushOnTheHeadBoneAtItsOriginWithItsOrientation) {
    FaceSetUp setUp;
    GameObject& avatar = setUp.shell.BuildAvatar(VrmAvatarFile());
    setUp.shell.setUp->SetUp(avatar, Slot());

    const Transform* head = avatar.GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::Head);
    ASSERT_NE(head, nullptr);
    const auto* driver = avatar.GetComponent<FaceExpressionDriver>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(driver->rightBlushMesh(), nullptr);
    ASSERT_NE(driver->leftBlushMesh(), nullptr);
    const GameObject* blush = driver->rightBlushMesh()->gameObject().parent();
    ASSERT_NE(blush, nullptr);
    EXPECT_EQ(driver->leftBlushMesh()->gameObject().parent(), blush);
    EXPECT_EQ(blush->parent(), &head->gameObject());
    EXPECT_LT(glm::length(blush->transform().position() - head->position()), 1e-5f);
    EXPECT_GT(std::abs(glm::dot(blush->transform().rotation(), head->rotation())), 0.99999f);
    EXPECT_NE(driver->ShapeIndex(BlushChannel::Front), -1) << "the blush channels are resolved";
}

TEST(SetUp, AnAvatarWithoutGazeRegistersNone) {
    FaceSetUp setUp;
    avatar::AvatarOptions options;
    options.noGaze = true;
    GameObject& avatar = setUp.shell.BuildAvatar(AvatarFile("no-gaze.vrm", options));
    setUp.shell.setUp->SetUp(avatar, Slot::At(1));
    EXPECT_EQ(setUp.gazes->GazeOf(Slot::At(1)), nullptr);
    EXPECT_TRUE(setUp.shell.slots->IsFilled(Slot::At(1))) << "the rest of the set-up still happens";
}

}  // namespace
}  // namespace kelvaro::testing
