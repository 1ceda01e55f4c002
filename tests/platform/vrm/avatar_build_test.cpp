// What the importer builds from a VRM 0.x avatar: the object tree, meshes with their blend shapes,
// materials and textures, the components on the root, and loading spread over frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "platform/engine/scene.h"
#include "platform/engine/task.h"
#include "platform/humanoid/animator.h"
#include "platform/render/material_parameters.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/await_strategy.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "platform/vrm/vrm_meta.h"
#include "platform/vrm/vrm_spring_bone.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::vrm {
namespace {

using testing::Describe;
using testing::MakeAvatar;
using testing::TestModel;

// The folder comes from a build definition, and its models may be absent, so the test that reads
// them skips itself when the file is not there.
const std::filesystem::path kModels = std::filesystem::path(KELVARO_SHARED_DIR) / "models";

// Goes through the binary form in memory, with no file involved. A failure is recorded with EXPECT
// because ASSERT needs a function returning void, and the caller then gets null.
ParsedModelPtr Parse(const TestModel& model) {
    LoadResult<ParsedModelPtr> parsed = ParseModelBytes(model.Glb(), ModelFileKind::Vrm);
    EXPECT_TRUE(parsed) << (parsed ? "" : Describe(parsed.error()));
    return parsed ? parsed.value() : nullptr;
}

LoadedAvatar Import(Scene& scene, const TestModel& model) {
    testing::Imported imported = testing::ImportParsed(scene, Parse(model));
    EXPECT_TRUE(imported.avatar) << (imported.avatar ? "" : Describe(imported.avatar.error()));
    return imported.avatar ? imported.avatar.value() : LoadedAvatar();
}

// Direct children only, in their order in the scene, so comparing the list also checks the order.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (size_t i = 0; i < object.childCount(); ++i) names.push_back(object.child(i).name());
    return names;
}

TEST(AvatarBuild, ObjectTreeFollowsTheFile) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, MakeAvatar());
    const GameObject& root = *avatar.root();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Root", "Face", "Body", "Hairs", "secondary"}));
    EXPECT_EQ(ChildNames(*root.FindChild("Hairs")), std::vector<std::string>{"Hair001"});
    EXPECT_EQ(ChildNames(*root.FindChild("Root/J_Bip_C_Hips")),
              (std::vector<std::string>{"J_Bip_C_Spine", "J_Bip_L_UpperLeg", "J_Bip_R_UpperLeg"}));
    // glTF's space as it stands: the hips 0.9 m up, the left hand at −X (the avatar faces −Z).
    const GameObject* hand = root.FindDescendant("J_Bip_L_Hand");
    ASSERT_NE(hand, nullptr);
    // The hand's world position adds up the offsets of its parents, hence the tolerance; the hips
    // are compared in local space, where the file's value should arrive unchanged.
    EXPECT_NEAR(hand->transform().position().x, -0.65f, 1e-5f);
    EXPECT_EQ(root.FindChild("Root/J_Bip_C_Hips")->transform().localPosition(), glm::vec3(0.0f, 0.9f, 0.0f));
}

TEST(AvatarBuild, MeshesAreSkinnedWithNamedBlendShapesAndHiddenUntilShown) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, MakeAvatar());
    const GameObject& root = *avatar.root();
    auto* face = root.FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    ASSERT_NE(face, nullptr);
    // Two primitives of four vertices would make eight if both brought their own copy; sharing
    // keeps one set and gives each primitive its own submesh and material.
    EXPECT_EQ(face->mesh->vertexCount(), 4u) << "primitives sharing vertex accessors share the vertices";
    EXPECT_EQ(face->mesh->subMeshes.size(), 2u);
    EXPECT_EQ(face->materials.size(), 2u);
    ASSERT_EQ(face->bones.size(), 2u);
    EXPECT_EQ(face->bones[1]->name(), "J_Bip_C_Head");
    EXPECT_EQ(face->mesh->GetBlendShapeIndex("Fcl_EYE_Close"), 0);
    EXPECT_EQ(face->mesh->GetBlendShapeIndex("Fcl_MTH_A"), 1);
    // A name the mesh does not have gives -1, which is no valid index.
    EXPECT_EQ(face->mesh->GetBlendShapeIndex("Fcl_ALL_Joy"), -1);
    EXPECT_EQ(face->mesh->blendShapes[0].positionDeltas[2], glm::vec3(0.0f, -0.01f, 0.0f));
    EXPECT_NE(root.FindChild("Body")->GetComponent<render::MeshRenderer>(), nullptr);

    ASSERT_EQ(avatar.renderers().size(), 3u);
    for (const auto& renderer : avatar.renderers()) EXPECT_FALSE(renderer->enabled());
    avatar.ShowMeshes();
    avatar.EnableUpdateWhenOffscreen();
    for (const auto& renderer : avatar.renderers()) EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(face->updateWhenOffscreen);
}

