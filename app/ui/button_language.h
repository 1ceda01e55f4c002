// The interface's texts in the device's language for the buttons of the pose menu: the labels of the
// seventeen preset categories and of the original category (ButtonLabelsOf gives both languages; the
// interface is built with the English ones), and the "Random" label that a random pose gives the left or
// right pose button. On a Japanese device ShowCategoryLabelsInDeviceLanguage puts the Japanese labels in
// place.
//
// It holds only the pose-menu part of the interface's language table; the Japanese texts of the main
// buttons and windows are not part of it yet.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/ui/pose_category.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace kelvaro {

// The buttons whose labels depend on the language: first the menu's seventeen category buttons, in
// PoseCategory order (CategoryButtonOf names them), then the original category, then the left and right pose
// buttons.
enum class LabelledButton {
    OriginalCategory = kPoseCategoryCount,
    LeftPose,
    RightPose,
};

inline constexpr size_t kLabelledButtonCount = kPoseCategoryCount + 3;
// The category buttons come first.
inline constexpr size_t kCategoryButtonCount = kPoseCategoryCount + 1;

constexpr LabelledButton CategoryButtonOf(PoseCategory category) {
    return static_cast<LabelledButton>(Index(category));
}

constexpr size_t Index(LabelledButton button) {
    return static_cast<size_t>(button);
}

constexpr bool IsCategoryButton(LabelledButton button) {
    return Index(button) < kCategoryButtonCount;
}

struct ButtonLabels {
    std::string_view japanese;
    std::string_view english;
};

// The labels of a category button (Standing1 "たつ1" / "Standing1" … OriginalCategory "オリジナル" /
// "Original"); any other button is a failed check.
const ButtonLabels& ButtonLabelsOf(LabelledButton categoryButton);

inline constexpr std::string_view kRandomLabelJapanese = "ランダム";
inline constexpr std::string_view kRandomLabelEnglish = "Random";

class ButtonLanguage : public Component {
public:
    using Buttons = std::array<Ref<ui::Button>, kLabelledButtonCount>;  // indexed by LabelledButton

    explicit ButtonLanguage(const Buttons& buttons);

    const Ref<ui::Button>& button(LabelledButton which) const { return buttons_[Index(which)]; }

    // On a Japanese device, the Japanese labels on the category buttons (not refreshed: the pose menu
    // copies them into its buttons right afterwards). Elsewhere the English labels stay.
    void ShowCategoryLabelsInDeviceLanguage();
    // "ランダム" on a Japanese device, "Random" elsewhere, on the left or right pose button; not refreshed.
    void LabelRandomPose(LabelledButton poseButton);

private:
    bool IsJapanese() const;

    Buttons buttons_;
};

}  // namespace kelvaro
