#include "tests/app/shell/shell_scene.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/humanoid/pose_mix_controller.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"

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

ShellScene::ShellScene() {
    scene.random().SetSeed(7);
    pollPicker = scene.AddStageCallback(FrameStage::Input, [this] { picker.Poll(); });

    slots = &AddObjectWith<ModelNumberManager>(scene, "ModelNumberManager");
    attacher = &AddObjectWith<VRoidAttacher_cs>(scene, "VRoidAttacher");
    attacher->_modelNumberManager = slots;
    for (auto& controller : attacher->animatorController_array) controller = MakePoseMixController();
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

    rings = &AddObjectWith<VRoidCircleSwitcher>(scene, "CircleSwitcher");
    licenseButtons = &AddObjectWith<VRoidLicenseButtonChange>(scene, "LicenseButtons");
    container = &scene.CreateObject("Models");
    shell = &container->AddComponent<VRoidMain>();
    destroyer = &AddObjectWith<VRoidDestroyButton>(scene, "DestroyButton");
    for (int n = 0; n < kModelSlotCount; ++n) {
        const auto slot = static_cast<size_t>(n);
        const std::string number = std::to_string(n);
        loadButtons[slot] = &AddObjectWith<ui::Button>(scene, "LoadButton" + number, &canvas);
        markers[slot] = &scene.CreateObject("Marker" + number, &canvas);
        markers[slot]->SetActive(false);
        pictures[slot] = &AddObjectWith<ui::RawImage>(scene, "SlotPicture" + number, &canvas);
        pictures[slot]->texture = earlierPicture;
        ringObjects[slot] = &scene.CreateObject("Ring" + number, &canvas);
        ringObjects[slot]->SetActive(n == 0);
        licenseButtonObjects[slot] = &scene.CreateObject("LicenseButton" + number, &canvas);

        shell->vroidReadButton[slot] = loadButtons[slot];
        shell->vRoidImage_ob[slot] = markers[slot];
        shell->charactorImage_array[slot] = pictures[slot];
        rings->circleLine_array[slot] = ringObjects[slot];
        licenseButtons->LicenseButton_array[slot] = licenseButtonObjects[slot];
        destroyer->loadVroidButton_array[slot] = loadButtons[slot];
        destroyer->vRoidImage_ob[slot] = markers[slot];
    }
    shell->vRoidAttacher_cs = attacher;
    shell->_modelNumberManager = slots;
    shell->transformButton = transformButton;
    shell->charactorImage = hubPortrait;
    shell->characterName = hubName;
    shell->characterPublisherName = hubPublisher;
    shell->vRoidCircleSwitcher = rings;
    destroyer->_modelNumberManager = slots;
    destroyer->_vRoidLicenseButtonChange = licenseButtons;

    importer = &scene.CreateObject("VRMImporter").AddComponent<MyVRMImporter>(picker, jobs);
    importer->vrmImportErrorText = errorText;
    importer->loadingPanel = loadingPanel;
    importer->vRoidMain = shell;
    importer->fastSpringBoneSystem = springs;

    RunFrames(1);  // every component starts
}

GameObject& ShellScene::BuildAvatar(const std::string& path) {
    vrm::LoadResult<vrm::ParsedModelPtr> parsed = vrm::ParseModelFile(path);
    if (!parsed) throw std::runtime_error("cannot parse " + path + ": " + parsed.error().message);
    std::optional<vrm::Vrm0Data> vrmData;
    if (vrm::LoadResult<vrm::Vrm0Data> read = vrm::ReadVrm0(*parsed.value()))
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
    shell->SetTrue_isVRMImport();
    shell->OnModelLoaded(std::nullopt, avatar);
    return handedOver;
}

void ShellScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrameSeconds);
}

bool ShellScene::RunUntilPanelHidden(int maxFrames) {
    for (int i = 0; i < maxFrames && loadingPanel->activeSelf(); ++i) {
        scene.RunFrame(kFrameSeconds);
        // A load spread over frames waits for images decoded on worker threads.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !loadingPanel->activeSelf();
}

}  // namespace kelvaro::testing