TEST(AvatarBuild, TargetNamesMayComeFromTheMesh) {
    TestModel model = MakeAvatar();
    // The extras of the primitives are removed so that the names can come from the mesh alone, and
    // the longer first name cannot be mistaken for the usual one.
    for (auto& primitive : model.json["meshes"][0]["primitives"]) primitive.erase("extras");
    model.json["meshes"][0]["extras"] = {{"targetNames", {"Face.M_F00_000_00_Fcl_EYE_Close", "Fcl_MTH_A"}}};
    Scene scene;
    const LoadedAvatar avatar = Import(scene, model);
    const auto* face = avatar.root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    EXPECT_EQ(face->mesh->GetBlendShapeIndex("Face.M_F00_000_00_Fcl_EYE_Close"), 0);
}

TEST(AvatarBuild, DefaultMorphWeightsStartTheBlendShapesOnTheirHundredScale) {
    struct Case {
        const char* name;
        nlohmann::json meshWeights;  // null: none
        nlohmann::json nodeWeights;
        std::vector<float> expected;  // Fcl_EYE_Close, Fcl_MTH_A
    };
    const std::vector<Case> cases = {
        {"none", nullptr, nullptr, {0.0f, 0.0f}},
        {"mesh", {0.5, 0.0}, nullptr, {50.0f, 0.0f}},
        {"node over mesh", {0.5, 0.0}, {0.0, 1.0}, {0.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model = MakeAvatar();
        if (!c.meshWeights.is_null()) model.json["meshes"][0]["weights"] = c.meshWeights;
        if (!c.nodeWeights.is_null()) model.json["nodes"][testing::kFace]["weights"] = c.nodeWeights;
        Scene scene;
        const LoadedAvatar avatar = Import(scene, model);
        const auto* face = avatar.root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
        ASSERT_NE(face, nullptr);
        for (int shape = 0; shape < 2; ++shape)
            EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(shape), c.expected[size_t(shape)]) << "shape " << shape;
    }
}

TEST(AvatarBuild, MaterialsCarryTheirShaderAndProperties) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, MakeAvatar());
    const auto* face = avatar.root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    const render::Material& toon = *face->materials[0];
    EXPECT_EQ(toon.name, "Face_MToon");
    EXPECT_EQ(toon.shaderName, "VRM/MToon");
    EXPECT_FLOAT_EQ(toon.GetFloat("_OutlineWidth"), 0.3f);
    EXPECT_FLOAT_EQ(toon.GetFloat("_ShadeToony"), 0.9f) << "MToon defaults fill what the file leaves out";
    EXPECT_EQ(toon.blendMode(), render::BlendMode::Cutout);
    EXPECT_EQ(toon.renderQueue, 2450);
    EXPECT_EQ(toon.GetColor("_Color"), glm::vec4(1.0f, 0.8f, 0.8f, 1.0f));
    // Offset first, then scale: this is the neutral setting, no shift and full size.
    EXPECT_EQ(toon.GetColor("_MainTex_ST"), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    const render::TexturePtr texture = toon.GetTexture("_MainTex");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsValid());
    EXPECT_EQ(texture->width, 2);
    // glTF wraps by repeating when a sampler says nothing, so clamping shows that the sampler's
    // settings reached the texture.
    EXPECT_EQ(texture->filter, render::TextureFilter::Nearest);
    EXPECT_EQ(texture->wrapU, render::TextureWrap::ClampToEdge);

    // The second material does not use MToon, so its colour comes from glTF's linear factor
    // through the sRGB curve: 1.055 × 0.5^(1/2.4) − 0.055 ≈ 0.7354. A plain 2.2 power would give
    // about 0.7297 and miss the tolerance.
    const render::Material& standard = *face->materials[1];
    EXPECT_EQ(standard.shaderName, "Standard");
    // glTF's linear 0.5 in gamma space.
    EXPECT_NEAR(standard.GetColor("_Color").r, 0.7354f, 1e-3f);
}

