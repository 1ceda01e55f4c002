#include "app/panels/hub_panels.h"

#include <algorithm>
#include <string>

#include "app/panels/interface_kit.h"
#include "platform/ui/rect_mask.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kWidth = 1000.0f;
constexpr float kInset = 40.0f;
constexpr float kInner = kWidth - 2.0f * kInset;
constexpr float kListTop = 200.0f;
constexpr float kListHeight = 1530.0f;
constexpr float kGridTop = 270.0f;
constexpr float kGridHeight = 1020.0f;
constexpr int kColumns = 3;
constexpr float kCell = 296.0f;
constexpr float kCellGap = (kInner - 24.0f - kColumns * kCell) / (kColumns - 1);
constexpr float kSheetTop = 260.0f;
constexpr float kScrollbarWidth = 12.0f;
constexpr glm::vec2 kCloseSize{72.0f, 72.0f};
constexpr glm::vec2 kPortraitSize{220.0f, 220.0f};
constexpr float kLineHeight = 56.0f;

std::string Numbered(const std::string& name, std::size_t n) {
    return name + std::to_string(n);
}

ui::RawImage& Picture(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement) {
    GameObject& object = Element(scene, name, parent, placement);
    auto& picture = object.AddComponent<ui::RawImage>();
    picture.color = kTrack;  // grey until the picture arrives
    picture.raycastTarget = false;
    return picture;
}

Ref<ui::Text> Line(Scene& scene, const std::string& name, GameObject& parent, float top,
                   float fontSize = 30.0f, Color color = kInk, float left = kInset, float width = kInner) {
    // A large text takes a taller line (the font's line is about 1.45 times its size).
    const float height = std::max(kLineHeight, 1.5f * fontSize);
    GameObject& line = Element(scene, name, parent, TopLeft(left, top, {width, height}));
    return &Label(scene, name + "Text", line, "", fontSize, color, text::HorizontalAlignment::Left);
}

// A vertical scroll list with its top-left corner at (left, top) in `parent`, its scrollbar just right of it.
GameObject& ScrollList(Scene& scene, const std::string& name, GameObject& parent, float left, float top,
                       glm::vec2 size) {
    GameObject& viewport = Element(scene, name, parent, TopLeft(left, top, size));
    viewport.AddComponent<ui::Image>().color = kClear;  // drags between the entries scroll too
    viewport.AddComponent<ui::RectMask>();
    GameObject& content = scene.CreateObject(name + "Content", &viewport);
    auto& rect = content.AddComponent<ui::RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    AttachScrollbar(scene, name, parent, TopLeft(left + size.x + 8.0f, top, {kScrollbarWidth, size.y}),
                    viewport, rect);
    return content;
}

// The content of a scroll list made at least tall enough for `height` units.
void Reach(GameObject& content, float height) {
    auto* rect = content.GetComponent<ui::RectTransform>();
    if (rect->sizeDelta.y < height) rect->sizeDelta.y = height;
}

void ResetHeight(GameObject& content) {
    content.GetComponent<ui::RectTransform>()->sizeDelta.y = 0.0f;
}

CharacterHeader Header(Scene& scene, const std::string& prefix, GameObject& sheet) {
    CharacterHeader header;
    header.portrait = &Picture(scene, prefix + "Portrait", sheet, TopLeft(kInset, 40.0f, kPortraitSize));
    const float left = kInset + kPortraitSize.x + 32.0f;
    const float width = kInner - kPortraitSize.x - 32.0f - kCloseSize.x;
    header.characterName = Line(scene, prefix + "CharacterName", sheet, 56.0f, 40.0f, kInk, left, width);
    header.modelName = Line(scene, prefix + "ModelName", sheet, 120.0f, 32.0f, kInk, left, width);
    header.publisherName =
        Line(scene, prefix + "PublisherName", sheet, 180.0f, 28.0f, kMutedInk, left, width);
    return header;
}

