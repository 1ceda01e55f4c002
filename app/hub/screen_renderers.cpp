#include "app/hub/screen_renderers.h"

#include "app/hub/license_lines.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

using namespace hub_view;

constexpr std::string_view kColon = "：";
constexpr std::string_view kMaterialColour = "#B1CC29";

void DeleteAllChildren(const Ref<GameObject>& parent) {
    if (!parent) return;
    while (parent->childCount() > 0) parent->scene().Destroy(parent->child(parent->childCount() - 1));
}

// The overlay lies behind whichever sheet is shown.
void ShowOverlay(const HubRootView& root) {
    const auto open = [](const Ref<GameObject>& sheet) { return sheet && sheet->activeSelf(); };
    Show(root.overlay, open(root.detail.panel) || open(root.download.panel) || open(root.property.panel));
}

void ShowHeader(const CharacterHeader& header, const hub::CharacterModel& model,
                const HubRenderContext& context) {
    context.images.Load(model.portrait, header.portrait);
    SetText(header.characterName, model.characterName);
    SetText(header.modelName, model.name);
    SetText(header.publisherName, model.publisher.name);
}

}  // namespace

CharacterListRenderer::CharacterListRenderer(const CharacterListModel& model, bool hasLoadedModel)
    : active_(model.active),
      activeTab_(model.activeTab),
      currentUser_(model.currentUser),
      characterModels_(model.characterModels),
      hasNext_(!model.nextHref.empty()),
      hasLoadedModel_(hasLoadedModel) {}

void CharacterListRenderer::Rendering(const HubRootView& root, const HubRenderContext& context) const {
    const CharacterListView& view = root.characterList;
    Show(root.apiErrorLine, false);
    Show(view.panel, active_);
    if (!active_) return;
    const auto activeIndex = static_cast<std::size_t>(activeTab_);
    for (std::size_t i = 0; i < kCharacterListTabCount; ++i) {
        Show(view.activeMarks[i], i == activeIndex);
        Label(view.tabs[i], context.texts.Get(hub_keys::kListTabs[i]));
    }
    if (currentUser_) context.images.Load(currentUser_->icon, view.userIcon);
    DeleteAllChildren(view.thumbnails);
    if (view.makeThumbnail) {
        for (std::size_t i = 0; i < characterModels_.size(); ++i) {
            const ThumbnailView entry = view.makeThumbnail(i);
            context.images.Load(characterModels_[i].portrait, entry.picture);
            if (entry.button && context.showCharacterModel) {
                entry.button->onClick.AddListener(
                    [open = context.showCharacterModel, model = characterModels_[i]] { open(model); });
            }
        }
    }
    Show(view.seeMoreButton, hasNext_);
    Label(view.seeMoreButton, context.texts.Get(hub_keys::kSeeMore));
    Show(view.loadedLicenseButton, hasLoadedModel_);
    Show(view.loadedPropertyButton, hasLoadedModel_);
    Label(view.loadedLicenseButton, context.texts.Get(hub::kLicenseTitleKey));
    Label(view.loadedPropertyButton, context.texts.Get(hub_keys::kPropertyTitle));
    Label(view.logoutButton, context.texts.Get(hub_keys::kLogout));
}

CharacterDetailRenderer::CharacterDetailRenderer(const CharacterDetailModel& model)
    : active_(model.active),
      characterModel_(model.characterModel),
      licenseAccepted_(model.isLicenseAccepted),
      isLoaded_(false) {}

CharacterDetailRenderer::CharacterDetailRenderer(const LoadedCharacterModel& model)
    : active_(model.active),
      characterModel_(model.characterModel),
      licenseAccepted_(false),
      isLoaded_(true) {}

