// VRM Animation pose files: a pose written and read back on the same avatar gives the same muscles, a
// pose written from one avatar gives another of other proportions or conventions the same muscles, and
// damaged files end in one-line errors that name the file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "platform/vrma/vrma_reader.h"
#include "platform/vrma/vrma_retarget.h"
#include "platform/vrma/vrma_writer.h"
#include "tests/platform/humanoid/pose_rig.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::vrma {
namespace {

using enum HumanBodyBones;
using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;
using kelvaro::testing::PoseRig;
using kelvaro::testing::VroidLikeAvatar;

// Muscles within their ranges, the body moved and turned.
HumanPose RandomPose(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    HumanPose pose;
    for (float& muscle : pose.muscles) muscle = unit(random);
    pose.bodyPosition = {0.3f * unit(random), 0.9f + 0.2f * unit(random), 0.3f * unit(random)};
    pose.bodyRotation =
        glm::normalize(glm::quat(2.0f + unit(random), unit(random), unit(random), unit(random)));
    return pose;
}

void ExpectSameMuscles(const HumanPose& actual, const HumanPose& expected) {
    for (int m = 0; m < kMuscleCount; ++m) {
        EXPECT_NEAR(actual.muscles[m], expected.muscles[m], 1e-4f) << MuscleName(static_cast<Muscle_TYPE>(m));
    }
}

void ExpectSameTurn(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// Longer shins, forearms and hands, a shorter spine: other proportions, the same bone directions.
AvatarDescription WithOtherProportions(AvatarDescription description) {
    for (HumanBodyBones bone : {LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, LeftLowerArm, RightLowerArm,
                                LeftHand, RightHand}) {
        description.nodes[static_cast<size_t>(description.humanBones[BoneIndex(bone)])].position *= 1.3f;
    }
    for (HumanBodyBones bone : {Chest, UpperChest, Neck}) {
        description.nodes[static_cast<size_t>(description.humanBones[BoneIndex(bone)])].position *= 0.8f;
    }
    return description;
}

HumanPose ThroughFile(const HumanSkeleton& from, const HumanSkeleton& to, const HumanPose& pose) {
    const Bytes bytes = EncodeVrma(VrmaPoseFromHumanPose(from, pose));
    auto read = DecodeVrma(bytes, "pose.vrma");
    EXPECT_TRUE(read) << read.error().message;
    return read ? HumanPoseFromVrmaPose(to, read.value()) : HumanPose{};
}

TEST(VrmaPose, AWrittenFileReadBackOnTheSameAvatarGivesTheSameMuscles) {
    testing::TempFolder folder;
    for (const AvatarDescription& description :
         {VroidLikeAvatar(), testing::FacingPositiveZ(testing::WithTurnedRestRotations(VroidLikeAvatar(), 3)),
          testing::WithHelperNodes(testing::WithScaledArmature(VroidLikeAvatar()))}) {
        PoseRig rig(description);
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            const HumanPose pose = RandomPose(seed);
            const std::filesystem::path path = folder.path() / "pose.vrma";
            ASSERT_TRUE(WriteVrmaFile(path, VrmaPoseFromHumanPose(rig.skeleton(), pose)));
            auto read = ReadVrmaFile(path);
            ASSERT_TRUE(read) << read.error().message;
            const HumanPose back = HumanPoseFromVrmaPose(rig.skeleton(), read.value());
            ExpectSameMuscles(back, pose);
            ExpectSameTurn(back.bodyRotation, pose.bodyRotation);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(back.bodyPosition[i], pose.bodyPosition[i], 1e-4f);
        }
    }
}

TEST(VrmaPose, APoseFromOneAvatarGivesAnotherTheSameMuscles) {
    PoseRig source(VroidLikeAvatar());
    // Facing +Z with turned rest rotations (as VRM 1.0 rigs are), and one of other proportions.
    PoseRig turned(testing::FacingPositiveZ(testing::WithTurnedRestRotations(VroidLikeAvatar(), 11)));
    PoseRig other(WithOtherProportions(VroidLikeAvatar()));
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const HumanPose pose = RandomPose(seed);
        const HumanPose onTurned = ThroughFile(source.skeleton(), turned.skeleton(), pose);
        ExpectSameMuscles(onTurned, pose);
        ExpectSameTurn(onTurned.bodyRotation, pose.bodyRotation);
        // Body rotation is measured from the joints, which other proportions place elsewhere; the
        // hips themselves turn the same.
        const HumanPose onOther = ThroughFile(source.skeleton(), other.skeleton(), pose);
        ExpectSameMuscles(onOther, pose);
        ExpectSameTurn(VrmaPoseFromHumanPose(other.skeleton(), onOther).turn[BoneIndex(Hips)],
                       VrmaPoseFromHumanPose(source.skeleton(), pose).turn[BoneIndex(Hips)]);
        ExpectSameMuscles(ThroughFile(other.skeleton(), source.skeleton(), pose), pose);
    }
}

