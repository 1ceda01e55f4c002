// Keyboard shortcuts for desktop users. Each shortcut presses an on-screen button, so it does exactly
// what a tap on that button does, and only while the button could be tapped (shown and interactable):
//
//   P or Ctrl+S              the camera button (capture a picture)
//   Ctrl+Z                   the pose editor's undo
//   Ctrl+Shift+Z or Ctrl+Y   the pose editor's redo
//   1 … 5                    the slot buttons
//   E                        the pose editor's start button, or its end button in edit mode
//   H                        hides the interface, or brings it back while it is hidden
//
// Nothing happens while a text field has the keyboard (the Hub's code box) or the file picker is open.
// The keys are read in Update from the scene's input.
#pragma once

#include <functional>
#include <initializer_list>

#include "app/slots/per_slot.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/os/file_picker.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class KeyboardShortcuts : public Component {
public:
    struct Buttons {
        Ref<ui::Button> capture;
        Ref<ui::Button> undo;
        Ref<ui::Button> redo;
        PerSlot<Ref<ui::Button>> slots;
        Ref<ui::Button> editStart;
        Ref<ui::Button> editEnd;
        Ref<ui::Button> hideInterface;
        Ref<ui::Button> showInterface;  // the tap area that brings a hidden interface back
    };

    KeyboardShortcuts(const Input& keys, const ui::EventSystem& events, const FilePicker& picker,
                      Buttons buttons, std::function<bool()> isEditing);

    void Update() override;

private:
    bool TextHasTheKeyboard() const;
    // Presses the first of the buttons that can be tapped now.
    static void PressFirst(std::initializer_list<Ref<ui::Button>> buttons);

    const Input& keys_;
    const ui::EventSystem& events_;
    const FilePicker& picker_;
    Buttons buttons_;
    std::function<bool()> isEditing_;  // whether the pose editor is in edit mode
};

}  // namespace kelvaro
