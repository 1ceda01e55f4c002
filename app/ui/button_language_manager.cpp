/*
 * Pairs two tables by category number, one of label texts and one of button fields, so that a
 * single loop can relabel the pose menu. The original category stands outside both tables and is
 * handled on its own. Labels are written into the button objects, and a button the scene did not
 * set is skipped.
 */
#include "app/ui/button_language_manager.h"

#include <string>

#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

// A row's position is its category number and must match kCategoryButtons: row 3 is Crouching in
// both. A row too few still compiles and leaves empty labels at the end.
constexpr std::array<CategoryLabels, kPoseCategoryCount> kCategoryLabels{{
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
}};

using ButtonField = Ref<ui::Button> ButtonLanguageManager::*;

// Pointers to members name a field, not a button, so the table can be constant and still read
// whatever the scene has set by the time of the call.
constexpr std::array<ButtonField, kPoseCategoryCount> kCategoryButtons{
    &ButtonLanguageManager::standing1PoseButtonManager,    &ButtonLanguageManager::standing2PoseButtonManager,
    &ButtonLanguageManager::standing3PoseButtonManager,    &ButtonLanguageManager::crouchingPoseButtonManager,
    &ButtonLanguageManager::standingkneePoseButtonManager, &ButtonLanguageManager::sitPoseButtonManager,
    &ButtonLanguageManager::chairPoseButtonManager,        &ButtonLanguageManager::falldownPoseButtonManager,
    &ButtonLanguageManager::sleepyPoseButtonManager,       &ButtonLanguageManager::gymnasticPoseButtonManager,
    &ButtonLanguageManager::restPoseButtonManager,         &ButtonLanguageManager::groundPoseButtonManager,
    &ButtonLanguageManager::tread_onPoseButtonManager,     &ButtonLanguageManager::apologizePoseButtonManager,
    &ButtonLanguageManager::grabPoseButtonManager,         &ButtonLanguageManager::jumpPoseButtonManager,
    &ButtonLanguageManager::flyPoseButtonManager,
};

void SetLabel(const Ref<ui::Button>& button, std::string_view label) {
    if (button) button->label = std::string(label);
}

}  // namespace

// Throws std::out_of_range for a bad number; a negative one becomes a huge size_t and is caught
// too.
const CategoryLabels& PoseCategoryLabelsOf(int category) {
    return kCategoryLabels.at(static_cast<size_t>(category));
}

Ref<ui::Button> ButtonLanguageManager::PoseCategoryButton(int category) const {
    // Checked here because operator[] below does not check, and callers get an empty reference
    // instead of an exception.
    if (category < 0 || category >= kPoseCategoryCount) return {};
    return this->*kCategoryButtons[static_cast<size_t>(category)];
}

void ButtonLanguageManager::ChangeLanguagePoseMenu() {
    if (!IsJapanese()) return;
    for (int category = 0; category < kPoseCategoryCount; ++category) {
        SetLabel(PoseCategoryButton(category), PoseCategoryLabelsOf(category).japanese);
    }
    SetLabel(originalPoseButtonManager, kOriginalCategoryLabels.japanese);
}

// Writes the English text too, unlike the pose menu, so the result does not depend on what the
// button said before.
void ButtonLanguageManager::ChangeLanguageRandomButton_L() {
    SetLabel(poseButton_L, RandomLabel());
}

void ButtonLanguageManager::ChangeLanguageRandomButton_R() {
    SetLabel(poseButton_R, RandomLabel());
}

// The device language is fixed for the run, so asking the scene each time gives the answer of start.
bool ButtonLanguageManager::IsJapanese() const {
    return scene().language().IsJapanese();
}

std::string_view ButtonLanguageManager::RandomLabel() const {
    return IsJapanese() ? kRandomLabelJapanese : kRandomLabelEnglish;
}

}  // namespace kelvaro
