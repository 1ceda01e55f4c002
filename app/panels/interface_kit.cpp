#include "app/panels/interface_kit.h"

#include <algorithm>

#include "app/ui/translations.h"
#include "platform/ui/draw/drop_shadow.h"
#include "platform/ui/draw/icon.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/draw/text_format.h"
#include "platform/ui/scrollbar.h"

namespace kelvaro::kit {
namespace {

constexpr float kTrackHeight = 14.0f;
constexpr float kHandleRadius = 26.0f;

ui::ShapeStyle& Round(GameObject& object, float cornerRadius) {
    auto& shape = object.AddComponent<ui::ShapeStyle>();
    shape.cornerRadius = cornerRadius;
    return shape;
}

}  // namespace

Placement TopLeft(float x, float yDown, glm::vec2 size) {
    return {{0.0f, 1.0f}, {x, -yDown}, size};
}

Placement TopCentre(float yDown, glm::vec2 size, float dx) {
    return {{0.5f, 1.0f}, {dx, -yDown}, size};
}

Placement BottomCentre(float yUp, glm::vec2 size, float dx) {
    return {{0.5f, 0.0f}, {dx, yUp}, size};
}

Placement Centre(glm::vec2 size, glm::vec2 offset) {
    return {{0.5f, 0.5f}, offset, size};
}

void Place(ui::RectTransform& rect, const Placement& placement) {
    rect.anchorMin = placement.anchor;
    rect.anchorMax = placement.anchor;
    rect.pivot = placement.anchor;
    rect.anchoredPosition = placement.offset;
    rect.sizeDelta = placement.size;
}

void Stretch(ui::RectTransform& rect, float inset) {
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = glm::vec2(0.0f);
    rect.sizeDelta = glm::vec2(-2.0f * inset);
}

void StretchAcross(ui::RectTransform& rect, float overhang) {
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = 1.0f;
    rect.anchoredPosition.x = 0.0f;
    rect.sizeDelta.x = 2.0f * overhang;
}

GameObject& Element(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement) {
    GameObject& object = scene.CreateObject(name, &parent);
    Place(object.AddComponent<ui::RectTransform>(), placement);
    return object;
}

ui::ScrollRect& AttachScrollbar(Scene& scene, const std::string& name, GameObject& parent,
                                const Placement& placement, GameObject& viewport,
                                ui::RectTransform& content) {
    const float radius = placement.size.x * 0.5f;
    ui::Image& track = Panel(scene, name + "Scrollbar", parent, placement, kTrack, radius);
    ui::Image& thumb = Panel(scene, name + "ScrollbarThumb", track.gameObject(), {}, kHairline, radius);
    auto& scrollbar = track.gameObject().AddComponent<ui::Scrollbar>();
    scrollbar.handleRect = thumb.rectTransform();
    scrollbar.targetGraphic = &thumb;
    auto& list = viewport.AddComponent<ui::ScrollRect>();
    list.content = content;
    list.verticalScrollbar = scrollbar;
    return list;
}

ui::Image& Panel(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                 Color fill, float cornerRadius, bool shadow) {
    GameObject& object = Element(scene, name, parent, placement);
    auto& image = object.AddComponent<ui::Image>();
    image.color = fill;
    if (cornerRadius > 0.0f) Round(object, cornerRadius);
    if (shadow) {
        auto& drop = object.AddComponent<ui::DropShadow>();
        drop.blur = 24.0f;
        drop.offset = {0.0f, -6.0f};
        drop.color.a = 0.14f;
    }
    return image;
}

ui::Text& Label(Scene& scene, const std::string& name, GameObject& parent, const std::string& text,
                float fontSize, Color color, text::HorizontalAlignment alignment) {
    GameObject& object = scene.CreateObject(name, &parent);
    Stretch(object.AddComponent<ui::RectTransform>());
    auto& label = object.AddComponent<ui::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    if (alignment != text::HorizontalAlignment::Center) {
        object.AddComponent<ui::TextFormat>().horizontal = alignment;
    }
    return label;
}

void Translate(ui::Text& text, InterfaceText japanese, float japaneseFontSize) {
    text.gameObject().AddComponent<TextTranslation>(
        text, std::string(JapaneseText(japanese)),
        japaneseFontSize > 0.0f ? japaneseFontSize : text.fontSize);
}

void Translate(ui::Button& button, InterfaceText japanese) {
    button.gameObject().AddComponent<ShownLabelTranslation>(button, std::string(JapaneseText(japanese)));
}

void JapaneseLabelSize(ui::Button& button, float fontSize) {
    button.labelText->gameObject().AddComponent<FontSizeTranslation>(button.labelText, fontSize);
}

ui::Text& Label(Scene& scene, const std::string& name, GameObject& parent, InterfaceText text, float fontSize,
                Color color, text::HorizontalAlignment alignment, float japaneseFontSize) {
    ui::Text& label = Label(scene, name, parent, std::string(EnglishText(text)), fontSize, color, alignment);
    Translate(label, text, japaneseFontSize);
    return label;
}

ui::Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                       InterfaceText label, const ButtonStyle& style) {
    ui::Button& button = MakeButton(scene, name, parent, placement, std::string(EnglishText(label)), style);
    Translate(button, label);
    return button;
}