TEST(AvatarBuild, GltfMaterialsKeepEachTexturesUvSetTransformAndStrength) {
    TestModel model = MakeAvatar();
    nlohmann::json& standard = model.json["materials"][1];
    standard["normalTexture"] = {{"index", 1}, {"scale", 0.5}};
    standard["occlusionTexture"] = {{"index", 1}, {"texCoord", 1}, {"strength", 0.25}};
    standard["emissiveTexture"] = {
        {"index", 1},
        {"extensions",
         {{"KHR_texture_transform",
           {{"offset", {0.5, 0.0}}, {"rotation", 0.5}, {"scale", {2.0, 3.0}}, {"texCoord", 1}}}}}};
    standard["emissiveFactor"] = {0.25, 0.25, 0.25};
    standard["extensions"] = {{"KHR_materials_emissive_strength", {{"emissiveStrength", 4.0}}}};
    for (nlohmann::json& primitive : model.json["meshes"][0]["primitives"])
        primitive["attributes"]["TEXCOORD_1"] = primitive["attributes"]["TEXCOORD_0"];
    Scene scene;
    const LoadedAvatar avatar = Import(scene, model);
    const auto* face = avatar.root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    const render::Material& m = *face->materials[1];
    EXPECT_FLOAT_EQ(m.GetFloat("_BumpScale"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_OcclusionStrength"), 0.25f);
    EXPECT_EQ(m.uvTransforms.at("_OcclusionMap").uvSet, 1);
    const render::UvTransform& emission = m.uvTransforms.at("_EmissionMap");
    EXPECT_EQ(emission.offset, glm::vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(emission.rotation, 0.5f);
    EXPECT_EQ(emission.scale, glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(emission.uvSet, 1) << "the transform's texCoord replaces the texture's";
    EXPECT_NEAR(m.GetColor("_EmissionColor").r, 1.0f, 1e-5f) << "0.25 times strength 4, in gamma space";

    // Both primitives share their vertices; the second's normal map asks for tangents, which the file
    // lacks: along +U (+X here), with the bitangent up the image (+Y, V runs down).
    const render::Mesh& mesh = *face->mesh;
    EXPECT_EQ(mesh.uv1, mesh.uv0);
    ASSERT_EQ(mesh.tangents.size(), mesh.vertexCount());
    for (const glm::vec4& tangent : mesh.tangents) {
        EXPECT_NEAR(tangent.x, 1.0f, 1e-5f);
        EXPECT_NEAR(tangent.w * glm::cross(glm::vec3(0, 0, -1), glm::vec3(tangent)).y, 1.0f, 1e-5f);
    }

    model.json["materials"][1]["extensions"] = {{"KHR_materials_unlit", nlohmann::json::object()}};
    Scene unlitScene;
    const LoadedAvatar unlit = Import(unlitScene, model);
    const auto* unlitFace = unlit.root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    EXPECT_EQ(unlitFace->materials[1]->shaderName, render::kGltfUnlitShader);
}

TEST(AvatarBuild, RootCarriesMetaHumanoidGazeAndSpringBones) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, MakeAvatar());
    const GameObject& root = *avatar.root();
    const auto* meta = root.GetComponent<VrmMeta>();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->title, "Test Avatar");
    EXPECT_EQ(meta->author, "Kelvaro");
    EXPECT_EQ(meta->contactInformation, "kelvaro@example.com");
    EXPECT_EQ(meta->allowedUser, AllowedUser::Everyone);
    EXPECT_EQ(meta->commercialUsage, UsagePermission::Allow);
    EXPECT_EQ(meta->violentUsage, UsagePermission::Disallow);
    EXPECT_EQ(meta->license, LicenseType::CC_BY);
    ASSERT_NE(meta->thumbnail, nullptr);
    // The thumbnail is 4 pixels wide and the face texture 2, so the width shows that the right
    // image was picked.
    EXPECT_EQ(meta->thumbnail->width, 4);

    const auto* animator = root.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->GetBoneTransform(HumanBodyBones::Head), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head)->gameObject().name(), "J_Bip_C_Head");

    const auto* gaze = root.GetComponent<VrmLookAtHead>();
    ASSERT_NE(gaze, nullptr);
    EXPECT_EQ(gaze->head->name(), "J_Bip_C_Head");
    EXPECT_NE(root.GetComponent<VrmSpringBone>(), nullptr);
}

TEST(AvatarBuild, PlainGltfHasNoVrmComponents) {
    Scene scene;
    LoadResult<LoadedAvatar> avatar =
        AvatarImporter(scene, kelvaro::testing::TestJobs(), Parse(MakeAvatar())).LoadNow();
    ASSERT_TRUE(avatar) << Describe(avatar.error());
    const GameObject& root = *avatar.value().root();
    EXPECT_EQ(root.componentCount(), 0u);
    const auto* face = root.FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    EXPECT_EQ(face->materials[0]->shaderName, "Standard");
}

