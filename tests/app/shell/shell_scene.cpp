#include "tests/app/shell/shell_scene.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/humanoid/pose_mix_controller.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm_document.h"

namespace kelvaro::testing {
namespace {

template <class T>
T& AddObjectWith(Scene& scene, const std::string& name, GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<T>();
}

render::TexturePtr NamedTexture(const std::string& name) {
    auto texture = std::make_shared<render::Texture>();
    texture->name = name;
    return texture;
}

}  // namespace

ShellScene::ShellScene(const ShellSceneOptions& options) {
    scene.random().SetSeed(7);
    pollPicker = scene.AddStageCallback(FrameStage::Input, [this] { picker.Poll(); });

    slots = &AddObjectWith<ModelSlots>(scene, "ModelNumberManager");
    const ShellCollaborators others =
        options.addCollaborators ? options.addCollaborators(*this) : ShellCollaborators{};
    PerSlot<std::shared_ptr<const AnimatorController>> controllers;
    for (const Slot slot : Slot::All()) {
        if (slot != options.slotWithoutController) controllers[slot] = MakePoseMixController();
    }
    setUp = &scene.CreateObject("VRoidAttacher")
                 .AddComponent<AvatarSetUp>(AvatarSetUp::Dependencies{
                     .slots = slots,
                     .controllers = std::move(controllers),
                     .cheekBlushTemplate = others.cheekBlushTemplate,
                     .posing = others.posing,
                     .mixer = others.mixer,
                     .blinks = others.blinks,
                     .gazes = others.gazes,
                 });
    setUp->SetGazeTarget(others.gazeTarget);
    springs = &scene.CreateObject("FastSpringBone").AddComponent<vrm::FastSpringBoneSystem>(jobs);

    GameObject& canvas = scene.CreateObject("Canvas");
    transformButton = &AddObjectWith<ui::Button>(scene, "TransformButton", &canvas);
    portraitTexture = NamedTexture("hub portrait");
    earlierPicture = NamedTexture("earlier picture");
    hubPortrait = &AddObjectWith<ui::RawImage>(scene, "CharacterImage", &canvas);
    hubPortrait->texture = portraitTexture;
    hubName = &AddObjectWith<ui::Text>(scene, "CharacterName", &canvas);
    hubName->text = "Hub character";
    hubPublisher = &AddObjectWith<ui::Text>(scene, "PublisherName", &canvas);
    hubPublisher->text = "Hub publisher";
    errorText = &AddObjectWith<ui::Text>(scene, "ImportError", &canvas);
    loadingPanel = &scene.CreateObject("LoadingPanel", &canvas);
    loadingPanel->SetActive(false);

    for (const Slot slot : Slot::All()) {
        const std::string number = std::to_string(slot.number());
        SlotControls& slotControls = controls[slot];
        slotControls.loadButton = &AddObjectWith<ui::Button>(scene, "LoadButton" + number, &canvas);
        slotControls.marker = &scene.CreateObject("Marker" + number, &canvas);
        slotControls.marker->SetActive(false);
        slotControls.picture = &AddObjectWith<ui::RawImage>(scene, "SlotPicture" + number, &canvas);
        slotControls.picture->texture = earlierPicture;
        ringObjects[slot] = &scene.CreateObject("Ring" + number, &canvas);
        ringObjects[slot]->SetActive(slot.number() == 0);
        licenseButtonObjects[slot] = &scene.CreateObject("LicenseButton" + number, &canvas);
    }

    rings = &scene.CreateObject("CircleSwitcher").AddComponent<SlotRings>(ringObjects);
    licenseButtons = &scene.CreateObject("LicenseButtons").AddComponent<LicenseButtons>(licenseButtonObjects);
    container = &scene.CreateObject("Models");
    handOff = &container->AddComponent<AvatarHandOff>(AvatarHandOff::Dependencies{
        .setUp = setUp,
        .slots = slots,
        .rings = rings,
        .controls = controls,
        .afterHandOffButton = transformButton,
        .mixer = others.mixer,
        .placement = others.placement,
        .hub = {*hubPortrait, *hubName, *hubPublisher},
    });
    deletion = &scene.CreateObject("DestroyButton")
                    .AddComponent<AvatarDeletion>(
                        AvatarDeletion::Dependencies{slots, controls, *licenseButtons, *rings});
    importer =
        &scene.CreateObject("VRMImporter")
             .AddComponent<AvatarFileImporter>(
                 AvatarFileImporter::Dependencies{picker, jobs, handOff, springs, loadingPanel, errorText},
                 options.importSettings);

    RunFrames(1);  // every component starts
}

GameObject& ShellScene::BuildAvatar(const std::string& path) {
    vrm::LoadResult<vrm::ParsedModelPtr> parsed = vrm::ParseModelFile(path);
    if (!parsed) throw std::runtime_error("cannot parse " + path + ": " + parsed.error().message);
    std::optional<vrm::VrmDocument> vrmData;
    if (vrm::LoadResult<vrm::VrmDocument> read = vrm::ReadVrm(*parsed.value()))
        vrmData = std::move(read).value();
    vrm::LoadResult<vrm::LoadedAvatar> built =
        vrm::AvatarImporter(scene, jobs, parsed.value(), std::move(vrmData)).LoadNow();
    if (!built) throw std::runtime_error("cannot build " + path + ": " + built.error().message);
    built.value().ShowMeshes();
    return *built.value().root();
}

Ref<GameObject> ShellScene::ImportAvatar(const std::string& path) {
    GameObject& avatar = BuildAvatar(path);
    Ref<GameObject> handedOver = avatar;
    handOff->SetSource(AvatarSource::File);
    handOff->OnModelLoaded(std::nullopt, avatar);
    return handedOver;
}

void ShellScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrameSeconds);
}

// The panel is looked at before each frame, so a panel that is already hidden costs no frame. With
// the default limit the sleeps alone add up to at least 20 seconds before it gives up.
bool ShellScene::RunUntilPanelHidden(int maxFrames) {
    for (int i = 0; i < maxFrames && loadingPanel->activeSelf(); ++i) {
        scene.RunFrame(kFrameSeconds);
        // A load spread over frames waits for images decoded on worker threads.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !loadingPanel->activeSelf();
}

}  // namespace kelvaro::testing