ui::Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                       const std::string& label, const ButtonStyle& style) {
    ui::Image& face = Panel(scene, name, parent, placement, style.fill, style.cornerRadius, style.shadow);
    if (style.borderWidth > 0.0f) {
        auto* shape = face.gameObject().GetComponent<ui::ShapeStyle>();
        if (shape == nullptr) shape = &Round(face.gameObject(), 0.0f);
        shape->borderWidth = style.borderWidth;
        shape->borderColor = style.border;
    }
    auto& button = face.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &face;
    button.colors.highlighted = Rgb(0xF3F6FF);
    button.colors.pressed = Rgb(0xD6E0FA);
    button.label = label;
    button.labelText = &Label(scene, name + "Label", face.gameObject(), "", style.fontSize, style.ink);
    button.Refresh();
    return button;
}

void AddIcon(Scene& scene, ui::Button& button, ui::IconShape shape, float iconSize, float labelRoom) {
    constexpr float kIconGap = 4.0f;
    constexpr float kIconStroke = 3.5f;
    GameObject& face = button.gameObject();
    const float width = face.GetComponent<ui::RectTransform>()->sizeDelta.x;
    const float left = std::max(0.0f, (width - iconSize - kIconGap - labelRoom) * 0.5f);
    ui::Text& label = *button.labelText;
    GameObject& iconObject =
        Element(scene, face.name() + "Icon", face, {{0.0f, 0.5f}, {left, 0.0f}, {iconSize, iconSize}});
    auto& image = iconObject.AddComponent<ui::Image>();
    image.color = label.color;
    image.raycastTarget = false;
    auto& icon = iconObject.AddComponent<ui::Icon>();
    icon.shape = shape;
    icon.strokeWidth = kIconStroke;
    // The label keeps the button's height and gets the room after the icon.
    auto& labelRect = *label.gameObject().GetComponent<ui::RectTransform>();
    labelRect.anchorMin = {0.0f, 0.0f};
    labelRect.anchorMax = {0.0f, 1.0f};
    labelRect.pivot = {0.0f, 0.5f};
    labelRect.anchoredPosition = {left + iconSize + kIconGap, 0.0f};
    labelRect.sizeDelta = {labelRoom, 0.0f};
}

ui::Slider& MakeSlider(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                       float minValue, float maxValue, float value) {
    GameObject& object = Element(scene, name, parent, placement);
    const float width = placement.size.x;
    // A slider takes the touch anywhere in its rectangle, not only on the thin track.
    object.AddComponent<ui::Image>().color = kClear;
    Panel(scene, name + "Track", object, Centre({width, kTrackHeight}), kTrack, kTrackHeight * 0.5f);

    GameObject& fillArea =
        Element(scene, name + "FillArea", object, Centre({width - 2.0f * kHandleRadius, kTrackHeight}));
    ui::Image& fill = Panel(scene, name + "Fill", fillArea, {}, kAccent, kTrackHeight * 0.5f);
    Stretch(*fill.rectTransform());
    // The fill reaches back over the inset, so that it starts where the track starts.
    fill.rectTransform()->sizeDelta.x = kHandleRadius;
    fill.rectTransform()->pivot = {1.0f, 0.5f};

    GameObject& handleArea =
        Element(scene, name + "HandleArea", object, Centre({width - 2.0f * kHandleRadius, placement.size.y}));
    ui::Image& handle = Panel(scene, name + "Handle", handleArea, {}, kWhite, kHandleRadius);
    handle.rectTransform()->pivot = glm::vec2(0.5f);
    handle.rectTransform()->sizeDelta = {2.0f * kHandleRadius, 2.0f * kHandleRadius - placement.size.y};
    auto* handleShape = handle.gameObject().GetComponent<ui::ShapeStyle>();
    handleShape->borderWidth = 1.5f;
    handleShape->borderColor = kHairline;
    auto& handleShadow = handle.gameObject().AddComponent<ui::DropShadow>();
    handleShadow.blur = 10.0f;
    handleShadow.offset = {0.0f, -3.0f};
    handleShadow.color.a = 0.25f;

    auto& slider = object.AddComponent<ui::Slider>();
    slider.targetGraphic = &handle;
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    slider.SetMinValue(minValue);
    slider.SetMaxValue(maxValue);
    slider.SetValueWithoutNotify(value);
    return slider;
}

ui::Toggle& MakeSwitch(Scene& scene, const std::string& name, GameObject& parent,
                       const Placement& placement) {
    const float radius = placement.size.y * 0.5f;
    ui::Image& track = Panel(scene, name, parent, placement, kTrack, radius);
    auto& toggle = track.gameObject().AddComponent<ui::Toggle>();
    toggle.targetGraphic = &track;
    // The knob of the off state first, so that the on look covers it.
    const float knob = placement.size.y - 12.0f;
    ui::Image& offKnob = Panel(scene, name + "Knob", track.gameObject(),
                               {{0.0f, 0.5f}, {6.0f, 0.0f}, {knob, knob}}, kWhite, knob * 0.5f);
    offKnob.raycastTarget = false;
    ui::Image& on = Panel(scene, name + "On", track.gameObject(), {}, kAccent, radius);
    Stretch(*on.rectTransform());
    on.raycastTarget = false;
    toggle.graphic = &on;
    ui::Image& onKnob = Panel(scene, name + "OnKnob", on.gameObject(),
                              {{1.0f, 0.5f}, {-6.0f, 0.0f}, {knob, knob}}, kWhite, knob * 0.5f);
    onKnob.raycastTarget = false;
    return toggle;
}

}  // namespace kelvaro::kit
