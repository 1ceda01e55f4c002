#include "platform/vrma/vrma_reader.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json_nesting.h"
#include "platform/humanoid/bone_placement.h"
#include "platform/vrm/glb_container.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/read_file.h"
#include "platform/vrma/vrma_bone_names.h"

namespace kelvaro::vrma {
namespace {

using json = nlohmann::json;

constexpr int kFloat = 5126;

using Element4 = std::array<float, 4>;  // up to four floats of one accessor element

struct Node {
    BonePlacement rest;
    BonePlacement posed;
    int parent = -1;
};

// Farther than any pose needs; keeps every sum of positions finite.
constexpr float kMaxMetres = 1e4f;

bool InRange(const glm::vec3& v) {
    return std::abs(v.x) <= kMaxMetres && std::abs(v.y) <= kMaxMetres && std::abs(v.z) <= kMaxMetres;
}

// One decoding: the document, the GLB's buffer and the file's name for messages.
class Decoder {
public:
    Decoder(std::string fileName, std::span<const std::uint8_t> bin)
        : fileName_(std::move(fileName)), bin_(bin) {}

    VrmaError Fail(VrmaErrorCode code, const std::string& why) const {
        return {code, fileName_ + ": " + why};
    }

    VrmaResult<VrmaPose> Decode(const json& document) {
        const json* extension = Member(document, "extensions");
        if (extension != nullptr) extension = Member(*extension, "VRMC_vrm_animation");
        if (extension == nullptr || !extension->is_object())
            return Unexpected(Fail(VrmaErrorCode::NotAnimation, "no VRMC_vrm_animation extension"));
        const json* version = Member(*extension, "specVersion");
        if (version == nullptr || !version->is_string() || (*version != "1.0" && *version != "1.0-draft")) {
            return Unexpected(Fail(VrmaErrorCode::NotAnimation, "VRMC_vrm_animation specVersion is not 1.0"));
        }
        KELVARO_TRY_VOID(ReadNodes(document));
        KELVARO_TRY_VOID(ReadAnimation(document));
        KELVARO_TRY(VrmaPose pose, ReadHumanoid(*extension));
        KELVARO_TRY_VOID(ReadEyeTurns(Member(document, "animations")->front(), pose));
        return pose;
    }

private:
    static const json* Member(const json& object, const char* key) {
        if (!object.is_object()) return nullptr;
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    // A non-negative integer member below `limit`, or `fallback` when absent.
    std::optional<std::uint64_t> Index(const json& object, const char* key, std::uint64_t limit,
                                       std::optional<std::uint64_t> fallback = std::nullopt) const {
        const json* value = Member(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_number_unsigned()) return std::nullopt;
        const std::uint64_t n = value->get<std::uint64_t>();
        return n < limit ? std::optional(n) : std::nullopt;
    }

    template <size_t N>
    static std::optional<std::array<float, N>> Floats(const json& object, const char* key,
                                                      std::array<float, N> fallback) {
        const json* value = Member(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_array() || value->size() != N) return std::nullopt;
        std::array<float, N> out;
        for (size_t i = 0; i < N; ++i) {
            if (!(*value)[i].is_number()) return std::nullopt;
            // Narrowed only when it fits: a double beyond the float range has no float.
            const double number = (*value)[i].get<double>();
            if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
            out[i] = static_cast<float>(number);
        }
        return out;
    }

    VrmaResult<void> ReadNodes(const json& document) {
        const json* nodes = Member(document, "nodes");
        if (nodes == nullptr || !nodes->is_array() || nodes->empty())
            return Unexpected(Fail(VrmaErrorCode::BadNodes, "has no nodes"));
        if (nodes->size() > kMaxVrmaNodes)
            return Unexpected(Fail(VrmaErrorCode::TooLarge, "has more than 4096 nodes"));
        nodes_.resize(nodes->size());
        for (size_t i = 0; i < nodes->size(); ++i) {
            const json& node = (*nodes)[i];
            const std::string which = "node " + std::to_string(i);
            if (!node.is_object())
                return Unexpected(Fail(VrmaErrorCode::BadNodes, which + " is not an object"));
            if (Member(node, "matrix") != nullptr)
                return Unexpected(Fail(VrmaErrorCode::BadNodes, which + " is placed by a matrix"));
            const auto t = Floats<3>(node, "translation", {0.0f, 0.0f, 0.0f});
            const auto r = Floats<4>(node, "rotation", {0.0f, 0.0f, 0.0f, 1.0f});
            const auto s = Floats<3>(node, "scale", {1.0f, 1.0f, 1.0f});
            if (!t || !r || !s)
                return Unexpected(Fail(VrmaErrorCode::BadNodes, which + " has a malformed placement"));
            const glm::quat rotation((*r)[3], (*r)[0], (*r)[1], (*r)[2]);
            const float scale = (*s)[0];
            if (glm::length(rotation) < 1e-6f || !(scale > 0.0f) ||
                std::abs((*s)[1] - scale) > 1e-4f * scale || std::abs((*s)[2] - scale) > 1e-4f * scale) {
                return Unexpected(
                    Fail(VrmaErrorCode::BadNodes,
                         which + " has a zero rotation or a scale that is not uniform and positive"));
            }
            nodes_[i].rest = {{(*t)[0], (*t)[1], (*t)[2]}, glm::normalize(rotation), scale};
            nodes_[i].posed = nodes_[i].rest;
        }
        for (size_t i = 0; i < nodes->size(); ++i) {
            const json* children = Member((*nodes)[i], "children");
            if (children == nullptr) continue;
            if (!children->is_array())
                return Unexpected(
                    Fail(VrmaErrorCode::BadNodes, "node " + std::to_string(i) + " has bad children"));
            for (const json& child : *children) {
                if (!child.is_number_unsigned() || child.get<std::uint64_t>() >= nodes_.size() ||
                    nodes_[child.get<size_t>()].parent >= 0 || child.get<size_t>() == i) {
                    return Unexpected(Fail(
                        VrmaErrorCode::BadNodes,
                        "node " + std::to_string(i) + " has a child that is no node or has two parents"));
                }
                nodes_[child.get<size_t>()].parent = static_cast<int>(i);
            }
        }
        // Parents are unique, so a walk up either reaches a root within the node count or circles.
        for (size_t i = 0; i < nodes_.size(); ++i) {
            size_t depth = 0;
            for (int n = static_cast<int>(i); n >= 0; n = nodes_[static_cast<size_t>(n)].parent) {
                if (++depth > kMaxVrmaNodeDepth)
                    return Unexpected(Fail(VrmaErrorCode::BadNodes,
                                           "its node tree circles or nests deeper than 256 levels"));
            }
        }
        return {};
    }

    // `count` floats of element `element` of an accessor, every length on the way checked.
    VrmaResult<Element4> Element(const json& document, std::uint64_t accessorIndex, const char* type,
                                 int count, std::uint64_t element) {
        const std::string which = "accessor " + std::to_string(accessorIndex);
        const auto bad = [&](const std::string& why) {
            return Unexpected(Fail(VrmaErrorCode::BadAnimation, which + " " + why));
        };
        const json* accessors = Member(document, "accessors");
        if (accessors == nullptr || !accessors->is_array() || accessorIndex >= accessors->size())
            return bad("does not exist");
        const json& accessor = (*accessors)[accessorIndex];
        const json* componentType = Member(accessor, "componentType");
        const json* accessorType = Member(accessor, "type");
        if (componentType == nullptr || *componentType != kFloat || accessorType == nullptr ||
            *accessorType != type)
            return bad(std::string("is not of float ") + type);
        const auto elements = Index(accessor, "count", 1ull << 32);
        if (!elements || *elements <= element) return bad("has too few elements");
        const json* views = Member(document, "bufferViews");
        const std::uint64_t viewCount = views != nullptr && views->is_array() ? views->size() : 0;
        const auto viewIndex = Index(accessor, "bufferView", viewCount);
        if (!viewIndex) return bad("names no buffer view");
        const json& view = (*views)[*viewIndex];
        const json* buffers = Member(document, "buffers");
        const std::uint64_t bufferCount = buffers != nullptr && buffers->is_array() ? buffers->size() : 0;
        const auto bufferIndex = Index(view, "buffer", bufferCount);
        if (!bufferIndex) return bad("has a buffer view that names no buffer");
        const json& buffer = (*buffers)[*bufferIndex];
        const auto bufferLength = Index(buffer, "byteLength", 1ull << 32);
        if (*bufferIndex != 0 || Member(buffer, "uri") != nullptr || !bufferLength ||
            *bufferLength > bin_.size())
            return bad("reads a buffer that is not the file's own or is longer than it");
        const auto viewOffset = Index(view, "byteOffset", 1ull << 32, 0);
        const auto viewLength = Index(view, "byteLength", 1ull << 32);
        if (!viewOffset || !viewLength || *viewOffset + *viewLength > *bufferLength)
            return bad("has a buffer view that runs past its buffer");
        const std::uint64_t elementBytes = 4ull * static_cast<std::uint64_t>(count);
        const auto stride = Index(view, "byteStride", 253, elementBytes);
        const auto offset = Index(accessor, "byteOffset", 1ull << 32, 0);
        if (!stride || *stride < elementBytes || !offset) return bad("has a bad offset or stride");
        const std::uint64_t start = *offset + *stride * element;
        if (start + elementBytes > *viewLength) return bad("runs past its buffer view");
        Element4 out{};
        std::memcpy(out.data(), bin_.data() + *viewOffset + start, elementBytes);
        for (int i = 0; i < count; ++i) {
            if (!std::isfinite(out[static_cast<size_t>(i)])) return bad("holds a value that is not finite");
        }
        return out;
    }

    VrmaResult<void> ReadAnimation(const json& document) {
        const json* animations = Member(document, "animations");
        if (animations == nullptr || !animations->is_array() || animations->empty())
            return Unexpected(Fail(VrmaErrorCode::BadAnimation, "has no animation"));
        const json& animation = (*animations)[0];
        const json* channels = Member(animation, "channels");
        const json* samplers = Member(animation, "samplers");
        if (channels == nullptr || !channels->is_array() || samplers == nullptr || !samplers->is_array())
            return Unexpected(Fail(VrmaErrorCode::BadAnimation, "its animation has no channels or samplers"));
        if (channels->size() > kMaxVrmaChannels || samplers->size() > kMaxVrmaChannels)
            return Unexpected(Fail(VrmaErrorCode::TooLarge, "its animation has more than 65536 channels"));
        for (size_t c = 0; c < channels->size(); ++c) {
            const std::string which = "channel " + std::to_string(c);
            const json& channel = (*channels)[c];
            const json* target = Member(channel, "target");
            const auto samplerIndex = Index(channel, "sampler", samplers->size());
            const auto node = target != nullptr ? Index(*target, "node", nodes_.size()) : std::nullopt;
            const json* path = target != nullptr ? Member(*target, "path") : nullptr;
            if (!samplerIndex || !node || path == nullptr || !path->is_string())
                return Unexpected(
                    Fail(VrmaErrorCode::BadAnimation, which + " names no sampler, node or path"));
            const bool rotation = *path == "rotation";
            if (!rotation && *path != "translation") continue;  // scales and weights do not pose bones
            const json& sampler = (*samplers)[*samplerIndex];
            const json* interpolation = Member(sampler, "interpolation");
            const bool cubic = interpolation != nullptr && *interpolation == "CUBICSPLINE";
            if (interpolation != nullptr && !cubic && *interpolation != "LINEAR" && *interpolation != "STEP")
                return Unexpected(Fail(VrmaErrorCode::BadAnimation, which + " has an unknown interpolation"));
            const auto input = Index(sampler, "input", 1ull << 32);
            const auto output = Index(sampler, "output", 1ull << 32);
            if (!input || !output)
                return Unexpected(
                    Fail(VrmaErrorCode::BadAnimation, which + " has a sampler without input or output"));
            KELVARO_TRY_VOID(Element(document, *input, "SCALAR", 1, 0));
            // A cubic spline stores in-tangent, value, out-tangent per key.
            KELVARO_TRY(const Element4 value, Element(document, *output, rotation ? "VEC4" : "VEC3",
                                                      rotation ? 4 : 3, cubic ? 1 : 0));
            BonePlacement& posed = nodes_[*node].posed;
            if (rotation) {
                const glm::quat q(value[3], value[0], value[1], value[2]);
                if (glm::length(q) < 1e-6f)
                    return Unexpected(Fail(VrmaErrorCode::BadAnimation, which + " turns by a zero rotation"));
                posed.rotation = glm::normalize(q);
            } else {
                posed.position = {value[0], value[1], value[2]};
            }
        }
        return {};
    }

    // Our own extras; absent in files of other programs.
    VrmaResult<void> ReadEyeTurns(const json& animation, VrmaPose& pose) const {
        const json* extras = Member(animation, "extras");
        const json* turns = extras != nullptr ? Member(*extras, "eyeTurns") : nullptr;
        if (turns == nullptr) return {};
        for (HumanBodyBones eye : {HumanBodyBones::LeftEye, HumanBodyBones::RightEye}) {
            const std::string name(Vrm1BoneName(eye));
            if (Member(*turns, name.c_str()) == nullptr) continue;
            const auto turn = Floats<4>(*turns, name.c_str(), {});
            const glm::quat q =
                turn ? glm::quat((*turn)[3], (*turn)[0], (*turn)[1], (*turn)[2]) : glm::quat(0, 0, 0, 0);
            if (glm::length(q) < 1e-6f)
                return Unexpected(
                    Fail(VrmaErrorCode::BadAnimation, "its " + name + " turn is not a rotation"));
            pose.present[BoneIndex(eye)] = true;
            pose.turn[BoneIndex(eye)] = glm::normalize(q);
        }
        return {};
    }

    BonePlacement World(size_t node, bool posed) const {
        BonePlacement world = posed ? nodes_[node].posed : nodes_[node].rest;
        for (int p = nodes_[node].parent; p >= 0; p = nodes_[static_cast<size_t>(p)].parent) {
            const Node& parent = nodes_[static_cast<size_t>(p)];
            world = (posed ? parent.posed : parent.rest) * world;
        }
        return world;
    }

    VrmaResult<VrmaPose> ReadHumanoid(const json& extension) {
        const json* humanoid = Member(extension, "humanoid");
        const json* bones = humanoid != nullptr ? Member(*humanoid, "humanBones") : nullptr;
        if (bones == nullptr || !bones->is_object())
            return Unexpected(Fail(VrmaErrorCode::BadHumanoid, "has no humanoid bone map"));
        VrmaPose pose;
        std::vector<bool> used(nodes_.size(), false);
        for (const auto& [name, entry] : bones->items()) {
            const std::string shown = "\"" + vrm::ShownText(name, 40) + "\"";
            const std::optional<HumanBodyBones> bone = BoneFromVrm1Name(name);
            if (!bone)
                return Unexpected(
                    Fail(VrmaErrorCode::BadHumanoid, "names an unknown humanoid bone " + shown));
            const auto node = Index(entry, "node", nodes_.size());
            if (!node || used[*node])
                return Unexpected(
                    Fail(VrmaErrorCode::BadHumanoid, "bone " + shown + " names no node, or one taken"));
            used[*node] = true;
            if (*bone == HumanBodyBones::LeftEye || *bone == HumanBodyBones::RightEye) continue;
            const int b = BoneIndex(*bone);
            const BonePlacement rest = World(*node, false);
            const BonePlacement posed = World(*node, true);
            if (!InRange(rest.position) || !InRange(posed.position))
                return Unexpected(Fail(VrmaErrorCode::BadNodes, "bone " + shown + " is placed out of range"));
            pose.present[b] = true;
            pose.restPosition[b] = rest.position;
            pose.turn[b] = glm::normalize(posed.rotation * glm::conjugate(rest.rotation));
            if (*bone == HumanBodyBones::Hips) pose.hipsPosition = posed.position;
        }
        for (int b = 0; b < kHumanBoneCount; ++b) {
            if (IsRequiredBone(BoneAt(b)) && !pose.present[b]) {
                return Unexpected(
                    Fail(VrmaErrorCode::BadHumanoid,
                         "lacks the required bone \"" + std::string(Vrm1BoneName(BoneAt(b))) + "\""));
            }
        }
        if (!(pose.restPosition[BoneIndex(HumanBodyBones::Hips)].y > 1e-3f))
            return Unexpected(
                Fail(VrmaErrorCode::BadHumanoid, "its hips do not stand above the floor at rest"));
        return pose;
    }

    std::string fileName_;
    std::span<const std::uint8_t> bin_;
    std::vector<Node> nodes_;
};

}  // namespace

VrmaResult<VrmaPose> DecodeVrma(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    const std::string name = vrm::ShownUri(fileName);
    if (bytes.size() > kMaxVrmaFileBytes)
        return Unexpected(VrmaError{VrmaErrorCode::TooLarge, name + ": is over 64 MiB"});
    auto chunks = vrm::ReadGlbContainer(bytes);
    if (!chunks) return Unexpected(VrmaError{VrmaErrorCode::NotGlb, name + ": " + chunks.error().message});
    const std::string_view text(reinterpret_cast<const char*>(chunks.value().json.data()),
                                chunks.value().json.size());
    // The parser recurses, so deep nesting is refused before parsing.
    if (JsonNestsDeeperThan(text))
        return Unexpected(VrmaError{VrmaErrorCode::BadJson, name + ": its JSON is " + JsonNestingMessage()});
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object())
        return Unexpected(
            VrmaError{VrmaErrorCode::BadJson, name + ": the JSON chunk is not a valid JSON object"});
    return Decoder(name, chunks.value().bin).Decode(document);
}

VrmaResult<VrmaPose> ReadVrmaFile(const std::filesystem::path& path) {
    auto bytes = vrm::ReadWholeFile(path, kMaxVrmaFileBytes);
    if (!bytes) {
        const bool tooLarge = bytes.error().code == vrm::LoadErrorCode::OverLimit;
        return Unexpected(VrmaError{tooLarge ? VrmaErrorCode::TooLarge : VrmaErrorCode::CannotOpen,
                                    vrm::ShownUri(path.filename().string()) + ": " +
                                        (tooLarge ? "is over 64 MiB" : "cannot be read")});
    }
    return DecodeVrma(bytes.value(), path.filename().string());
}

}  // namespace kelvaro::vrma
