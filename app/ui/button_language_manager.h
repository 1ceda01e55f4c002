// The interface's Japanese texts for the pose menu: the labels of the seventeen preset categories and
// of the original category, and the "Random" label that a random pose gives the left or right pose
// button. The interface is built with the English texts (PoseCategoryLabelsOf gives both languages);
// on a Japanese device these operations put the Japanese texts in place.
//
// It holds only the pose-menu part of the interface's language table; the Japanese texts of the main
// buttons and windows are not part of it yet.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace kelvaro {

inline constexpr int kPoseCategoryCount = 17;

struct CategoryLabels {
    std::string_view japanese;
    std::string_view english;
};

// The labels of preset category 0–16 (0 "たつ1" / "Standing1" … 16 "ひこう" / "Fly").
const CategoryLabels& PoseCategoryLabelsOf(int category);
inline constexpr CategoryLabels kOriginalCategoryLabels{"オリジナル", "Original"};

inline constexpr std::string_view kRandomLabelJapanese = "ランダム";
inline constexpr std::string_view kRandomLabelEnglish = "Random";

class ButtonLanguageManager : public Component {
public:
    Ref<ui::Button> poseButton_L;
    Ref<ui::Button> poseButton_R;

    // The category buttons of the pose menu, in category order.
    Ref<ui::Button> standing1PoseButtonManager;
    Ref<ui::Button> standing2PoseButtonManager;
    Ref<ui::Button> standing3PoseButtonManager;
    Ref<ui::Button> crouchingPoseButtonManager;
    Ref<ui::Button> standingkneePoseButtonManager;
    Ref<ui::Button> sitPoseButtonManager;
    Ref<ui::Button> chairPoseButtonManager;
    Ref<ui::Button> falldownPoseButtonManager;
    Ref<ui::Button> sleepyPoseButtonManager;
    Ref<ui::Button> gymnasticPoseButtonManager;
    Ref<ui::Button> restPoseButtonManager;
    Ref<ui::Button> groundPoseButtonManager;
    Ref<ui::Button> tread_onPoseButtonManager;
    Ref<ui::Button> apologizePoseButtonManager;
    Ref<ui::Button> grabPoseButtonManager;
    Ref<ui::Button> jumpPoseButtonManager;
    Ref<ui::Button> flyPoseButtonManager;
    Ref<ui::Button> originalPoseButtonManager;

    // The button of preset category 0–16; empty for any other number or when the scene set none.
    Ref<ui::Button> PoseCategoryButton(int category) const;

    // On a Japanese device, the Japanese labels on the category buttons (not refreshed: the pose menu
    // copies them into its buttons right afterwards). Elsewhere the English labels stay.
    void ChangeLanguagePoseMenu();
    // "ランダム" on a Japanese device, "Random" elsewhere, on the left (right) pose button; not refreshed.
    void ChangeLanguageRandomButton_L();
    void ChangeLanguageRandomButton_R();

private:
    bool IsJapanese() const;
    std::string_view RandomLabel() const;
};

}  // namespace kelvaro