void BuildList(Scene& scene, GameObject& canvas, CharacterListView& view) {
    GameObject& panel = Panel(scene, "CharacterModelsView", canvas,
                              TopCentre(kListTop, {kWidth, kListHeight}), kWhite, 36.0f, true)
                            .gameObject();
    view.panel = &panel;
    view.userIcon = &Picture(scene, "CharacterModelsUserIcon", panel, TopLeft(kInset, 32.0f, {88.0f, 88.0f}));
    GameObject& title =
        Element(scene, "CharacterModelsTitle", panel, TopLeft(kInset + 112.0f, 44.0f, {500.0f, 64.0f}));
    Label(scene, "CharacterModelsTitleLabel", title, "VRoid Hub", 40.0f, kInk,
          text::HorizontalAlignment::Left);
    view.closeButton = &MakeButton(scene, "CharacterModelsCloseButton", panel,
                                   TopLeft(kWidth - kInset - kCloseSize.x, 40.0f, kCloseSize), "×");

    static constexpr const char* kTabNames[kCharacterListTabCount] = {"Yours", "Like", "Pickup"};
    const float tabWidth = kInner / kCharacterListTabCount;
    for (std::size_t i = 0; i < kCharacterListTabCount; ++i) {
        const std::string name = std::string("CharacterModelsTab") + kTabNames[i];
        const ButtonStyle style{kWhite, kInk, 0.0f, 30.0f, kClear, 0.0f, false};
        ui::Button& tab = MakeButton(scene, name, panel,
                                     TopLeft(kInset + tabWidth * i, 148.0f, {tabWidth, 84.0f}), "", style);
        view.tabs[i] = &tab;
        GameObject& mark = Panel(scene, name + "Active", tab.gameObject(),
                                 BottomCentre(0.0f, {tabWidth - 24.0f, 8.0f}), kAccent, 4.0f)
                               .gameObject();
        view.activeMarks[i] = &mark;
    }

    GameObject& content =
        ScrollList(scene, "CharacterModelThumbnails", panel, kInset, kGridTop, {kInner - 24.0f, kGridHeight});
    view.thumbnails = &content;
    const Ref<GameObject> contentRef = &content;
    view.makeThumbnail = [&scene, contentRef](std::size_t index) {
        GameObject& list = *contentRef;
        if (index == 0) ResetHeight(list);
        const auto column = static_cast<float>(index % kColumns);
        const auto row = static_cast<float>(index / kColumns);
        const float top = row * (kCell + kCellGap);
        Reach(list, top + kCell);
        const std::string name = Numbered("CharacterModelThumbnail", index);
        ui::Button& button =
            MakeButton(scene, name, list, TopLeft(column * (kCell + kCellGap), top, {kCell, kCell}), "");
        ui::RawImage& picture =
            Picture(scene, name + "Image", button.gameObject(), Centre({kCell - 16.0f, kCell - 16.0f}));
        return ThumbnailView{&button, &picture};
    };

    const float belowGrid = kGridTop + kGridHeight + 24.0f;
    view.seeMoreButton = &MakeButton(scene, "SeeMoreButton", panel,
                                     TopLeft(kInset, belowGrid, {kInner, 88.0f}), "", kAccentButton);
    const float bottomRow = belowGrid + 112.0f;
    // The terms button's label ("Conditions of use for this model") is the row's longest: it takes more
    // of the row, at a smaller size, to keep to one line.
    const float terms = 0.45f * (kInner - 32.0f);
    const float other = (kInner - 32.0f - terms) / 2.0f;
    view.loadedLicenseButton =
        &MakeButton(scene, "LoadedModelLicenseButton", panel, TopLeft(kInset, bottomRow, {terms, 88.0f}), "",
                    {kWhite, kInk, 24.0f, 22.0f});
    view.loadedPropertyButton = &MakeButton(scene, "LoadedModelPropertyButton", panel,
                                            TopLeft(kInset + terms + 16.0f, bottomRow, {other, 88.0f}), "",
                                            {kWhite, kInk, 24.0f, 24.0f});
    view.logoutButton = &MakeButton(scene, "CharacterModelsLogoutButton", panel,
                                    TopLeft(kInset + terms + other + 32.0f, bottomRow, {other, 88.0f}), "");
    for (const auto& hidden : {view.seeMoreButton, view.loadedLicenseButton, view.loadedPropertyButton})
        hidden->gameObject().SetActive(false);
    panel.SetActive(false);
}

void BuildDetail(Scene& scene, GameObject& canvas, CharacterDetailView& view) {
    constexpr float kHeight = 1136.0f;
    GameObject& sheet = Panel(scene, "CharacterModelDetailView", canvas,
                              TopCentre(kSheetTop, {kWidth, kHeight}), kWhite, 36.0f, true)
                            .gameObject();
    view.panel = &sheet;
    view.header = Header(scene, "Detail", sheet);
    view.useConditionsHeading = Line(scene, "ModelUseConditions", sheet, 300.0f, 34.0f);
    for (const hub::LicenseCondition condition : hub::kLicenseConditions) {
        const auto i = static_cast<std::size_t>(condition);
        view.conditions[i] = Line(scene, Numbered("LicenseLine", i), sheet, 372.0f + kLineHeight * i, 28.0f);
    }
    const float agreementTop = 372.0f + kLineHeight * hub::kLicenseConditionCount + 32.0f;
    GameObject& agreement =
        Element(scene, "AcceptLicense", sheet, TopLeft(kInset, agreementTop, {kInner, 96.0f}));
    view.agreement = &agreement;
    view.agreementToggle = &MakeSwitch(scene, "AcceptLicenseToggle", agreement,
                                       TopLeft(0.0f, (96.0f - kSwitchSize.y) * 0.5f, kSwitchSize));
    GameObject& caption =
        Element(scene, "AcceptLicenseCaption", agreement,
                TopLeft(kSwitchSize.x + 24.0f, 0.0f, {kInner - kSwitchSize.x - 24.0f, 96.0f}));
    view.agreementLabel =
        &Label(scene, "AcceptLicenseLabel", caption, "", 28.0f, kInk, text::HorizontalAlignment::Left);
    const float buttonsTop = agreementTop + 132.0f;
    const float half = (kInner - 24.0f) * 0.5f;
    view.cancelButton =
        &MakeButton(scene, "ModelUseCancelButton", sheet, TopLeft(kInset, buttonsTop, {half, 96.0f}), "");
    view.acceptButton =
        &MakeButton(scene, "ModelUseButton", sheet, TopLeft(kInset + half + 24.0f, buttonsTop, {half, 96.0f}),
                    "", kAccentButton);
    sheet.SetActive(false);
}

