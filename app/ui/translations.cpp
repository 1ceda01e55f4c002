#include "app/ui/translations.h"

#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/scene.h"

namespace kelvaro {

TextTranslation::TextTranslation(Ref<ui::Text> text, std::string japanese, float japaneseFontSize)
    : text_(RequireRef(std::move(text), "a translated text")),
      japanese_(std::move(japanese)),
      japaneseFontSize_(japaneseFontSize) {}

void TextTranslation::Awake() {
    if (!scene().language().IsJapanese()) return;
    text_->fontSize = japaneseFontSize_;
    text_->text = japanese_;
}

FontSizeTranslation::FontSizeTranslation(Ref<ui::Text> text, float japaneseFontSize)
    : text_(RequireRef(std::move(text), "a text of a Japanese font size")),
      japaneseFontSize_(japaneseFontSize) {}

void FontSizeTranslation::Awake() {
    if (scene().language().IsJapanese()) text_->fontSize = japaneseFontSize_;
}

LabelTranslation::LabelTranslation(Ref<ui::Button> button, std::string japanese)
    : button_(RequireRef(std::move(button), "a translated button")), japanese_(std::move(japanese)) {}

void LabelTranslation::Awake() {
    if (scene().language().IsJapanese()) button_->label = japanese_;
}

ShownLabelTranslation::ShownLabelTranslation(Ref<ui::Button> button, std::string japanese)
    : button_(RequireRef(std::move(button), "a translated button")), japanese_(std::move(japanese)) {}

void ShownLabelTranslation::Awake() {
    if (!scene().language().IsJapanese()) return;
    button_->label = japanese_;
    button_->Refresh();
}

PositionTranslation::PositionTranslation(Ref<ui::RectTransform> rect, glm::vec3 japanesePosition)
    : rect_(RequireRef(std::move(rect), "a moved element")), japanesePosition_(japanesePosition) {}

void PositionTranslation::Awake() {
    if (scene().language().IsJapanese()) rect_->transform().SetLocalPosition(japanesePosition_);
}

HubLanguage::HubLanguage(SetHubLocale setLocale) : setLocale_(std::move(setLocale)) {
    KELVARO_CHECK(static_cast<bool>(setLocale_), "the Hub language needs the Hub screens");
}

void HubLanguage::Start() {
    setLocale_(scene().language().IsJapanese());
}

}  // namespace kelvaro
