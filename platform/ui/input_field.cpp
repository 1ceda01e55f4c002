/*
 * The text is held as UTF-8, and every change to it passes through Set, which applies the limit,
 * updates the display and only then notifies. Typed input is handled once per frame while the
 * field is selected and focused.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"

namespace kelvaro::ui {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text cut to at most `limit` characters, never inside a character.
std::string KeepCharacters(std::string text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // With a limit of 2, "aéb" reaches b at byte 3 with count 2 and is cut to 3 bytes, keeping
        // both bytes of é.
        if (count++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

// Trailing continuation bytes go first, then the lead byte; an empty text stays empty.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Set(std::string text, bool notify) {
    if (characterLimit > 0) text = KeepCharacters(std::move(text), characterLimit);
    const bool changed = text != text_;
    text_ = std::move(text);
    Show();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnUpdateSelected(const Input& input) {
    if (!focused_) return;
    // Characters beyond the limit are refused as they come, before Backspace acts.
    std::string edited = text_ + input.typedText();
    if (characterLimit > 0) edited = KeepCharacters(std::move(edited), characterLimit);
    if (input.GetKeyDown(Key::Backspace)) RemoveLastCharacter(edited);
    SetText(std::move(edited));
    if (input.GetKeyDown(Key::Return)) EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Focus is cleared before the listeners run, so one that moves the selection, and so triggers
    // OnDeselect, does not end the edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace kelvaro::ui
