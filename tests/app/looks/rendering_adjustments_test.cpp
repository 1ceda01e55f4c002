// The rendering adjustments: outline widths from the recorded ones, the current slot's dispatch, the
// shadow strength and the floor, the light's direction, the effect flips and the grading tables.
#include <gtest/gtest.h>

#include <memory>

#include "app/looks/grading_looks.h"
#include "app/looks/outline_control.h"
#include "app/looks/outline_widths.h"
#include "app/looks/post_effect_adjuster.h"
#include "app/looks/shadow_adjuster.h"
#include "app/panels/interface_kit.h"
#include "platform/engine/scene.h"
#include "platform/render/lookup_table.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

render::MaterialPtr MakeMaterial(const char* shader, float width) {
    auto material = std::make_shared<render::Material>();
    material->shaderName = shader;
    material->SetFloat("_OutlineWidth", width);
    return material;
}

// An avatar as the loader builds one: a body, hair meshes under "Hairs" (and one on "Hairs" itself), a
// transparent unlit material, and a mesh deeper down that is not collected.
struct OutlinedAvatar {
    explicit OutlinedAvatar(Scene& scene) : root(scene.CreateObject("VRoid0")) {
        GameObject& body = scene.CreateObject("Body", &root);
        body.AddComponent<render::SkinnedMeshRenderer>().materials = {skin, cloth, unlit};
        GameObject& hairs = scene.CreateObject("Hairs", &root);
        hairs.AddComponent<render::MeshRenderer>().materials = {hairsOwn};
        scene.CreateObject("Hair001", &hairs).AddComponent<render::SkinnedMeshRenderer>().materials = {hair};
        GameObject& empty = scene.CreateObject("Armature", &root);
        scene.CreateObject("Deep", &empty).AddComponent<render::MeshRenderer>().materials = {deep};
        widths = root.AddComponent<OutlineWidths>();
    }

    GameObject& root;
    render::MaterialPtr skin = MakeMaterial("VRM/MToon", 0.2f);
    render::MaterialPtr cloth = MakeMaterial("VRM/MToon", 0.4f);
    render::MaterialPtr unlit = MakeMaterial("VRM/UnlitTransparent", 0.7f);
    render::MaterialPtr hairsOwn = MakeMaterial("VRM/MToon", 0.9f);
    render::MaterialPtr hair = MakeMaterial("VRM/MToon", 0.3f);
    render::MaterialPtr deep = MakeMaterial("VRM/MToon", 0.5f);
    Ref<OutlineWidths> widths;
};

TEST(OutlineWidths, CollectsTheToonMaterialsOfTheChildrenAndOfTheHairMeshes) {
    Scene scene;
    OutlinedAvatar avatar(scene);
    scene.RunFrame(kFrame);
    EXPECT_EQ(avatar.widths->materials(),
              (std::vector<render::MaterialPtr>{avatar.skin, avatar.cloth, avatar.hair}));
    EXPECT_EQ(avatar.widths->recordedWidths(), (std::vector<float>{0.2f, 0.4f, 0.3f}));
}

