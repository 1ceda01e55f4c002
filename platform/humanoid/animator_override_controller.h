// A clip-override object: wraps a controller and puts other clips into its clip places, by place name,
// without touching the wrapped controller (one per avatar, so avatars sharing a controller asset can
// show different poses). A place without an override plays the wrapped controller's clip. Changes
// take effect at the next evaluation of an Animator that plays it; they do not restart its layers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/humanoid/animator_controller.h"

namespace kelvaro {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> wrapped);

    const std::shared_ptr<const RuntimeAnimatorController>& wrapped() const { return wrapped_; }

    // Puts a clip into the named place (null clears the override). False when there is no such place.
    bool SetClip(std::string_view clipPlace, std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view clipPlace) const;

    const AnimatorController& definition() const override { return wrapped_->definition(); }
    std::shared_ptr<const AnimationClip> clip(int place) const override;

private:
    std::shared_ptr<const RuntimeAnimatorController> wrapped_;
    std::vector<std::shared_ptr<const AnimationClip>> overrides_;  // per place
};

}  // namespace kelvaro
