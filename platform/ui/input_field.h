// A one-line text entry (the sign-in code field).
//
// Pressing the field focuses it; while focused it takes the text typed this frame, Backspace removes
// the last character, and Return ends the edit. Ending the edit (Return, or another element being
// selected) unfocuses the field and notifies onEndEdit with the text; every change of the text notifies
// onValueChanged, SetTextWithoutNotify does not. characterLimit counts characters (not bytes); 0 means no
// limit. textComponent shows the text as typed (its markup is not read); placeholder shows while the text
// is empty.
#pragma once

#include <cstddef>
#include <string>

#include "platform/ui/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::size_t characterLimit = 0;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool isFocused() const { return focused_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnDeselect() override { EndEdit(); }
    void OnUpdateSelected(const Input& input) override;

protected:
    void OnControlEnable() override { Show(); }
    void OnControlDisable() override { focused_ = false; }

private:
    void Set(std::string text, bool notify);
    void EndEdit();
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace kelvaro::ui