TEST(OutlineWidths, EveryOperationStartsFromTheRecordedWidths) {
    Scene scene;
    OutlinedAvatar avatar(scene);
    scene.RunFrame(kFrame);
    const auto widthsNow = [&] {
        return std::vector<float>{avatar.skin->GetFloat("_OutlineWidth"),
                                  avatar.cloth->GetFloat("_OutlineWidth"),
                                  avatar.hair->GetFloat("_OutlineWidth")};
    };
    avatar.widths->Scale(0.5f);
    avatar.widths->Scale(2.0f);
    EXPECT_EQ(widthsNow(), (std::vector<float>{0.4f, 0.8f, 0.6f})) << "×0.5 then ×2 is ×2";

    const struct {
        float scale;
        float factor;
    } scales[] = {{2.5f, 2.5f}, {12.0f, 10.0f}, {-1.0f, 0.0f}};
    for (const auto& s : scales) {
        avatar.root.transform().SetLocalScale(glm::vec3(s.scale));
        avatar.widths->AdjustToScale();
        EXPECT_FLOAT_EQ(avatar.skin->GetFloat("_OutlineWidth"), 0.2f * s.factor) << s.scale;
        EXPECT_FLOAT_EQ(avatar.hair->GetFloat("_OutlineWidth"), 0.3f * s.factor) << s.scale;
    }
    avatar.widths->Hide();
    EXPECT_EQ(widthsNow(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(avatar.unlit->GetFloat("_OutlineWidth"), 0.7f) << "other shaders keep their outline";
    EXPECT_EQ(avatar.hairsOwn->GetFloat("_OutlineWidth"), 0.9f);
    EXPECT_EQ(avatar.deep->GetFloat("_OutlineWidth"), 0.5f);
}

TEST(OutlineControl, ActsOnTheCurrentSlotsAvatarOnly) {
    Scene scene;
    auto& slots = scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>();
    OutlinedAvatar avatar(scene);
    GameObject* filed[2] = {&avatar.root, nullptr};
    auto& control =
        scene.CreateObject("VRoidOutLineManager").AddComponent<OutlineControl>(slots, [&](Slot slot) {
            return slot.number() < 2 ? filed[slot.number()] : nullptr;
        });
    scene.RunFrame(kFrame);
    control.Scale(3.0f);
    EXPECT_FLOAT_EQ(avatar.skin->GetFloat("_OutlineWidth"), 0.6f);
    EXPECT_EQ(control.last(), avatar.widths.Get());

    slots.Select(Slot::At(1));
    control.Hide();  // an empty slot: nothing happens
    EXPECT_FLOAT_EQ(avatar.skin->GetFloat("_OutlineWidth"), 0.6f);
}

struct LightRig {
    explicit LightRig(Scene& scene) {
        light = scene.CreateObject("KeyLight").AddComponent<render::Light>();
        floor = scene.CreateObject("ShadowFloor").AddComponent<render::MeshRenderer>();
        floor->shadowCastingMode = render::ShadowCastingMode::Off;
        GameObject& page = scene.CreateObject("LightPage");
        strength = kit::MakeSlider(scene, "ShadowStrengthSlider", page, {}, 0.0f, 1.0f, 1.0f);
        pitch = kit::MakeSlider(scene, "LightPitchSlider", page, {}, 0.0f, 90.0f, 50.0f);
        yaw = kit::MakeSlider(scene, "LightYawSlider", page, {}, 0.0f, 360.0f, 155.0f);
        adjuster =
            scene.CreateObject("ShadowAjuster")
                .AddComponent<ShadowAdjuster>(ShadowAdjuster::Controls{light, floor, strength, pitch, yaw});
    }
    Ref<render::Light> light;
    Ref<render::MeshRenderer> floor;
    Ref<ui::Slider> strength, pitch, yaw;
    Ref<ShadowAdjuster> adjuster;
};

TEST(ShadowAdjuster, StrengthZeroHidesTheFloorAndAnyOtherDrawsIt) {
    Scene scene;
    LightRig rig(scene);
    const struct {
        float strength;
        render::ShadowCastingMode floor;
    } cases[] = {{0.0f, render::ShadowCastingMode::ShadowsOnly},
                 {0.001f, render::ShadowCastingMode::Off},
                 {0.0f, render::ShadowCastingMode::ShadowsOnly},
                 {1.0f, render::ShadowCastingMode::Off}};
    for (const auto& c : cases) {
        rig.strength->SetValueWithoutNotify(c.strength);
        rig.adjuster->ApplyStrength();
        EXPECT_EQ(rig.light->shadowStrength, c.strength);
        EXPECT_EQ(rig.floor->shadowCastingMode, c.floor) << c.strength;
    }
}

TEST(ShadowAdjuster, TheLightTurnsToTheSlidersAngles) {
    Scene scene;
    LightRig rig(scene);
    rig.pitch->SetValueWithoutNotify(30.0f);
    rig.yaw->SetValueWithoutNotify(90.0f);
    rig.adjuster->ApplyRotation();
    const glm::vec3 direction = rig.light->direction();
    EXPECT_NEAR(direction.x, std::cos(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(direction.y, -std::sin(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(direction.z, 0.0f, 1e-4f);
}

TEST(PostEffectAdjuster, FlipsInvertTheFlagsAndTablesKeepTheOtherModes) {
    Scene scene;
    auto& volume = scene.CreateObject("PostProcessVolume").AddComponent<render::PostProcessVolume>();
    volume.profile.vignette.active = true;
    GameObject& page = scene.CreateObject("EffectsPage");
    auto& knee = kit::MakeSlider(scene, "BloomSoftKneeSlider", page, {}, 0.0f, 1.0f, 0.8f);
    auto& vignette = kit::MakeSlider(scene, "VignetteIntensitySlider", page, {}, 0.0f, 1.0f, 0.6f);
    auto& aperture = kit::MakeSlider(scene, "DepthOfFieldApertureSlider", page, {}, 1.4f, 16.0f, 2.0f);
    const render::TexturePtr warm = MakeGradingTable(GradingLook::Warm, 8);
    const render::TexturePtr sepia = MakeGradingTable(GradingLook::Sepia, 4);
    auto& effects = scene.CreateObject("PostProcessAjuster")
                        .AddComponent<PostEffectAdjuster>(
                            PostEffectAdjuster::Controls{volume, knee, vignette, aperture, {warm}, {sepia}});
    render::PostProcessProfile& profile = volume.profile;

    effects.FlipBloom();
    EXPECT_TRUE(profile.bloom.active);
    effects.FlipBloom();
    EXPECT_FALSE(profile.bloom.active) << "twice is as it was";
    effects.FlipVignette();
    EXPECT_FALSE(profile.vignette.active);
    effects.FlipColorGrading();
    effects.FlipDepthOfField();
    EXPECT_TRUE(profile.colorGrading.active && profile.depthOfField.active);

    effects.ApplyBloomSoftKnee();
    effects.ApplyVignetteIntensity();
    effects.ApplyDepthOfFieldAperture();
    EXPECT_FLOAT_EQ(profile.bloom.softKnee, 0.8f);
    EXPECT_FLOAT_EQ(profile.vignette.intensity, 0.6f);
    EXPECT_FLOAT_EQ(profile.depthOfField.aperture, 2.0f);

    effects.UseExternalTable(0);
    EXPECT_EQ(profile.colorGrading.mode, render::GradingMode::External);
    EXPECT_EQ(profile.colorGrading.externalLut, warm);
    effects.UseLowRangeTable(0);
    EXPECT_EQ(profile.colorGrading.mode, render::GradingMode::LowDefinitionRange);
    EXPECT_EQ(profile.colorGrading.lowDefinitionRangeLut, sepia);
    EXPECT_EQ(profile.colorGrading.externalLut, warm) << "the other table stays";
    effects.UseExternalTable(3);  // no such table: nothing changes
    EXPECT_EQ(profile.colorGrading.mode, render::GradingMode::LowDefinitionRange);
}

TEST(GradingLooks, EveryLookIsAStripTheStackReadsAndMonochromeHasNoColour) {
    for (const GradingLook look : kGradingLooks) {
        const render::TexturePtr table = MakeGradingTable(look, 16);
        EXPECT_EQ(render::LutStripSize(*table), 16) << GradingLookName(look);
        EXPECT_NE(table->rgba, render::NeutralLutStrip(16).rgba)
            << GradingLookName(look) << " changes colours";
    }
    const render::TexturePtr mono = MakeGradingTable(GradingLook::Monochrome, 8);
    for (size_t i = 0; i < mono->rgba.size(); i += 4) {
        ASSERT_EQ(mono->rgba[i], mono->rgba[i + 1]);
        ASSERT_EQ(mono->rgba[i + 1], mono->rgba[i + 2]);
    }
}

}  // namespace
}  // namespace kelvaro::testing
