// The CPU deformation path: blend-shape weights on the 0-100 scale, skinning, and checks of its inputs.
#include "platform/render/deformation.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene.h"
#include "platform/render/bounds.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::render {
namespace {

// Two vertices: one on joint 0, one on joint 1, with a blend shape that lifts the first.
Mesh TwoVertexMesh() {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}};
    mesh.joints = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    mesh.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}};
    // Undoes the rest position of a bone at y = 1, so vertex 1 at (0, 1, 0) lands on that bone's
    // origin.
    mesh.bindPoses = {glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0))};
    mesh.blendShapes.push_back({"Lift", {{0, 0.5f, 0}, {0, 0, 0}}, {}});
    // Index 1 appears twice because a triangle needs three indices and the mesh has two vertices.
    mesh.subMeshes.push_back({{0, 1, 1}});
    return mesh;
}

TEST(ActiveMorphsTest, KeepsNonZeroWeightsOnTheZeroToOneScale) {
    ActiveMorphs morphs;
    const float weights[] = {0.0f, 100.0f, 0.0f, 25.0f, 60.0f};
    // Collect divides by 100 and drops zeros, so 100 and 25 become 1.0 and 0.25 at indices 1 and
    // 3. The count of 4 keeps the 60 out.
    morphs.Collect(weights, 4);  // the fifth weight has no shape
    EXPECT_EQ(morphs.indices, (std::vector<int>{1, 3}));
    EXPECT_EQ(morphs.weights, (std::vector<float>{1.0f, 0.25f}));
}

TEST(CpuDeformJobTest, BlendShapeThenBonesMoveTheVertices) {
    const Mesh mesh = TwoVertexMesh();
    ActiveMorphs morphs;
    const float weights[] = {100.0f};
    morphs.Collect(weights, 1);
    // Joint 1 (whose bone sits at y = 1) moves 2 m along +X.
    const std::vector<glm::mat4> joints = {
        glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), glm::vec3(2, 1, 0)) * mesh.bindPoses[1]};
    // The job writes into these vectors and does not grow them, so they need one entry for each
    // vertex beforehand.
    std::vector<glm::vec3> positions(2);
    std::vector<glm::vec3> normals(2);
    const CpuDeformJob job{&mesh, mesh.normals, &morphs, joints, positions, normals};
    // Stops the test before Run could index with refused inputs. For vertex 1, the bind pose's -1
    // and the bone's +1 in y cancel, leaving the move of 2 along x: (0, 1, 0) becomes (2, 1, 0).
    ASSERT_TRUE(job.Validate());
    job.Run();
    EXPECT_EQ(positions[0], glm::vec3(0, 0.5f, 0)) << "lifted by the full shape";
    EXPECT_EQ(positions[1], glm::vec3(2, 1, 0)) << "carried by its bone";
}

TEST(CpuDeformJobTest, RefusesInputsThatDoNotMatchTheMesh) {
    const Mesh mesh = TwoVertexMesh();
    ActiveMorphs morphs;
    std::vector<glm::vec3> positions(2);
    std::vector<glm::vec3> normals(2);
    const std::vector<glm::mat4> oneJoint = {glm::mat4(1.0f)};
    EXPECT_FALSE((CpuDeformJob{&mesh, mesh.normals, &morphs, oneJoint, positions, normals}.Validate()))
        << "vertex 1 names joint 1";
    std::vector<glm::vec3> shortOutput(1);
    EXPECT_FALSE((CpuDeformJob{&mesh, mesh.normals, &morphs, {}, shortOutput, normals}.Validate()));
    // The mesh has a single shape, so index 3 points past the end of its list.
    morphs.indices = {3};
    morphs.weights = {1.0f};
    EXPECT_FALSE((CpuDeformJob{&mesh, mesh.normals, &morphs, {}, positions, normals}.Validate()));
}

TEST(JointMatricesTest, FollowBonesAndKeepVerticesOfMissingBonesAtRest) {
    Scene scene;
    GameObject& avatar = scene.CreateObject("Avatar");
    avatar.transform().SetLocalPosition({0, 0, 5});
    GameObject& bone0 = scene.CreateObject("Bone0", &avatar);
    GameObject& bone1 = scene.CreateObject("Bone1", &avatar);
    bone1.transform().SetLocalPosition({0, 1, 0});
    auto& renderer = avatar.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(TwoVertexMesh());
    renderer.bones = {&bone0, &bone1};

    std::vector<glm::mat4> joints;
    ComputeJointMatrices(renderer, joints);
    ASSERT_EQ(joints.size(), 2u);
    // The bone's world position (0, 1, 5) times its bind pose leaves a move of 5 along z, so the
    // vertex keeps its height of 1.
    EXPECT_EQ(glm::vec3(joints[1] * glm::vec4(0, 1, 0, 1)), glm::vec3(0, 1, 5));

    const Bounds box = CurrentWorldBounds(renderer);
    EXPECT_EQ(box.min, glm::vec3(0, 0, 5));
    EXPECT_EQ(box.max, glm::vec3(0, 1, 5));

    // Without its bone, joint 1 takes the avatar's own matrix with no bind pose. Vertex 1 then
    // still rests at (0, 1, 5).
    scene.Destroy(bone1);
    ComputeJointMatrices(renderer, joints);
    EXPECT_EQ(joints[1], avatar.transform().localToWorldMatrix());
}

}  // namespace
}  // namespace kelvaro::render
