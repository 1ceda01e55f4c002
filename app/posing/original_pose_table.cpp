#include "app/posing/original_pose_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/posing/stored_number.h"
#include "platform/engine/json_nesting.h"

namespace kelvaro {
namespace {

using nlohmann::json;

constexpr const char* kMusclesMember = "musleValues";

// The seven per-slot members after the muscles, in stored order: body position x, y, z, rotation x, y, z, w.
constexpr std::array<const char*, 7> kPlacementMembers{
    "x_bodyPositons",  "y_bodyPositons",  "z_bodyPositons",  "x_bodyRotations",
    "y_bodyRotations", "z_bodyRotations", "w_bodyRotations",
};

double& PlacementValue(StoredPose& pose, size_t member) {
    return member < 3 ? pose.bodyPosition[member] : pose.bodyRotation[member - 3];
}
double PlacementValue(const StoredPose& pose, size_t member) {
    return member < 3 ? pose.bodyPosition[member] : pose.bodyRotation[member - 3];
}

void AppendNumbers(std::string& out, const auto& values) {
    out += '[';
    bool first = true;
    for (const double value : values) {
        if (!first) out += ',';
        first = false;
        out += FormatStoredNumber(value);
    }
    out += ']';
}

Result<const json*, std::string> ArrayMember(const json& root, const char* name, size_t length) {
    const auto found = root.find(name);
    if (found == root.end()) return std::string("the member \"") + name + "\" is missing";
    if (!found->is_array() || found->size() != length) {
        return std::string("the member \"") + name + "\" is not an array of " + std::to_string(length);
    }
    return &*found;
}

Result<double, std::string> NumberAt(const json& array, size_t index, const char* name) {
    const json& value = array[index];
    if (!value.is_number()) return std::string("a value of \"") + name + "\" is not a number";
    return value.get<double>();
}

}  // namespace

Result<OriginalPoseTable, std::string> OriginalPoseTable::FromJson(std::string_view text) {
    if (JsonNestsDeeperThan(text)) return "the text is " + JsonNestingMessage();
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return std::string("the text is not JSON");
    if (!root.is_object()) return std::string("the text is not a JSON object");

    OriginalPoseTable table;
    KELVARO_TRY(const json* muscles, ArrayMember(root, kMusclesMember, kOriginalPoseSlotCount));
    for (size_t s = 0; s < kOriginalPoseSlotCount; ++s) {
        const json& values = (*muscles)[s];
        if (!values.is_array() || values.size() != kMuscleCount) {
            return std::string("a slot of \"") + kMusclesMember + "\" is not an array of " +
                   std::to_string(kMuscleCount);
        }
        for (size_t m = 0; m < static_cast<size_t>(kMuscleCount); ++m) {
            KELVARO_TRY(table.slots_[s].muscles[m], NumberAt(values, m, kMusclesMember));
        }
    }
    for (size_t member = 0; member < kPlacementMembers.size(); ++member) {
        const char* name = kPlacementMembers[member];
        KELVARO_TRY(const json* values, ArrayMember(root, name, kOriginalPoseSlotCount));
        for (size_t s = 0; s < kOriginalPoseSlotCount; ++s) {
            KELVARO_TRY(PlacementValue(table.slots_[s], member), NumberAt(*values, s, name));
        }
    }
    return table;
}

std::string OriginalPoseTable::ToJson() const {
    std::string out;
    out.reserve(64 * 1024);
    out += std::string("{\"") + kMusclesMember + "\":[";
    for (size_t s = 0; s < kOriginalPoseSlotCount; ++s) {
        if (s > 0) out += ',';
        AppendNumbers(out, slots_[s].muscles);
    }
    out += ']';
    for (size_t member = 0; member < kPlacementMembers.size(); ++member) {
        out += std::string(",\"") + kPlacementMembers[member] + "\":";
        std::array<double, kOriginalPoseSlotCount> values{};
        for (size_t s = 0; s < kOriginalPoseSlotCount; ++s) values[s] = PlacementValue(slots_[s], member);
        AppendNumbers(out, values);
    }
    out += '}';
    return out;
}

bool OriginalPoseTable::IsEmpty(size_t index) const {
    const auto& muscles = slot(index).muscles;
    return std::all_of(muscles.begin(), muscles.end(), [](double value) { return value == 0.0; });
}

HumanPose OriginalPoseTable::PoseOf(size_t index) const {
    if (IsEmpty(index)) return DefaultOriginalPose();
    const StoredPose& stored = slot(index);
    HumanPose pose;
    for (size_t m = 0; m < static_cast<size_t>(kMuscleCount); ++m) {
        pose.muscles[m] = static_cast<float>(stored.muscles[m]);
    }
    pose.bodyPosition =
        glm::vec3(static_cast<float>(stored.bodyPosition[0]), static_cast<float>(stored.bodyPosition[1]),
                  static_cast<float>(stored.bodyPosition[2]));
    // glm::quat takes w first.
    pose.bodyRotation =
        glm::quat(static_cast<float>(stored.bodyRotation[3]), static_cast<float>(stored.bodyRotation[0]),
                  static_cast<float>(stored.bodyRotation[1]), static_cast<float>(stored.bodyRotation[2]));
    return pose;
}

void OriginalPoseTable::Store(size_t index, const HumanPose& pose) {
    StoredPose& stored = slots_.at(index);
    for (size_t m = 0; m < static_cast<size_t>(kMuscleCount); ++m) stored.muscles[m] = pose.muscles[m];
    stored.bodyPosition = {pose.bodyPosition.x, pose.bodyPosition.y, pose.bodyPosition.z};
    stored.bodyRotation = {pose.bodyRotation.x, pose.bodyRotation.y, pose.bodyRotation.z,
                           pose.bodyRotation.w};
}

HumanPose DefaultOriginalPose() {
    HumanPose pose;
    pose.bodyPosition = {0.0f, 1.0f, 0.0f};
    auto set = [&pose](Muscle_TYPE muscle, float value) {
        pose.muscles[static_cast<size_t>(MuscleIndex(muscle))] = value;
    };
    for (Muscle_TYPE muscle : {Muscle_TYPE::LeftUpperLegFrontBack, Muscle_TYPE::RightUpperLegFrontBack}) {
        set(muscle, 0.5f);
    }
    for (Muscle_TYPE muscle : {Muscle_TYPE::LeftLowerLegStretch, Muscle_TYPE::RightLowerLegStretch,
                               Muscle_TYPE::LeftForearmStretch, Muscle_TYPE::RightForearmStretch}) {
        set(muscle, 1.0f);
    }
    for (Muscle_TYPE muscle : {Muscle_TYPE::LeftArmDownUp, Muscle_TYPE::RightArmDownUp}) set(muscle, 0.38f);
    for (Muscle_TYPE muscle : {Muscle_TYPE::LeftArmFrontBack, Muscle_TYPE::RightArmFrontBack}) {
        set(muscle, 0.3f);
    }
    for (int m = MuscleIndex(Muscle_TYPE::LeftThumb1Stretched); m < kMuscleCount; ++m) {
        pose.muscles[static_cast<size_t>(m)] = 0.5f;
    }
    return pose;
}

}  // namespace kelvaro