TEST(VrmaPose, BonesTheFileLacksStayAtRestOnTheAvatarThatHasThem) {
    AvatarDescription sparse = VroidLikeAvatar();
    for (HumanBodyBones bone : {UpperChest, LeftShoulder, RightShoulder, LeftToes, Jaw}) {
        sparse.humanBones[BoneIndex(bone)] = kNoNode;
    }
    PoseRig source(sparse);
    PoseRig full(VroidLikeAvatar());
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HumanPose pose = RandomPose(seed);
        for (int m = 0; m < kMuscleCount; ++m) {
            if (!source.skeleton().Has(GetMuscleInfo(static_cast<Muscle_TYPE>(m)).bone))
                pose.muscles[m] = 0.0f;
        }
        const VrmaPose file = VrmaPoseFromHumanPose(source.skeleton(), pose);
        const HumanPose onFull = HumanPoseFromVrmaPose(full.skeleton(), file);
        // The chest's muscle frame aims at the next bone up: the neck on one, the upper chest on the
        // other; so the chest turns alike while its muscles differ.
        for (int m = 0; m < kMuscleCount; ++m) {
            if (GetMuscleInfo(static_cast<Muscle_TYPE>(m)).bone == Chest) pose.muscles[m] = onFull.muscles[m];
        }
        ExpectSameMuscles(onFull, pose);
        const VrmaPose back = VrmaPoseFromHumanPose(full.skeleton(), onFull);
        ExpectSameTurn(back.turn[BoneIndex(Chest)], file.turn[BoneIndex(Chest)]);
        ExpectSameTurn(back.turn[BoneIndex(UpperChest)], file.turn[BoneIndex(Chest)]);
    }
}

TEST(VrmaPose, HipsMoveInProportionToTheHipsHeight) {
    PoseRig source(VroidLikeAvatar());
    PoseRig other(WithOtherProportions(VroidLikeAvatar()));
    HumanPose crouch = testing::RestPose(source);
    crouch.bodyPosition.y *= 0.6f;
    const VrmaPose file = VrmaPoseFromHumanPose(source.skeleton(), crouch);
    const HumanPose onOther = HumanPoseFromVrmaPose(other.skeleton(), file);
    const VrmaPose back = VrmaPoseFromHumanPose(other.skeleton(), onOther);
    const float sourceDrop = file.hipsPosition.y / file.restPosition[BoneIndex(Hips)].y;
    const float otherDrop = back.hipsPosition.y / back.restPosition[BoneIndex(Hips)].y;
    EXPECT_LT(sourceDrop, 0.8f);
    EXPECT_NEAR(otherDrop, sourceDrop, 1e-4f);
}

// The GLB's JSON and BIN chunks, and a GLB made of them again.
struct Glb {
    json document;
    Bytes bin;
};

