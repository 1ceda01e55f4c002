// The language manager of the interface's main buttons: the labels of the pose menu's seventeen preset
// categories and of the original category, the random label a random pose gives the left or right pose
// button, and, when it starts on a Japanese device, the Japanese texts of the main buttons and windows
// (the table in button_language.cpp, in the order they are set). The texts come from the language tables
// (interface_texts.h); the interface is built with the English ones.
//
// Some of the table's buttons are refreshed as soon as their label is set; the others show it when they
// next refresh (the pose library refreshes the pose buttons, RefreshLabelsOnStart the rest). Controls the
// interface does not have are left empty and skipped.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/ui/interface_texts.h"
#include "app/ui/pose_category.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_window.h"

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
ButtonLabels ButtonLabelsOf(LabelledButton categoryButton);

// The main buttons of the table other than the pose buttons, which are labelled buttons.
enum class MainButton {
    RandomPose,
    ShadowPanel,
    BackgroundPanel,
    EffectPanel,
    PoseCatalog,
    SpecialOptions,
    CopyPose,
};
inline constexpr size_t kMainButtonCount = static_cast<size_t>(MainButton::CopyPose) + 1;

constexpr size_t Index(MainButton button) {
    return static_cast<size_t>(button);
}

class ButtonLanguage : public Component {
public:
    using Buttons = std::array<Ref<ui::Button>, kLabelledButtonCount>;  // indexed by LabelledButton
    struct MainControls {
        std::array<OptionalRef<ui::Button>, kMainButtonCount> buttons;  // indexed by MainButton
        OptionalRef<ui::ModalWindow> poseSaveWindow;
    };

    explicit ButtonLanguage(const Buttons& buttons, const MainControls& main = {});

    const Ref<ui::Button>& button(LabelledButton which) const { return buttons_[Index(which)]; }

    // On a Japanese device, the Japanese labels on the category buttons (not refreshed: the pose menu
    // copies them into its buttons right afterwards). Elsewhere the English labels stay.
    void ShowCategoryLabelsInDeviceLanguage();
    // "ランダム" on a Japanese device, "Random" elsewhere, on the left or right pose button; not refreshed.
    void LabelRandomPose(LabelledButton poseButton);
    // What the left or right pose button says while its slot has no chosen pose: "Pose L" / "Pose R", or
    // "ポーズ左" / "ポーズ右" on a Japanese device.
    std::string_view UnchosenPoseLabel(LabelledButton poseButton) const;

protected:
    // The main buttons and windows, on a Japanese device.
    void Start() override;

private:
    bool IsJapanese() const;

    Buttons buttons_;
    MainControls main_;
};

}  // namespace kelvaro
