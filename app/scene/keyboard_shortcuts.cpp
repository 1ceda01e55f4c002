#include "app/scene/keyboard_shortcuts.h"

#include <initializer_list>
#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/game_object.h"
#include "platform/input/key.h"

namespace kelvaro {

KeyboardShortcuts::KeyboardShortcuts(const Input& keys, const ui::EventSystem& events,
                                     const FilePicker& picker, Buttons buttons,
                                     std::function<bool()> isEditing)
    : keys_(keys),
      events_(events),
      picker_(picker),
      buttons_(std::move(buttons)),
      isEditing_(std::move(isEditing)) {
    KELVARO_CHECK(isEditing_ != nullptr, "the keyboard shortcuts need to know whether the pose editor edits");
    for (const Ref<ui::Button>* button :
         {&buttons_.capture, &buttons_.undo, &buttons_.redo, &buttons_.editStart, &buttons_.editEnd,
          &buttons_.hideInterface, &buttons_.showInterface}) {
        RequireRef(*button, "a button of the keyboard shortcuts");
    }
    for (const Slot slot : Slot::All()) RequireRef(buttons_.slots[slot], "a slot button");
}

bool KeyboardShortcuts::TextHasTheKeyboard() const {
    return picker_.IsPickerOpen() || events_.WantsTextInput();
}

void KeyboardShortcuts::PressFirst(std::initializer_list<Ref<ui::Button>> buttons) {
    for (const Ref<ui::Button>& button : buttons) {
        if (!button->gameObject().activeInHierarchy() || !button->IsInteractable()) continue;
        button->onClick.Invoke();
        return;
    }
}

void KeyboardShortcuts::Update() {
    if (TextHasTheKeyboard()) return;
    const bool control = keys_.GetKey(Key::Control);
    const bool shift = keys_.GetKey(Key::Shift);
    const auto pressed = [this](char character) { return keys_.GetKeyDown(KeyForCharacter(character)); };

    if (control) {
        if (pressed('s')) PressFirst({buttons_.capture});
        if (pressed('z') && !shift) PressFirst({buttons_.undo});
        if ((pressed('z') && shift) || pressed('y')) PressFirst({buttons_.redo});
        return;
    }
    if (keys_.GetKey(Key::Alt)) return;
    if (pressed('p')) PressFirst({buttons_.capture});
    if (pressed('e')) PressFirst({isEditing_() ? buttons_.editEnd : buttons_.editStart});
    if (pressed('h')) PressFirst({buttons_.hideInterface, buttons_.showInterface});
    for (const Slot slot : Slot::All()) {
        if (pressed(static_cast<char>('1' + slot.number()))) PressFirst({buttons_.slots[slot]});
    }
}

}  // namespace kelvaro