std::uint32_t U32(const Bytes& bytes, size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

Glb Split(const Bytes& file) {
    const std::uint32_t jsonLength = U32(file, 12);
    const std::string text(file.begin() + 20, file.begin() + 20 + jsonLength);
    const size_t binStart = 20 + jsonLength + 8;
    return {json::parse(text), Bytes(file.begin() + static_cast<long>(binStart), file.end())};
}

void PutU32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A GLB of the JSON chunk alone: its declared length shortened to match.
Bytes WithoutBin(Bytes file) {
    const auto length = static_cast<std::uint32_t>(file.size());
    std::memcpy(file.data() + 8, &length, 4);
    return file;
}

Bytes Join(const std::string& jsonText, const Bytes& bin) {
    std::string text = jsonText;
    text.resize((text.size() + 3) / 4 * 4, ' ');
    Bytes file{'g', 'l', 'T', 'F'};
    PutU32(file, 2);
    PutU32(file, static_cast<std::uint32_t>(28 + text.size() + bin.size()));
    PutU32(file, static_cast<std::uint32_t>(text.size()));
    file.insert(file.end(), {'J', 'S', 'O', 'N'});
    file.insert(file.end(), text.begin(), text.end());
    if (bin.empty()) return WithoutBin(file);
    PutU32(file, static_cast<std::uint32_t>(bin.size()));
    file.insert(file.end(), {'B', 'I', 'N', '\0'});
    file.insert(file.end(), bin.begin(), bin.end());
    return file;
}

Bytes GoodFile() {
    PoseRig rig(VroidLikeAvatar());
    return EncodeVrma(VrmaPoseFromHumanPose(rig.skeleton(), RandomPose(5)));
}

Bytes EditJson(const std::function<void(json&)>& edit) {
    Glb glb = Split(GoodFile());
    edit(glb.document);
    return Join(glb.document.dump(), glb.bin);
}

int NodeOf(const json& document, const char* bone) {
    return document["extensions"]["VRMC_vrm_animation"]["humanoid"]["humanBones"][bone]["node"].get<int>();
}

TEST(VrmaPose, AFileWithANodeAboveTheHipsReadsTheSame) {
    PoseRig rig(VroidLikeAvatar());
    const HumanPose pose = RandomPose(9);
    Glb glb = Split(EncodeVrma(VrmaPoseFromHumanPose(rig.skeleton(), pose)));
    json& nodes = glb.document["nodes"];
    const int hips = NodeOf(glb.document, "hips");
    nodes.push_back({{"name", "root"}, {"translation", {0.5, 0.0, -0.25}}, {"children", {hips}}});
    glb.document["scenes"][0]["nodes"] = {nodes.size() - 1};
    auto read = DecodeVrma(Join(glb.document.dump(), glb.bin), "rooted.vrma");
    ASSERT_TRUE(read) << read.error().message;
    ExpectSameMuscles(HumanPoseFromVrmaPose(rig.skeleton(), read.value()), pose);
}

struct BadFile {
    std::string name;
    std::function<Bytes()> make;
    VrmaErrorCode code;
    std::string says;  // a part of the message
};

Bytes WithU32(Bytes bytes, size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        {"Empty", [] { return Bytes{}; }, VrmaErrorCode::NotGlb, "shorter than its headers"},
        {"NotJson", [] { return Join("{\"asset\": [1, 2", Split(GoodFile()).bin); }, VrmaErrorCode::BadJson,
         "not a valid JSON object"},
        {"DeepJson", [] { return Join(std::string(300, '[') + std::string(300, ']'), {}); },
         VrmaErrorCode::BadJson, "nested deeper"},
        {"NoExtension", [] { return EditJson([](json& d) { d.erase("extensions"); }); },
         VrmaErrorCode::NotAnimation, "no VRMC_vrm_animation extension"},
        {"OtherVersion",
         [] {
             return EditJson([](json& d) { d["extensions"]["VRMC_vrm_animation"]["specVersion"] = "0.9"; });
         },
         VrmaErrorCode::NotAnimation, "specVersion"},
        {"UnknownBone",
         [] {
             return EditJson([](json& d) {
                 json& bones = d["extensions"]["VRMC_vrm_animation"]["humanoid"]["humanBones"];
                 bones["leftUpperArmTwist"] = bones["leftUpperArm"];
                 bones.erase("leftUpperArm");
             });
         },
         VrmaErrorCode::BadHumanoid, "unknown humanoid bone \"leftUpperArmTwist\""},
        {"VrmZeroThumbName",
         [] {
             return EditJson([](json& d) {
                 json& bones = d["extensions"]["VRMC_vrm_animation"]["humanoid"]["humanBones"];
                 bones["leftThumbIntermediate"] = bones["leftThumbProximal"];
                 bones.erase("leftThumbProximal");
             });
         },
         VrmaErrorCode::BadHumanoid, "unknown humanoid bone \"leftThumbIntermediate\""},
        {"MissingHead",
         [] {
             return EditJson([](json& d) {
                 d["extensions"]["VRMC_vrm_animation"]["humanoid"]["humanBones"].erase("head");
             });
         },
         VrmaErrorCode::BadHumanoid, "lacks the required bone \"head\""},
        {"BoneOnNoNode",
         [] {
             return EditJson([](json& d) {
                 d["extensions"]["VRMC_vrm_animation"]["humanoid"]["humanBones"]["head"]["node"] = 999;
             });
         },
         VrmaErrorCode::BadHumanoid, "bone \"head\" names no node"},
        {"NodeCircle",
         [] {
             return EditJson(
                 [](json& d) { d["nodes"][NodeOf(d, "head")]["children"] = {NodeOf(d, "hips")}; });
         },
         VrmaErrorCode::BadNodes, "circles"},
        {"FarAway",
         [] { return EditJson([](json& d) {
                  d["nodes"][NodeOf(d, "hips")]["translation"] = {0, 1e6, 0};
              }); },
         VrmaErrorCode::BadNodes, "is placed out of range"},
        {"NoAnimation", [] { return EditJson([](json& d) { d.erase("animations"); }); },
         VrmaErrorCode::BadAnimation, "has no animation"},
        {"GlbLongerThanTheFile", [] { return WithU32(GoodFile(), 8, 1u << 30); }, VrmaErrorCode::NotGlb,
         "the header declares"},
        {"JsonChunkLongerThanTheFile", [] { return WithU32(GoodFile(), 12, 1u << 30); },
         VrmaErrorCode::NotGlb, "JSON chunk's length"},
        {"BufferLongerThanBin",
         [] { return EditJson([](json& d) { d["buffers"][0]["byteLength"] = 1 << 20; }); },
         VrmaErrorCode::BadAnimation, "longer than it"},
        {"ViewPastItsBuffer",
         [] { return EditJson([](json& d) { d["bufferViews"][0]["byteOffset"] = 16; }); },
         VrmaErrorCode::BadAnimation, "runs past its buffer"},
        {"AccessorPastItsView",
         [] { return EditJson([](json& d) { d["accessors"].back()["byteOffset"] = 1 << 16; }); },
         VrmaErrorCode::BadAnimation, "runs past its buffer view"},
        {"AccessorWithoutElements", [] { return EditJson([](json& d) { d["accessors"][1]["count"] = 0; }); },
         VrmaErrorCode::BadAnimation, "accessor 1 has too few elements"},
        {"EyeTurnNotARotation",
         [] {
             return EditJson([](json& d) {
                 d["animations"][0]["extras"]["eyeTurns"]["leftEye"] = {0, 0, 0, 0};
             });
         },
         VrmaErrorCode::BadAnimation, "its leftEye turn is not a rotation"},
        {"ExternalBuffer",
         [] { return EditJson([](json& d) { d["buffers"][0]["uri"] = "../../etc/passwd"; }); },
         VrmaErrorCode::BadAnimation, "not the file's own"},
    };
    return files;
}

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, EndsInOneLineThatNamesTheFile) {
    auto read = DecodeVrma(GetParam().make(), "my pose.vrma");
    ASSERT_FALSE(read);
    const std::string& message = read.error().message;
    EXPECT_EQ(read.error().code, GetParam().code) << message;
    EXPECT_EQ(message.rfind("my pose.vrma: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Table, BadFileTest, ::testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return info.param.name; });

TEST(VrmaPose, AMissingFileNamesIt) {
    testing::TempFolder folder;
    auto read = ReadVrmaFile(folder.path() / "gone.vrma");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, VrmaErrorCode::CannotOpen);
    EXPECT_EQ(read.error().message, "gone.vrma: cannot be read");
}

}  // namespace
}  // namespace kelvaro::vrma
