#include "app/ui/show_hide_switch.h"

#include <utility>

namespace kelvaro {

ShowHideSwitch::ShowHideSwitch(Ref<GameObject> target)
    : target_(RequireRef(std::move(target), "the switched element")) {}

void ShowHideSwitch::Flip() {
    target_->SetActive(!target_->activeSelf());
}

void ShowTogether::ShowCompanions(bool shown) {
    // A companion destroyed with the scene is skipped.
    for (const Ref<GameObject>& companion : companions_) {
        if (companion) companion->SetActive(shown);
    }
}

}  // namespace kelvaro
