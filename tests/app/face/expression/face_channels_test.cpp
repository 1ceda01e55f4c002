// The face driver's thirteen expression channels: which shape each resolves to on meshes named in the
// three VRoid families (made up here, and written by the avatar tool), and where their writes land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/face/vroid_blend_shape_cs.h"
#include "app/scene/built_in_avatar.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/app/face/expression/shape_meshes.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::testing {
namespace {

using Driver = VRoidBlendShape_cs;

struct FaceChannel {
    const char* bareName;
    std::int32_t Driver::*index;
    void (Driver::*write)(float);
};

const FaceChannel kFaceChannels[] = {
    {"Fcl_MTH_A", &Driver::a_Index, &Driver::Change_A_Blend},
    {"Fcl_MTH_I", &Driver::i_Index, &Driver::Change_I_Blend},
    {"Fcl_MTH_U", &Driver::u_Index, &Driver::Change_U_Blend},
    {"Fcl_MTH_E", &Driver::e_Index, &Driver::Change_E_Blend},
    {"Fcl_MTH_O", &Driver::o_Index, &Driver::Change_O_Blend},
    {"Fcl_EYE_Close", &Driver::blink_Index, &Driver::Change_Blink_Blend},
    {"Fcl_EYE_Close_L", &Driver::blink_L_Index, &Driver::Change_Blink_L_Blend},
    {"Fcl_EYE_Close_R", &Driver::blink_R_Index, &Driver::Change_Blink_R_Blend},
    {"Fcl_ALL_Angry", &Driver::angry_Index, &Driver::Change_Angry_Blend},
    {"Fcl_ALL_Fun", &Driver::fun_Index, &Driver::Change_Fun_Blend},
    {"Fcl_ALL_Joy", &Driver::joy_Index, &Driver::Change_Joy_Blend},
    {"Fcl_ALL_Sorrow", &Driver::sorrow_Index, &Driver::Change_Sorrow_Blend},
    {"Fcl_ALL_Surprised", &Driver::surprised_Index, &Driver::Change_Surprised_Blend},
};

// The channel's name in each family, in the driver's resolving order.
enum Family { kFirst, kSecond, kThird };
std::string NameIn(Family family, const FaceChannel& channel) {
    switch (family) {
        case kFirst:
            return std::string("Face.M_F00_000_00_") + channel.bareName;
        case kSecond:
            return channel.bareName;
        case kThird:
            return std::string("Face.M_F00_000_") + channel.bareName;
    }
    return {};
}

// A driver on `face`, resolved.
Driver& ResolvedDriver(Scene& scene, GameObject& face) {
    Driver& driver = scene.CreateObject("Avatar").AddComponent<Driver>();
    driver.mainBlend_ob = face;
    driver.SetMainBlendShape();
    return driver;
}

std::vector<std::string> AllChannelsIn(Family family) {
    std::vector<std::string> names;
    for (const FaceChannel& channel : kFaceChannels) names.push_back(NameIn(family, channel));
    return names;
}

TEST(FaceChannels, EachChannelTakesTheFirstFamilyThatMatches) {
    struct Case {
        std::vector<Family> onMesh;  // after one unrelated shape
        std::int32_t expected;
    };
    const Case cases[] = {
        {{kThird, kSecond, kFirst}, 3},  // the first family wins wherever it stands
        {{kFirst, kSecond}, 1},
        {{kThird, kSecond}, 2},  // the second before the third
        {{kThird}, 1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        for (const FaceChannel& channel : kFaceChannels) {
            Scene scene;
            std::vector<std::string> names{"Fcl_BRW_Fun"};
            for (Family family : c.onMesh) names.push_back(NameIn(family, channel));
            Driver& driver = ResolvedDriver(scene, AddShapeMesh(scene, "Face", names));
            EXPECT_EQ(driver.*channel.index, c.expected)
                << channel.bareName << " with " << c.onMesh.size() << " family names";
            EXPECT_EQ(driver.main_skinnedMeshRenderer.Get(),
                      driver.mainBlend_ob->GetComponent<render::SkinnedMeshRenderer>());
        }
    }
}

TEST(FaceChannels, NamesMatchWholeAndCaseSensitively) {
    Scene scene;
    Driver& driver = ResolvedDriver(
        scene, AddShapeMesh(scene, "Face",
                            {"fcl_mth_a", "Fcl_MTH_A ", "Fcl_MTH_A_L", "Face.M_F00_000_00_Fcl_MTH_",
                             "XFcl_MTH_A", "Fcl_EYE_Close_L", "Face.M_F00_000_Fcl_EYE_Close_R"}));
    EXPECT_EQ(driver.a_Index, -1);
    EXPECT_EQ(driver.blink_Index, -1);  // "Fcl_EYE_Close_L" is not "Fcl_EYE_Close"
    EXPECT_EQ(driver.blink_L_Index, 5);
    EXPECT_EQ(driver.blink_R_Index, 6);
}

TEST(FaceChannels, TheSceneMayRenameTheFirstFamily) {
    Scene scene;
    GameObject& face = AddShapeMesh(scene, "Face", {"Face.M_F00_000_00_Fcl_MTH_A", "Fcl_MTH_A", "Mouth_A"});
    Driver& driver = scene.CreateObject("Avatar").AddComponent<Driver>();
    driver.a_BlendName = "Mouth_A";
    driver.mainBlend_ob = face;
    driver.SetMainBlendShape();
    EXPECT_EQ(driver.a_Index, 2);
}

TEST(FaceChannels, AFaceObjectWithoutASkinnedMeshLeavesEveryChannelMissing) {
    Scene scene;
    LogCapture log({LogLevel::Warning});
    Driver& driver = ResolvedDriver(scene, scene.CreateObject("Face"));
    EXPECT_FALSE(driver.main_skinnedMeshRenderer);
    for (const FaceChannel& channel : kFaceChannels) {
        EXPECT_EQ(driver.*channel.index, -1) << channel.bareName;
        (driver.*channel.write)(50.0f);  // nothing to write to, and no fault
    }
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST(FaceChannels, AvatarFilesResolveEveryChannelInTheirFamily) {
    struct Case {
        const char* fileName;
        avatar::BlendShapeFamily fileFamily;
        Family expected;
    };
    const Case cases[] = {
        {"prefixed00.vrm", avatar::BlendShapeFamily::PrefixedFace00, kFirst},
        {"bare.vrm", avatar::BlendShapeFamily::Bare, kSecond},
        {"prefixed.vrm", avatar::BlendShapeFamily::PrefixedFace, kThird},
    };
    for (const Case& c : cases) {
        avatar::AvatarOptions options;
        options.family = c.fileFamily;
        Scene scene;
        auto avatar = LoadBuiltInAvatar(scene, TestJobs(), AvatarFile(c.fileName, options));
        ASSERT_TRUE(avatar.ok()) << avatar.error().message;
        GameObject* face = avatar.value().root()->FindChild("Face");
        ASSERT_NE(face, nullptr) << c.fileName;
        Driver& driver = avatar.value().root()->AddComponent<Driver>();
        driver.mainBlend_ob = face;
        driver.SetMainBlendShape();
        const render::Mesh& mesh = *driver.main_skinnedMeshRenderer->mesh;
        for (const FaceChannel& channel : kFaceChannels) {
            const std::int32_t index = driver.*channel.index;
            ASSERT_GE(index, 0) << c.fileName << ": " << channel.bareName;
            EXPECT_EQ(mesh.blendShapes[size_t(index)].name, NameIn(c.expected, channel)) << c.fileName;
        }
    }
}

TEST(FaceWrites, EachWriteSetsOnlyItsChannelAndPassesTheWeightThrough) {
    Scene scene;
    std::vector<std::string> names = AllChannelsIn(kSecond);
    std::reverse(names.begin(), names.end());
    names.insert(names.begin() + 4, "Fcl_BRW_Angry");
    GameObject& face = AddShapeMesh(scene, "Face", names);
    Driver& driver = ResolvedDriver(scene, face);
    for (const FaceChannel& channel : kFaceChannels) {
        for (float weight : {150.0f, -20.0f, 37.5f}) {
            std::vector<float> expected = ShapeWeights(face);
            const std::int32_t index = driver.*channel.index;
            ASSERT_GE(index, 0) << channel.bareName;
            expected[size_t(index)] = weight;
            (driver.*channel.write)(weight);
            EXPECT_EQ(ShapeWeights(face), expected) << channel.bareName << " written with " << weight;
        }
    }
}

TEST(FaceWrites, AMissingChannelIsNotWritten) {
    Scene scene;
    std::vector<std::string> names = AllChannelsIn(kFirst);
    names.erase(names.begin() + 1);  // no mouth "I"
    GameObject& face = AddShapeMesh(scene, "Face", names);
    Driver& driver = ResolvedDriver(scene, face);
    driver.Change_A_Blend(60.0f);
    const std::vector<float> before = ShapeWeights(face);
    ASSERT_EQ(driver.i_Index, -1);
    driver.Change_I_Blend(80.0f);
    EXPECT_EQ(ShapeWeights(face), before);
}

}  // namespace
}  // namespace kelvaro::testing
