// Show and hide switches.
//
// ShowHideSwitch::Flip shows its target when hidden and hides it when shown; isShown tells the state it
// left (the target's own flag, whatever its parents).
// ShowTogether sits on an element and shows or hides its companions, in order, whenever the element
// itself is shown or hidden (a panel and the backdrop behind it).
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class ShowHideSwitch : public Component {
public:
    explicit ShowHideSwitch(Ref<GameObject> target);

    void Flip();
    bool isShown() const { return target_->activeSelf(); }

private:
    Ref<GameObject> target_;
};

class ShowTogether : public Component {
public:
    explicit ShowTogether(std::vector<Ref<GameObject>> companions) : companions_(std::move(companions)) {}

protected:
    void OnEnable() override { ShowCompanions(true); }
    void OnDisable() override { ShowCompanions(false); }

private:
    void ShowCompanions(bool shown);

    std::vector<Ref<GameObject>> companions_;
};

}  // namespace kelvaro
