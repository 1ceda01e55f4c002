#include "app/panels/pose_menu_panel.h"

#include <string>

#include "app/panels/grid_layout.h"
#include "app/panels/interface_kit.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scrollbar.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kReferenceHeight = 1920.0f;
constexpr float kMenuWidth = 366.0f;
constexpr float kPadding = 14.0f;
constexpr float kGap = 8.0f;
constexpr float kCellWidth = (kMenuWidth - 2.0f * kPadding - kGap) / 2.0f;
constexpr float kChipHeight = 50.0f;
constexpr float kPoseButtonHeight = 176.0f;
constexpr float kPoseLabelHeight = 38.0f;
constexpr glm::vec2 kPosePictureSize{117.0f, 130.0f};  // the pictures' 144 × 160 pixels, scaled
constexpr float kFooterHeight = 72.0f;
constexpr float kScrollbarWidth = 6.0f;

constexpr ButtonStyle kChip{Rgb(0xF1F3F6), kInk, kChipHeight * 0.5f, 22.0f, kClear, 0.0f, false};
constexpr ButtonStyle kPoseButton{kWhite, kInk, 18.0f, 23.0f, kHairline, 1.5f, false};

// Chip `index` of the two-column category grid.
Placement ChipPlacement(size_t index) {
    const float column = static_cast<float>(index % 2);
    const float row = static_cast<float>(index / 2);
    return TopLeft(kPadding + column * (kCellWidth + kGap), kPadding + row * (kChipHeight + kGap),
                   {kCellWidth, kChipHeight});
}

std::string PoseButtonName(size_t k) {
    const size_t number = k + 1;
    return "PoseButton" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

void BuildCategoryChips(Scene& scene, GameObject& menu, PoseMenuPanel& built) {
    built.category = menu.AddComponent<HighlightGroup>();
    built.category->plain = {kChip.fill, kClear, 0.0f, kChip.ink};
    built.category->chosen = {kAccent, kClear, 0.0f, kWhite};
    auto addMember = [&](const ui::Button& chip) {
        built.category->members.push_back({chip.gameObject().GetComponent<ui::Image>(),
                                           chip.gameObject().GetComponent<ui::ShapeStyle>(), chip.labelText});
    };
    for (PoseCategory category : kPoseCategories) {
        const size_t c = Index(category);
        ui::Button& chip = MakeButton(scene, "CategoryButton" + std::to_string(c), menu, ChipPlacement(c),
                                      std::string(ButtonLabelsOf(CategoryButtonOf(category)).english), kChip);
        built.categoryButtons[c] = chip;
        addMember(chip);
    }
    ui::Button& original =
        MakeButton(scene, "CategoryButtonOriginal", menu, ChipPlacement(kPoseCategoryCount),
                   std::string(ButtonLabelsOf(LabelledButton::OriginalCategory).english), kChip);
    built.originalCategoryButton = original;
    addMember(original);
}

// The list shows the pose buttons of the category, two to a row, and scrolls when they are more than fit.
void BuildPoseList(Scene& scene, GameObject& menu, float listTop, float listHeight, PoseMenuPanel& built) {
    GameObject& viewport = Element(scene, "PoseList", menu,
                                   TopLeft(kPadding, listTop, {kMenuWidth - 2.0f * kPadding, listHeight}));
    // Drags in the gaps between the buttons scroll the list too.
    viewport.AddComponent<ui::Image>().color = kClear;
    viewport.AddComponent<ui::RectMask>();

    GameObject& content = scene.CreateObject("PoseListContent", &viewport);
    auto& contentRect = content.AddComponent<ui::RectTransform>();
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    auto& grid = content.AddComponent<GridLayout>();
    grid.columns = 2;
    grid.cellSize = {kCellWidth, kPoseButtonHeight};
    grid.spacing = {kGap, kGap};
    for (size_t k = 0; k < kPoseButtonCount; ++k) {
        ui::Button& button = MakeButton(scene, PoseButtonName(k), content, TopLeft(0.0f, 0.0f, grid.cellSize),
                                        "", kPoseButton);
        built.poseButtons[k] = button;
        // The pose's picture above its label; clear until a picture is made.
        Place(*button.labelText->rectTransform(), BottomCentre(2.0f, {kCellWidth, kPoseLabelHeight}));
        // "オリジナル-01" is wider than "Standing1-01" at the same size.
        JapaneseLabelSize(button, 22.0f);
        GameObject& picture = Element(scene, PoseButtonName(k) + "Picture", button.gameObject(),
                                      TopCentre(4.0f, kPosePictureSize));
        auto& image = picture.AddComponent<ui::Image>();
        image.color = kClear;
        image.raycastTarget = false;
        built.posePictures[k] = image;
    }

    ui::ScrollRect& list = AttachScrollbar(scene, "PoseList", menu,
                                           TopLeft(kMenuWidth - kPadding * 0.5f - kScrollbarWidth * 0.5f,
                                                   listTop, {kScrollbarWidth, listHeight}),
                                           viewport, contentRect);
    built.poseList = list;
}

void BuildFooter(Scene& scene, GameObject& menu, float menuHeight, PoseMenuPanel& built) {
    GameObject& footer = Element(scene, "PoseMenuFooter", menu,
                                 TopLeft(kPadding, menuHeight - kPadding - kFooterHeight,
                                         {kMenuWidth - 2.0f * kPadding, kFooterHeight}));
    built.footer = footer;
    built.randomButton =
        MakeButton(scene, "RandomButton", footer, TopLeft(0.0f, 0.0f, {kCellWidth, kFooterHeight}),
                   std::string(EnglishText(InterfaceText::RandomPose)),
                   {kAccent, kWhite, 18.0f, 26.0f, kClear, 0.0f, true});
    built.poseCatalogButton = MakeButton(scene, "PoseCatalogButton", footer,
                                         TopLeft(kCellWidth + kGap, 0.0f, {kCellWidth, kFooterHeight}),
                                         std::string(EnglishText(InterfaceText::PoseCatalog)),
                                         {kWhite, kMutedInk, 18.0f, 18.0f, kHairline, 1.5f, false});
    JapaneseLabelSize(*built.poseCatalogButton, 16.0f);
}

}  // namespace

PoseMenuPanel BuildPoseMenuPanel(Scene& scene, GameObject& canvas, float top, float bottom) {
    const float height = kReferenceHeight - top - bottom;
    // Pinned by its top centre; the posing component anchors it to the left or the right top corner.
    ui::Image& card =
        Panel(scene, "PoseMenu", canvas, {{0.0f, 1.0f}, {kMenuWidth * 0.5f, -top}, {kMenuWidth, height}},
              kSurface, 36.0f, true);
    card.rectTransform()->pivot = {0.5f, 1.0f};

    PoseMenuPanel built;
    built.menu = card.gameObject();
    BuildCategoryChips(scene, card.gameObject(), built);
    const float listTop = ChipPlacement(kPoseCategoryCount).offset.y * -1.0f + kChipHeight + 2.0f * kPadding;
    const float listHeight = height - listTop - kFooterHeight - 2.0f * kPadding;
    BuildPoseList(scene, card.gameObject(), listTop, listHeight, built);
    BuildFooter(scene, card.gameObject(), height, built);
    card.gameObject().SetActive(false);
    return built;
}

}  // namespace kelvaro
