#include "app/ui/button_language.h"

#include <string>
#include <variant>

#include "platform/engine/check.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

static_assert(Index(InterfaceText::CategoryStanding1) == 0 &&
                  Index(InterfaceText::CategoryOriginal) == kPoseCategoryCount,
              "the category texts come first, in category order, then the original category's");

// A category button's text: the category texts lie in the same order as the buttons.
constexpr InterfaceText CategoryText(size_t categoryButton) {
    return static_cast<InterfaceText>(categoryButton);
}

// One row of the main table: which control (a main button, or a pose button), its text, and whether it
// is refreshed at once.
struct MainLabel {
    std::variant<MainButton, LabelledButton> control;
    InterfaceText text;
    bool refreshedAtOnce;
};

constexpr std::array<MainLabel, kMainButtonCount + 2> kMainLabels{{
    {MainButton::RandomPose, InterfaceText::RandomPose, false},
    {LabelledButton::LeftPose, InterfaceText::LeftPose, false},
    {LabelledButton::RightPose, InterfaceText::RightPose, false},
    {MainButton::ShadowPanel, InterfaceText::LightTab, false},
    {MainButton::BackgroundPanel, InterfaceText::BackgroundTab, false},
    {MainButton::EffectPanel, InterfaceText::EffectsTab, false},
    {MainButton::PoseCatalog, InterfaceText::PoseCatalog, true},
    {MainButton::SpecialOptions, InterfaceText::OptionsTab, true},
    {MainButton::CopyPose, InterfaceText::CopyPose, true},
}};

}  // namespace

ButtonLabels ButtonLabelsOf(LabelledButton categoryButton) {
    KELVARO_CHECK(IsCategoryButton(categoryButton), "only the category buttons have fixed labels");
    const InterfaceText text = CategoryText(Index(categoryButton));
    return {JapaneseText(text), EnglishText(text)};
}

ButtonLanguage::ButtonLanguage(const Buttons& buttons, const MainControls& main) : main_(main) {
    for (size_t i = 0; i < kLabelledButtonCount; ++i)
        buttons_[i] = RequireRef(buttons[i], "a labelled button");
}

void ButtonLanguage::Start() {
    if (!IsJapanese()) return;
    for (const MainLabel& row : kMainLabels) {
        const auto* poseButton = std::get_if<LabelledButton>(&row.control);
        ui::Button* button = poseButton != nullptr
                                 ? buttons_[Index(*poseButton)].Get()
                                 : main_.buttons[Index(std::get<MainButton>(row.control))].Get();
        if (button == nullptr) continue;
        button->label = std::string(JapaneseText(row.text));
        if (row.refreshedAtOnce) button->Refresh();
    }
    if (ui::ModalWindow* window = main_.poseSaveWindow.Get()) {
        window->title = std::string(JapaneseText(InterfaceText::PoseSaveTitle));
        window->description = std::string(JapaneseText(InterfaceText::PoseSaveQuestion));
        window->Refresh();
    }
}

void ButtonLanguage::ShowCategoryLabelsInDeviceLanguage() {
    if (!IsJapanese()) return;
    for (size_t i = 0; i < kCategoryButtonCount; ++i) {
        buttons_[i]->label = std::string(JapaneseText(CategoryText(i)));
    }
}

void ButtonLanguage::LabelRandomPose(LabelledButton poseButton) {
    KELVARO_CHECK(poseButton == LabelledButton::LeftPose || poseButton == LabelledButton::RightPose,
                  "a random pose labels a pose button");
    button(poseButton)->label = std::string(TextIn(scene().language(), InterfaceText::RandomPose));
}

std::string_view ButtonLanguage::UnchosenPoseLabel(LabelledButton poseButton) const {
    KELVARO_CHECK(poseButton == LabelledButton::LeftPose || poseButton == LabelledButton::RightPose,
                  "only the pose buttons have an unchosen label");
    return TextIn(scene().language(), poseButton == LabelledButton::LeftPose ? InterfaceText::LeftPose
                                                                             : InterfaceText::RightPose);
}

// The device language is fixed for the run, so asking the scene each time gives the answer of start.
bool ButtonLanguage::IsJapanese() const {
    return scene().language().IsJapanese();
}

}  // namespace kelvaro
