// A push button: a label and a click event.
//
// onClick keeps the scene's handlers (persistent) apart from the ones code adds at run time;
// onClick.RemoveAllListeners() drops only the run-time ones. The label is shown by labelText after
// Refresh(), so code can set the label and refresh once. A click needs a press and a release over the
// button while it is interactable.
#pragma once

#include <string>

#include "platform/ui/event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

class Button : public Selectable {
public:
    Event<> onClick;
    std::string label;
    Ref<Text> labelText;

    // Shows label in labelText.
    void Refresh() {
        if (labelText) labelText->text = label;
    }

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace kelvaro::ui
