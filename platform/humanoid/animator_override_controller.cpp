/*
 * Answers a clip request from its own per-place table and falls through to the wrapped controller
 * where the entry is null or beyond the table's end. Place names are looked up in the definition
 * at the bottom of the chain, so override controllers can wrap one another.
 */
#include "platform/humanoid/animator_override_controller.h"

#include <cassert>

namespace kelvaro {

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const RuntimeAnimatorController> wrapped)
    : wrapped_(std::move(wrapped)) {
    assert(wrapped_ != nullptr);
    overrides_.resize(wrapped_->definition().clipPlaceCount());
}

bool AnimatorOverrideController::SetClip(std::string_view clipPlace,
                                         std::shared_ptr<const AnimationClip> clip) {
    const int place = definition().FindClipPlace(clipPlace);
    if (place == kNoClipPlace) return false;
    // With 3 entries and place 5 the table grows to 6; the entries added in between are null and
    // still fall through.
    if (place >= static_cast<int>(overrides_.size())) overrides_.resize(place + 1);
    overrides_[place] = std::move(clip);
    return true;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetClip(std::string_view clipPlace) const {
    const int place = definition().FindClipPlace(clipPlace);
    return place == kNoClipPlace ? nullptr : clip(place);
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::clip(int place) const {
    // Places added to the wrapped controller after wrapping have no override yet.
    if (place < static_cast<int>(overrides_.size()) && overrides_[place]) return overrides_[place];
    return wrapped_->clip(place);
}

}  // namespace kelvaro
