// The look of the application's interface and the builders the main scene makes its controls with:
// a palette, placed elements, rounded panels, labels, buttons and sliders.
//
// Sizes and positions are canvas units of the portrait reference screen (1080 × 1920 units; the canvas
// is scaled to the window). Every element is named, and the pieces inside a control carry the control's
// name as prefix ("MixSliderHandle"), so that names stay unique in the scene and scenarios can find
// controls by them. Nothing here wires a control to an operation; the main scene does that.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "app/ui/interface_texts.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/text/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/draw/icon_shape.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace kelvaro::kit {

constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

inline constexpr Color kAccent = Rgb(0x4F7DF3);
inline constexpr Color kAccentSoft = Rgb(0xE3EBFF);
inline constexpr Color kInk = Rgb(0x1F2937);
inline constexpr Color kMutedInk = Rgb(0x6B7280);
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kSurface = Rgb(0xFFFFFF, 0.92f);
inline constexpr Color kTrack = Rgb(0xE5E7EB);
inline constexpr Color kHairline = Rgb(0xD1D5DB);
inline constexpr Color kDanger = Rgb(0xDC2626);
inline constexpr Color kDangerSoft = Rgb(0xFEE2E2);
inline constexpr Color kClear = Rgb(0x000000, 0.0f);

// Where an element sits in its parent: the point `anchor` of the parent (0–1 on each axis; (0, 1) is the
// top-left corner) and the same point of the element are pinned together, `offset` moves the element from
// there (+Y up), and `size` is its size.
struct Placement {
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
};

// `size` with its top-left corner `x` right of and `yDown` below the parent's top-left corner.
Placement TopLeft(float x, float yDown, glm::vec2 size);
// Centred horizontally, its top `yDown` below the parent's top.
Placement TopCentre(float yDown, glm::vec2 size, float dx = 0.0f);
// Centred horizontally, its bottom `yUp` above the parent's bottom.
Placement BottomCentre(float yUp, glm::vec2 size, float dx = 0.0f);
Placement Centre(glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));

void Place(ui::RectTransform& rect, const Placement& placement);
// Covers the parent, less `inset` on every side.
void Stretch(ui::RectTransform& rect, float inset = 0.0f);
// Spans the parent's width and more by `overhang` on each side, keeping its height and vertical place.
void StretchAcross(ui::RectTransform& rect, float overhang = 0.0f);

// A new object with a RectTransform.
GameObject& Element(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement);
// A rounded rectangle of one colour; `shadow` adds a soft drop shadow under it.
ui::Image& Panel(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                 Color fill, float cornerRadius, bool shadow = false);
// A text over the whole of its parent, which lets touches through.
ui::Text& Label(Scene& scene, const std::string& name, GameObject& parent, const std::string& text,
                float fontSize, Color color,
                text::HorizontalAlignment alignment = text::HorizontalAlignment::Center);

// Gives a text built in English its Japanese text from the tables (a TextTranslation), at
// `japaneseFontSize` (0: the text's own size).
void Translate(ui::Text& text, InterfaceText japanese, float japaneseFontSize = 0.0f);
// Gives a button built with an English label its Japanese label (a ShownLabelTranslation).
void Translate(ui::Button& button, InterfaceText japanese);
// The font size of a button's label on a Japanese device (a FontSizeTranslation), for a Japanese label that
// would not fit at the English size.
void JapaneseLabelSize(ui::Button& button, float fontSize);
// A text of the language tables: built with its English text; on a Japanese device a TextTranslation puts
// the Japanese one in place when the scene starts, at `japaneseFontSize` (0: the same size).
ui::Text& Label(Scene& scene, const std::string& name, GameObject& parent, InterfaceText text, float fontSize,
                Color color, text::HorizontalAlignment alignment = text::HorizontalAlignment::Center,
                float japaneseFontSize = 0.0f);

// A thin scrollbar at `placement` in `parent` ("<name>Scrollbar", its thumb "<name>ScrollbarThumb") and the
// scroll list on `viewport` that moves `content` with it.
ui::ScrollRect& AttachScrollbar(Scene& scene, const std::string& name, GameObject& parent,
                                const Placement& placement, GameObject& viewport, ui::RectTransform& content);

struct ButtonStyle {
    Color fill = kWhite;
    Color ink = kInk;
    float cornerRadius = 24.0f;
    float fontSize = 30.0f;
    Color border = kHairline;
    float borderWidth = 1.5f;
    bool shadow = false;
};

inline constexpr ButtonStyle kPlainButton{};
inline constexpr ButtonStyle kAccentButton{kAccent, kWhite, 24.0f, 30.0f, kClear, 0.0f, true};

// A button: its face (the target graphic, rounded, with `style`) and its label "<name>Label".
ui::Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                       const std::string& label, const ButtonStyle& style = kPlainButton);

// Puts an icon of the set ("<name>Icon", `iconSize` square, in the label's colour) before the button's
// label: icon, a small gap and `labelRoom` units for the label (the widest label of both languages) are
// centred together in the button, and the label is centred in its room.
void AddIcon(Scene& scene, ui::Button& button, ui::IconShape shape, float iconSize, float labelRoom);

// A button labelled from the language tables: built with the English label; on a Japanese device a
// ShownLabelTranslation shows the Japanese one when the scene starts.
ui::Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                       InterfaceText label, const ButtonStyle& style = kPlainButton);

// A horizontal slider: a rounded track, an accent fill and a round white handle, travelling over the
// track less the handle's radius at both ends ("<name>HandleArea").
ui::Slider& MakeSlider(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement,
                       float minValue, float maxValue, float value);

// An on/off switch of kSwitchSize: a grey pill with its knob on the left, covered by an accent pill with
// its knob on the right while it is on ("<name>On", "<name>Knob", "<name>OnKnob"). It starts
// off.
inline constexpr glm::vec2 kSwitchSize{104.0f, 56.0f};
ui::Toggle& MakeSwitch(Scene& scene, const std::string& name, GameObject& parent, const Placement& placement);

}  // namespace kelvaro::kit
