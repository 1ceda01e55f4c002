// The face driver's thirteen expression channels: which shape each resolves to on meshes named in the
// three VRoid families (made up here, and written by the avatar tool), and where their writes land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/face/face_expression_driver.h"
#include "app/scene/built_in_avatar.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/app/face/expression/shape_meshes.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::testing {
namespace {

using Driver = FaceExpressionDriver;

// Every channel with its bare name, as the avatar tool writes it.
struct Channel {
    FaceChannel channel;
    const char* bareName;
};

const Channel kChannels[] = {
    {FaceChannel::MouthA, "Fcl_MTH_A"},
    {FaceChannel::MouthI, "Fcl_MTH_I"},
    {FaceChannel::MouthU, "Fcl_MTH_U"},
    {FaceChannel::MouthE, "Fcl_MTH_E"},
    {FaceChannel::MouthO, "Fcl_MTH_O"},
    {FaceChannel::EyesClosed, "Fcl_EYE_Close"},
    {FaceChannel::LeftEyeClosed, "Fcl_EYE_Close_L"},
    {FaceChannel::RightEyeClosed, "Fcl_EYE_Close_R"},
    {FaceChannel::Angry, "Fcl_ALL_Angry"},
    {FaceChannel::Fun, "Fcl_ALL_Fun"},
    {FaceChannel::Joy, "Fcl_ALL_Joy"},
    {FaceChannel::Sorrow, "Fcl_ALL_Sorrow"},
    {FaceChannel::Surprised, "Fcl_ALL_Surprised"},
};

// The channel's name in each family, in the driver's resolving order.
enum Family { kFirst, kSecond, kThird };
std::string NameIn(Family family, const char* bareName) {
    switch (family) {
        case kFirst:
            return std::string("Face.M_F00_000_00_") + bareName;
        case kSecond:
            return bareName;
        case kThird:
            return std::string("Face.M_F00_000_") + bareName;
    }
    return {};
}

render::SkinnedMeshRenderer& MeshOf(GameObject& face) {
    return *face.GetComponent<render::SkinnedMeshRenderer>();
}

// A driver built on `face`'s mesh.
Driver& ResolvedDriver(Scene& scene, GameObject& face) {
    return scene.CreateObject("Avatar").AddComponent<Driver>(MeshOf(face));
}

std::vector<std::string> AllChannelsIn(Family family) {
    std::vector<std::string> names;
    for (const Channel& channel : kChannels) names.push_back(NameIn(family, channel.bareName));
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
        for (const auto& [channel, bareName] : kChannels) {
            Scene scene;
            std::vector<std::string> names{"Fcl_BRW_Fun"};
            for (Family family : c.onMesh) names.push_back(NameIn(family, bareName));
            GameObject& face = AddShapeMesh(scene, "Face", names);
            Driver& driver = ResolvedDriver(scene, face);
            EXPECT_EQ(driver.ShapeIndex(channel), c.expected)
                << bareName << " with " << c.onMesh.size() << " family names";
            EXPECT_EQ(driver.faceMesh(), &MeshOf(face));
        }
    }
}

TEST(FaceChannels, NamesMatchWholeAndCaseSensitively) {
    Scene scene;
    Driver& driver = ResolvedDriver(
        scene, AddShapeMesh(scene, "Face",
                            {"fcl_mth_a", "Fcl_MTH_A ", "Fcl_MTH_A_L", "Face.M_F00_000_00_Fcl_MTH_",
                             "XFcl_MTH_A", "Fcl_EYE_Close_L", "Face.M_F00_000_Fcl_EYE_Close_R"}));
    EXPECT_EQ(driver.ShapeIndex(FaceChannel::MouthA), -1);
    EXPECT_EQ(driver.ShapeIndex(FaceChannel::EyesClosed), -1);  // "Fcl_EYE_Close_L" is not "Fcl_EYE_Close"
    EXPECT_EQ(driver.ShapeIndex(FaceChannel::LeftEyeClosed), 5);
    EXPECT_EQ(driver.ShapeIndex(FaceChannel::RightEyeClosed), 6);
}

TEST(FaceChannels, TheSceneMayRenameTheFirstFamily) {
    Scene scene;
    GameObject& face = AddShapeMesh(scene, "Face", {"Face.M_F00_000_00_Fcl_MTH_A", "Fcl_MTH_A", "Mouth_A"});
    Driver::FirstNames firstNames = Driver::DefaultFirstNames();
    firstNames[Index(FaceChannel::MouthA)] = "Mouth_A";
    Driver& driver = scene.CreateObject("Avatar").AddComponent<Driver>(MeshOf(face), firstNames);
    EXPECT_EQ(driver.ShapeIndex(FaceChannel::MouthA), 2);
    EXPECT_EQ(driver.ShapeIndex(FaceChannel::MouthI), -1);
}

TEST(FaceChannels, WithoutAFaceMeshEveryChannelIsMissing) {
    Scene scene;
    Driver& driver =
        scene.CreateObject("Avatar").AddComponent<Driver>(OptionalRef<render::SkinnedMeshRenderer>());
    EXPECT_EQ(driver.faceMesh(), nullptr);
    for (const auto& [channel, bareName] : kChannels) {
        EXPECT_EQ(driver.ShapeIndex(channel), -1) << bareName;
        driver.SetChannel(channel, 50.0f);  // nothing to write to, and no fault
    }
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
        ASSERT_TRUE(avatar.has_value()) << avatar.error().message;
        GameObject* face = avatar.value().root()->FindChild("Face");
        ASSERT_NE(face, nullptr) << c.fileName;
        Driver& driver = avatar.value().root()->AddComponent<Driver>(MeshOf(*face));
        const render::Mesh& mesh = *driver.faceMesh()->mesh;
        for (const auto& [channel, bareName] : kChannels) {
            const std::int32_t index = driver.ShapeIndex(channel);
            ASSERT_GE(index, 0) << c.fileName << ": " << bareName;
            EXPECT_EQ(mesh.blendShapes[size_t(index)].name, NameIn(c.expected, bareName)) << c.fileName;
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
    for (const auto& [channel, bareName] : kChannels) {
        for (float weight : {150.0f, -20.0f, 37.5f}) {
            std::vector<float> expected = ShapeWeights(face);
            const std::int32_t index = driver.ShapeIndex(channel);
            ASSERT_GE(index, 0) << bareName;
            expected[size_t(index)] = weight;
            driver.SetChannel(channel, weight);
            EXPECT_EQ(ShapeWeights(face), expected) << bareName << " written with " << weight;
        }
    }
}

TEST(FaceWrites, AMissingChannelIsNotWritten) {
    Scene scene;
    std::vector<std::string> names = AllChannelsIn(kFirst);
    names.erase(names.begin() + 1);  // no mouth "I"
    GameObject& face = AddShapeMesh(scene, "Face", names);
    Driver& driver = ResolvedDriver(scene, face);
    driver.SetChannel(FaceChannel::MouthA, 60.0f);
    const std::vector<float> before = ShapeWeights(face);
    ASSERT_EQ(driver.ShapeIndex(FaceChannel::MouthI), -1);
    driver.SetChannel(FaceChannel::MouthI, 80.0f);
    EXPECT_EQ(ShapeWeights(face), before);
}

}  // namespace
}  // namespace kelvaro::testing