TEST(AvatarBuild, BlendShapeGroupsDriveTheirShapesAndMaterials) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, MakeAvatar());
    auto* proxy = avatar.root()->GetComponent<VrmBlendShapeProxy>();
    ASSERT_NE(proxy, nullptr);
    const auto* face = avatar.root()->FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    // Names match without regard to case, as setting Blush and reading blush shows below, and an
    // unknown name is ignored. The values reach the renderer at once; no frame runs before the
    // checks.
    proxy->SetValue("BLINK", 1.0f);
    proxy->SetValue("lookup", 1.0f);
    proxy->SetValue("no such group", 1.0f);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(1), 50.0f) << "a bind weight of 50 gives half the shape";
    proxy->SetValue("Blush", 0.5f);
    // At half strength green and blue have gone from 0.8 to 0.4, while red and alpha stay at 1.
    EXPECT_EQ(face->materials[0]->GetColor("_Color"), glm::vec4(1.0f, 0.4f, 0.4f, 1.0f));
    EXPECT_FLOAT_EQ(proxy->GetValue("blush"), 0.5f);
}

TEST(AvatarBuild, BrokenDataFailsAndLeavesNothingBehind) {
    using Edit = std::function<void(TestModel&)>;
    // The edits keep the file readable as glTF, so parsing succeeds and the fault has to be found
    // while the avatar is built. The last three break the node tree itself: kHair3 lists kHair1 as
    // its child and closes a loop, the body claims a node that already has a parent, or a child
    // index points past the last node.
    const std::vector<std::pair<const char*, Edit>> cases = {
        {"index beyond the vertices",
         [](TestModel& m) {
             m.json["meshes"][1]["primitives"][0]["indices"] = m.AddIndices({0, 1, 9});
         }},
        {"accessor beyond its buffer view", [](TestModel& m) { m.json["accessors"][0]["count"] = 400; }},
        {"accessor stride too small",
         [](TestModel& m) {
             // The view is reached through the accessor, so the edit hits the right one wherever
             // it is stored. A step of 4 bytes is shorter than one element.
             m.json["bufferViews"][m.json["accessors"][0]["bufferView"].get<int>()]["byteStride"] = 4;
         }},
        {"joint beyond the skin",
         [](TestModel& m) {
             m.json["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] =
                 m.AddJoints({7, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0});
             // The face skin has two joints, so index 7 is out of range. Both primitives get the
             // same new accessor, which keeps them sharing vertices and leaves the joint index as
             // the one thing wrong.
             m.json["meshes"][0]["primitives"][1]["attributes"]["JOINTS_0"] =
                 m.json["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"];
         }},
        {"node cycle",
         [](TestModel& m) { m.json["nodes"][testing::kHair3]["children"] = {testing::kHair1}; }},
        {"two parents",
         [](TestModel& m) { m.json["nodes"][testing::kBody]["children"] = {testing::kHair001}; }},
        {"missing child", [](TestModel& m) { m.json["nodes"][testing::kBody]["children"] = {999}; }},
    };
    for (const auto& [name, edit] : cases) {
        // A new model and a new scene for each case, so no edit carries over and the root count at
        // the end speaks for this import alone.
        TestModel model = MakeAvatar();
        edit(model);
        Scene scene;
        LoadResult<ParsedModelPtr> parsed = ParseModelBytes(model.Glb(), ModelFileKind::Vrm);
        ASSERT_TRUE(parsed) << name;
        testing::Imported imported = testing::ImportParsed(scene, parsed.value());
        ASSERT_FALSE(imported.avatar) << name;
        EXPECT_EQ(imported.avatar.error().code, LoadErrorCode::ParseError)
            << name << ": " << Describe(imported.avatar.error());
        EXPECT_EQ(scene.rootCount(), 0u) << name;
    }
}

// Frames run much faster than the image decoding threads start, so the wait is bounded by time.
void RunFramesUntil(Scene& scene, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        scene.RunFrame(1.0f / 60.0f);
        // Asked once after each frame, so a caller can count frames in it. Reaching the deadline
        // returns in silence, which is why callers assert the condition again.
        if (done()) return;
    }
}