void BuildDownload(Scene& scene, GameObject& canvas, CharacterDownloadView& view) {
    constexpr float kHeight = 520.0f;
    GameObject& sheet = Panel(scene, "CharacterModelDownloadView", canvas,
                              TopCentre(kSheetTop, {kWidth, kHeight}), kWhite, 36.0f, true)
                            .gameObject();
    view.panel = &sheet;
    view.header = Header(scene, "Download", sheet);
    constexpr float kRowTop = 320.0f;
    ui::Slider& progress =
        MakeSlider(scene, "DownloadProgress", sheet, TopLeft(kInset, kRowTop, {kInner, 64.0f}), 0, 1, 0);
    progress.interactable = false;
    view.progress = &progress;
    GameObject& loading =
        Element(scene, "DownloadLoadingMessage", sheet, TopLeft(kInset, kRowTop, {kInner, 64.0f}));
    view.loadingMessage = &Label(scene, "DownloadLoadingMessageText", loading, "", 34.0f, kAccent);
    GameObject& group = Element(scene, "DownloadButtons", sheet, TopLeft(kInset, kRowTop, {kInner, 96.0f}));
    view.buttonGroup = &group;
    const float half = (kInner - 24.0f) * 0.5f;
    view.cancelButton =
        &MakeButton(scene, "DownloadCancelButton", group, TopLeft(0.0f, 0.0f, {half, 96.0f}), "");
    view.acceptButton = &MakeButton(scene, "DownloadUseButton", group,
                                    TopLeft(half + 24.0f, 0.0f, {half, 96.0f}), "", kAccentButton);
    view.loadingMessage->gameObject().SetActive(false);
    sheet.SetActive(false);
}

void BuildProperty(Scene& scene, GameObject& canvas, CharacterPropertyView& view) {
    constexpr float kHeight = 1240.0f;
    GameObject& sheet = Panel(scene, "CharacterModelPropertyView", canvas,
                              TopCentre(kSheetTop, {kWidth, kHeight}), kWhite, 36.0f, true)
                            .gameObject();
    view.panel = &sheet;
    view.heading = Line(scene, "PropertyTitle", sheet, 48.0f, 40.0f);
    for (std::size_t i = 0; i < kPropertyLineCount; ++i)
        view.lines[i] = Line(scene, Numbered("PropertyLine", i), sheet, 136.0f + kLineHeight * i, 28.0f);
    const float listTop = 136.0f + kLineHeight * kPropertyLineCount + 24.0f;
    GameObject& content = ScrollList(scene, "PropertyMaterials", sheet, kInset, listTop,
                                     {kInner - 24.0f, kHeight - listTop - 152.0f});
    view.materials = &content;
    const Ref<GameObject> contentRef = &content;
    view.makeMaterialLine = [&scene, contentRef](std::size_t index) {
        GameObject& list = *contentRef;
        if (index == 0) ResetHeight(list);
        // Room for a material's name and two lines of its extensions.
        constexpr float kMaterialHeight = 120.0f;
        const float top = kMaterialHeight * static_cast<float>(index);
        Reach(list, top + kMaterialHeight);
        GameObject& line = Element(scene, Numbered("PropertyMaterial", index), list,
                                   TopLeft(0.0f, top, {kInner - 24.0f, kMaterialHeight}));
        return Ref<ui::Text>(&Label(scene, Numbered("PropertyMaterial", index) + "Text", line, "", 26.0f,
                                    kInk, text::HorizontalAlignment::Left));
    };
    view.closeButton = &MakeButton(scene, "PropertyCloseButton", sheet,
                                   TopLeft(kInset, kHeight - 128.0f, {kInner, 96.0f}), "", kAccentButton);
    sheet.SetActive(false);
}

}  // namespace

void BuildCharacterScreens(Scene& scene, GameObject& canvas, HubRootView& root) {
    BuildList(scene, canvas, root.characterList);
    GameObject& overlay = Element(scene, "HubOverlay", canvas, {});
    Stretch(*overlay.GetComponent<ui::RectTransform>());
    overlay.AddComponent<ui::Image>().color = Rgb(0x111827, 0.45f);
    overlay.SetActive(false);
    root.overlay = &overlay;
    BuildDetail(scene, canvas, root.detail);
    BuildDownload(scene, canvas, root.download);
    BuildProperty(scene, canvas, root.property);
}

}  // namespace kelvaro
