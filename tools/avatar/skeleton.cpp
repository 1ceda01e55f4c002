/*
 * Keeps bones in one flat array, where a bone's index is its handle, and fills it with a humanoid
 * rig. A parent is stored before its children, so one forward pass can resolve the hierarchy.
 * BuildHumanoidSkeleton lays down the centre chain first, because AddLimbs looks up the hips and
 * upper chest by name before hanging arms and legs on them. The finger table feeds both the joints
 * and the list of humanoid names, which keeps their spelling in step. Merging a bone renumbers
 * those after it, so indices held elsewhere must go through the returned map.
 */
#include "tools/avatar/skeleton.h"

#include <cassert>
#include <utility>

namespace kelvaro::avatar {

int Skeleton::Add(std::string name, int parent, glm::vec3 position, std::string humanBone) {
    // The size is the index the new bone is about to get, so this rejects a bone as its own parent
    // as well as one not yet added.
    assert(parent < static_cast<int>(bones_.size()));
    bones_.push_back({std::move(name), parent, position, std::move(humanBone)});
    return static_cast<int>(bones_.size()) - 1;
}

// A linear search; if a name occurs twice, the bone added first wins, since Add does not check for
// duplicates.
int Skeleton::Find(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Skeleton::Require(const std::string& name) const {
    const int index = Find(name);
    // The check is an assert, so with NDEBUG a missing name comes back as -1; code that can meet
    // an absent bone should call Find and test the result.
    assert(index >= 0 && "bone missing from the skeleton");
    return index;
}

int Skeleton::FindHuman(const std::string& humanBone) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].humanBone == humanBone) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> Skeleton::MergeIntoParent(int bone) {
    // A root cannot be merged, as no parent would be there to take over its children and skin
    // weights.
    assert(bone > 0 && bones_[bone].parent >= 0);
    const int parent = bones_[bone].parent;
    // Merging bone 3 with parent 1 in a skeleton of five gives the map 0, 1, 2, 1, 3. The parent
    // comes before the bone, so its own index never shifts.
    std::vector<int> newIndexOfOld(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const int old = static_cast<int>(i);
        if (old < bone)
            newIndexOfOld[i] = old;
        else if (old == bone)
            newIndexOfOld[i] = parent;
        else
            newIndexOfOld[i] = old - 1;
    }
    std::vector<Bone> kept;
    kept.reserve(bones_.size() - 1);
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (static_cast<int>(i) == bone) continue;
        Bone moved = bones_[i];
        // Children of the removed bone land on its parent through the same map. Positions are in
        // model space, so they need no change, and the kept order still has parents first.
        if (moved.parent >= 0) moved.parent = newIndexOfOld[moved.parent];
        kept.push_back(std::move(moved));
    }
    // Replaced only now because the loop reads the old array; references obtained earlier from
    // Bones() or operator[] do not survive this.
    bones_ = std::move(kept);
    return newIndexOfOld;
}

namespace {

struct FingerJoints {
    const char* name;       // "Thumb", "Index", ...
    const char* humanName;  // "Thumb", "Index", ... as in "leftThumbProximal"
    glm::vec3 joints[3];    // left hand, model space
};

// Left-hand finger joints; the right hand mirrors them. Palm down, fingers along -X, thumb forward (-Z).
constexpr FingerJoints kFingers[] = {
    {"Thumb", "Thumb", {{-0.562f, 1.178f, -0.020f}, {-0.585f, 1.173f, -0.040f}, {-0.604f, 1.170f, -0.053f}}},
    {"Index", "Index", {{-0.622f, 1.187f, -0.022f}, {-0.652f, 1.187f, -0.024f}, {-0.672f, 1.186f, -0.025f}}},
    {"Middle",
     "Middle",
     {{-0.625f, 1.188f, -0.007f}, {-0.658f, 1.188f, -0.007f}, {-0.680f, 1.187f, -0.007f}}},
    {"Ring", "Ring", {{-0.621f, 1.187f, 0.008f}, {-0.651f, 1.186f, 0.009f}, {-0.671f, 1.185f, 0.010f}}},
    {"Little", "Little", {{-0.613f, 1.185f, 0.022f}, {-0.636f, 1.184f, 0.024f}, {-0.652f, 1.183f, 0.026f}}},
};
// Indexed in step with FingerJoints::joints, from the knuckle outwards. VRM 0.x uses these three
// words for the thumb as well.
constexpr const char* kPhalanx[] = {"Proximal", "Intermediate", "Distal"};

// Flipping x is enough to mirror a bone, since bones carry no rotation that would need mirroring
// too.
glm::vec3 Mirror(glm::vec3 leftPosition, bool right) {
    return right ? glm::vec3(-leftPosition.x, leftPosition.y, leftPosition.z) : leftPosition;
}

// Adds one arm with its fingers and one leg. Each Add returns the index that the next bone in the
// chain takes as its parent, so the calls must stay in this order.
void AddLimbs(Skeleton& skeleton, bool right) {
    const std::string side = right ? "R" : "L";
    const std::string human = right ? "right" : "left";
    const auto name = [&](const char* part) { return "J_Bip_" + side + "_" + part; };

    const int upperChest = skeleton.Require("J_Bip_C_UpperChest");
    const int shoulder = skeleton.Add(name("Shoulder"), upperChest, Mirror({-0.020f, 1.185f, 0.0f}, right),
                                      human + "Shoulder");
    const int upperArm =
        skeleton.Add(name("UpperArm"), shoulder, Mirror({-0.110f, 1.185f, 0.0f}, right), human + "UpperArm");
    const int lowerArm =
        skeleton.Add(name("LowerArm"), upperArm, Mirror({-0.335f, 1.185f, 0.0f}, right), human + "LowerArm");
    const int hand =
        skeleton.Add(name("Hand"), lowerArm, Mirror({-0.545f, 1.185f, 0.0f}, right), human + "Hand");
    for (const FingerJoints& finger : kFingers) {
        // Starting again from the hand makes the five fingers separate chains, while inside a
        // finger each joint hangs from the one before.
        int parent = hand;
        for (int i = 0; i < 3; ++i) {
            // Node names count joints from 1 while the humanoid name uses the word: the right
            // index finger's second joint is J_Bip_R_Index2 and rightIndexIntermediate.
            const std::string boneName = name(finger.name) + std::to_string(i + 1);
            parent = skeleton.Add(boneName, parent, Mirror(finger.joints[i], right),
                                  human + finger.humanName + kPhalanx[i]);
        }
    }

    const int hips = skeleton.Require("J_Bip_C_Hips");
    const int upperLeg =
        skeleton.Add(name("UpperLeg"), hips, Mirror({-0.075f, 0.765f, 0.0f}, right), human + "UpperLeg");
    const int lowerLeg = skeleton.Add(name("LowerLeg"), upperLeg, Mirror({-0.075f, 0.435f, -0.005f}, right),
                                      human + "LowerLeg");
    const int foot =
        skeleton.Add(name("Foot"), lowerLeg, Mirror({-0.075f, 0.075f, 0.012f}, right), human + "Foot");
    skeleton.Add(name("ToeBase"), foot, Mirror({-0.075f, 0.018f, -0.085f}, right), human + "Toes");
}

}  // namespace