// Starts a load in Start, as an importer component does, and keeps the task.
class LoadingComponent : public Component {
public:
    LoadingComponent(ParsedModelPtr model, AwaitStrategy strategy)
        : model_(std::move(model)), strategy_(strategy) {}
    Task<LoadResult<LoadedAvatar>> task;

protected:
    void Start() override {
        LoadResult<Vrm0Data> vrm = ReadVrm0(*model_);
        task = LoadAvatar(*this,
                          std::make_unique<AvatarImporter>(scene(), kelvaro::testing::TestJobs(), model_,
                                                           std::move(vrm).value()),
                          strategy_);
    }

private:
    ParsedModelPtr model_;
    AwaitStrategy strategy_;
};

TEST(AwaitStrategies, ImmediateFinishesAtOnceAndSpreadTakesSeveralFrames) {
    // One parsed model serves both loads, so an import must leave it unchanged.
    const ParsedModelPtr model = Parse(MakeAvatar());
    for (const AwaitStrategy strategy : {AwaitStrategy::Immediate, AwaitStrategy::SpreadOverFrames}) {
        Scene scene;
        auto& loader = scene.CreateObject("Importer").AddComponent<LoadingComponent>(model, strategy);
        // Counts frames through the predicate, which is called once per frame. An immediate load
        // starts and ends inside the first frame, so its count is 1.
        int frames = 0;
        RunFramesUntil(scene, [&] {
            ++frames;
            return loader.task.IsDone();
        });
        ASSERT_TRUE(loader.task.IsDone());
        ASSERT_TRUE(loader.task.result()) << Describe(loader.task.result().error());
        // The same five children as in the tree test: spreading the work must not change the
        // result.
        EXPECT_EQ(ChildNames(*loader.task.result().value().root()).size(), 5u);
        if (strategy == AwaitStrategy::Immediate) {
            EXPECT_EQ(frames, 1);
        } else {
            EXPECT_GT(frames, 5) << "one step per frame";
        }
    }
}

TEST(AwaitStrategies, StoppingASpreadLoadRemovesWhatItBuilt) {
    Scene scene;
    GameObject& importer = scene.CreateObject("Importer");
    auto& loader =
        importer.AddComponent<LoadingComponent>(Parse(MakeAvatar()), AwaitStrategy::SpreadOverFrames);
    // The importer is the first root and the avatar the second, so two roots mean building has
    // begun. The wait stops there to catch the load halfway.
    RunFramesUntil(scene, [&] { return scene.rootCount() == 2; });
    ASSERT_FALSE(loader.task.IsDone());
    ASSERT_EQ(scene.rootCount(), 2u) << "the half-built avatar is in the scene";
    EXPECT_FALSE(scene.root(1).activeSelf()) << "and stays inactive while it is built";
    // Copied because the component, and its task member with it, goes away with the importer.
    const Task<LoadResult<LoadedAvatar>> task = loader.task;
    scene.Destroy(importer);
    // The checks wait for a frame so that the destruction and the clean-up it sets off have run.
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(task.IsAbandoned());
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST(SampleModels, GodetteCarriesItsVrmData) {
    const std::filesystem::path path = kModels / "Godette_vrm_v4.vrm";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "sample models are not present";
    Scene scene;
    testing::Imported imported = testing::ImportFile(scene, path.string());
    ASSERT_TRUE(imported.avatar) << Describe(imported.avatar.error());
    const GameObject& root = *imported.avatar.value().root();
    const auto* meta = root.GetComponent<VrmMeta>();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->title, "Low-Poly Godette");
    EXPECT_NE(root.GetComponent<Animator>(), nullptr) << "its spine sits on its hips, which must still pose";
    EXPECT_EQ(meta->license, LicenseType::CC_BY);
    ASSERT_NE(meta->thumbnail, nullptr);
    EXPECT_TRUE(meta->thumbnail->IsValid());
    const auto* face = root.FindChild("Face")->GetComponent<render::SkinnedMeshRenderer>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->mesh->GetBlendShapeIndex("blink_left"), 3);
    EXPECT_EQ(face->materials[0]->shaderName, "VRM/MToon");
    EXPECT_FLOAT_EQ(face->materials[0]->GetFloat("_OutlineWidth"), 0.25f);
    EXPECT_NE(root.GetComponent<VrmLookAtHead>(), nullptr);
    ASSERT_NE(root.GetComponent<VrmSpringBone>(), nullptr);
    EXPECT_EQ(root.GetComponent<VrmSpringBone>()->rig().chains.size(), 8u);
}

}  // namespace
}  // namespace kelvaro::vrm
