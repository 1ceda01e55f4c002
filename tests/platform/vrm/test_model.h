// Test models built in code: a small glTF document with its binary buffer, written as .glb or as .gltf
// (buffer in a data: URI or in a .bin file beside it), and a small VRoid-like VRM 0.x avatar made with
// it. Tests edit `json` to make the broken or unusual files they need.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kelvaro::vrm::testing {

using Bytes = std::vector<std::uint8_t>;

class TestModel {
public:
    nlohmann::json json = {{"asset", {{"version", "2.0"}}}};
    Bytes bin;

    // A buffer view over new bytes at the end of the binary buffer (kept 4-byte aligned).
    int AddView(const void* data, size_t size);
    int AddFloats(const std::vector<float>& values, const char* type);
    int AddIndices(const std::vector<std::uint16_t>& indices);
    int AddJoints(const std::vector<std::uint8_t>& joints);
    int AddNode(nlohmann::json node);
    int AddImage(const Bytes& encoded, const char* mimeType);

    // The buffer is set to match `bin`: embedded in the GLB, or at `uri` for a .gltf.
    Bytes Glb() const;
    std::string Gltf(const std::string& bufferUri) const;
    std::string GltfWithDataUri() const;
};

// The nodes of MakeAvatar, by index.
enum AvatarNode : int {
    kRoot,
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kLeftEye,
    kRightEye,
    kHair1,
    kHair2,
    kHair3,
    kLeftUpperLeg,
    kLeftLowerLeg,
    kLeftFoot,
    kRightUpperLeg,
    kRightLowerLeg,
    kRightFoot,
    kLeftUpperArm,
    kLeftLowerArm,
    kLeftHand,
    kRightUpperArm,
    kRightLowerArm,
    kRightHand,
    kFace,
    kBody,
    kHairs,
    kHair001,
    kSecondary,
    kAvatarNodeCount
};

struct AvatarOptions {
    float gravityPower = 0.0f;
    float stiffness = 1.0f;
    bool headCollider = false;  // a sphere behind the head, where the hair hangs under gravity 1
    std::string lookAtType = "Bone";
};

// A VRoid-like VRM 0.x avatar facing −Z: a humanoid skeleton in T-pose, a hair chain sticking out
// backwards from the head (+Z) as a spring bone group, a skinned "Face" with two primitives sharing
// their vertices and the blend shapes "Fcl_EYE_Close" and "Fcl_MTH_A", a "Body" and "Hairs/Hair001",
// an MToon material with a texture and an outline width of 0.3, a thumbnail, and meta data.
TestModel MakeAvatar(const AvatarOptions& options = {});

// A 2×2 (or size×size) RGBA PNG.
Bytes MakePng(int size = 2);

}  // namespace kelvaro::vrm::testing
