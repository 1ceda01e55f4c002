// A modal window: a title and a description, shown by Open and hidden by Close (its own object).
//
// Like a button's label, title and description reach their text elements on Refresh(), so code sets
// both and refreshes once. What the window's buttons do is wired by the scene.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

class ModalWindow : public Component {
public:
    std::string title;
    std::string description;
    Ref<Text> titleText;
    Ref<Text> descriptionText;

    void Refresh() {
        if (titleText) titleText->text = title;
        if (descriptionText) descriptionText->text = description;
    }
    void Open() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }
    bool isOpen() const { return gameObject().activeInHierarchy(); }
};

}  // namespace kelvaro::ui
