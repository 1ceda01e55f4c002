#include "app/panels/slot_bar.h"

#include <string>

#include "app/panels/interface_kit.h"
#include "platform/ui/draw/shape_style.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kButtonSize = 132.0f;
constexpr float kPitch = 168.0f;     // between the centres of neighbouring buttons
constexpr float kButtonTop = 44.0f;  // below the top of the bar
constexpr float kLoadTop = 196.0f;
constexpr glm::vec2 kLoadSize{132.0f, 56.0f};
constexpr float kRingGap = 12.0f;  // between a button and its ring
constexpr float kMarkerSize = 34.0f;
constexpr float kPictureInset = 8.0f;

// Slot n's column; the delete button takes the sixth.
float ColumnOffset(int column) {
    return (static_cast<float>(column) - 2.5f) * kPitch;
}

ui::Image& Circle(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                  Color fill) {
    return Panel(scene, name, parent, placement, fill, placement.size.x * 0.5f);
}

void BuildSlot(Scene& scene, GameObject& bar, Slot slot, SlotBar& built) {
    const int n = slot.number();
    const std::string number = std::to_string(n);
    const float dx = ColumnOffset(n);

    const float ringSize = kButtonSize + 2.0f * kRingGap;
    ui::Image& ring = Circle(scene, "SlotRing" + number, bar,
                             TopCentre(kButtonTop - kRingGap, {ringSize, ringSize}, dx), kClear);
    ring.raycastTarget = false;
    auto* ringShape = ring.gameObject().GetComponent<ui::ShapeStyle>();
    ringShape->borderWidth = 5.0f;
    ringShape->borderColor = Rgb(0x4F7DF3, 0.45f);
    ring.gameObject().SetActive(false);

    ui::Button& button = MakeButton(
        scene, "SlotButton" + number, bar, TopCentre(kButtonTop, {kButtonSize, kButtonSize}, dx),
        std::to_string(n + 1), {kWhite, kMutedInk, kButtonSize * 0.5f, 44.0f, kHairline, 2.0f, true});
    GameObject& pictureObject = scene.CreateObject("SlotPicture" + number, &button.gameObject());
    Stretch(pictureObject.AddComponent<ui::RectTransform>(), kPictureInset);
    auto& picture = pictureObject.AddComponent<ui::RawImage>();
    picture.raycastTarget = false;
    pictureObject.AddComponent<ui::ShapeStyle>().cornerRadius = kButtonSize * 0.5f - kPictureInset;

    ui::Image& marker = Circle(scene, "SlotMarker" + number, button.gameObject(),
                               {{1.0f, 1.0f}, {-4.0f, -4.0f}, {kMarkerSize, kMarkerSize}}, kAccent);
    marker.raycastTarget = false;
    auto* markerShape = marker.gameObject().GetComponent<ui::ShapeStyle>();
    markerShape->borderWidth = 5.0f;
    markerShape->borderColor = kWhite;
    marker.gameObject().SetActive(false);

    ui::Button& load = MakeButton(scene, "LoadButton" + number, bar, TopCentre(kLoadTop, kLoadSize, dx),
                                  InterfaceText::LoadSlot,
                                  {kAccentSoft, kAccent, kLoadSize.y * 0.5f, 24.0f, kClear, 0.0f, false});

    built.columns[slot] = {button, {load, marker.gameObject(), picture}, ring.gameObject()};
    built.currentSlot->members.push_back({button.gameObject().GetComponent<ui::Image>(),
                                          button.gameObject().GetComponent<ui::ShapeStyle>(),
                                          button.labelText});
}

}  // namespace

SlotBar BuildSlotBar(Scene& scene, GameObject& canvas) {
    // Reaching above the screen's top, so that only its lower corners are rounded.
    constexpr float kOverhang = 48.0f;
    ui::Image& bar = Panel(scene, "SlotBar", canvas,
                           TopCentre(-kOverhang, {1080.0f + 2.0f * kOverhang, kSlotBarHeight + kOverhang}),
                           kSurface, 48.0f, true);
    StretchAcross(*bar.rectTransform(), kOverhang);
    GameObject& row =
        Element(scene, "SlotRow", bar.gameObject(), TopCentre(kOverhang, {1080.0f, kSlotBarHeight}));

    SlotBar built;
    built.currentSlot = row.AddComponent<HighlightGroup>();
    built.currentSlot->plain = {kWhite, kHairline, 2.0f, kMutedInk};
    built.currentSlot->chosen = {kWhite, kAccent, 6.0f, kAccent};
    for (const Slot slot : Slot::All()) BuildSlot(scene, row, slot, built);

    built.deleteButton = MakeButton(
        scene, "DeleteButton", row, TopCentre(kButtonTop, {kButtonSize, kButtonSize}, ColumnOffset(5)),
        InterfaceText::DeleteAvatar, {kDangerSoft, kDanger, kButtonSize * 0.5f, 28.0f, kClear, 0.0f, true});
    return built;
}

}  // namespace kelvaro