Skeleton BuildHumanoidSkeleton(glm::vec3 leftEyeCentre) {
    Skeleton skeleton;
    const int root = skeleton.Add("Root", -1, {0.0f, 0.0f, 0.0f});
    const int hips = skeleton.Add("J_Bip_C_Hips", root, {0.0f, 0.800f, 0.0f}, "hips");
    const int spine = skeleton.Add("J_Bip_C_Spine", hips, {0.0f, 0.865f, 0.0f}, "spine");
    const int chest = skeleton.Add("J_Bip_C_Chest", spine, {0.0f, 0.965f, 0.0f}, "chest");
    const int upperChest = skeleton.Add("J_Bip_C_UpperChest", chest, {0.0f, 1.065f, 0.0f}, "upperChest");
    const int neck = skeleton.Add("J_Bip_C_Neck", upperChest, {0.0f, 1.230f, 0.0f}, "neck");
    const int head = skeleton.Add("J_Bip_C_Head", neck, {0.0f, 1.305f, 0.0f}, "head");
    skeleton.Add("J_Adj_L_FaceEye", head, leftEyeCentre, "leftEye");
    skeleton.Add("J_Adj_R_FaceEye", head, Mirror(leftEyeCentre, true), "rightEye");
    // Nine bones, 0 to 8, exist by now. Each side adds 4 arm, 15 finger and 4 leg bones, so the
    // left side takes 9 to 31 and the right side 32 to 54. This order differs from that of
    // HumanBoneNames.
    AddLimbs(skeleton, false);
    AddLimbs(skeleton, true);
    return skeleton;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. It includes "jaw", for which BuildHumanoidSkeleton makes no bone, so a lookup there
// gives -1.
const std::vector<std::string>& HumanBoneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {
            "hips",          "leftUpperLeg", "rightUpperLeg", "leftLowerLeg", "rightLowerLeg", "leftFoot",
            "rightFoot",     "spine",        "chest",         "neck",         "head",          "leftShoulder",
            "rightShoulder", "leftUpperArm", "rightUpperArm", "leftLowerArm", "rightLowerArm", "leftHand",
            "rightHand",     "leftToes",     "rightToes",     "leftEye",      "rightEye",      "jaw"};
        // The 24 names above take indices 0 to 23; fingers follow by side, finger and joint, with
        // leftThumbProximal at 24 and rightThumbProximal at 39. Reordering kFingers would
        // therefore renumber these bones.
        for (const char* side : {"left", "right"}) {
            for (const FingerJoints& finger : kFingers) {
                for (const char* phalanx : kPhalanx) {
                    list.push_back(std::string(side) + finger.humanName + phalanx);
                }
            }
        }
        list.push_back("upperChest");
        return list;
    }();
    return names;
}

// BuildHumanoidSkeleton maps all of these; ClearHumanBone or MergeIntoParent on one of them leaves
// the map short of a required bone.
const std::vector<std::string>& RequiredHumanBoneNames() {
    static const std::vector<std::string> names = {
        "hips",          "spine",        "chest",         "neck",     "head",      "leftUpperArm",
        "rightUpperArm", "leftLowerArm", "rightLowerArm", "leftHand", "rightHand", "leftUpperLeg",
        "rightUpperLeg", "leftLowerLeg", "rightLowerLeg", "leftFoot", "rightFoot"};
    return names;
}

}  // namespace kelvaro::avatar
