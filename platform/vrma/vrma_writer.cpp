#include "platform/vrma/vrma_writer.h"

#include <array>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/check.h"
#include "platform/vrma/vrma_bone_names.h"

namespace kelvaro::vrma {
namespace {

using json = nlohmann::ordered_json;
// Arrays of one element are made with json::array: a braced list of one json is a copy of it with some
// compilers and an array with others.

constexpr int kFloat = 5126;  // glTF componentType FLOAT

bool IsEye(HumanBodyBones bone) {
    return bone == HumanBodyBones::LeftEye || bone == HumanBodyBones::RightEye;
}

// The nearest ancestor in the human hierarchy that the pose has; none for the hips.
std::optional<HumanBodyBones> PresentParent(const VrmaPose& pose, HumanBodyBones bone) {
    std::optional<HumanBodyBones> parent = NominalParentBone(bone);
    while (parent && !pose.Has(*parent)) parent = NominalParentBone(*parent);
    return parent;
}

void AppendFloats(std::vector<std::uint8_t>& bytes, std::initializer_list<float> values) {
    for (float value : values) {
        std::array<std::uint8_t, 4> raw;
        std::memcpy(raw.data(), &value, 4);  // glTF is little-endian, as are the machines we build for
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    }
}

void AppendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

json Accessor(size_t byteOffset, const char* type, int count) {
    return {{"bufferView", 0},
            {"byteOffset", byteOffset},
            {"componentType", kFloat},
            {"count", count},
            {"type", type}};
}

}  // namespace

std::vector<std::uint8_t> EncodeVrma(const VrmaPose& pose) {
    KELVARO_CHECK(pose.Has(HumanBodyBones::Hips), "a pose to write has the hips");
    std::array<int, kHumanBoneCount> nodeOf;
    nodeOf.fill(-1);
    json nodes = json::array();
    for (HumanBodyBones bone : ParentFirstBoneOrder()) {
        if (!pose.Has(bone) || IsEye(bone)) continue;
        const int b = BoneIndex(bone);
        const std::optional<HumanBodyBones> parent = PresentParent(pose, bone);
        const glm::vec3 offset =
            pose.restPosition[b] - (parent ? pose.restPosition[BoneIndex(*parent)] : glm::vec3(0.0f));
        nodeOf[b] = static_cast<int>(nodes.size());
        nodes.push_back({{"name", Vrm1BoneName(bone)}, {"translation", {offset.x, offset.y, offset.z}}});
        if (parent) nodes[static_cast<size_t>(nodeOf[BoneIndex(*parent)])]["children"].push_back(nodeOf[b]);
    }

    std::vector<std::uint8_t> bin;
    json accessors = json::array();
    accessors.push_back(Accessor(bin.size(), "SCALAR", 1));
    accessors.back()["min"] = json::array({0.0f});
    accessors.back()["max"] = json::array({0.0f});
    AppendFloats(bin, {0.0f});
    json humanBones = json::object();
    json channels = json::array();
    json samplers = json::array();
    const auto addChannel = [&](int node, const char* path) {
        channels.push_back({{"sampler", samplers.size()}, {"target", {{"node", node}, {"path", path}}}});
        samplers.push_back({{"input", 0}, {"output", accessors.size() - 1}, {"interpolation", "LINEAR"}});
    };
    for (HumanBodyBones bone : ParentFirstBoneOrder()) {
        const int b = BoneIndex(bone);
        if (nodeOf[b] < 0) continue;
        humanBones[std::string(Vrm1BoneName(bone))] = {{"node", nodeOf[b]}};
        const std::optional<HumanBodyBones> parent = PresentParent(pose, bone);
        const glm::quat parentTurn =
            parent ? pose.turn[BoneIndex(*parent)] : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        const glm::quat local = glm::normalize(glm::conjugate(parentTurn) * pose.turn[b]);
        accessors.push_back(Accessor(bin.size(), "VEC4", 1));
        AppendFloats(bin, {local.x, local.y, local.z, local.w});
        addChannel(nodeOf[b], "rotation");
        if (bone == HumanBodyBones::Hips) {
            accessors.push_back(Accessor(bin.size(), "VEC3", 1));
            AppendFloats(bin, {pose.hipsPosition.x, pose.hipsPosition.y, pose.hipsPosition.z});
            addChannel(nodeOf[b], "translation");
        }
    }

    json document;
    document["asset"] = {{"version", "2.0"}, {"generator", "Kelvaro"}};
    document["extensionsUsed"] = json::array({"VRMC_vrm_animation"});
    document["extensions"]["VRMC_vrm_animation"] = {{"specVersion", "1.0"},
                                                    {"humanoid", {{"humanBones", humanBones}}}};
    document["scene"] = 0;
    json scene;
    scene["nodes"] = json::array({nodeOf[BoneIndex(HumanBodyBones::Hips)]});
    document["scenes"] = json::array({std::move(scene)});
    document["nodes"] = std::move(nodes);
    document["buffers"] = json::array({json{{"byteLength", bin.size()}}});
    document["bufferViews"] =
        json::array({json{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", bin.size()}}});
    document["accessors"] = std::move(accessors);
    json animation = {{"name", "pose"}, {"channels", channels}, {"samplers", samplers}};
    for (HumanBodyBones eye : {HumanBodyBones::LeftEye, HumanBodyBones::RightEye}) {
        if (!pose.Has(eye)) continue;
        const glm::quat& turn = pose.turn[BoneIndex(eye)];
        animation["extras"]["eyeTurns"][std::string(Vrm1BoneName(eye))] = {turn.x, turn.y, turn.z, turn.w};
    }
    document["animations"] = json::array({std::move(animation)});

    std::string text = document.dump();
    text.resize((text.size() + 3) / 4 * 4, ' ');  // chunks are padded to 4 bytes, JSON with spaces
    const auto jsonLength = static_cast<std::uint32_t>(text.size());
    const auto binLength = static_cast<std::uint32_t>(bin.size());  // floats: already a multiple of 4
    std::vector<std::uint8_t> file;
    file.reserve(28 + text.size() + bin.size());
    file.insert(file.end(), {'g', 'l', 'T', 'F'});
    AppendU32(file, 2);
    AppendU32(file, 12 + 8 + jsonLength + 8 + binLength);
    AppendU32(file, jsonLength);
    file.insert(file.end(), {'J', 'S', 'O', 'N'});
    file.insert(file.end(), text.begin(), text.end());
    AppendU32(file, binLength);
    file.insert(file.end(), {'B', 'I', 'N', '\0'});
    file.insert(file.end(), bin.begin(), bin.end());
    return file;
}

VrmaResult<void> WriteVrmaFile(const std::filesystem::path& path, const VrmaPose& pose) {
    const std::vector<std::uint8_t> bytes = EncodeVrma(pose);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        return Unexpected(VrmaError{VrmaErrorCode::CannotOpen, path.string() + ": cannot be written"});
    }
    return {};
}

}  // namespace kelvaro::vrma
