#include "app/shell/avatar_file_importer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/shell/humanoid_animator.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/vrm1_reader.h"

namespace kelvaro {
namespace {

// Drawn first: the picker covers the screen once it opens.
constexpr float kFileRequestDelaySeconds = 0.01f;

std::string LowerCaseExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// What the pool hands back: the parsed file and its VRM data: of either version for a ".vrm", of VRM 1.0
// (which its exporters also write as .glb or .gltf) for the other kinds.
struct ParsedFile {
    vrm::LoadResult<vrm::ParsedModelPtr> model;
    std::optional<vrm::LoadResult<vrm::VrmDocument>> vrm;
};

ParsedFile ReadAndParse(const std::string& path, bool asVrm) {
    ParsedFile file{vrm::ParseModelFile(path), std::nullopt};
    if (!file.model) return file;
    if (asVrm) {
        file.vrm = vrm::ReadVrm(*file.model.value());
    } else if (vrm::LoadResult<vrm::Vrm1Data> vrm1 = vrm::ReadVrm1(*file.model.value())) {
        file.vrm = vrm::VrmDocument(std::move(vrm1).value());
    }
    return file;
}

void LogLoadFailure(const std::string& path, const vrm::LoadError& error) {
    LogWarning("import of " + path + " failed: " + std::string(vrm::LoadErrorCodeName(error.code)) + ": " +
               error.message);
}

}  // namespace

AvatarFileImporter::AvatarFileImporter(const Dependencies& dependencies, Settings settings)
    : filePicker_(dependencies.filePicker),
      jobs_(dependencies.jobs),
      handOff_(RequireRef(dependencies.handOff, "the import needs the hand-off")),
      fastSpringBones_(RequireRef(dependencies.fastSpringBones, "the import needs the fast spring bones")),
      loadingPanel_(RequireRef(dependencies.loadingPanel, "the import needs the loading panel")),
      errorText_(RequireRef(dependencies.errorText, "the import needs the error text")),
      settings_(settings) {}

void AvatarFileImporter::Start() {
    vrmFileType_ = filePicker_.ConvertExtensionToFileType("vrm");
}

void AvatarFileImporter::ChooseAndLoad() {
    handOff_->SetSource(AvatarSource::File);
    loadingPanel_->SetActive(true);
    Invoke("RequestFile", kFileRequestDelaySeconds, [this] { RequestFile(); });
}

void AvatarFileImporter::RequestFile() {
    if (filePicker_.IsPickerOpen()) return;
    filePicker_.PickFile(
        [self = Ref<AvatarFileImporter>(this)](std::optional<std::string> path) {
            if (self) self->OnPicked(std::move(path));
        },
        {vrmFileType_, "glb", "gltf", "zip"});
}

void AvatarFileImporter::OnPicked(std::optional<std::string> path) {
    if (!path) {
        HideLoadingPanel();
        return;
    }
    LoadFile(*path);
}

void AvatarFileImporter::LoadFile(const std::string& path) {
    if (path.empty()) {
        ShowError(InterfaceText::EmptyPath);
        return;
    }
    const std::string extension = LowerCaseExtension(path);
    const bool asVrm = extension == ".vrm";
    if (!asVrm && extension != ".gltf" && extension != ".glb" && extension != ".zip") {
        HideLoadingPanel();
        return;
    }
    if (!StartRoutine(Load(path, asVrm))) HideLoadingPanel();
}

Routine AvatarFileImporter::Load(std::string path, bool asVrm) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        ShowError(InterfaceText::FileMissing);
        co_return;
    }
    // A large file takes a while to read and parse: the frames go on meanwhile.
    Job<ParsedFile> parsing = jobs_.Submit([path, asVrm] { return ReadAndParse(path, asVrm); });
    ParsedFile file = co_await parsing;
    const vrm::LoadResult<vrm::ParsedModelPtr>& parsed = file.model;
    if (!parsed) {
        LogLoadFailure(path, parsed.error());
        ShowError(InterfaceText::ConversionError);
        co_return;
    }

    std::optional<vrm::LoadResult<vrm::LoadedAvatar>> built;
    bool asGltf = true;
    if (file.vrm) {
        if (*file.vrm) {
            built = co_await Build(parsed.value(), std::move(*file.vrm).value());
            asGltf = false;
        } else {
            built.emplace(file.vrm->error());
        }
        // Not VRM after all: the same parsed data is built as plain glTF below.
        if (!built->has_value() && built->error().code == vrm::LoadErrorCode::NotVrm) {
            LogInfo("import of " + path + ": not VRM, loading it as glTF");
            built.reset();
        }
    }
    if (!built) built = co_await Build(parsed.value(), std::nullopt);

    if (!built->has_value()) {
        LogLoadFailure(path, built->error());
        ShowError(InterfaceText::ConversionError);
        co_return;
    }
    const vrm::LoadedAvatar avatar = std::move(*built).value();
    GameObject* root = avatar.root();
    if (root == nullptr) {
        LogWarning("import of " + path + ": the avatar was destroyed while it loaded");
        HideLoadingPanel();
        co_return;
    }
    if (FindHumanoidAnimator(*root) == nullptr) {
        LogWarning("import of " + path + ": no humanoid bones, the avatar cannot be posed and is dropped");
        scene().Destroy(*root);
        ShowError(asGltf ? InterfaceText::GltfNotHumanoid : InterfaceText::NotHumanoid);
        co_return;
    }
    FinishAvatar(avatar, *root);
}

Task<vrm::LoadResult<vrm::LoadedAvatar>> AvatarFileImporter::Build(vrm::ParsedModelPtr parsed,
                                                                   std::optional<vrm::VrmDocument> vrm) {
    auto importer = std::make_unique<vrm::AvatarImporter>(scene(), jobs_, std::move(parsed), std::move(vrm));
    return vrm::LoadAvatar(*this, std::move(importer), AwaitStrategyFor(settings_.buildOverFrames));
}

void AvatarFileImporter::FinishAvatar(const vrm::LoadedAvatar& avatar, GameObject& root) {
    if (settings_.useFastSpringBones) avatar.ReplaceSpringBonesWithFastSystem(*fastSpringBones_);
    avatar.EnableUpdateWhenOffscreen();
    avatar.ShowMeshes();
    HideLoadingPanel();
    ClearError();
    handOff_->OnModelLoaded(std::nullopt, root);
}

void AvatarFileImporter::ShowError(InterfaceText message) {
    errorText_->text = std::string(TextIn(scene().language(), message));
    CancelInvoke("ClearError");
    Invoke("ClearError", kErrorShownSeconds, [this] { ClearError(); });
    HideLoadingPanel();
}

void AvatarFileImporter::ClearError() {
    CancelInvoke("ClearError");
    errorText_->text.clear();
}

void AvatarFileImporter::HideLoadingPanel() {
    loadingPanel_->SetActive(false);
}

}  // namespace kelvaro
