// The avatar files kelvaro-avatar writes: strict glTF, the VRM 0.x data the application relies on,
// the naming families, and what each option takes away.
#include "tools/avatar/avatar_file.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_jobs.h"
#include "tools/avatar/skeleton.h"

namespace kelvaro::avatar {
namespace {

// One written file seen in two ways: as tinygltf's model and as raw JSON. Both come from the same
// file, so a node, mesh or material index found in one is valid in the other.
struct WrittenAvatar {
    tinygltf::Model model;
    nlohmann::json json;  // the file's JSON chunk, for the VRM extension and extras

    // Throws when the extension is absent, so a test of a file without it asks HasVrm first.
    const nlohmann::json& Vrm() const { return json.at("extensions").at("VRM"); }
    // The order matters: indexing a const JSON object with a key it lacks is not allowed, so
    // `contains` has to come first.
    bool HasVrm() const { return json.contains("extensions") && json["extensions"].contains("VRM"); }

    // Gives the first node with this name, or -1. Tests check the result before using it as an
    // index, or expect -1 to show that a node is gone.
    int Node(const std::string& name) const {
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    // Keeps the order of the indices, so comparing the result with a list checks order as well as
    // content.
    std::vector<std::string> Names(const std::vector<int>& nodes) const {
        std::vector<std::string> names;
        for (int node : nodes) names.push_back(model.nodes[node].name);
        return names;
    }
    // Morph target names sit in the mesh's extras, and the position of a name is the index of its
    // target in each primitive. A mesh without extras or without names gives an empty list.
    std::vector<std::string> MorphNames(int mesh) const {
        const nlohmann::json& extras = json["meshes"][mesh].value("extras", nlohmann::json::object());
        return extras.value("targetNames", std::vector<std::string>{});
    }
    // Gives the node mapped to a humanoid bone, or -1 when the bone is not in the map. This is the
    // VRM bone name, such as "leftHand", and not the name of the node.
    int HumanBoneNode(const std::string& bone) const {
        for (const nlohmann::json& entry : Vrm()["humanoid"]["humanBones"]) {
            if (entry["bone"] == bone) return entry["node"];
        }
        return -1;
    }
    // Counts over all primitives at three indices a triangle, so 36 indices make 12. It relies on
    // each primitive being an indexed triangle list.
    size_t Triangles() const {
        size_t count = 0;
        for (const tinygltf::Mesh& mesh : model.meshes) {
            for (const tinygltf::Primitive& primitive : mesh.primitives)
                count += model.accessors[primitive.indices].count / 3;
        }
        return count;
    }
    // The accessor's elements, which the writer stores tightly packed.
    template <typename T>
    const T* Data(int accessorIndex) const {
        // Goes from accessor to view to buffer and adds both byte offsets. No stride is applied,
        // and `T` must match the stored component type because nothing here checks it.
        const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
        const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
        return reinterpret_cast<const T*>(model.buffers[view.buffer].data.data() + view.byteOffset +
                                          accessor.byteOffset);
    }
};

// Writes the avatar for `options` once per `key` and loads it with tinygltf, which must report
// neither an error nor a warning.
const WrittenAvatar& Written(const std::string& key, const AvatarOptions& options) {
    static std::map<std::string, std::unique_ptr<WrittenAvatar>> written;
    std::unique_ptr<WrittenAvatar>& avatar = written[key];
    if (avatar) return *avatar;
    avatar = std::make_unique<WrittenAvatar>();
    // A folder of this process's own: ctest runs each case as its own process, side by side.
    static const kelvaro::testing::TempFolder folder;
    const std::string path = (folder.path() / ("kelvaro_avatar_" + key + ".vrm")).string();
    EXPECT_EQ(WriteAvatarFile(kelvaro::testing::TestJobs(), path, options), "");

    tinygltf::TinyGLTF loader;
    std::string error, warning;
    EXPECT_TRUE(loader.LoadBinaryFromFile(&avatar->model, &error, &warning, path)) << key;
    EXPECT_EQ(error, "") << key;
    EXPECT_EQ(warning, "") << key;

    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::uint32_t jsonLength = 0;
    if (bytes.size() >= 20) std::memcpy(&jsonLength, bytes.data() + 12, 4);
    EXPECT_GE(bytes.size(), 20u + jsonLength);
    if (bytes.size() >= 20u + jsonLength)
        avatar->json = nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + 20 + jsonLength);
    return *avatar;
}

// Shares its key with the first naming family case, so both use one file per process.
const WrittenAvatar& Default() {
    return Written("default", {});
}

// Adds up the translations from the node to its root. That is the world position only while no
// node is rotated or scaled, which the humanoid map test checks for every node.
glm::vec3 WorldPosition(const WrittenAvatar& avatar, int node) {
    // glTF nodes list their children but not their parent, so the links are turned round first.
    std::map<int, int> parentOf;
    for (size_t i = 0; i < avatar.model.nodes.size(); ++i) {
        for (int child : avatar.model.nodes[i].children) parentOf[child] = static_cast<int>(i);
    }
    glm::vec3 position(0.0f);
    // A node with no parent gives -1, which ends the climb after the root's own translation has
    // been added.
    for (int at = node; at >= 0; at = parentOf.count(at) ? parentOf[at] : -1) {
        const std::vector<double>& t = avatar.model.nodes[at].translation;
        // tinygltf leaves the vector empty when the file gives no translation, and such a node
        // adds nothing.
        if (t.size() == 3) position += glm::vec3(t[0], t[1], t[2]);
    }
    return position;
}

TEST(AvatarFile, DefaultAvatarHasTheVroidLayout) {
    const WrittenAvatar& avatar = Default();
    const tinygltf::Scene& scene = avatar.model.scenes.at(avatar.model.defaultScene);
    EXPECT_EQ(avatar.Names(scene.nodes),
              (std::vector<std::string>{"Root", "Face", "Body", "Hairs", "secondary"}));
    EXPECT_EQ(avatar.Names(avatar.model.nodes[avatar.Node("Root")].children),
              std::vector<std::string>{"J_Bip_C_Hips"});

    const tinygltf::Node& hairs = avatar.model.nodes[avatar.Node("Hairs")];
    // "Hairs" is only a group: it has no mesh itself, and the skinned meshes are its children.
    EXPECT_EQ(hairs.mesh, -1);
    ASSERT_GE(hairs.children.size(), 2u);
    for (int child : hairs.children) {
        EXPECT_GE(avatar.model.nodes[child].mesh, 0) << avatar.model.nodes[child].name;
        EXPECT_EQ(avatar.model.nodes[child].skin, 0);
    }
    for (const char* meshNode : {"Face", "Body"}) {
        EXPECT_GE(avatar.model.nodes[avatar.Node(meshNode)].mesh, 0) << meshNode;
        EXPECT_EQ(avatar.model.nodes[avatar.Node(meshNode)].skin, 0) << meshNode;
    }

    // Hair hangs on spring-bone chains, kept off the body by colliders.
    const nlohmann::json& secondary = avatar.Vrm()["secondaryAnimation"];
    ASSERT_FALSE(secondary["boneGroups"].empty());
    for (const nlohmann::json& group : secondary["boneGroups"]) {
        ASSERT_FALSE(group["bones"].empty());
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        for (int bone : group["bones"]) EXPECT_EQ(avatar.model.nodes[bone].name.rfind("J_Sec_Hair1_", 0), 0u);
        // Groups refer to colliders by index, so each index must lie below the number of collider
        // groups.
        for (int collider : group["colliderGroups"])
            EXPECT_LT(collider, static_cast<int>(secondary["colliderGroups"].size()));
        // "stiffiness" is how the VRM 0.x format spells this key; the usual spelling would not
        // find it.
        EXPECT_GT(group["stiffiness"].get<double>(), 0.0);
    }

    // Toon materials, one entry per glTF material, with outlines on the skin, clothes and hair.
    const nlohmann::json& properties = avatar.Vrm()["materialProperties"];
    // Entry i describes glTF material i, so the counts must agree before the loop indexes both
    // lists.
    ASSERT_EQ(properties.size(), avatar.model.materials.size());
    int outlined = 0;
    for (size_t i = 0; i < properties.size(); ++i) {
        EXPECT_EQ(properties[i]["name"], avatar.model.materials[i].name);
        EXPECT_EQ(properties[i]["shader"], "VRM/MToon");
        ASSERT_TRUE(properties[i]["floatProperties"].contains("_OutlineWidth"));
        if (properties[i]["floatProperties"]["_OutlineWidth"].get<double>() > 0.0) ++outlined;
        EXPECT_TRUE(properties[i]["textureProperties"].contains("_MainTex"));
    }
    EXPECT_GE(outlined, 6);

    const nlohmann::json& meta = avatar.Vrm()["meta"];
    EXPECT_EQ(meta["title"], "Kelvaro");
    // -1 stands for no thumbnail, so the index is checked before it is used to look up the
    // texture.
    ASSERT_GE(meta["texture"].get<int>(), 0);
    EXPECT_EQ(avatar.model.textures.at(meta["texture"].get<int>()).name, "Thumbnail");
}

TEST(AvatarFile, HairRestsOutsideItsColliders) {
    // A joint that starts inside a collider would be thrown out on the first simulated frame.
    const WrittenAvatar& avatar = Default();
    const nlohmann::json& secondary = avatar.Vrm()["secondaryAnimation"];
    for (const nlohmann::json& group : secondary["boneGroups"]) {
        // The group lists where its chains start. The loop below appends the children of each
        // joint it visits, so a list holding 5, whose child is 6, whose child is 7, grows to 5, 6,
        // 7.
        std::vector<int> joints = group["bones"].get<std::vector<int>>();
        // The list grows while it is walked, so this has to be an index loop that reads the size
        // again each time; iterators could be invalidated by push_back.
        for (size_t i = 0; i < joints.size(); ++i) {
            for (int child : avatar.model.nodes[joints[i]].children) joints.push_back(child);
        }
        for (int groupIndex : group["colliderGroups"]) {
            const nlohmann::json& colliders = secondary["colliderGroups"][groupIndex];
            // The offset can be added straight to the node's position because the avatar's nodes
            // carry no rotation.
            const glm::vec3 node = WorldPosition(avatar, colliders["node"]);
            for (const nlohmann::json& sphere : colliders["colliders"]) {
                // Offsets are stored in Unity's left-handed space.
                const glm::vec3 centre = node + glm::vec3(sphere["offset"]["x"], sphere["offset"]["y"],
                                                          -sphere["offset"]["z"].get<float>());
                // The hair joint is a sphere too, so the two radii add up: a collider of 0.10 and
                // a hit radius of 0.02 keep the joint's centre more than 0.12 away.
                const float reach = sphere["radius"].get<float>() + group["hitRadius"].get<float>();
                for (int joint : joints) {
                    EXPECT_GT(glm::length(WorldPosition(avatar, joint) - centre), reach)
                        << avatar.model.nodes[joint].name << " in collider group " << groupIndex;
                }
            }
        }
    }
}

TEST(AvatarFile, HumanoidMapCoversTheRequiredBonesInATPoseFacingMinusZ) {
    const WrittenAvatar& avatar = Default();
    // The two sets catch duplicates in both directions: a bone listed twice, and a node given to
    // two bones. `insert` reports false in `second` when the value was already there.
    std::set<std::string> bones;
    std::set<int> nodes;
    for (const nlohmann::json& entry : avatar.Vrm()["humanoid"]["humanBones"]) {
        const int node = entry["node"];
        ASSERT_GE(node, 0);
        ASSERT_LT(node, static_cast<int>(avatar.model.nodes.size()));
        EXPECT_TRUE(bones.insert(entry["bone"]).second) << entry["bone"];
        EXPECT_TRUE(nodes.insert(node).second) << "node mapped twice: " << node;
    }
    for (const std::string& required : RequiredHumanBoneNames())
        EXPECT_TRUE(bones.count(required)) << required;
    // A sample from each part of the skeleton, covering centre, left and right nodes, the first
    // and last finger joints, and the eyes, whose node names start with "J_Adj" instead of
    // "J_Bip".
    const std::map<std::string, std::string> expectedNames = {{"hips", "J_Bip_C_Hips"},
                                                              {"upperChest", "J_Bip_C_UpperChest"},
                                                              {"head", "J_Bip_C_Head"},
                                                              {"leftUpperArm", "J_Bip_L_UpperArm"},
                                                              {"rightHand", "J_Bip_R_Hand"},
                                                              {"leftToes", "J_Bip_L_ToeBase"},
                                                              {"leftThumbProximal", "J_Bip_L_Thumb1"},
                                                              {"rightLittleDistal", "J_Bip_R_Little3"},
                                                              {"leftEye", "J_Adj_L_FaceEye"}};
    for (const auto& [bone, name] : expectedNames) {
        // Stops before a missing bone's -1 is used as a node index on the next line.
        ASSERT_GE(avatar.HumanBoneNode(bone), 0) << bone;
        EXPECT_EQ(avatar.model.nodes[avatar.HumanBoneNode(bone)].name, name);
    }

    for (const tinygltf::Node& node : avatar.model.nodes) {
        // tinygltf leaves these vectors empty when the file omits them, so this demands nodes with
        // translations only. WorldPosition depends on it here and in the hair collider test.
        EXPECT_TRUE(node.rotation.empty() && node.scale.empty() && node.matrix.empty()) << node.name;
    }
    // VRM 0.x figures face -Z: their left hand lies at -X and their toes at -Z.
    EXPECT_LT(WorldPosition(avatar, avatar.HumanBoneNode("leftHand")).x, -0.4f);
    // The toes' world position includes the whole chain above them, so this also fails if the
    // figure is turned to face +Z.
    EXPECT_LT(WorldPosition(avatar, avatar.HumanBoneNode("leftToes")).z, -0.05f);
    const glm::vec3 head = WorldPosition(avatar, avatar.HumanBoneNode("head"));
    // glTF lengths are in metres, so the head joint has to sit between 1.2 m and 1.4 m above the
    // origin.
    EXPECT_GT(head.y, 1.2f);
    EXPECT_LT(head.y, 1.4f);
    // T-pose: the arm runs level from the shoulder to the hand.
    EXPECT_NEAR(WorldPosition(avatar, avatar.HumanBoneNode("leftUpperArm")).y,
                WorldPosition(avatar, avatar.HumanBoneNode("leftHand")).y, 0.01f);
}

TEST(AvatarFile, EveryVertexHasNormalisedWeightsOnExistingJoints) {
    const WrittenAvatar& avatar = Default();
    // JOINTS_0 values index the skin's joint list, not the model's nodes, so this size is their
    // limit.
    const size_t joints = avatar.model.skins.at(0).joints.size();
    for (const tinygltf::Mesh& mesh : avatar.model.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const int weightsAccessor = primitive.attributes.at("WEIGHTS_0");
            // The weights are read as floats and the joints below as 16-bit integers; a writer
            // that changes either component type has to change these reads too.
            const float* weights = avatar.Data<float>(weightsAccessor);
            const std::uint16_t* bones = avatar.Data<std::uint16_t>(primitive.attributes.at("JOINTS_0"));
            // The count is in vertices, with four values each, so vertex 2 uses elements 8 to 11
            // of both arrays.
            for (size_t v = 0; v < avatar.model.accessors[weightsAccessor].count; ++v) {
                float sum = 0.0f;
                for (size_t k = 0; k < 4; ++k) {
                    sum += weights[v * 4 + k];
                    // The index is checked even where its weight is zero, because an unused slot
                    // must still name an existing joint. ASSERT stops at the first bad vertex and
                    // so avoids thousands of messages.
                    ASSERT_LT(bones[v * 4 + k], joints);
                }
                ASSERT_NEAR(sum, 1.0f, 1e-4f) << mesh.name << " vertex " << v;
            }
        }
    }
}

// The largest distance any vertex of the mesh moves in the named blend shape.
float LargestMove(const WrittenAvatar& avatar, int mesh, const std::string& shape) {
    // The name's position in this list selects the target in every primitive of the mesh.
    const std::vector<std::string> names = avatar.MorphNames(mesh);
    const auto found = std::find(names.begin(), names.end(), shape);
    // An unknown shape gives -1, below every threshold used here, so a missing shape fails the
    // comparison just as a still one does.
    if (found == names.end()) return -1.0f;
    float largest = 0.0f;
    for (const tinygltf::Primitive& primitive : avatar.model.meshes[mesh].primitives) {
        // Both lookups throw when a primitive lacks the target or its positions, so the primitives
        // of a mesh must all carry the same shapes.
        const int accessor = primitive.targets.at(found - names.begin()).at("POSITION");
        // Morph targets store offsets from the base vertex, so an offset's length is how far that
        // vertex moves at full weight.
        const glm::vec3* deltas = avatar.Data<glm::vec3>(accessor);
        for (size_t v = 0; v < avatar.model.accessors[accessor].count; ++v)
            largest = std::max(largest, glm::length(deltas[v]));
    }
    return largest;
}

TEST(AvatarFile, ExpressionsMoveTheFaceAndPresetsBindThem) {
    const WrittenAvatar& avatar = Default();
    const int face = avatar.model.nodes[avatar.Node("Face")].mesh;
    // A blink brings the lids down over the eyes; "A" opens the mouth.
    EXPECT_GT(LargestMove(avatar, face, "Fcl_EYE_Close"), 0.008f);
    // The two shapes tracking needs most must move some vertex by more than 8 mm; the loop below
    // asks only 1 mm of every shape, enough to catch one that does nothing.
    EXPECT_GT(LargestMove(avatar, face, "Fcl_MTH_A"), 0.008f);
    for (const std::string& shape : avatar.MorphNames(face))
        EXPECT_GT(LargestMove(avatar, face, shape), 0.001f) << shape;

    const std::vector<std::string> names = avatar.MorphNames(face);
    // Keyed by preset name, so a later group with the same preset replaces an earlier one. A
    // missing preset yields a null entry whose "binds" has size 0, and the size check below then
    // fails cleanly.
    std::map<std::string, nlohmann::json> groups;
    for (const nlohmann::json& group : avatar.Vrm()["blendShapeMaster"]["blendShapeGroups"])
        groups[group["presetName"]] = group;
    for (const auto& [preset, shape] : std::map<std::string, std::string>{{"blink", "Fcl_EYE_Close"},
                                                                          {"a", "Fcl_MTH_A"},
                                                                          {"joy", "Fcl_ALL_Joy"},
                                                                          {"blink_l", "Fcl_EYE_Close_L"}}) {
        ASSERT_EQ(groups[preset]["binds"].size(), 1u) << preset;
        const nlohmann::json& bind = groups[preset]["binds"][0];
        EXPECT_EQ(bind["mesh"], face);
        // Follows the bind back to a name: its index counts the mesh's morph targets, in the order
        // of `names`.
        EXPECT_EQ(names.at(bind["index"].get<size_t>()), shape);
        // VRM 0.x gives bind weights in percent, so 100 is the full shape.
        EXPECT_EQ(bind["weight"], 100);
    }
    EXPECT_EQ(avatar.Vrm()["firstPerson"]["lookAtTypeName"], "Bone");
    for (const char* map :
         {"lookAtHorizontalInner", "lookAtHorizontalOuter", "lookAtVerticalDown", "lookAtVerticalUp"}) {
        // The same checks run on all four gaze maps, and a range of zero would leave the eyes
        // without movement in that direction.
        const nlohmann::json& curve = avatar.Vrm()["firstPerson"][map];
        EXPECT_GT(curve["xRange"].get<double>(), 0.0) << map;
        EXPECT_GT(curve["yRange"].get<double>(), 0.0) << map;
        EXPECT_EQ(curve["curve"].size(), 8u) << map;
    }
}

TEST(AvatarFile, EachNamingFamilyNamesTheFaceShapesItsWay) {
    // The channels the face driver and the blink look for, without the family prefix.
    const std::vector<std::string> channels = {
        "Fcl_MTH_A",     "Fcl_MTH_I",       "Fcl_MTH_U",       "Fcl_MTH_E",        "Fcl_MTH_O",
        "Fcl_EYE_Close", "Fcl_EYE_Close_L", "Fcl_EYE_Close_R", "Fcl_EYE_Joy",      "Fcl_ALL_Angry",
        "Fcl_ALL_Fun",   "Fcl_ALL_Joy",     "Fcl_ALL_Sorrow",  "Fcl_ALL_Surprised"};
    // One naming family: the options that select it, the node that then carries the face mesh, and
    // the text expected in front of each channel name.
    struct Case {
        std::string key;
        AvatarOptions options;
        std::string faceNode;
        std::string prefix;
    };
    AvatarOptions family1;
    family1.family = BlendShapeFamily::PrefixedFace00;
    // Baking renames the face node and is set apart from the family; here the two are tested
    // together in one file.
    family1.faceNodeBaked = true;
    AvatarOptions family2;
    family2.family = BlendShapeFamily::PrefixedFace;
    const std::vector<Case> cases = {
        {"default", {}, "Face", ""},
        {"family1_baked", family1, "Face.baked", "Face.M_F00_000_00_"},
        {"family2", family2, "Face", "Face.M_F00_000_"},
    };
    for (const Case& c : cases) {
        const WrittenAvatar& avatar = Written(c.key, c.options);
        // Checked first because the node's index is used right away to find its mesh.
        ASSERT_GE(avatar.Node(c.faceNode), 0) << c.key;
        const std::vector<std::string> names =
            avatar.MorphNames(avatar.model.nodes[avatar.Node(c.faceNode)].mesh);
        for (const std::string& channel : channels) {
            // The name must match in full, as in "Face.M_F00_000_00_Fcl_MTH_A" for the first
            // family.
            EXPECT_NE(std::find(names.begin(), names.end(), c.prefix + channel), names.end())
                << c.key << " " << channel;
        }
        // The reverse check: no shape may have another family's name. "Fcl_" is part of the test
        // because "Face.M_F00_000_" also begins the longer prefix, and without it names of the one
        // family would pass for the other.
        for (const std::string& name : names)
            EXPECT_EQ(name.rfind(c.prefix + "Fcl_", 0), 0u) << c.key << " " << name;
    }
}

TEST(AvatarFile, EachOptionRemovesWhatItSays) {
    // Looks through every primitive of every mesh, so shapes left on the body or hair count as
    // well.
    const auto anyMorphTargets = [](const WrittenAvatar& a) {
        for (const tinygltf::Mesh& mesh : a.model.meshes) {
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                if (!primitive.targets.empty()) return true;
            }
        }
        return false;
    };
    // Groups may remain in the file without a face, as long as none of them binds a shape.
    const auto anyBinds = [](const WrittenAvatar& a) {
        for (const nlohmann::json& group : a.Vrm()["blendShapeMaster"]["blendShapeGroups"]) {
            if (!group["binds"].empty()) return true;
        }
        return false;
    };
    // `set` changes a fresh set of default options, and `check` looks at the avatar written from
    // them. The key must be unique among all the tests here because it also names the cached file.
    struct Case {
        std::string key;
        std::function<void(AvatarOptions&)> set;
        std::function<void(const WrittenAvatar&)> check;
    };
    // The checks capture the two helpers above by reference, which is fine because they run before
    // this test returns.
    const std::vector<Case> cases = {
        {"no_face", [](AvatarOptions& o) { o.noFace = true; },
         [&](const WrittenAvatar& a) {
             EXPECT_LT(a.Node("Face"), 0);
             EXPECT_LT(a.Node("Face.baked"), 0);
             EXPECT_FALSE(anyMorphTargets(a));
             EXPECT_FALSE(anyBinds(a));
             // The option takes away the face alone, so the body has to be there still.
             EXPECT_GE(a.Node("Body"), 0);
         }},
        {"face_without_mesh", [](AvatarOptions& o) { o.faceWithoutMesh = true; },
         [&](const WrittenAvatar& a) {
             ASSERT_GE(a.Node("Face"), 0);
             // The node stays but has no mesh, unlike the case above, where the node itself is
             // gone.
             EXPECT_EQ(a.model.nodes[a.Node("Face")].mesh, -1);
             EXPECT_LT(a.Node("Face.baked"), 0);
             EXPECT_FALSE(anyMorphTargets(a));
         }},
        {"face_without_mesh_beside_baked",
         [](AvatarOptions& o) {
             // With both options a "Face" without a mesh stands beside "Face.baked", which carries
             // the mesh and its shapes. Code that stops at the first name would find no shapes.
             o.faceWithoutMesh = true;
             o.faceNodeBaked = true;
         },
         [&](const WrittenAvatar& a) {
             ASSERT_GE(a.Node("Face"), 0);
             EXPECT_EQ(a.model.nodes[a.Node("Face")].mesh, -1);
             ASSERT_GE(a.Node("Face.baked"), 0);
             EXPECT_FALSE(a.MorphNames(a.model.nodes[a.Node("Face.baked")].mesh).empty());
         }},
        {"no_head_gaze_thumbnail",
         [](AvatarOptions& o) {
             // Three options that do not depend on each other share one file, which saves writing
             // two more.
             o.noHeadBone = true;
             o.noGaze = true;
             o.noThumbnail = true;
         },
         [&](const WrittenAvatar& a) {
             EXPECT_LT(a.Node("J_Bip_C_Head"), 0);
             EXPECT_LT(a.HumanBoneNode("head"), 0);
             // Only the head is dropped from the map; its neighbour below stays.
             EXPECT_GE(a.HumanBoneNode("neck"), 0);
             EXPECT_LT(a.HumanBoneNode("leftEye"), 0);
             EXPECT_LT(a.HumanBoneNode("rightEye"), 0);
             EXPECT_FALSE(a.Vrm()["firstPerson"].contains("lookAtTypeName"));
             EXPECT_FALSE(a.Vrm()["firstPerson"].contains("lookAtVerticalUp"));
             // The key stays with -1, so a reader can still look it up and find that there is no
             // thumbnail.
             EXPECT_EQ(a.Vrm()["meta"]["texture"], -1);
             for (const tinygltf::Texture& texture : a.model.textures) EXPECT_NE(texture.name, "Thumbnail");
             // The face is not touched by these options, so its shapes must survive.
             EXPECT_TRUE(anyMorphTargets(a));
         }},
        {"no_vrm", [](AvatarOptions& o) { o.noVrmExtension = true; },
         [&](const WrittenAvatar& a) {
             // Vrm() would throw on this file, so only HasVrm and the glTF side are used.
             EXPECT_FALSE(a.HasVrm());
             // The extension must also leave the list of used extensions, or the file would
             // declare something it does not contain.
             for (const std::string& used : a.model.extensionsUsed) EXPECT_NE(used, "VRM");
             EXPECT_GE(a.Node("Face"), 0);
         }},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so no option leaks into the next one.
        AvatarOptions options;
        c.set(options);
        // The checks run inside lambdas, where a failure message would not say which case it
        // belongs to; the trace adds the key.
        SCOPED_TRACE(c.key);
        // An ASSERT that fails inside the lambda leaves only the lambda, so the remaining cases
        // still run.
        c.check(Written(c.key, options));
    }
}

TEST(AvatarFile, LargeAvatarHasManyTrianglesAndTextures) {
    AvatarOptions options;
    options.large = true;
    const WrittenAvatar& large = Written("large", options);
    EXPECT_GE(large.Triangles(), 50000u);
    // The fixed minimum alone would pass if the default avatar grew as large; this keeps the
    // option more than doubling the triangles.
    EXPECT_GT(large.Triangles(), 2 * Default().Triangles());
    // Textures and images are counted apart because several glTF textures may share one image.
    EXPECT_GE(large.model.textures.size(), 20u);
    EXPECT_GE(large.model.images.size(), 20u);
}

TEST(AvatarFile, InvalidOptionsAndUnwritablePathsAreReported) {
    AvatarOptions options;
    options.noFace = true;
    options.faceNodeBaked = true;
    EXPECT_NE(WriteAvatarFile(kelvaro::testing::TestJobs(), ::testing::TempDir() + "never.vrm", options), "");
    EXPECT_NE(
        WriteAvatarFile(kelvaro::testing::TestJobs(), ::testing::TempDir() + "missing-folder/avatar.vrm", {}),
        "");
}

}  // namespace
}  // namespace kelvaro::avatar