void CharacterDetailRenderer::Rendering(const HubRootView& root, const HubRenderContext& context) const {
    const CharacterDetailView& view = root.detail;
    const HubTranslator& texts = context.texts;
    Show(view.panel, active_);
    ShowOverlay(root);
    if (!active_) return;
    if (characterModel_) ShowHeader(view.header, *characterModel_, context);
    SetText(view.useConditionsHeading, texts.Get(hub::kLicenseTitleKey));
    const auto license = characterModel_ ? characterModel_->license : std::nullopt;
    for (const hub::LicenseCondition condition : hub::kLicenseConditions)
        SetText(view.conditions[static_cast<std::size_t>(condition)], LicenseLine(license, condition, texts));
    Show(view.acceptButton, !isLoaded_);
    Show(view.agreement, !isLoaded_);
    if (!isLoaded_) {
        if (view.acceptButton) view.acceptButton->interactable = licenseAccepted_;
        Label(view.acceptButton, texts.Get(hub_keys::kModelUse));
        if (view.agreementToggle) view.agreementToggle->SetIsOnWithoutNotify(licenseAccepted_);
        SetText(view.agreementLabel, texts.Get(hub_keys::kAcceptLicense));
    }
    Show(view.cancelButton, true);
    Label(view.cancelButton, texts.Get(hub_keys::kModelUseCancel));
}

CharacterDownloadRenderer::CharacterDownloadRenderer(const CharacterDownloadModel& model)
    : active_(model.active),
      isAccepted_(model.isAccepted),
      thumbnailLoad_(model.thumbnailLoad),
      characterModel_(model.characterModel),
      progress_(model.progress) {}

void CharacterDownloadRenderer::Rendering(const HubRootView& root, const HubRenderContext& context) const {
    const CharacterDownloadView& view = root.download;
    const HubTranslator& texts = context.texts;
    Show(view.panel, active_);
    ShowOverlay(root);
    if (thumbnailLoad_ && characterModel_) ShowHeader(view.header, *characterModel_, context);
    if (isAccepted_) {
        Show(view.buttonGroup, false);
        if (progress_ >= 1.0f) {
            Show(view.progress, false);
            Show(view.loadingMessage, true);
            SetText(view.loadingMessage, texts.Get(hub_keys::kLoading));
            return;
        }
        Show(view.progress, true);
        if (view.progress) view.progress->SetValueWithoutNotify(progress_);
    } else {
        Show(view.buttonGroup, true);
        Label(view.acceptButton, texts.Get(hub_keys::kModelUse));
        Label(view.cancelButton, texts.Get(hub_keys::kModelUseCancel));
        Show(view.progress, false);
    }
    Show(view.loadingMessage, false);
}

CharacterPropertyRenderer::CharacterPropertyRenderer(const CharacterPropertyModel& model)
    : active_(model.active), property_(model.property) {}

std::string MaterialLine(const hub::MaterialRecord& material) {
    std::string line = DecorateBoldColoured(material.name, kMaterialColour);
    if (material.hasExtensions) line += "\n";
    if (material.isUnlit) line += "\t KHR_materials_unlit" + std::string(kColon) + "{}\n";
    return line;
}

void CharacterPropertyRenderer::Rendering(const HubRootView& root, const HubRenderContext& context) const {
    const CharacterPropertyView& view = root.property;
    const HubTranslator& texts = context.texts;
    Show(view.panel, active_);
    ShowOverlay(root);
    if (!active_) return;
    SetText(view.heading, texts.Get(hub_keys::kPropertyTitle));
    Label(view.closeButton, texts.Get(hub_keys::kPropertyCloseButton));
    // Opened before any download, the sheet shows its labels without values.
    const hub::ModelProperty shown = property_.value_or(hub::ModelProperty{});
    const bool known = property_.has_value();
    const auto count = [known](std::int64_t value) { return known ? std::to_string(value) : std::string(); };
    const std::string values[kPropertyLineCount] = {
        shown.id,
        shown.vrmVersion,
        shown.exporterVersion,
        count(shown.triangleCount),
        count(shown.meshCount),
        count(shown.meshPrimitiveCount),
        count(shown.meshPrimitiveMorphCount),
        count(shown.textureCount),
        count(shown.jointCount),
        count(shown.materialCount),
    };
    for (std::size_t i = 0; i < kPropertyLineCount; ++i)
        SetText(view.lines[i],
                std::string(texts.Get(hub_keys::kPropertyLineLabels[i])) + std::string(kColon) + values[i]);
    DeleteAllChildren(view.materials);
    if (!view.makeMaterialLine) return;
    for (std::size_t i = 0; i < shown.materials.size(); ++i)
        SetText(view.makeMaterialLine(i), MaterialLine(shown.materials[i]));
}

}  // namespace kelvaro
