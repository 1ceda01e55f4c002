#include "app/scene/looks_wiring.h"

#include <utility>
#include <vector>

#include "app/looks/background_color_memory.h"
#include "app/looks/camera_follows_picker.h"
#include "app/looks/capture_size_option.h"
#include "app/looks/color_presets.h"
#include "app/looks/interface_layers.h"
#include "app/looks/look_options.h"
#include "app/looks/option_toggle_saver.h"
#include "app/looks/outline_control.h"
#include "app/looks/picture_capture.h"
#include "app/looks/post_effect_adjuster.h"
#include "app/looks/shadow_adjuster.h"
#include "app/looks/transparency_switch.h"
#include "app/panels/capture_overlay.h"
#include "app/scene/single_object.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_process.h"

namespace kelvaro {
namespace {

// The full grading tables have this many levels per channel, the soft (low-range) ones fewer.
constexpr int kFullGradingLevels = 32;
constexpr int kSoftGradingLevels = 16;

// The background colours. The camera follows the picker from the background page, so only while it is
// shown; the palette starts before the options, whose transparent start writes the picker's alpha last.
Ref<TransparencySwitch> WireBackgroundColours(Scene& scene, const BackgroundPage& page,
                                              GameObject& pageObject, const Stage& stage,
                                              render::PostProcessLayer& postEffects,
                                              SettingsStore& settings) {
    // The picker starts at the stage's own colour, so that opening the panel changes nothing.
    page.picker->SetColorWithoutNotify(stage.camera.clearColor);
    auto& memory = AddSingle<BackgroundColorMemory>(scene, "StartColorSet", stage.camera, settings);
    auto& presets = AddSingle<ColorPresets>(
        scene, "MyColorPresets", ColorPresets::Controls{page.picker, page.swatches, page.swatchFrames},
        memory, settings);
    const Ref<ColorPresets> palette = presets;
    for (size_t i = 0; i < page.swatchButtons.size(); ++i) {
        page.swatchButtons[i]->onClick.AddPersistentListener(
            [palette, i] {
                palette->ChooseSwatch(static_cast<int>(i));
                palette->SelectChosenSwatch();
            },
            &presets);
    }
    page.saveButton->onClick.AddPersistentListener([palette] { palette->Save(); }, &presets);
    pageObject.AddComponent<CameraFollowsPicker>(page.picker, stage.camera);

    auto& transparency = AddSingle<TransparencySwitch>(
        scene, "ChangeAlphaButton",
        TransparencySwitch::Controls{page.picker, page.alphaLabel, page.transparencyNote, postEffects});
    const Ref<TransparencySwitch> alpha = transparency;
    page.alphaButton->onClick.AddPersistentListener([alpha] { alpha->Press(); }, &transparency);
    return transparency;
}

// The options and the logo: each toggle stores its key when it changes.
void WireOptions(Scene& scene, const LooksPanel& panel, const CaptureOverlay& overlay, const Stage& stage,
                 const Ref<TransparencySwitch>& transparency, SettingsStore& settings) {
    auto& options = AddSingle<LookOptions>(
        scene, "OptionFlags", LookOptions::Dependencies{overlay.logo, transparency, stage.camera}, settings);
    for (const OptionToggle option : kOptionToggles) {
        const Ref<ui::Toggle>& toggle = panel.options[static_cast<size_t>(option)];
        auto& saver = toggle->gameObject().AddComponent<OptionToggleSaver>(option, toggle, options, settings);
        const Ref<OptionToggleSaver> save = saver;
        toggle->onValueChanged.AddPersistentListener([save](bool) { save->SaveToggle(); }, &saver);
    }
}

// The camera button, the share button, and the buttons that hide the interface and bring it back.
void WireCapture(Scene& scene, const LooksPanel& panel, const CaptureOverlay& overlay,
                 const Ref<ui::Canvas>& canvas, const CaptureServices& services) {
    GameObject& canvasObject = canvas->gameObject();
    auto& layers = AddSingle<InterfaceLayers>(scene, "InterfaceLayers", canvasObject,
                                              std::vector<Ref<GameObject>>{overlay.root});
    auto& capture = AddSingle<PictureCapture>(
        scene, "ScreenShotShare",
        PictureCapture::Controls{canvas, panel.cameraButton, panel.hideInterfaceButton->gameObject(),
                                 overlay.interfaceAppearArea->gameObject(), overlay.shareControls,
                                 overlay.preview},
        layers, services);
    const Ref<PictureCapture> picture = capture;
    panel.cameraButton->onClick.AddPersistentListener([picture] { picture->Capture(); }, &capture);
    auto& size = AddSingle<CaptureSizeOption>(scene, "CaptureSizeOption", panel.pictureSize, capture,
                                              services.settings);
    const Ref<CaptureSizeOption> sizes = size;
    panel.pictureSize->onClick.AddPersistentListener([sizes] { sizes->Cycle(); }, &size);
    overlay.shareButton->onClick.AddPersistentListener([picture] { picture->Share(); }, &capture);

    const Ref<InterfaceLayers> shown = layers;
    const Ref<GameObject> appearArea = overlay.interfaceAppearArea->gameObject();
    panel.hideInterfaceButton->onClick.AddPersistentListener(
        [shown, appearArea] {
            shown->Hide();
            appearArea->SetActive(true);
        },
        &layers);
    const Ref<GameObject> preview = overlay.preview->gameObject();
    const Ref<GameObject> share = overlay.shareControls;
    const Ref<GameObject> cameraButton = panel.cameraButton->gameObject();
    const Ref<GameObject> hideButton = panel.hideInterfaceButton->gameObject();
    overlay.interfaceAppearArea->onClick.AddPersistentListener(
        [shown, appearArea, preview, share, cameraButton, hideButton] {
            shown->Show();
            cameraButton->SetActive(true);
            hideButton->SetActive(true);
            for (const Ref<GameObject>& piece : {appearArea, preview, share}) piece->SetActive(false);
        },
        &layers);
}

std::vector<render::TexturePtr> GradingTables(int levels) {
    std::vector<render::TexturePtr> tables;
    for (const GradingLook look : kGradingLooks) tables.push_back(MakeGradingTable(look, levels));
    return tables;
}

void WireEffects(Scene& scene, const EffectsPage& page, const Ref<render::PostProcessVolume>& volume) {
    auto& adjuster = AddSingle<PostEffectAdjuster>(
        scene, "PostProcessAjuster",
        PostEffectAdjuster::Controls{volume, page.bloomSoftKnee, page.vignetteIntensity,
                                     page.depthOfFieldAperture, GradingTables(kFullGradingLevels),
                                     GradingTables(kSoftGradingLevels)});
    const Ref<PostEffectAdjuster> effects = adjuster;
    const auto onToggle = [&](const Ref<ui::Toggle>& toggle, void (PostEffectAdjuster::*flip)()) {
        toggle->onValueChanged.AddPersistentListener([effects, flip](bool) { (effects.Get()->*flip)(); },
                                                     &adjuster);
    };
    onToggle(page.bloom, &PostEffectAdjuster::FlipBloom);
    onToggle(page.colorGrading, &PostEffectAdjuster::FlipColorGrading);
    onToggle(page.vignette, &PostEffectAdjuster::FlipVignette);
    onToggle(page.depthOfField, &PostEffectAdjuster::FlipDepthOfField);
    page.bloomSoftKnee->onValueChanged.AddPersistentListener(
        [effects](float) { effects->ApplyBloomSoftKnee(); }, &adjuster);
    page.vignetteIntensity->onValueChanged.AddPersistentListener(
        [effects](float) { effects->ApplyVignetteIntensity(); }, &adjuster);
    page.depthOfFieldAperture->onValueChanged.AddPersistentListener(
        [effects](float) { effects->ApplyDepthOfFieldAperture(); }, &adjuster);
    for (const GradingLook look : kGradingLooks) {
        const int number = static_cast<int>(look);
        page.fullGrading[static_cast<size_t>(number)]->onClick.AddPersistentListener(
            [effects, number] { effects->UseExternalTable(number); }, &adjuster);
        page.softGrading[static_cast<size_t>(number)]->onClick.AddPersistentListener(
            [effects, number] { effects->UseLowRangeTable(number); }, &adjuster);
    }
}

// The light's sliders start at the light's own angles.
void WireLight(Scene& scene, ModelSlots& slots, const LightPage& page, const Stage& stage,
               AvatarPlacement& placement) {
    auto* light = scene.Find("KeyLight")->GetComponent<render::Light>();
    const glm::vec3 angles = light->transform().eulerAngles();
    page.pitch->SetValueWithoutNotify(angles.x);
    page.yaw->SetValueWithoutNotify(angles.y);
    page.shadowStrength->SetValueWithoutNotify(light->shadowStrength);
    auto& adjuster = AddSingle<ShadowAdjuster>(
        scene, "ShadowAjuster",
        ShadowAdjuster::Controls{*light, *stage.shadowFloor.GetComponent<render::MeshRenderer>(),
                                 page.shadowStrength, page.pitch, page.yaw});
    const Ref<ShadowAdjuster> shadows = adjuster;
    page.shadowStrength->onValueChanged.AddPersistentListener([shadows](float) { shadows->ApplyStrength(); },
                                                              &adjuster);
    for (const Ref<ui::Slider>& angle : {page.pitch, page.yaw}) {
        angle->onValueChanged.AddPersistentListener([shadows](float) { shadows->ApplyRotation(); },
                                                    &adjuster);
    }

    const Ref<AvatarPlacement> place = placement;
    auto& outlines = AddSingle<OutlineControl>(scene, "VRoidOutLineManager", slots,
                                               [place](Slot slot) { return place->AvatarIn(slot); });
    const Ref<OutlineControl> outline = outlines;
    page.outlineAuto->onClick.AddPersistentListener([outline] { outline->AdjustToScale(); }, &outlines);
    page.outlineOff->onClick.AddPersistentListener([outline] { outline->Hide(); }, &outlines);
    for (auto [button, factor] :
         {std::pair{page.outlineHalf, 0.5f}, {page.outlineNormal, 1.0f}, {page.outlineDouble, 2.0f}}) {
        button->onClick.AddPersistentListener([outline, factor = factor] { outline->Scale(factor); },
                                              &outlines);
    }
}

}  // namespace

Ref<ui::Button> WireLooks(Scene& scene, const LooksWiring& wiring) {
    const Stage& stage = wiring.stage;
    const CaptureServices& services = wiring.services;
    auto& volume = AddSingle<render::PostProcessVolume>(scene, "PostProcessVolume");
    // The depth of field keeps the avatar sharp: it focuses where the camera looks, on its orbit's pivot.
    volume.profile.depthOfField.focusDistance =
        glm::distance(stage.camera.transform().position(), stage.pivot.transform().position());
    auto& postEffects = stage.camera.gameObject().AddComponent<render::PostProcessLayer>();
    postEffects.volume = volume;

    const LooksPanel& panel = wiring.panel;
    const Ref<GameObject> shown = panel.panel;
    panel.openButton->onClick.AddPersistentListener([shown] { shown->SetActive(!shown->activeSelf()); },
                                                    shown.Get());

    const CaptureOverlay overlay = BuildCaptureOverlay(scene, wiring.canvas->gameObject(), wiring.logoBottom);
    const Ref<TransparencySwitch> transparency = WireBackgroundColours(
        scene, panel.background, *panel.backgroundPageObject, stage, postEffects, services.settings);
    WireOptions(scene, panel, overlay, stage, transparency, services.settings);
    WireCapture(scene, panel, overlay, wiring.canvas, services);
    WireEffects(scene, panel.effects, volume);
    WireLight(scene, wiring.slots, panel.light, stage, wiring.placement);
    return overlay.interfaceAppearArea;
}

}  // namespace kelvaro
