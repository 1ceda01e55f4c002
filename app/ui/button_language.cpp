#include "app/ui/button_language.h"

#include <string>

#include "platform/engine/check.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

constexpr std::array<ButtonLabels, kCategoryButtonCount> kCategoryLabels{{
    {"たつ1", "Standing1"},
    {"たつ2", "Standing2"},
    {"たつ3", "Standing3"},
    {"しゃがむ", "Crouching"},
    {"ひざだち", "Standingknee"},
    {"すわる", "Sit"},
    {"いす", "Chair"},
    {"ころぶ", "Falldown"},
    {"ねる", "Sleepy"},
    {"たいそう", "Gymnastic"},
    {"やすむ", "Rest"},
    {"じめん", "Ground"},
    {"ふむ", "Tread_on"},
    {"あやまる", "Apologize"},
    {"つかまる", "Grab"},
    {"ジャンプ", "Jump"},
    {"ひこう", "Fly"},
    {"オリジナル", "Original"},
}};

}  // namespace

const ButtonLabels& ButtonLabelsOf(LabelledButton categoryButton) {
    KELVARO_CHECK(IsCategoryButton(categoryButton), "only the category buttons have fixed labels");
    return kCategoryLabels[Index(categoryButton)];
}

ButtonLanguage::ButtonLanguage(const Buttons& buttons) {
    for (size_t i = 0; i < kLabelledButtonCount; ++i)
        buttons_[i] = RequireRef(buttons[i], "a labelled button");
}

void ButtonLanguage::ShowCategoryLabelsInDeviceLanguage() {
    if (!IsJapanese()) return;
    for (size_t i = 0; i < kCategoryButtonCount; ++i) {
        buttons_[i]->label = std::string(kCategoryLabels[i].japanese);
    }
}

void ButtonLanguage::LabelRandomPose(LabelledButton poseButton) {
    KELVARO_CHECK(poseButton == LabelledButton::LeftPose || poseButton == LabelledButton::RightPose,
                  "a random pose labels a pose button");
    button(poseButton)->label = std::string(IsJapanese() ? kRandomLabelJapanese : kRandomLabelEnglish);
}

// The device language is fixed for the run, so asking the scene each time gives the answer of start.
bool ButtonLanguage::IsJapanese() const {
    return scene().language().IsJapanese();
}

}  // namespace kelvaro
