// The stage's fingerprint: a scene whose values are as they were gives the same value, and each change that
// shows in the picture gives another one.
#include "platform/render/stage_fingerprint.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/light.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::render {
namespace {

struct Stage {
    Scene scene;
    Camera* camera = nullptr;
    Light* light = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    GameObject* bone = nullptr;

    Stage() {
        camera = &scene.CreateObject("Camera").AddComponent<Camera>();
        light = &scene.CreateObject("Sun").AddComponent<Light>();
        GameObject& object = scene.CreateObject("Body");
        body = &object.AddComponent<SkinnedMeshRenderer>();
        Mesh mesh = MakeBox({1, 1, 1});
        mesh.blendShapes.resize(1);
        mesh.bindPoses.assign(1, glm::mat4(1.0f));
        body->mesh = std::make_shared<Mesh>(std::move(mesh));
        body->materials = {std::make_shared<Material>()};
        bone = &scene.CreateObject("Bone");
        body->bones = {Ref<GameObject>(bone)};
    }

    std::uint64_t Fingerprint(glm::ivec2 size = {100, 200}) const {
        return StageFingerprint(scene, *camera, RendererSettings{}, size);
    }
};

TEST(StageFingerprintTest, SameSceneSameValueAndEveryVisibleChangeAnother) {
    {
        Stage stage;
        const std::uint64_t before = stage.Fingerprint();
        stage.body->transform().SetLocalPosition(stage.body->transform().localPosition());
        stage.body->materials[0]->SetColor("_Color", glm::vec4(1.0f));
        stage.body->materials[0]->colors.erase("_Color");
        EXPECT_EQ(stage.Fingerprint(), before) << "values set back as they were";
    }
    struct Case {
        const char* change;
        std::function<void(Stage&)> apply;
    };
    const Case cases[] = {
        {"the body moves",
         [](Stage& s) {
             s.body->transform().SetLocalPosition({0, 0.001f, 0});
         }},
        {"a bone turns",
         [](Stage& s) {
             s.bone->transform().SetLocalEulerAngles({0, 1, 0});
         }},
        {"a blend shape", [](Stage& s) { s.body->SetBlendShapeWeight(0, 10.0f); }},
        {"a material colour", [](Stage& s) { s.body->materials[0]->SetColor("_Color", glm::vec4(0.5f)); }},
        {"a material float", [](Stage& s) { s.body->materials[0]->SetFloat("_OutlineWidth", 0.1f); }},
        {"a new texture revision",
         [](Stage& s) {
             auto texture = std::make_shared<Texture>();
             s.body->materials[0]->textures["_MainTex"] = texture;
         }},
        {"a texture transform",
         [](Stage& s) { s.body->materials[0]->uvTransforms["_MainTex"].rotation = 0.5f; }},
        {"the mesh is uploaded again", [](Stage& s) { ++s.body->mesh->revision; }},
        {"the renderer is disabled", [](Stage& s) { s.body->SetEnabled(false); }},
        {"the camera turns",
         [](Stage& s) {
             s.camera->transform().SetLocalEulerAngles({5, 0, 0});
         }},
        {"the camera zooms", [](Stage& s) { s.camera->fieldOfView = 25.0f; }},
        {"the background colour", [](Stage& s) { s.camera->clearColor.a = 0.0f; }},
        {"the light dims", [](Stage& s) { s.light->intensity = 0.5f; }},
        {"the shadows soften", [](Stage& s) { s.light->shadowSoftness = 0.05f; }},
    };
    for (const Case& c : cases) {
        Stage stage;
        const std::uint64_t before = stage.Fingerprint();
        c.apply(stage);
        EXPECT_NE(stage.Fingerprint(), before) << c.change;
    }
    Stage stage;
    EXPECT_NE(stage.Fingerprint({100, 200}), stage.Fingerprint({200, 100})) << "the picture's size";
}

}  // namespace
}  // namespace kelvaro::render
