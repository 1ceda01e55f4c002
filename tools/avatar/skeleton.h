// The avatar's bone hierarchy in its rest pose (a T-pose facing -Z, as VRM 0.x wants): every bone is a
// node with a translation only, no rotation and no scale. Positions are kept in model space; the glTF
// writer turns them into local translations. Bones are stored parents first.
//
// BuildHumanoidSkeleton makes the VRoid-named body bones (J_Bip_*, the eye bones J_Adj_*_FaceEye);
// hair bones are added by the hair builder. The skeleton does not know about meshes.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace kelvaro::avatar {

struct Bone {
    std::string name;       // node name, e.g. "J_Bip_L_UpperArm"
    int parent = -1;        // index of the parent bone; -1 for the root
    glm::vec3 position{};   // model space, rest pose
    std::string humanBone;  // VRM humanoid bone name ("leftUpperArm"), empty for other bones
};

class Skeleton {
public:
    // Adds a bone under `parent` (-1 for a root) and returns its index.
    int Add(std::string name, int parent, glm::vec3 position, std::string humanBone = {});
    // Index of the bone with this name, or -1.
    int Find(const std::string& name) const;
    // Like Find, for bones the caller knows exist (a missing one is a programming error).
    int Require(const std::string& name) const;
    // Index of the bone mapped to this humanoid bone name, or -1.
    int FindHuman(const std::string& humanBone) const;

    const std::vector<Bone>& Bones() const { return bones_; }
    const Bone& operator[](int index) const { return bones_[index]; }
    glm::vec3 Position(const std::string& name) const { return bones_[Require(name)].position; }
    size_t Size() const { return bones_.size(); }

    // Moves a bone's rest joint (its children stay where they are).
    void SetPosition(int bone, glm::vec3 position) { bones_[bone].position = position; }
    // Takes the bone out of the humanoid map (it stays in the hierarchy).
    void ClearHumanBone(int bone) { bones_[bone].humanBone.clear(); }
    // Removes a bone: its children move to its parent and it leaves the humanoid map. Returns, for
    // every old index, the new index (the removed bone maps to its parent), so skin weights can follow.
    std::vector<int> MergeIntoParent(int bone);

private:
    std::vector<Bone> bones_;
};

// The body skeleton: Root, the J_Bip_C_Hips chain with arms, fingers, legs and toes, and the eye bones.
// The figure stands about 1.55 m tall (hair included), feet on y = 0.
// The eye bones sit at the centre of each eyeball; `leftEyeCentre` is mirrored for the right eye.
Skeleton BuildHumanoidSkeleton(glm::vec3 leftEyeCentre);

// The 55 humanoid bone names in the engine's bone order (0 hips ... 54 upperChest).
const std::vector<std::string>& HumanBoneNames();
// The bones VRM 0.x requires in the humanoid map.
const std::vector<std::string>& RequiredHumanBoneNames();

}  // namespace kelvaro::avatar
